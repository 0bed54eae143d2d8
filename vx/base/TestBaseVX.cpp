#include "vx/base/TestBaseVX.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/win32/Win32.h"
#include "vx/base/Log.h"
#include "vx/base/PNG.h"
#include "vx/base/ResourcePaths.h"

namespace vx {
namespace {

// Truncated toward zero; a negative number wraps, and one beyond 64 bits gives 0.
unsigned toUnsigned(double number) {
    return std::abs(number) < 0x1p63 ? static_cast<unsigned>(static_cast<int64_t>(number)) : 0;
}

// Truncated toward zero; a negative number wraps, and one beyond 64 bits is held at the end of the range.
size_t toSize(double number) {
    if (number >= 0x1p64) return SIZE_MAX;
    if (number >= 0) return static_cast<size_t>(number);
    return static_cast<size_t>(number > -0x1p63 ? static_cast<int64_t>(number) : INT64_MIN);
}

// A key that is missing or of another kind leaves the parameter as it is.
void read(const zbf::Descriptor& descriptor, const char* key, bool& parameter) {
    parameter = descriptor.rawConfigBool(key, parameter);
}

void read(const zbf::Descriptor& descriptor, const char* key, unsigned& parameter) {
    parameter = toUnsigned(descriptor.rawConfigNumber(key, parameter));
}

void read(const zbf::Descriptor& descriptor, const char* key, size_t& parameter) {
    parameter = toSize(descriptor.rawConfigNumber(key, static_cast<double>(parameter)));
}

void read(const zbf::Descriptor& descriptor, const char* key, float& parameter) {
    parameter = static_cast<float>(descriptor.rawConfigNumber(key, parameter));
}

const char* textOf(bool value) {
    return value ? "true" : "false";
}

}  // namespace

TestBaseVX::TestBaseVX() {
    runtimeInfoPtr = &windowsRuntimeInfo;
}

TestBaseVX::~TestBaseVX() {
    // The collector may still be sampling windowsRuntimeInfo, which would be destroyed before it.
    chartCollector.reset();
}

bool TestBaseVX::init() {
    logInfo("TestBaseVX::init");
    if (!readDescriptor()) return false;
    readEnvironment();
    if (hostContextPtr) hostContextPtr->makeCurrent();
    readParameters();
    logParameters();
    addResultEntry();
    setupTimeChart("compute time (msecs)", "milliseconds", "iteration", "delta time");

    initialized = runSetUpHooks();
    if (!initialized) failInit();
    return initialized;
}

bool TestBaseVX::terminate() {
    logInfo("TestBaseVX::terminate");
    initialized = false;
    appTerminate();
    envTerminate();
    return true;
}

bool TestBaseVX::readDescriptor() {
    std::string error;
    if (zbf::fromJsonString(descriptorJson(), descriptor, &error)) return true;
    errorString = "Descriptor::fromJsonString - " + error;
    logError(errorString);
    return false;
}

void TestBaseVX::readEnvironment() {
    const zbf::Environment& env = descriptor.env();
    ResourcePaths::instance()->readPath = env.readPath();
    ResourcePaths::instance()->writePath = env.writePath();
    width = env.width();
    height = env.height();
    for (const zbf::ApiDefinition& api : env.graphics().versions()) {
        if (api.type() == zbf::ApiType::GL) glVersion = {api.major(), api.minor(), 0};
        if (api.type() == zbf::ApiType::ES) esVersion = {api.major(), api.minor(), 0};
    }
}

void TestBaseVX::readParameters() {
    read(descriptor, "batchCount", batchCount);
    read(descriptor, "targetTime", targetTime);
    read(descriptor, "iterCount", iterCount);
    read(descriptor, "sleepTime", sleepTime);
    read(descriptor, "collectInterval", collectInterval);
    read(descriptor, "interop", interop);
    read(descriptor, "warmup", warmup);
    read(descriptor, "dump", dump);
    read(descriptor, "printdt", printdt);
    read(descriptor, "noviz", noviz);
    read(descriptor, "wgsx", wgsx);
    read(descriptor, "wgsy", wgsy);
    read(descriptor, "wgsz", wgsz);
    read(descriptor, "verify", verify);
    read(descriptor, "verifyEps", verifyEps);

    if (wgsz != 1) {
        workSize = WorkSize(wgsx, wgsy, wgsz);
    } else if (wgsy != 1) {
        workSize = WorkSize(wgsx, wgsy);
    } else if (wgsx != 1) {
        workSize = WorkSize(wgsx);
    }
    if (verify) interop = warmup = false;
}

void TestBaseVX::logParameters() {
    logInfo("Parameters:");
    logInfo(">targetTime: %s", targetTime);
    logInfo(">iterCount: %s", iterCount);
    logInfo(">sleepTime: %s", sleepTime);
    logInfo(">collectInterval: %s", collectInterval);
    logInfo(">interop: %s", textOf(interop));
    logInfo(">warmup: %s", textOf(warmup));
    logInfo(">dump: %s", textOf(dump));
    logInfo(">printdt: %s", textOf(printdt));
    logInfo(">verify: %s", textOf(verify));
    logInfo(">verifyEps: %s", verifyEps);
}

void TestBaseVX::addResultEntry() {
    resultTemplate.setTestId(descriptor.testId());
    resultTemplate.setResultId(descriptor.testId());
    resultTemplate.setStatus(zbf::ResultStatus::OK);
    resultTemplate.setScore(0.0);
    resultTemplate.setUnit(scoreUnit());
    resultGroup.addResult(resultTemplate);
}

bool TestBaseVX::runSetUpHooks() {
    try {
        if (!envInitialize()) return false;
        if (noviz) createNoVizRenderer();
        return appInitialize();
    } catch (...) {
        recordCurrentException();
        return false;
    }
}

void TestBaseVX::failInit() {
    result().setStatus(zbf::ResultStatus::FAILED);
    result().setErrorString("appInit: " + errorString);
    createResult();
    afterResult();
    logError(errorString);
}

// For use in a handler. No host could catch the PNG exceptions, which have no base; any other type passes on.
void TestBaseVX::recordCurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        // An empty errorString would make the failure count as a success.
        errorString = *exception.what() ? exception.what() : "Unknown error";
    } catch (...) {
        errorString = PNG::describeCurrentException();
    }
}

void TestBaseVX::createNoVizRenderer() {
    const Image picture = PNG::readPNG(kNoVizPicture, false);
    noVizRenderer = std::make_unique<BaseRenderer>();
    noVizRenderer->init(picture.width(), picture.height(), width, height, kPixelModeRGBA8, 0);
    noVizRenderer->setImage(picture.data());
}

void TestBaseVX::drainEvents(std::vector<HostEvent>& events) {
    while (eventSourcePtr && eventSourcePtr->hasNext()) events.push_back(eventSourcePtr->next());
}

void TestBaseVX::sleepMs(int milliseconds) {
    Sleep(static_cast<DWORD>(std::max(milliseconds, 0)));
}

}  // namespace vx
