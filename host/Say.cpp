#include "host/Say.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "host/Failure.h"
#include "platform/zolbase_core/Logger.h"

namespace host {

void say(std::string text) {
    // The module's error texts span lines, and ours do not.
    std::replace(text.begin(), text.end(), '\n', ' ');
    text.erase(text.find_last_not_of(' ') + 1);
    zol::log::Logger::log(zol::log::Severity::Info, ("seaswell-host: " + text).c_str());
}

void abandon(const std::string& reason) {
    static std::mutex first;
    first.lock();
    say(reason);
    std::_Exit(kFailed);
}

}  // namespace host
