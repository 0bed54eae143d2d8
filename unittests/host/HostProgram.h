#pragma once

#include <string>
#include <vector>

struct Finished {
    int code;
    std::string output;
    std::string errors;
};

// Runs seaswell-host in `directory`. A signal other than 0 is sent to it when its frame loop begins.
Finished runHost(const std::vector<std::string>& arguments, const std::string& directory, int signal = 0);
