// seaswell-host: runs the module once, prints its result on standard output and tells the outcome in its exit code.

#include <SDL.h>

#include "host/DescriptorFile.h"
#include "host/Failure.h"
#include "host/ResultOutput.h"
#include "host/Run.h"
#include "host/Say.h"
#include "host/Verdict.h"
#include "platform/wirebay/Services.h"

namespace host {
namespace {

std::string ownDirectory() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
    if (!path) throw Failure(kFailed, std::string("cannot find the program's own directory: ") + SDL_GetError());
    return path.get();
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
    const Verdict verdict(module, window);
    const Outcome outcome = runTest(module, descriptor.toJsonString(false), window);
    if (!outcome.resultJson.empty()) output.print(outcome.resultJson);

    const ExitCode code = verdict.announce(outcome);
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
