#pragma once

#include <optional>
#include <string>

#include "host/Module.h"
#include "host/Window.h"

namespace host {

struct Outcome {
    std::string resultJson;  // empty when the test left none
    std::optional<std::string> thrown;
};

// From here on Ctrl-C and SIGTERM cancel the test. Only when repeated do they end the process, with no result.
void catchSignals();

// Drives one test from its creation to its deletion. It runs on a thread of its own, so that the window stays
// responsive and can cancel it also while nothing is drawn.
Outcome runTest(const Module& module, const std::string& descriptorJson, Window& window);

}  // namespace host
