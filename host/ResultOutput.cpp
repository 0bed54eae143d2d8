#include "host/ResultOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include "host/Failure.h"

namespace host {

ResultOutput::ResultOutput() {
    // A standard stream that is closed would lend its number to the next file. Opened for reading, it stays unwritable.
    int spare = 0;
    while (spare >= 0 && spare <= STDERR_FILENO) spare = open("/dev/null", O_RDONLY);
    if (spare >= 0) close(spare);

    output = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

ResultOutput::~ResultOutput() {
    if (output) std::fclose(output);
}

void ResultOutput::print(const std::string& line) {
    const bool written = output && std::fprintf(output, "%s\n", line.c_str()) >= 0 && std::fflush(output) == 0;
    if (!written) throw Failure(kFailed, "cannot write the result to standard output");
}

}  // namespace host
