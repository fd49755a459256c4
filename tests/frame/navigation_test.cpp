// The navigation table: which step each key leads to in each screen.
#include "frame/navigation.h"

#include <gtest/gtest.h>

#include "screen/taste.h"

namespace {

struct Case {
    Screen screen;
    int scan;
    Step step;
};

TEST(Navigation, KeysLeadWhereTheTableSays) {
    using enum Step;
    const Case cases[] = {
        {Screen::menu, KEY_F4, messdaten},   {Screen::menu, KEY_F8, calc_klemm12},
        {Screen::menu, KEY_F9, calc_klemm1},      {Screen::menu, KEY_F10, data_entry},
        {Screen::menu, KEY_ESC, exit_confirm},    {Screen::menu, KEY_EQUALS, menu},
        {Screen::menu, KEY_F1, menu},             {Screen::menu, KEY_F6, menu},
        {Screen::menu, KEY_ENTER, menu},          {Screen::menu, KEY_SHIFT_F6, hardcopy},
        {Screen::klemm1, KEY_F8, klemm12},        {Screen::klemm1, KEY_F9, data_entry},
        {Screen::klemm1, KEY_EQUALS, klemm12},    {Screen::klemm1, KEY_ENTER, menu},
        {Screen::klemm1, KEY_ESC, menu},          {Screen::klemm12, KEY_F8, data_entry},
        {Screen::klemm12, KEY_F9, klemm1},        {Screen::klemm12, KEY_EQUALS, menu},
        {Screen::messdaten, KEY_F4, data_entry},  {Screen::messdaten, KEY_F8, klemm12},
        {Screen::messdaten, KEY_F5, kraefte},     {Screen::messdaten, KEY_F9, klemm1},
        {Screen::messdaten, KEY_ESC, menu},       {Screen::messdaten, KEY_F10, menu},
        {Screen::klemm1, KEY_F4, messdaten},      {Screen::kraefte, KEY_F4, messdaten},
        {Screen::hilfe, KEY_F4, messdaten},       {Screen::klemm12, KEY_F4, messdaten},
        {Screen::kraefte, KEY_F5, data_entry},    {Screen::kraefte, KEY_F7, hilfe},
        {Screen::hilfe, KEY_F7, data_entry},      {Screen::hilfe, KEY_SHIFT_F6, hardcopy},
        {Screen::hilfe, KEY_F10, menu},           {Screen::hilfe, KEY_F5, kraefte},
    };
    for (const Case& c : cases)
        EXPECT_EQ(navigation_step(c.screen, c.scan), c.step)
            << "screen " << static_cast<int>(c.screen) << " scan " << c.scan;
}

// Stand-ins that each fail the test: a chain replaces those it should reach.
ScreenRoutines none_reached() {
    constexpr auto unexpected = [] { ADD_FAILURE() << "a screen the chain never reaches"; };
    return {unexpected, unexpected, unexpected, unexpected, unexpected, unexpected, unexpected, unexpected};
}

TEST(Navigation, ChainsRunWithoutAStackAndEndAtTheMenu) {
    // Clamp 1 screen and comparison screen alternating many times, then F10.
    static int drawn = 0, calculated = 0;
    static std::vector<int16_t> keys;
    drawn = calculated = 0;
    keys = {};
    for (int i = 0; i < 50; ++i) keys.push_back(i % 2 ? KEY_F9 : KEY_F8);
    keys.push_back(KEY_F10);
    ScreenRoutines stand_ins = none_reached();
    stand_ins.klemm1 = stand_ins.klemm12 = [] { state.SCAN = keys[drawn++]; };
    stand_ins.calculate = [] { ++calculated; };
    EXPECT_TRUE(run_chain(Step::calc_klemm1, stand_ins));
    EXPECT_EQ(drawn, 51);
    EXPECT_EQ(calculated, 1) << "only the menu's F8 and F9 calculate";
    EXPECT_EQ(state.SCAN, 0) << "the result screens leave no key behind";
}

TEST(Navigation, TheMeasuredDataScreenLeavesNoKeyBehind) {
    ScreenRoutines stand_ins = none_reached();
    stand_ins.messdaten = [] { state.SCAN = KEY_ESC; };
    EXPECT_TRUE(run_chain(Step::messdaten, stand_ins));
    EXPECT_EQ(state.SCAN, 0);
}

}  // namespace
