// The navigation table: which step each key leads to in each screen.
#include "frame/navigation.h"

#include <gtest/gtest.h>

#include "frame/taste.h"

namespace {

void nothing() {}

// Every screen and action present, as in the finished program.
struct AllBuilt : ::testing::Test {
    NavigationHooks saved = hooks;
    void SetUp() override {
        for (auto& draw : hooks.draw) draw = nothing;
        hooks.calculate = hooks.data_entry = hooks.hardcopy = nothing;
    }
    void TearDown() override { hooks = saved; }
};

struct Case {
    Screen screen;
    int scan;
    Step step;
};

TEST_F(AllBuilt, KeysLeadWhereTheTableSays) {
    using enum Step;
    const Case cases[] = {
        {Screen::menu, KEY_F4, messdaten},        {Screen::menu, KEY_F8, calc_klemm12},
        {Screen::menu, KEY_F9, calc_klemm1},      {Screen::menu, KEY_F10, data_entry},
        {Screen::menu, KEY_ESC, exit_confirm},    {Screen::menu, KEY_EQUALS, menu},
        {Screen::menu, KEY_F1, menu},             {Screen::menu, KEY_F6, menu},
        {Screen::menu, KEY_ENTER, menu},          {Screen::menu, KEY_SHIFT_F6, hardcopy},
        {Screen::klemm1, KEY_F8, klemm12},        {Screen::klemm1, KEY_F9, data_entry},
        {Screen::klemm1, KEY_EQUALS, klemm12},    {Screen::klemm1, KEY_ENTER, menu},
        {Screen::klemm1, KEY_ESC, menu},          {Screen::klemm12, KEY_F8, data_entry},
        {Screen::klemm12, KEY_F9, klemm1},        {Screen::klemm12, KEY_EQUALS, menu},
        {Screen::messdaten, KEY_F4, data_entry},  {Screen::messdaten, KEY_F8, klemm12},
        {Screen::kraefte, KEY_F5, data_entry},    {Screen::kraefte, KEY_F7, hilfe},
        {Screen::hilfe, KEY_F7, data_entry},      {Screen::hilfe, KEY_SHIFT_F6, hardcopy},
        {Screen::hilfe, KEY_F10, menu},           {Screen::hilfe, KEY_F5, kraefte},
    };
    for (const Case& c : cases)
        EXPECT_EQ(navigation_step(c.screen, c.scan), c.step)
            << "screen " << static_cast<int>(c.screen) << " scan " << c.scan;
}

TEST_F(AllBuilt, ChainsRunWithoutAStackAndEndAtTheMenu) {
    // Clamp 1 screen and comparison screen alternating many times, then F10.
    static int drawn = 0, calculated = 0;
    static std::vector<int16_t> keys;
    drawn = calculated = 0;
    keys = {};
    for (int i = 0; i < 50; ++i) keys.push_back(i % 2 ? KEY_F9 : KEY_F8);
    keys.push_back(KEY_F10);
    hooks.calculate = [] { ++calculated; };
    auto draw = [] {
        SCAN = keys[drawn++];
    };
    hooks.draw[static_cast<int>(Screen::klemm1)] = draw;
    hooks.draw[static_cast<int>(Screen::klemm12)] = draw;
    EXPECT_TRUE(run_chain(Step::calc_klemm1));
    EXPECT_EQ(drawn, 51);
    EXPECT_EQ(calculated, 1) << "only the menu's F8 and F9 calculate";
    EXPECT_EQ(SCAN, 0) << "the result screens leave no key behind";
}

TEST(NotYetBuilt, StepsWithoutTheirScreenActLikeAnyOtherKey) {
    const NavigationHooks saved = hooks;
    hooks = {};
    hooks.draw[static_cast<int>(Screen::kraefte)] = nothing;
    EXPECT_EQ(navigation_step(Screen::menu, KEY_F4), Step::menu);
    EXPECT_EQ(navigation_step(Screen::menu, KEY_F5), Step::kraefte);
    EXPECT_EQ(navigation_step(Screen::menu, KEY_F9), Step::menu) << "no calculation yet";
    EXPECT_EQ(navigation_step(Screen::menu, KEY_F10), Step::menu) << "no data entry yet";
    EXPECT_EQ(navigation_step(Screen::kraefte, KEY_F5), Step::menu);
    EXPECT_EQ(navigation_step(Screen::menu, KEY_ESC), Step::exit_confirm);
    hooks = saved;
}

}  // namespace
