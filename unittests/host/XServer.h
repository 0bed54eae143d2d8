#pragma once

#include <Poco/Process.h>

#include <optional>
#include <string>

// A display of 320 x 200 with no window manager, for as long as this lives.
class XServer {
public:
    XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() { stop(); }

    void stop();

    std::string display;  // empty where Xvfb is missing or does not start

private:
    std::optional<Poco::ProcessHandle> process;
};
