// Threads, warps and blocks, and what happens when one of them goes wrong.

#include <gmock/gmock.h>

#include "unittests/softcuda/TestDevice.h"

namespace {

// Runs code that turns the thread's x, in %r0, into %r9, and returns those of one block. Ended threads leave 0.
std::vector<uint32_t> perThread(unsigned threads, const std::string& code) {
    const CUdeviceptr results = upload(std::vector<uint32_t>(threads));
    check(run(kernelOf(".shared .align 4 .b8 slots[256]; mov.u32 %r0, %tid.x;" + code +
                       "mad.wide.u32 %rd2, %r0, 4, %rd0; st.global.u32 [%rd2], %r9;"),
              {{}, {threads}}, results, results));
    return download<uint32_t>(results, threads);
}

template <class Formula>
std::vector<uint32_t> tabulate(unsigned count, Formula formula) {
    std::vector<uint32_t> values;
    for (uint32_t i = 0; i < count; ++i) values.push_back(formula(i));
    return values;
}

const std::string kWriteOwnSlot = "mov.u32 %r1, slots; mad.lo.u32 %r2, %r0, 4, %r1; st.shared.u32 [%r2], %r0;";
const std::string kReadOppositeSlot = "mad.lo.s32 %r2, %r0, -4, %r1; ld.shared.u32 %r9, [%r2+252];";

}  // namespace

TEST(Execution, RunsEveryThreadOfTheGridOnceWithItsOwnPosition) {
    const TestDevice device;
    std::string code = "mov.u32 %r9, 0;";
    for (const std::string axis : {"ctaid.z", "ctaid.y", "ctaid.x", "tid.z", "tid.y", "tid.x"}) {
        code += "mov.u32 %r1, %n" + axis + "; mov.u32 %r2, %" + axis + "; mad.lo.u32 %r9, %r9, %r1, %r2;";
    }
    code +=
        "mad.wide.u32 %rd2, %r9, 4, %rd0; ld.u32 %r1, [%rd2]; mov.u32 %r2, %laneid;"
        "mad.lo.u32 %r9, %r9, 100, %r2; add.u32 %r9, %r9, %r1; st.u32 [%rd2], %r9;";

    constexpr unsigned kBlockThreads = 7 * 3 * 2;
    constexpr unsigned kThreads = 13 * 5 * 3 * kBlockThreads;
    const CUdeviceptr results = upload(std::vector<uint32_t>(kThreads));
    ASSERT_EQ(run(kernelOf(code), {{13, 5, 3}, {7, 3, 2}}, results, results), CUDA_SUCCESS);
    EXPECT_EQ(download<uint32_t>(results, kThreads),
              tabulate(kThreads, [](uint32_t i) { return i * 100 + i % kBlockThreads % 32; }));
}

TEST(Execution, AMissingBarrierGivesAWrongAnswer) {
    const TestDevice device;
    const auto reversed = tabulate(64, [](uint32_t i) { return 63 - i; });
    EXPECT_EQ(perThread(64, kWriteOwnSlot + "bar.sync 0;" + kReadOppositeSlot), reversed);
    EXPECT_NE(perThread(64, kWriteOwnSlot + kReadOppositeSlot), reversed);
}

TEST(Execution, ABarrierWaitsForLanesOnALaterPathButNotForThoseThatEnded) {
    const TestDevice device;
    const std::string code =
        "setp.lt.u32 %p1, %r0, 5; setp.ge.u32 %p2, %r0, 59; or.pred %p1, %p1, %p2; @%p1 ret;"
        "and.b32 %r3, %r0, 1; setp.eq.u32 %p1, %r3, 1; @%p1 bra odd;" +
        kWriteOwnSlot + "wait: bar.sync 0; bra read; odd:" + kWriteOwnSlot + "bra wait; read:" + kReadOppositeSlot;
    EXPECT_EQ(perThread(64, code), tabulate(64, [](uint32_t i) { return i < 5 || i >= 59 ? 0 : 63 - i; }));
}

