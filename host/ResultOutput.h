#pragma once

#include <cstdio>
#include <string>

namespace host {

// Keeps standard output for the result alone. Once it exists, whatever else the process prints there (the module's
// loader does, and drivers may) goes to standard error.
class ResultOutput {
public:
    ResultOutput();
    ResultOutput(const ResultOutput&) = delete;
    ResultOutput& operator=(const ResultOutput&) = delete;
    ~ResultOutput();

    // A failed write is a Failure.
    void print(const std::string& line);

private:
    std::FILE* output;
};

}  // namespace host
