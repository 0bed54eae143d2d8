#include "unittests/host/HostProgram.h"

#include <Poco/Pipe.h>
#include <Poco/PipeStream.h>
#include <Poco/Process.h>
#include <Poco/StreamCopier.h>

#include <future>

Finished runHost(const std::vector<std::string>& arguments, const std::string& directory,
                 const Surroundings& surroundings) {
    Poco::Pipe output, errors;
    const Poco::ProcessHandle process =
        Poco::Process::launch(HOST_FILE, arguments, directory, nullptr, &output, &errors, surroundings.variables);

    Finished finished{};
    auto outputRead = std::async(std::launch::async, [&] {
        Poco::PipeInputStream stream(output);
        Poco::StreamCopier::copyToString(stream, finished.output);
    });
    Poco::PipeInputStream stream(errors);
    for (std::string line; std::getline(stream, line);) {
        finished.errors += line + "\n";
        if (surroundings.onErrorLine) surroundings.onErrorLine(line, static_cast<int>(process.id()));
    }
    outputRead.get();
    finished.code = process.wait();
    return finished;
}
