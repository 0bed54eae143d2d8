// Single instructions at the edges that compiled code seldom reaches, with answers worked out by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "unittests/softcuda/TestDevice.h"

namespace {

// The code leaves its answer in register 9 of one kind, whose bits are compared.
struct Case {
    std::string code;
    uint64_t bits;
};

uint64_t answerOf(const std::string& code, const std::string& variables = "") {
    const std::pair<const char*, const char*> stores[] = {
        {"%h9", "st.b16 [%rd0], %h9;"}, {"%r9", "st.b32 [%rd0], %r9;"},   {"%rd9", "st.b64 [%rd0], %rd9;"},
        {"%f9", "st.f32 [%rd0], %f9;"}, {"%fd9", "st.f64 [%rd0], %fd9;"}, {"%p9", "@%p9 st.b8 [%rd0], 1;"},
    };
    std::string body = code;
    for (const auto& [name, store] : stores) body += code.find(name) != std::string::npos ? store : "";
    const CUdeviceptr answer = upload<uint64_t>({0});
    check(run(kernelOf(body, variables), {}, answer, upload<uint64_t>({0x8877665544332211, 0xffeeddccbbaa9988})));
    return download<uint64_t>(answer, 1)[0];
}

void expectAnswers(std::initializer_list<Case> cases, const std::string& variables = "") {
    const TestDevice device;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.code);
        EXPECT_NO_THROW(EXPECT_EQ(answerOf(row.code, variables), row.bits));
    }
}

}  // namespace

TEST(Instruction, IntegersWrapAndNeverTrap) {
    expectAnswers({
        {"add.s32 %r9, 0x7fffffff, 1;", 0x80000000},
        {"add.s64 %rd9, 0x1ffffffff, 0x100000001;", 0x300000000},
        {"mul.lo.u16 %h9, 65535, 65535;", 1},
        {"mul.hi.s32 %r9, -1, 1;", 0xffffffff},
        {"mul.hi.u64 %rd9, -1, -1;", 0xfffffffffffffffe},
        {"mul.wide.s16 %r9, -2, 3;", 0xfffffffa},
        {"mad.wide.u32 %rd9, -1, 2, 0x100000002;", 0x300000000},
        {"mad.hi.u32 %r9, 0x80000000, 6, 1;", 4},
        {"mul24.lo.s32 %r9, 0x01ffffff, 2;", 0xfffffffe},
        {"sad.s32 %r9, -3, 4, 10;", 17},
        {"div.s32 %r9, -7, 2;", 0xfffffffd},
        {"div.u32 %r9, 1, 0;", 0xffffffff},
        {"div.s32 %r9, 0x80000000, -1;", 0x80000000},
        {"rem.s64 %rd9, 0x8000000000000000, -1;", 0},
        {"abs.s32 %r9, 0x80000000;", 0x80000000},
        {"min.u16 %h9, -1, 017;", 15},
        {"max.s16 %h9, -1, 0b101U;", 5},
    });
}

TEST(Instruction, ShiftsAndFieldsStopAtTheWidth) {
    expectAnswers({
        {"shl.b32 %r9, 1, 32;", 0},
        {"shr.u64 %rd9, -1, 64;", 0},
        {"shr.s16 %h9, -4, 100;", 0xffff},
        {"bfe.u32 %r9, 0xabcd0000, 28, 8;", 0xa},
        {"bfe.s32 %r9, 0xabcd0000, 28, 8;", 0xfffffffa},
        {"bfe.s32 %r9, 0x00000b00, 8, 4;", 0xfffffffb},
        {"bfe.s64 %rd9, -1, 3, 0;", 0},
        {"bfi.b32 %r9, 0xfab, 0x11111111, 8, 8;", 0x1111ab11},
        {"brev.b32 %r9, 6;", 0x60000000},
        {"clz.b64 %r9, 0;", 64},
        {"shf.l.wrap.b32 %r9, 0xf0000000, 1, 36;", 0x1f},
        {"shf.r.clamp.b32 %r9, 1, 2, 36;", 2},
        {"prmt.b32 %r9, 0x03820100, 0x07060504, 0xa740;", 0xff070400},
        {"mov.b32 %r1, 1; mov.b32 %r2, 2; mov.b64 %rd9, {%r1, %r2};", 0x200000001},
        {"mov.b16 %h1, -1; mov.b16 %h2, 2; mov.b32 %r9, {%h1, %h2};", 0x2ffff},
        {"mov.b64 %rd2, 0x0004000300020001; mov.b64 {%h1, _, %h9, %h2}, %rd2;", 3},
    });
}

