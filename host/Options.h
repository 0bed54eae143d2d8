#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
    std::string descriptor;             // empty for the shipped one
    std::vector<std::string> settings;  // each KEY=JSON
    std::string driver = "auto";
    std::string screenshot;
    std::string journal;
};

// Nothing when the help was asked for, and has been printed. Bad usage is a Failure.
std::optional<Options> parseOptions(int argc, char** argv);

}  // namespace host
