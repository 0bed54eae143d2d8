#include "vx/cu/TestBaseCU.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "unittests/support/DriverSpy.h"
#include "unittests/support/Failure.h"
#include "unittests/support/Files.h"
#include "unittests/support/GLContext.h"
#include "unittests/support/LogCapture.h"
#include "unittests/support/PngBytes.h"
#include "unittests/support/Results.h"
#include "unittests/support/SoftwareDriver.h"

using namespace std::string_literals;
using namespace testing;
using support::DriverSpy;
using support::outcomeOf;
using support::Swapped;

namespace {

// Holds one buffer, and shows the still picture if it has one.
struct SmallTest : vx::cu::TestBaseCU {
    explicit SmallTest(int device = 0, const std::string& readPath = "") {
        descriptor.env().compute().setConfigIndex(device);
        descriptor.env().setReadPath(readPath);
        descriptor.env().setWidth(64);
        descriptor.env().setHeight(64);
        noviz = !readPath.empty();
        setDescriptorJson(descriptor.toJsonString(false));
    }

    std::string outcome() {
        if (init()) run();
        return outcomeOf(resultJson());
    }

    bool appInitialize() override {
        ordinal = environment->currentContext()->ordinal;
        buffer = environment->memory()->createBuffer(4);
        return true;
    }
    bool appRun() override {
        presentNoVizImage();
        environment->currentContext()->createStream(0)->clearBuffer(buffer, false);
        return true;
    }
    bool appTerminate() override { return true; }
    std::string scoreUnit() override { return ""; }

    unsigned ordinal = 99;
    vx::cu::Buffer* buffer = nullptr;
};

template <int kCount>
CUresult countDevices(int* count) {
    *count = kCount;
    return CUDA_SUCCESS;
}

struct CudaTestBase : Test, support::SoftwareDriver {
    support::LogCapture log;
};

}  // namespace

TEST_F(CudaTestBase, DescribesAndUsesTheChosenOfTwoDevices) {
    static decltype(cuDeviceGet) getDevice;
    getDevice = cuDeviceGet;
    const Swapped two(cuDeviceGetCount, countDevices<2>);
    const Swapped same(cuDeviceGet, [](CUdevice* device, int) { return getDevice(device, 0); });
    const Swapped version(cuDriverGetVersion, [](int* value) { return *value = 12080, CUDA_SUCCESS; });
    const Swapped attributes(cuDeviceGetAttribute, [](int* value, CUdevice_attribute attribute, CUdevice) {
        return *value = static_cast<int>(attribute) * 100500, CUDA_SUCCESS;
    });
    const support::GLContext gl;
    const DriverSpy spy;

    SmallTest test(1);
    EXPECT_EQ(test.outcome(), "OK");
    EXPECT_TRUE(test.terminate());
    EXPECT_EQ(test.ordinal, 1u);
    EXPECT_EQ(spy.count("cuCtxCreate"), 2u);
    EXPECT_THAT(spy.misaccounted(), IsEmpty());
    EXPECT_THAT(log.lines,
                IsSupersetOf({"Found 2 CUDA Capable Device(s).", "CUDA Driver Version: 12.8",
                              "CUDA Device MultiProcessor Count: 1608000", "CUDA Device GPU Clock Rate: 1306.5 MHz",
                              "CUDA Device Mem Clock Rate: 3618 MHz", "TestBaseCU::envTerminate"}));

    const zbf::ComputeResult device = support::resultOf(test.resultJson()).computeResult();
    EXPECT_EQ(std::tuple(device.configId(), device.platformId(), device.deviceId()), std::tuple(1, 0, 1));
    EXPECT_EQ(device.deviceVendor() + " " + device.deviceType(), "NVIDIA GPU");
    EXPECT_THAT(device.deviceName(), HasSubstr("software"));
    EXPECT_EQ(device.deviceDriver(), reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

TEST_F(CudaTestBase, RefusesADeviceThatIsNotThere) {
    const struct {
        CUresult (*count)(int*);
        int index;
        const char* line;
    } cases[] = {{countDevices<1>, 1, "Found 1 CUDA Capable Device(s)."},
                 {countDevices<1>, -1, "Found 1 CUDA Capable Device(s)."},
                 {countDevices<0>, 0, "There is no device supporting CUDA."}};
    for (const auto& c : cases) {
        const Swapped count(cuDeviceGetCount, c.count);
        SmallTest test(c.index);
        log.clear();
        EXPECT_EQ(test.outcome(), "FAILED: appInit: ");
        EXPECT_TRUE(test.terminate());
        EXPECT_THAT(log.lines, AllOf(Contains(c.line), Contains("Invalid CUDA device id"),
                                     Not(Contains("TestBaseCU::envTerminate"))));
        EXPECT_EQ(support::resultOf(test.resultJson()).desc().env().compute().type(), zbf::ComputeType::CU);
    }
}

TEST_F(CudaTestBase, NamesAnEntryPointThatTheDriverLacks) {
    const Swapped missing(cuSurfObjectCreate, nullptr);
    EXPECT_THAT(SmallTest().outcome(), AllOf(StartsWith("FAILED"), HasSubstr("cuSurfObjectCreate")));
    EXPECT_THAT(support::failureOf(vx::cu::Environment::instance), HasSubstr("cuSurfObjectCreate"));
}

TEST_F(CudaTestBase, FailsWithoutADriverAndRecoversWithOne) {
    drvbindFree();
    if (drvbindInit() == 0) {
        drvbindFree();
        GTEST_SKIP() << "this machine has a CUDA driver";
    }
    EXPECT_EQ(SmallTest().outcome(), "FAILED: ERROR_CU_ENVIRONMENT_CREATION_DRVBIND_INIT");
    EXPECT_EQ(support::failureOf(vx::cu::Environment::instance), "[cu::Environment] Cannot initialize drvbind.");

    const std::string path = softwareDriverPath();
    drvbindInit(&path);
    {
        const Swapped refusing(cuInit, [](unsigned) { return CUDA_ERROR_NO_DEVICE; });
        EXPECT_EQ(SmallTest().outcome(), "FAILED: CUDA error: [CUDA_ERROR_NO_DEVICE]");
    }
    EXPECT_EQ(SmallTest().outcome(), "OK");
}

TEST_F(CudaTestBase, OutlivesAnEarlierTestThatIsDeletedLate) {
    const DriverSpy spy;
    auto earlier = std::make_unique<SmallTest>();
    EXPECT_EQ(earlier->outcome(), "OK");

    SmallTest later;
    ASSERT_TRUE(later.init());
    earlier.reset();
    later.run();
    later.terminate();
    EXPECT_EQ(outcomeOf(later.resultJson()), "OK");
    EXPECT_THAT(spy.misaccounted(), IsEmpty());
}

TEST_F(CudaTestBase, ShowsAStillPictureOfAnyLayout) {
    const support::GLContext gl;
    const support::TempDir dir;
    std::filesystem::copy(support::dataDir() + "src_gl", dir.path("src_gl"), std::filesystem::copy_options::recursive);
    const struct {
        char colorType;
        std::string pixel, shown;
    } cases[] = {{0, "g", "ggg"}, {2, "rgb", "rgb"}, {6, "RGB\xFF", "RGB"}};
    for (const auto& c : cases) {
        dir.write("media/common/vexo_noviz.png", support::pngFile(2, 1, 8, c.colorType, "\0"s + c.pixel + c.pixel));
        EXPECT_EQ(SmallTest(0, dir.path()).outcome(), "OK");
        char pixel[4];
        glReadPixels(60, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        EXPECT_EQ(std::string(pixel, 3), c.shown);
    }
}
