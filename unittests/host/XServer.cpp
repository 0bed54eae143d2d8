#include "unittests/host/XServer.h"

#include <Poco/Pipe.h>
#include <Poco/PipeStream.h>

#include <csignal>

XServer::XServer() {
    // Xvfb picks a free display, and prints its number when it is ready.
    Poco::Pipe output;
    process =
        Poco::Process::launch("Xvfb", {"-displayfd", "1", "-screen", "0", "320x200x24", "-nolisten", "tcp", "-noreset"},
                              nullptr, &output, nullptr);
    Poco::PipeInputStream stream(output);
    if (std::string number; std::getline(stream, number)) display = ":" + number;
}

void XServer::stop() {
    if (!process) return;
    kill(process->id(), SIGTERM);
    process->wait();
    process.reset();
}
