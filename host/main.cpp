// seaswell-host: runs the module once, prints its result on standard output and tells the outcome in its exit code.

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "frameworks/zbfkit/schemas/ResultGroup.h"
#include "host/DescriptorFile.h"
#include "host/Failure.h"
#include "host/ResultOutput.h"
#include "host/Run.h"
#include "platform/wirebay/Services.h"

namespace host {
namespace {

// The module's error texts span lines, and ours do not.
void say(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    text.erase(text.find_last_not_of(' ') + 1);
    std::fprintf(stderr, "seaswell-host: %s\n", text.c_str());
}

std::string ownDirectory() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
    if (!path) throw Failure(kFailed, std::string("cannot find the program's own directory: ") + SDL_GetError());
    return path.get();
}

// Some of the module's error texts are codes, or say nothing at all.
std::string explain(const std::string& error) {
    if (error == "NETWORK_ERROR") return error + " (" + wirebay::Services::instance().lastError() + ")";
    if (error == "ERROR_CU_ENVIRONMENT_CREATION_DRVBIND_INIT") return error + " (no usable CUDA driver was found)";
    if (error == "FILE_OPEN_FAILED") return error + " (the log names the file)";
    if (error == "appInit: ") return "there is no CUDA device with the descriptor's config_index";
    return error;
}

ExitCode judge(const Outcome& outcome) {
    ExitCode code = kFailed;
    zbf::ResultGroup group;
    if (!group.fromJsonString(outcome.resultJson, nullptr) || group.results().empty()) {
        const std::string& refusal = wirebay::Services::instance().lastError();
        say("the test left no result" + (refusal.empty() ? "" : ": " + refusal));
    } else if (const zbf::Result& result = group.results().front(); result.status() == zbf::ResultStatus::OK) {
        code = kOk;
    } else if (result.status() == zbf::ResultStatus::CANCELLED) {
        say("the test was cancelled");
        code = kCancelled;
    } else {
        say("the test failed: " + explain(result.errorString()));
    }

    if (!outcome.thrown) return code;
    say("the test did not end cleanly: " + *outcome.thrown);
    return kFailed;
}

ExitCode run(const Options& options) {
    catchSignals();
    ResultOutput output;
    const std::string binDir = ownDirectory();
    zbf::Descriptor descriptor = loadDescriptor(options, binDir);
    wirebay::Services::instance().setUp(journalPath(options, descriptor));
    Window window(descriptor.env(), !options.screenshot.empty());
    window.describe(descriptor.env());

    const Module module(binDir, options.driver);
    const Outcome outcome = runTest(module, descriptor.toJsonString(false), window);
    if (!outcome.resultJson.empty()) output.print(outcome.resultJson);
    if (module.usesSoftwareDriver()) say("this ran on the software driver, on the CPU: its score is no GPU's");

    const ExitCode code = judge(outcome);
    const bool failedBeforeDrawing = code == kFailed && window.framesPresented() == 0;
    if (!options.screenshot.empty() && !failedBeforeDrawing) saveScreenshot(window.lastFrame(), options.screenshot);
    return code;
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    try {
        const std::optional<host::Options> options = host::parseOptions(argc, argv);
        return options ? host::run(*options) : host::kOk;
    } catch (const host::Failure& failure) {
        host::say(failure.what());
        return failure.code;
    } catch (const std::exception& exception) {
        host::say(exception.what());
        return host::kFailed;
    }
}