TEST(Execution, TheLanesOfOneAccessMayLieInDifferentSpaces) {
    const TestDevice device;
    const std::string code =
        ".local .u32 own; st.local.u32 [own], %r0; st.shared.u32 [slots], 99; setp.lt.u32 %p1, %r0, 20;"
        "cvta.local.u64 %rd2, own; cvta.shared.u64 %rd3, slots; selp.b64 %rd2, %rd2, %rd3, %p1; ld.u32 %r9, [%rd2];";
    EXPECT_EQ(perThread(32, code), tabulate(32, [](uint32_t i) { return i < 20 ? i : 99; }));
}

TEST(Execution, AFaultStaysUntilTheContextIsDestroyed) {
    // %rd2 is the thread's own word in a buffer of 32.
    const std::pair<std::string, CUresult> cases[] = {
        {"st.global.u32 [%rd2+4], 1;", CUDA_ERROR_ILLEGAL_ADDRESS},
        {"ld.global.u32 %r1, [%rd2+-4];", CUDA_ERROR_ILLEGAL_ADDRESS},
        {"ld.u8 %r1, [%rd2+0x100000000];", CUDA_ERROR_ILLEGAL_ADDRESS},
        {"mov.u64 %rd2, 0; ld.u32 %r1, [%rd2];", CUDA_ERROR_ILLEGAL_ADDRESS},
        {"ld.u32 %r1, [%rd1];", CUDA_ERROR_ILLEGAL_ADDRESS},  // freed
        {".shared .u32 word; ld.shared.u32 %r1, [word+4];", CUDA_ERROR_ILLEGAL_ADDRESS},
        {".local .u32 word; st.local.u32 [word+4], 1;", CUDA_ERROR_ILLEGAL_ADDRESS},
        {".shared .u32 word; cvta.shared.u64 %rd2, word; ld.global.u32 %r1, [%rd2];", CUDA_ERROR_ILLEGAL_ADDRESS},
        {"cvta.const.u64 %rd2, fixed; st.u32 [%rd2], 1;", CUDA_ERROR_ILLEGAL_ADDRESS},
        {"ld.global.u32 %r1, [%rd0+2];", CUDA_ERROR_MISALIGNED_ADDRESS},
        {"st.global.v4.u32 [%rd0+8], {1, 2, 3, 4};", CUDA_ERROR_MISALIGNED_ADDRESS},
        {"trap;", CUDA_ERROR_LAUNCH_FAILED},
    };
    for (const auto& [code, fault] : cases) {
        SCOPED_TRACE(code);
        const TestDevice device;
        CUfunction kernel =
            kernelOf("mov.u32 %r0, %tid.x; mad.wide.u32 %rd2, %r0, 4, %rd0;" + code, ".const .u32 fixed;");
        CUdeviceptr buffer = upload(std::vector<uint32_t>(32));
        CUdeviceptr freed = upload<uint32_t>({0});
        check(cuMemFree(freed));

        void* arguments[] = {&buffer, &freed};
        EXPECT_EQ(cuLaunchKernel(kernel, 1, 1, 1, 32, 1, 1, 0, nullptr, arguments, nullptr), CUDA_SUCCESS);
        EXPECT_EQ(cuStreamSynchronize(nullptr), fault);
        EXPECT_EQ(cuMemFree(buffer), fault);
        EXPECT_EQ(cuCtxSetCurrent(nullptr), CUDA_SUCCESS);
        EXPECT_EQ(cuCtxDestroy(device.context), CUDA_SUCCESS);
    }
}

TEST(Execution, AFaultInOneBlockEndsAGridThatWouldTakeForEver) {
    const TestDevice device;
    CUfunction kernel = kernelOf("mov.u32 %r0, %ctaid.x; setp.eq.u32 %p1, %r0, 100; @%p1 trap;");
    EXPECT_EQ(run(kernel, {{0x7fffffff, 65535, 65535}, {}}, 0ull, 0ull), CUDA_ERROR_LAUNCH_FAILED);
}
