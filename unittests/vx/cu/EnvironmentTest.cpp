#include "vx/cu/Environment.h"

#include <gmock/gmock.h>

#include "unittests/support/DriverSpy.h"
#include "unittests/support/Failure.h"
#include "unittests/support/Files.h"
#include "unittests/support/LogCapture.h"
#include "unittests/support/SoftwareDriver.h"
#include "vx/base/ResourcePaths.h"

using namespace vx::cu;
using support::DriverSpy;
using support::failureOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(CUException, NamesThe48CodesOfItsTable) {
    int named = 0;
    for (int code = -1; code < 1100; ++code) named += cuResultName(static_cast<CUresult>(code)) != "CUDA_ERROR_UNKNOWN";
    EXPECT_EQ(named, 48);

    const std::pair<int, std::string> cases[] = {{2, "OUT_OF_MEMORY"},
                                                 {216, "CONTEXT_ALREADY_IN_USE"},
                                                 {218, "UNKNOWN"},
                                                 {716, "MISALIGNED_ADDRESS"},
                                                 {801, "UNKNOWN"}};
    for (const auto& [code, name] : cases) {
        EXPECT_THAT([code = code] { checkCUResult(static_cast<CUresult>(code), "f.cpp", 7); },
                    ThrowsMessage<CUException>("CUDA error: [CUDA_ERROR_" + name + "]\nfile: f.cpp, line: 7\n"));
    }
}

TEST(CUException, LogsTheCodesThatItsTextCannotName) {
    const support::LogCapture log;
    for (const int code : {2, 34, 222, 803, 999, -7})
        EXPECT_THROW(VX_CHECK_CU(static_cast<CUresult>(code)), CUException);
    EXPECT_THAT(log.errors,
                ElementsAre("The CUDA driver returned 34 (CUDA_ERROR_STUB_LIBRARY)",
                            "The CUDA driver returned 222 (CUDA_ERROR_UNSUPPORTED_PTX_VERSION)",
                            "The CUDA driver returned 803 (CUDA_ERROR_SYSTEM_DRIVER_MISMATCH)",
                            "The CUDA driver returned 999 (CUDA_ERROR_UNKNOWN)", "The CUDA driver returned -7"));
}

TEST(Environment, CreatesEachContextOnceAndMakesItCurrentWhenAsked) {
    const support::SoftwareDriver driver;
    DriverSpy spy;
    Environment* environment = Environment::instance();
    EXPECT_EQ(environment->currentContext(), nullptr);
    environment->setCurrentContext(0);
    environment->setCurrentContext(1);
    environment->createContexts();
    environment->createContexts();
    EXPECT_EQ(spy.count("cuCtxSetCurrent"), 0u);

    Context* context = environment->currentContext();
    EXPECT_EQ(environment->currentContext(), context);
    EXPECT_EQ(spy.count("cuCtxCreate"), 1u);
    EXPECT_EQ(spy.count("cuCtxSetCurrent"), 1u);

    EXPECT_EQ(context->currentStream(), nullptr);
    Stream* first = context->createStream(0);
    Stream* second = context->createStream(0);
    context->setCurrentStream(2);
    EXPECT_EQ(context->currentStream(), first);
    context->setCurrentStream(1);
    EXPECT_EQ(context->currentStream(), second);

    environment->memory()->createDeviceBuffer(4);
    spy.calls.clear();
    environment->destroyContexts();
    EXPECT_EQ(environment->currentContext(), nullptr);
    Environment::release();
    EXPECT_THAT(spy.calls, ElementsAre("cuMemFree", "cuCtxSetCurrent", "cuStreamDestroy", "cuStreamDestroy",
                                       "cuCtxSynchronize", "cuCtxSetCurrent", "cuCtxDestroy"));
}

TEST(Environment, MakesNoDriverCallWhenItIsOnlyReleased) {
    const support::SoftwareDriver driver;
    Environment::instance()->createContexts();
    Environment::instance()->setCurrentContext(0);
    const std::unique_ptr<Context> abandoned(Environment::instance()->currentContext());

    const DriverSpy spy;
    Environment::release();
    EXPECT_THAT(spy.calls, IsEmpty());
}

TEST(Context, LoadsThePtxFileMadeForItsDevice) {
    const support::CudaEnvironment cuda;
    const support::TempDir dir;
    Context* context = cuda.environment->currentContext();
    vx::ResourcePaths::instance()->readPath = dir.path();
    context->computeCapability = {3, 5, 0};
    EXPECT_EQ(failureOf([&] { context->createProgram("p", "k.ptx"); }), "CUDA error: [CUDA_ERROR_FILE_NOT_FOUND]");
    EXPECT_THROW(context->getProgram("p"), std::out_of_range);
    dir.write("k_v75_m64_cc35.ptx", moduleText(""));
    Program* program = context->createProgram("p", "k.ptx");
    EXPECT_EQ(context->getProgram("p"), program);

    const struct {
        vx::Version capability;
        std::string readPath, given, loaded;
    } cases[] = {
        {{5, 0, 0}, "data/", "a/k.ptx", "data/a/k_v75_m64_cc50.ptx"},
        {{5, 4, 0}, "data/", "/x/data/k.ptx", "/x/data/k_v75_m64_cc53.ptx"},
        {{12, 0, 0}, "", "k", "k_v75_m64_cc53.ptx"},
        {{1, 0, 0}, "d", "v1.0/k", "dv1_v75_m64_cc10.ptx"},
    };
    for (const auto& c : cases) {
        const support::LogCapture log;
        context->computeCapability = c.capability;
        vx::ResourcePaths::instance()->readPath = c.readPath;
        EXPECT_EQ(context->createProgram("p", c.given), program);
        EXPECT_THAT(log.lines, ElementsAre("ptx read path: " + c.loaded));
    }
}
