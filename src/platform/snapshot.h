#pragma once
// Snapshots of what is shown: nnnn.png of the graphics screen, or of the text
// cells with nnnn.txt and nnnn.attr beside it.
#include <string>

#include "platform/display.h"

namespace platform {

// Renders the text cells in the 8 x 16 font into a 640 x 400 indexed picture;
// blinking cells in their visible phase when blink_visible, else as blanks.
void render_text_screen(const TextScreen& text, bool blink_visible, uint8_t* pixels640x400);

// Writes an indexed PNG (colour type 3, depth 8) with the 16-colour palette,
// with its physical resolution when pixels_per_metre is given.
// Throws std::runtime_error when the file cannot be written.
void write_indexed_png(const std::string& path, int width, int height, const uint8_t* pixels,
                       int pixels_per_metre = 0);

// Where the platform sends what is shown before each key; it needs nothing
// more of snapshots (so a build without PNG files links without them).
class SnapshotSink {
public:
    virtual ~SnapshotSink() = default;
    virtual void write(int number, const Display& shown) = 0;
};

class Snapshots : public SnapshotSink {
public:
    // Creates dir if missing and removes the nnnn.* files of an earlier run.
    explicit Snapshots(std::string dir);
    void write(int number, const Display& shown) override;

private:
    std::string dir_;
};

}  // namespace platform
