#pragma once

#include <string>
#include <vector>

namespace host {

// A frame as OpenGL reads it: RGBA, the bottom row first.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// An empty frame, or a file that cannot be written, is a Failure.
void saveScreenshot(Frame frame, const std::string& path);

}  // namespace host
