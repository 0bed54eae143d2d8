#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

#include "vx/base/ResourcePaths.h"

namespace vx {

// A binary file being written, whose failures are std::runtime_error. Only close() knows that all of it arrived.
class OutputFile : public std::ofstream {
public:
    explicit OutputFile(const std::string& path) : std::ofstream(path, std::ios::binary) {
        if (!is_open()) throw std::runtime_error(kFileOpenFailed);
    }

    void close() {
        std::ofstream::close();
        if (fail()) throw std::runtime_error("FILE_WRITE_FAILED");
    }
};

}  // namespace vx