TEST(Instruction, FloatsRoundFlushAndSaturateAsTold) {
    expectAnswers({
        {"add.rn.f32 %f9, 1.0, 1e-10;", 0x3f800000},
        {"add.rp.f32 %f9, 1.0, 1e-10;", 0x3f800001},
        {"sub.rz.f64 %fd9, 1.0, 1e-30;", 0x3fefffffffffffff},
        {"div.rm.f32 %f1, 1.0, 3.0; div.rn.f32 %f2, 1.0, 3.0; sub.f32 %f9, %f2, %f1;", 0x33000000},
        {"fma.rn.f32 %f9, 0f3f800001, 0f3f800001, 0fbf800002;", 0x28800000},  // 2^-46, which a product alone loses
        {"mul.f32 %f9, 0f00800000, 0.5;", 0x00400000},
        {"mul.ftz.f32 %f9, 0f00800000, -0.5;", 0x80000000},
        {"mul.ftz.f32 %f9, 0f00400000, 4.0;", 0},
        {"add.sat.f32 %f9, 0.75, 0.75;", 0x3f800000},
        {"cvt.sat.f32.f32 %f9, 0f7fc00000;", 0},
        {"min.f32 %f9, 0f7fc00000, 2.0;", 0x40000000},
        {"max.f32 %f9, 2.0, 0f7fc00000;", 0x40000000},
        {"min.f32 %f9, 0.0, -0.0;", 0x80000000},
        {"copysign.f32 %f9, -1.0, 2.0;", 0xc0000000},
        {"rcp.approx.ftz.f32 %f9, 4.0;", 0x3e800000},
        {"rsqrt.approx.f64 %fd9, 4.0;", 0x3fe0000000000000},
        {"sqrt.rp.f32 %f9, 2.0;", 0x3fb504f4},
        {"ex2.approx.f32 %f9, 3.0;", 0x41000000},
        {"lg2.approx.f32 %f9, 0.25;", 0xc0000000},
    });
}

TEST(Instruction, ConversionsRoundAsToldAndStopAtTheEndsOfTheRange) {
    expectAnswers({
        {"cvt.rni.s32.f32 %r9, 2.5;", 2},
        {"cvt.rzi.s32.f32 %r9, -2.5;", 0xfffffffe},
        {"cvt.rmi.s32.f64 %r9, -2.5;", 0xfffffffd},
        {"cvt.rpi.f32.f32 %f9, 2.25;", 0x40400000},
        {"cvt.rzi.s32.f32 %r9, 2147483648.0;", 0x7fffffff},
        {"cvt.rzi.u32.f32 %r9, -1.0;", 0},
        {"cvt.rzi.u8.f32 %r9, 300.0;", 255},
        {"cvt.rzi.s32.f32 %r9, 0f7fc00000;", 0},
        {"cvt.rn.f32.u32 %f9, 0xffffffff;", 0x4f800000},
        {"cvt.rz.f32.u32 %f9, 0xffffffff;", 0x4f7fffff},
        {"cvt.rm.f32.u32 %f9, 0;", 0},
        {"cvt.rm.f64.u64 %fd9, 0;", 0},
        {"cvt.rm.f32.f64 %f9, 0.1;", 0x3dcccccc},
        {"mov.b64 %rd2, 0x1234567890; cvt.s64.s8 %rd9, %rd2;", 0xffffffffffffff90},
        {"mov.b64 %rd9, 0x180000000; cvt.u32.u64 %rd9, %rd9;", 0x80000000},
    });
}

