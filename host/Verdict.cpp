#include "host/Verdict.h"

#include <iomanip>
#include <sstream>
#include <string_view>

#include "frameworks/zbfkit/schemas/ResultGroup.h"
#include "host/Say.h"
#include "platform/wirebay/Services.h"

using zol::log::Logger;

namespace host {
namespace {

// Error texts of the module.
constexpr std::string_view kNotReported = "NETWORK_ERROR";
constexpr std::string_view kNoSuchDevice = "appInit: ";

// Lines of its log.
constexpr std::string_view kNoDeviceLine = "There is no device supporting CUDA.";
constexpr std::string_view kSharingFailedLine = "Cannot share a texture with OpenGL";

// Some of the module's error texts are codes, or say nothing at all.
std::string explain(const std::string& error) {
    if (error == kNotReported) return error + " (" + wirebay::Services::instance().lastError() + ")";
    if (error == "ERROR_CU_ENVIRONMENT_CREATION_DRVBIND_INIT") return error + " (no usable CUDA driver was found)";
    if (error == "FILE_OPEN_FAILED") return error + " (the log names the file)";
    if (error == kNoSuchDevice) return "there is no CUDA device with the descriptor's config_index";
    return error;
}

std::string scoreLine(const zbf::Result& result) {
    std::ostringstream line;
    line << std::fixed << std::setprecision(1) << result.score() << ' ' << result.unit() << " on "
         << result.computeResult().deviceName();
    return line.str();
}

}  // namespace

Verdict::Verdict(const Module& module, const Window& window) : module(module), window(window) {
    logSink = Logger::setSink([this](zol::log::Severity::enum_type severity, const char* text) {
        noDevice |= text == kNoDeviceLine;
        sharingFailed |= text == kSharingFailedLine;
        logSink(severity, text);
    });
}

Verdict::~Verdict() {
    Logger::setSink(logSink);
}

ExitCode Verdict::announce(const Outcome& outcome) const {
    if (module.usesSoftwareDriver()) say("this ran on the software driver, on the CPU: its score is no GPU's");

    ExitCode code = kFailed;
    zbf::ResultGroup group;
    if (!group.fromJsonString(outcome.resultJson, nullptr) || group.results().empty()) {
        const std::string& refusal = wirebay::Services::instance().lastError();
        say("the test left no result" + (refusal.empty() ? "" : ": " + refusal));
    } else if (const zbf::Result& result = group.results().front(); result.status() == zbf::ResultStatus::OK) {
        say(scoreLine(result));
        code = kOk;
    } else if (result.status() == zbf::ResultStatus::CANCELLED) {
        say("the test was cancelled");
        code = kCancelled;
    } else {
        say("the test failed: " + explain(result.errorString()));
        advise(result);
    }

    if (!outcome.thrown) return code;
    say("the test did not end cleanly: " + *outcome.thrown);
    return kFailed;
}

void Verdict::advise(const zbf::Result& failed) const {
    const std::string& error = failed.errorString();
    const std::string& device = failed.computeResult().deviceName();
    if (sharingFailed) {
        say("CUDA on '" + device + "' cannot share textures with OpenGL on '" + window.rendererName() + "'");
        say("both must be the same GPU; where they cannot be, add --set interop=false");
    }

    // The device is named as soon as the driver has started and described it.
    if (!module.usesSystemDriver() || !device.empty()) return;
    const std::string wayOut = "; --driver software runs on the CPU instead";
    if (noDevice || error.find("[CUDA_ERROR_NO_DEVICE]") != std::string::npos) {
        say("the system's CUDA driver has no device" + wayOut);
    } else if (error != kNoSuchDevice && error != kNotReported) {
        say("the system's CUDA driver loads but does not start" + wayOut);
    }
}

}  // namespace host
