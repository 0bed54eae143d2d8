#include <gmock/gmock.h>

#include <thread>

#include "unittests/support/DriverSpy.h"
#include "unittests/support/Files.h"
#include "unittests/support/LogCapture.h"
#include "unittests/support/SoftwareDriver.h"

using namespace testing;
using namespace vx::cu;
using support::DriverSpy;
using vx::WorkSize;

namespace {

// Each thread adds the second argument to its own word of the first.
constexpr char kAdd[] = R"(
    mov.u32 %r0, %ctaid.x; mov.u32 %r1, %ntid.x; mov.u32 %r2, %tid.x; mad.lo.u32 %r0, %r0, %r1, %r2;
    mul.wide.u32 %rd2, %r0, 8; add.u64 %rd2, %rd2, %rd0;
    ld.global.u64 %rd3, [%rd2]; add.u64 %rd3, %rd3, %rd1; st.global.u64 [%rd2], %rd3;)";

decltype(cuLaunchKernel) fullLaunch = nullptr;

struct Kernels : Test, support::CudaEnvironment {
    Kernels() { KernelArgs(&kernel).saveNext().add(buffer).add(&addend); }

    const std::vector<uint64_t>& download() {
        check(stream.read(buffer, false));
        return words;
    }

    support::TempDir dir;
    support::LogCapture log;
    Stream& stream = *environment->currentContext()->createStream(0);
    std::unique_ptr<Program> program = std::make_unique<Program>(dir.write("add.ptx", moduleText(kAdd)));
    Kernel& kernel = *program->getKernel("test");
    std::vector<uint64_t> words = std::vector<uint64_t>(512, 100);
    Buffer* buffer = environment->memory()->createBuffer(512 * sizeof(uint64_t), words.data(), &stream);
    uint64_t addend = 5;
};

}  // namespace

TEST_F(Kernels, AreFoundAcrossModulesAndKept) {
    const std::string other = support::dataDir() + "src_cu/ocean/transpose_v75_m64_cc53.ptx";
    const DriverSpy spy;
    {
        Program both({other, dir.path("add.ptx")});
        EXPECT_EQ(both.getKernel("test")->name, "test");
        EXPECT_EQ(both.getKernel("test"), both.lookupKernel("test"));
        EXPECT_EQ(spy.count("cuModuleGetFunction"), 2u);
        EXPECT_EQ(both.getKernel("absent"), nullptr);
    }
    EXPECT_THROW(Program({other, dir.path("missing.ptx")}), CUException);
    EXPECT_THAT(spy.misaccounted(), IsEmpty());
}

TEST_F(Kernels, KeepANullBehindTheirArguments) {
    for (const auto& [index, size] : {std::pair(8u, 10u), {9, 20}, {25, 30}, {29, 40}, {3, 40}}) {
        kernel.setArg(index, addend);
        ASSERT_THAT(kernel.args, SizeIs(size));
        EXPECT_EQ(kernel.args[index], &addend);
        EXPECT_EQ(kernel.args.back(), nullptr);
    }
    KernelArgs(&kernel).saveNext().add(&addend).add(buffer);
    kernel.setArg<Buffer>(2, buffer, true);
    EXPECT_EQ(kernel.args[2], buffer->readHandle());
    EXPECT_THAT(kernel.buffers, ElementsAre(buffer, buffer));
}

TEST_F(Kernels, LaunchWholeBlocksWithTheValuesOfThatMoment) {
    addend = 7;
    check(stream.enqueueKernel(kernel, WorkSize(500), WorkSize(16)));
    EXPECT_EQ(download()[495], 107u);
    EXPECT_EQ(words[496], 100u);
    EXPECT_THAT(log.warnings, SizeIs(1));

    kernel.localSize = WorkSize(2048);
    EXPECT_EQ(stream.enqueueKernel(kernel, WorkSize(2048), false), CUDA_ERROR_INVALID_VALUE);
}

TEST_F(Kernels, TunerPicksTheFastestAndRestoresSavedBuffers) {
    fullLaunch = cuLaunchKernel;
    const support::Swapped slowed(
        cuLaunchKernel, [](CUfunction function, unsigned gx, unsigned gy, unsigned gz, unsigned bx, auto... rest) {
            // Far beyond the budget and any noise of the machine.
            if (bx != 64) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return fullLaunch(function, gx, gy, gz, bx, rest...);
        });
    check(stream.enqueueKernel(kernel, WorkSize(512), true));

    EXPECT_EQ(kernel.localSize.toString(), "{64}");
    EXPECT_THAT(download(), Each(105u));
    ASSERT_THAT(log.lines, SizeIs(3 + 7 + 1));
    EXPECT_EQ(log.lines[1], "Tuning test kernel");
    EXPECT_THAT(log.lines[3], AllOf(StartsWith("WorkSize 512,1,1 - "), EndsWith(" us, batch count: 3")));
    EXPECT_THAT(log.lines[9], StartsWith("WorkSize 8,1,1 - "));
    EXPECT_EQ(log.lines[10], "Best Worksize: 64,1,1");
}

TEST_F(Kernels, TunerTakesItsCandidatesFromTheKernelOrTheDimensions) {
    const support::Swapped idle(cuLaunchKernel, [](auto...) { return CUDA_SUCCESS; });
    check(stream.enqueueKernel(kernel, {16, 16}, true));
    EXPECT_THAT(log.lines, SizeIs(3 + 6 + 1));
    EXPECT_THAT(log.lines, Contains(EndsWith("batch count: 10")));

    check(stream.enqueueKernel(kernel, {8, 8, 8}, true));
    EXPECT_EQ(kernel.localSize.dims(), 0u);

    kernel.workSizes() = {{2, 2, 2}};
    check(stream.enqueueKernel(kernel, {8, 8, 8}, true));
    EXPECT_EQ(kernel.localSize.toString(), "{2, 2, 2}");
}

TEST_F(Kernels, TunerStopsAtAFailedLaunch) {
    kernel.workSizes() = {WorkSize(32), WorkSize(2048), WorkSize(64)};
    EXPECT_EQ(stream.enqueueKernel(kernel, WorkSize(512), true), CUDA_ERROR_INVALID_VALUE);
    EXPECT_EQ(kernel.localSize.dims(), 0u);
    EXPECT_THAT(log.lines, Not(Contains(AnyOf(StartsWith("WorkSize 64"), StartsWith("Best")))));
}

TEST_F(Kernels, TunerLeavesTheBuffersAloneWhenItsBackUpOrFirstTimedRunFails) {
    for (const auto& [index, call] : {std::pair(0, "cuMemcpyDtoH"), {5, "cuLaunchKernel"}}) {
        DriverSpy spy;
        spy.failAt(index, false);
        EXPECT_EQ(stream.enqueueKernel(kernel, WorkSize(512), true), CUDA_ERROR_LAUNCH_FAILED);
        EXPECT_THAT(spy.calls.at(index), StrEq(call));
        EXPECT_EQ(kernel.localSize.dims(), 0u);
        EXPECT_THAT(download(), Each(100u));
    }
}
