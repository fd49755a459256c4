// Title screen, exit confirmation and the selection menu's key handling,
// through the built program.
#include <gtest/gtest.h>

#include "support/run_klemm.h"

namespace {

// Rows from text() are compared whole, so the padding spaces on both sides are part of the
// expected value.
const std::string kTitleRow = "      Demonstrationsprogramm zur Technikerarbeit von Tarnel und Kalvermoosen    ";
const std::string kExitRow = "         Wirklich beenden ????                wenn ja ESC drücken               ";
const std::string kBlankRow(80, ' ');

// An attribute row holds two hex digits per cell, background first and foreground second, so the
// default 80 cells give a string of 160 characters.
std::string repeated(const std::string& cell, int n = 80) {
    std::string row;
    for (int i = 0; i < n; ++i) row += cell;
    return row;
}
const std::string kWhiteOnBlue = repeated("1f");

// Key lines carry a running number and key codes. With them dropped, the order of screens, cursor
// changes and modes can be compared as one list. rfind with position 0 matches only at the start
// of a line.
std::vector<std::string> without_keys(const std::vector<std::string>& trace) {
    std::vector<std::string> kept;
    for (const std::string& line : trace)
        if (line.rfind("key ", 0) != 0) kept.push_back(line);
    return kept;
}

TEST(StartAndExit, EscapeAtTheTitleEndsWithoutGraphics) {
    const KlemmRun run = run_klemm_snapped("ESC ESC");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(without_keys(run.trace),
              (std::vector<std::string>{"screen TITLE", "cursor none", "screen EXIT", "cursor block", "end exit"}));
    // The five lines above plus one key line for each of the two ESC presses.
    EXPECT_EQ(run.trace.size(), 7u);

    // Before the first key: the title, white on blue.
    const std::vector<std::string> title = run.text(1);
    ASSERT_EQ(title.size(), 25u);
    EXPECT_EQ(title[10], kTitleRow);
    EXPECT_EQ(title[12], "                    Kraftschlüßige Klemmungen von Wellen und Achsen             ");
    EXPECT_EQ(title[14], "          Weiter mit einer Taste                  ESC:Ende      <-Eingabe ?     ");
    EXPECT_EQ(title[0], kBlankRow);
    for (const std::string& row : run.attr(1)) EXPECT_EQ(row, kWhiteOnBlue);

    // The exit confirmation: title row and the blinking question on blue.
    const std::vector<std::string> exit = run.text(2);
    EXPECT_EQ(exit[11], kTitleRow);
    EXPECT_EQ(exit[12], kExitRow);
    const std::vector<std::string> attr = run.attr(2);
    EXPECT_EQ(attr[11], kWhiteOnBlue);
    // 9 is blue (1) with the blink bit (8) set, f is white.
    EXPECT_EQ(attr[12], repeated("9f"));
    EXPECT_EQ(attr[0], kWhiteOnBlue) << "blue background: data entry has not run";
    EXPECT_EQ(attr[24], kWhiteOnBlue);
    // The closing snapshot shows the same screen.
    EXPECT_EQ(run.text(3), exit);
    // One snapshot before each of the two keys and one at the end.
    EXPECT_EQ(run.snapshot_count(), 3);
}

TEST(StartAndExit, AnyOtherKeyAtTheExitShowsTheTitleAgain) {
    const KlemmRun run = run_klemm_snapped("ESC SPACE ESC ESC");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.lines("screen"),
              (std::vector<std::string>{"screen TITLE", "screen EXIT", "screen TITLE", "screen EXIT"}));
    // Neither screen enters graphics, so no mode line may appear.
    EXPECT_TRUE(run.lines("mode").empty());
    EXPECT_EQ(run.text(3)[10], kTitleRow);
    EXPECT_EQ(run.trace.back(), "end exit");
}

// Outside rows 12 and 13 the exit confirmation keeps the background set last:
// black once data entry has run, blue again after the title screen.
TEST(StartAndExit, ExitBackgroundFollowsTheLastTextScreen) {
    struct Case {
        const char* script;
        int exit_snapshot;
        int background;
    };
    // The snapshot number follows from the keys. In the second case 1 is the title, 2 the menu, 3
    // data entry, 4 the menu again and 5 the exit. The third goes on with 6 title, 7 menu and 8
    // exit.
    const Case cases[] = {
        {"SPACE ESC", 3, 1},
        {"SPACE F10 F10 ESC", 5, 0},
        {"SPACE F10 F10 ESC SPACE SPACE ESC", 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const KlemmRun run = run_klemm_snapped(c.script);
        // Each script runs out at the confirmation, so that must be the last screen before its
        // snapshot is looked at.
        ASSERT_EQ(run.lines("screen").back(), "screen EXIT") << run.err;
        EXPECT_EQ(run.text(c.exit_snapshot)[12], kExitRow);
        const std::vector<std::string> attr = run.attr(c.exit_snapshot);
        ASSERT_EQ(attr.size(), 25u);
        EXPECT_EQ(attr[11], kWhiteOnBlue);
        EXPECT_EQ(attr[12], repeated("9f"));
        // Indexes count from 0: 10 and 13 border the two fixed rows, 0 and 24 are the screen's
        // edges.
        for (int row : {0, 10, 13, 24}) {
            // Steps over the two digits of a cell and reads the first. The mask with 7 drops the
            // blink bit and leaves the background colour.
            for (std::size_t cell = 0; cell < attr[row].size(); cell += 2)
                ASSERT_EQ(std::stoi(attr[row].substr(cell, 1), nullptr, 16) & 7, c.background)
                    << "row " << row + 1 << " column " << cell / 2 + 1;
        }
    }
}

TEST(StartAndExit, UnboundMenuKeysRedrawTheMenu) {
    const KlemmRun run = run_klemm_snapped("SPACE F1 F2 F3 F6 ENTER a ESC ESC");
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> expected = {"screen TITLE", "cursor none", "cursor block"};
    // SPACE draws the menu once and the six unbound keys redraw it, each time setting graphics
    // mode anew.
    for (int i = 0; i < 7; ++i) expected.insert(expected.end(), {"mode graphics", "screen MENU"});
    expected.insert(expected.end(), {"mode text", "screen EXIT", "cursor none", "cursor block", "end exit"});
    EXPECT_EQ(without_keys(run.trace), expected);
    // Every redraw shows the same picture.
    const Picture first = read_png(run.snap(2));
    // Snapshot 1 is the title, so the seven menu pictures are 2 to 8.
    for (int n = 3; n <= 8; ++n) EXPECT_EQ(read_png(run.snap(n)).pixels, first.pixels) << "snapshot " << n;
}

TEST(StartAndExit, ScriptRunningOutEndsTheRun) {
    const KlemmRun run = run_klemm_snapped("SPACE");
    EXPECT_EQ(run.status, 0);
    // Running out of keys ends with status 0 too; only this last line tells it from a confirmed
    // exit.
    EXPECT_EQ(run.trace.back(), "end keys");
    EXPECT_EQ(run.snapshot_count(), 2);  // the title, then the menu it ended in
    const Picture menu = read_png(run.snap(2));
    EXPECT_EQ(menu.width, 640);
    EXPECT_EQ(menu.height, 480);
}

}  // namespace
