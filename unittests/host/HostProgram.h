#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

struct Finished {
    int code;
    std::string output;
    std::string errors;

    // The end of `errors`, from the last line that the host itself said.
    std::string closingLine() const { return errors.substr(errors.rfind("seaswell-host: ")); }
};

struct Surroundings {
    std::map<std::string, std::string> variables;  // set on top of this process's own
    std::function<void(const std::string& line, int processId)> onErrorLine;
};

// Runs seaswell-host in `directory`.
Finished runHost(const std::vector<std::string>& arguments, const std::string& directory,
                 const Surroundings& surroundings);
