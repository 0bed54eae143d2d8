#include "vx/cu/Context.h"

#include "vx/base/Log.h"
#include "vx/base/ResourcePaths.h"

namespace vx::cu {
namespace {

constexpr char kCompilerTag[] = "v75";
constexpr const char* kAddressTag = sizeof(void*) == 8 ? "m64" : "m32";

// The driver compiles PTX for any later device, so all of those load the newest files.
std::string capabilityTag(const Version& capability) {
    constexpr int kNewestShipped = 53;
    const std::string tag = std::to_string(capability.major) + std::to_string(capability.minor);
    return std::stoi(tag) > kNewestShipped ? std::to_string(kNewestShipped) : tag;
}

}  // namespace

Context::Context(unsigned ordinal, int flags) : ordinal(ordinal), flags(flags) {
    VX_CHECK_CU(cuInit(0));
    query(static_cast<int>(ordinal));
}

Context::~Context() noexcept(false) {
    Teardown teardown;
    teardown.destroy(streams);
    for (auto& entry : programs) teardown.destroy(entry.second);
    if (context) {
        VX_ATTEMPT_CU(teardown, cuCtxSynchronize());
        VX_ATTEMPT_CU(teardown, cuCtxSetCurrent(nullptr));
        VX_ATTEMPT_CU(teardown, cuCtxDestroy(context));
    }
    teardown.finish();
}

void Context::create() {
    if (!context) VX_CHECK_CU(cuCtxCreate(&context, 0, device));
}

void Context::makeCurrent() {
    if (!context) return;
    VX_CHECK_CU(cuCtxSetCurrent(context));
    isCurrent = true;
}

Stream* Context::createStream(int flags) {
    return streams.emplace_back(std::make_unique<Stream>(flags)).get();
}

Stream* Context::currentStream() {
    return currentStreamIndex < streams.size() ? streams[currentStreamIndex].get() : nullptr;
}

void Context::setCurrentStream(unsigned index) {
    if (index < streams.size()) currentStreamIndex = index;
}

Program* Context::createProgram(const std::string& name, const std::vector<std::string>& ptxPaths) {
    std::vector<std::string> paths;
    for (const std::string& path : ptxPaths) logInfo("ptx read path: %s", paths.emplace_back(devicePath(path)));
    if (programs.count(name) == 0) programs.emplace(name, std::make_unique<Program>(paths));
    return programs.at(name).get();
}

Program* Context::createProgram(const std::string& name, const std::string& ptxPath) {
    return createProgram(name, std::vector{ptxPath});
}

std::string Context::devicePath(const std::string& ptxPath) const {
    const std::string& readPath = ResourcePaths::instance()->readPath;
    const std::string path = contains(ptxPath, readPath) ? ptxPath : readPath + ptxPath;
    const std::string stem = path.substr(0, path.rfind('.'));
    return stem + "_" + kCompilerTag + "_" + kAddressTag + "_cc" + capabilityTag(computeCapability) + ".ptx";
}

}  // namespace vx::cu
