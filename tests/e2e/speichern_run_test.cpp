// The save and load dialog through the built program: F8 of the data-entry
// menu, files in the working directory, and the name shown afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/file_bytes.h"
#include "support/run_klemm.h"

namespace {

// Saves, changes a value, loads the saved set back and saves it again under
// a second name: the second file holds the first file's values.
TEST(SpeichernRun, SaveChangeLoadSave) {
    const KlemmRun run = run_klemm_with_files(
        "SPACE F10 F1 a 10 ENTER b 40 ENTER ESC "  // keys 1 to 12
        "F8 F1 probe ENTER "                       // 13 to 20
        "F1 a 12 ENTER ESC "                       // 21 to 26
        "F8 F2 probe ENTER "                       // 27 to 34
        "F8 F1 zwei ENTER "                        // 35 to 41
        "F8 ESC F10 ESC ESC",                      // 42 to 46
        {{"Alt.KLM", "5\r\n"}});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string probe = file_bytes(run.dir / "probe.klm");
    EXPECT_EQ(probe.substr(0, 14), "10\r\n40.000000\r");
    EXPECT_EQ(file_bytes(run.dir / "zwei.klm"), probe);
    EXPECT_EQ(run.lines("screen SPEICHERN").size(), 4u);

    // The second dialog lists the saved file; the last shows both and, on the
    // menu's row 24 below it, the name last saved.
    EXPECT_EQ(run.text(28)[7].substr(0, 7), "ALT.KLM");
    EXPECT_EQ(run.text(28)[8].substr(0, 9), "PROBE.KLM");
    EXPECT_EQ(run.text(43)[7].substr(0, 7), "ALT.KLM");
    EXPECT_EQ(run.text(43)[8].substr(0, 9), "PROBE.KLM");
    EXPECT_EQ(run.text(43)[9].substr(0, 8), "ZWEI.KLM");
    EXPECT_EQ(run.text(43)[23].substr(32, 18), "Datei:    zwei.klm");
}

// A malformed file is refused with its line, the typed values stay, and a
// save into a folder that does not exist fails the same way.
TEST(SpeichernRun, RefusedFileKeepsTheTypedValues) {
    const KlemmRun run = run_klemm_with_files(
        "SPACE F10 F1 a 16 ENTER ESC "  // keys 1 to 8
        "F8 F2 kaputt ENTER "           // 9 to 17
        "SPACE fehlt ENTER ESC "        // 18 to 25
        "F8 F1 nix/a ENTER ESC "        // 26 to 34
        "F8 F1 gut ENTER F10 ESC ESC",
        {{"kaputt.klm", "10\r\n40.000000\r\nzwei\r\n"}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.text(18)[23].substr(21, 42), "   Datei fehlerhaft, Zeile 3 !!  <TASTE>  ");
    EXPECT_EQ(run.text(25)[23].substr(21, 43), "    Kann Datei nicht öffnen !!  <TASTE>   ");
    EXPECT_EQ(run.text(34)[23].substr(21, 43), "    Kann Datei nicht öffnen !!  <TASTE>   ");
    EXPECT_EQ(run.lines("tone 300").size(), 3u);
    EXPECT_EQ(file_bytes(run.dir / "gut.klm").substr(0, 4), "16\r\n");
    EXPECT_EQ(file_bytes(run.dir / "kaputt.klm"), "10\r\n40.000000\r\nzwei\r\n");
    EXPECT_FALSE(std::filesystem::exists(run.dir / "nix"));
}

}  // namespace