TEST(Instruction, PredicatesCompareCombineAndGuard) {
    expectAnswers({
        {"setp.lt.s32 %p9, -1, 0;", true},
        {"setp.lo.u32 %p9, -1, 0;", false},
        {"setp.ne.f32 %p9, 0f7fc00000, 1.0;", false},
        {"setp.neu.f32 %p9, 0f7fc00000, 1.0;", true},
        {"setp.geu.f64 %p9, 1.0, 2.0;", false},
        {"setp.nan.f32 %p9, 1.0, 0f7fc00000;", true},
        {"setp.eq.ftz.f32 %p9, 0f00000001, 0.0;", true},
        {"mov.pred %p1, 0; setp.eq.or.b32 %p9, 1, 2, !%p1;", true},
        {"mov.pred %p1, -1; setp.eq.and.b32 %p1|%p9, 1, 2, %p1;", true},
        {"mov.pred %p1, 1; not.pred %p9, %p1;", false},
        {"mov.pred %p1, 0; mov.b32 %r9, 1; @%p1 add.s32 %r9, %r9, 2; @!%p1 add.s32 %r9, %r9, 4;", 5},
        {"mov.b32 %r9, 1; { .reg .b32 %r9; mov.b32 %r9, 2; bra end; end: } { bra end; trap; end: } /* } */", 1},
    });
}

TEST(Instruction, LoadsAndStoresReachEverySpace) {
    expectAnswers(
        {
            {"ld.global.s8 %rd9, [%rd1+7];", 0xffffffffffffff88},
            {"ld.global.nc.u16 %r9, [%rd1+6];", 0x8877},
            {"add.s64 %rd1, %rd1, 16; ld.u32 %r9, [%rd1+-12];", 0x88776655},
            {"ld.global.v4.u8 {%h1, %h2, %h9, %h3}, [%rd1+4];", 0x77},
            {"ld.global.v2.u64 {%rd1, %rd9}, [%rd1];", 0xffeeddccbbaa9988},
            {"mov.u32 %r1, tile; st.shared.u32 [%r1], 4; sub.u32 %r1, %r1, 8; ld.shared.u32 %r9, [%r1+8];", 4},
            {"ld.const.u64 %rd9, [constants];", 0x0000000300020001},
            {"ld.global.f32 %f9, [half];", 0x3f000000},
            {"ld.global.u64 %rd2, [pointer]; ld.u16 %h9, [%rd2];", 3},
            {"mov.u32 %r1, tile; st.shared.v2.b32 [%r1+8], {5, 6}; cvta.shared.u64 %rd2, tile; ld.u32 %r9, [%rd2+12];",
             6},
            {".local .align 4 .b8 own[8]; cvta.local.u64 %rd2, own; st.u32 [%rd2+4], 7;"
             "cvta.to.local.u64 %rd2, %rd2; ld.local.u32 %r9, [%rd2+4];",
             7},
        },
        ".const .align 8 .u16 constants[4] = {1, 2, 3}; .global .f32 half = 0.5;"
        ".global .u64 pointer = generic(constants)+4; .shared .align 8 .b8 tile[16];");
}

TEST(Instruction, SineAndCosineAreAsAccurateAsAGpusAndNoMore) {
    const TestDevice device;
    CUfunction kernel =
        kernelOf("ld.f32 %f1, [%rd0]; cos.approx.f32 %f2, %f1; sin.approx.f32 %f3, %f1; st.v2.f32 [%rd0], {%f2, %f3};");
    const auto errorAt = [&](float angle) {
        const CUdeviceptr values = upload<float>({angle, 0});
        check(run(kernel, {}, values, values));
        const auto result = download<float>(values, 2);
        return std::max(std::fabs(result[0] - std::cos(double{angle})), std::fabs(result[1] - std::sin(double{angle})));
    };
    for (int step = -100; step <= 100; ++step) EXPECT_LT(errorAt(step * 0.0314f), std::exp2(-20.9)) << step;
    EXPECT_GT(errorAt(10000), 1e-5);
}
