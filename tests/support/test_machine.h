#pragma once
// A headless platform bound for the length of a test, for drawing screens
// in-process and looking at the framebuffer or the text cells.
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

struct TestMachine {
    platform::HeadlessFrontend frontend;
    platform::Trace trace;
    platform::Printer printer{"/dev/null"};
    platform::Platform machine{frontend, trace, printer};

    explicit TestMachine(std::vector<platform::KeyEvent> keys = {}) : frontend(std::move(keys)) {
        platform::bind_platform(&machine);
    }
    ~TestMachine() { platform::bind_platform(nullptr); }
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;

    int pixel(int x, int y) const { return machine.display().graphics.at(x, y); }
    const platform::Cell& cell(int column, int row) const {  // 1-based screen position
        return machine.display().text.at(column - 1, row - 1);
    }
};
