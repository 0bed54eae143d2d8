#include "vx/cu/TestBaseCU.h"

#include <utility>

#include "vx/base/Log.h"
#include "vx/base/PNG.h"
#include "vx/gl/FSQRenderer.h"

namespace vx::cu {
namespace {

// A host may start its next test before it deletes the last, and both then hold the one Environment.
int environmentUsers = 0;

void logDeviceCount(int count) {
    if (count != 0) {
        logInfo("Found %s CUDA Capable Device(s).", count);
    } else {
        logInfo("There is no device supporting CUDA.");
    }
    logInfo("");
}

void logDevice(const DeviceInfo& info) {
    constexpr float kMHzPerKHz = 0.001f;
    logInfo("CUDA Driver Version: %s.%s", info.driverVersion.major, info.driverVersion.minor);
    logInfo("CUDA Device Name: %s", info.deviceName);
    logInfo("CUDA Device Compute Capability: %s.%s", info.computeCapability.major, info.computeCapability.minor);
    logInfo("CUDA Device MultiProcessor Count: %s", info.multiProcessorCount);
    logInfo("CUDA Device GPU Clock Rate: %s MHz", static_cast<float>(info.clockRate) * kMHzPerKHz);
    logInfo("CUDA Device Mem Clock Rate: %s MHz", static_cast<float>(info.memoryClockRate) * kMHzPerKHz);
    logInfo("");
}

Image toRGBA(const Image& picture) {
    Image rgba(picture.width(), picture.height(), PixelFormat::RGBA8);
    const int channels = Image::bytesPerPixel(picture.format());
    const unsigned char* source = picture.data();
    for (size_t i = 0; i < rgba.byteCount(); i += 4, source += channels) {
        for (int c = 0; c < 3; ++c) rgba.data()[i + c] = source[channels == 1 ? 0 : c];
        rgba.data()[i + 3] = channels == 4 ? source[3] : 255;
    }
    return rgba;
}

}  // namespace

TestBaseCU::~TestBaseCU() {
    try {
        TestBaseCU::envTerminate();
    } catch (const std::exception& exception) {
        logError(exception.what());
    }
}

void TestBaseCU::createNoVizRenderer() {
    const Image picture = toRGBA(PNG::readPNG(kNoVizPicture, false));
    noVizRenderer = std::make_unique<gl::FSQRenderer>();
    noVizRenderer->setVersions(glVersion, esVersion);
    noVizRenderer->init(picture.width(), picture.height(), width, height, kPixelModeRGBA8, 0);
    noVizRenderer->setImage(picture.data());
}

bool TestBaseCU::envInitialize() {
    logInfo("TestBaseCU::envInitialize");
    result().desc().env().compute().setType(zbf::ComputeType::CU);
    const int index = descriptor.env().compute().configIndex();

    if (!startDriver()) {
        errorString = "ERROR_CU_ENVIRONMENT_CREATION_DRVBIND_INIT";
        result().setStatus(zbf::ResultStatus::FAILED);
        return false;
    }
    const int count = deviceCount();
    logDeviceCount(count);
    if (index < 0 || index >= count) {
        logInfo("Invalid CUDA device id");
        return false;
    }
    describeDevice(index);

    if (!std::exchange(environment, Environment::instance())) ++environmentUsers;
    environment->createContexts();
    environment->setCurrentContext(index);
    return true;
}

bool TestBaseCU::envTerminate() {
    if (!environment) return true;
    logInfo("TestBaseCU::envTerminate");
    Environment* used = std::exchange(environment, nullptr);
    if (--environmentUsers > 0) return true;

    Teardown teardown;
    teardown.attempt([&] { used->destroyContexts(); });
    Environment::release();
    teardown.finish();
    return true;
}

void TestBaseCU::describeDevice(int index) {
    DeviceInfo info;
    info.query(index);
    logDevice(info);

    const auto* glVersionText = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    zbf::ComputeResult& description = result().computeResult();
    description.setConfigId(index);
    description.setPlatformId(0);
    description.setDeviceId(index);
    description.setDeviceVendor("NVIDIA");
    description.setDeviceName(info.deviceName);
    description.setDeviceDriver(glVersionText ? glVersionText : "");
    description.setDeviceType("GPU");
}

}  // namespace vx::cu
