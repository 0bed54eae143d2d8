#pragma once

#include <string>

// The host's own lines on standard error.
namespace host {

// By way of the log, for which the progress line makes way.
void say(std::string text);

// Says why and exits at once with kFailed. For when the test's thread cannot be stopped first: it would crash on what
// an orderly exit destroys. Any thread may call it, and only the first is heard.
[[noreturn]] void abandon(const std::string& reason);

}  // namespace host
