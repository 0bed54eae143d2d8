#include <gmock/gmock.h>

#include "unittests/softcuda/TestDevice.h"
#include "unittests/support/Files.h"

using testing::HasSubstr;

namespace {

// What goes to standard error.
std::string refusalOf(const std::string& ptx) {
    CUmodule module = nullptr;
    testing::internal::CaptureStderr();
    const CUresult result = loadText(&module, ptx);
    std::string complaint = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, CUDA_ERROR_INVALID_PTX) << ptx;
    return complaint;
}

std::string repeated(const std::string& text, size_t count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

}  // namespace

TEST(Parser, RefusesABadStatementWithItsLine) {
    const TestDevice device;
    const std::pair<std::string, std::string> cases[] = {
        {"atom.global.add.u32 %r1, [%rd0], 1;", "the instruction 'atom.global.add.u32' is not supported"},
        {"shfl.down.b32 %r1, %r1, 1, 31;", "the instruction 'shfl.down.b32'"},
        {"call.uni helper, ();", "the instruction 'call.uni'"},
        {"mul.s32 %r1, %r1, %r1;", "the instruction 'mul.s32'"},
        {"add.ftz.s32 %r1, %r1, %r1;", "the instruction 'add.ftz.s32'"},
        {"cvt.s32.f32 %r1, %f1;", "the instruction 'cvt.s32.f32'"},
        {"ld.global.v4.f64 {%fd1, %fd2, %fd3, %fd4}, [%rd0];", "the instruction 'ld.global.v4.f64'"},
        {"st.const.u32 [%rd0], 1;", "the instruction 'st.const.u32'"},
        {"bar.sync 0, 32;", "expected ';', found ','"},
        {"add.s32 %r1, %r2;", "expected ',', found ';'"},
        {"add.s32 %r10, %r1, 1;", "there is no register '%r10'"},
        {"mov.u32 %tid.x, 1;", "there is no register '%tid.x'"},
        {"add.s64 %r1, %rd1, 1;", "'%r1' is no .s64"},
        {"add.s32 %r1, %f1, 1;", "'%f1' is no .s32"},
        {"add.f32 %f1, %f1, 1;", "'1' is no .f32"},
        {"mov.f32 %f1, 0f3f80;", "'0f3f80' is no number"},
        {"mov.u64 %rd1, 18446744073709551616;", "'18446744073709551616' is no integer"},
        {"@%r1 ret;", "a guard must be a predicate"},
        {"ld.shared.u32 %r1, [first];", "the variable lies in another space"},
        {"again: again:", "'again' is defined twice"},
        {"{ inner: } bra inner; }", "the kernel has no label 'inner'"},
        {"/* ret;", "the comment has no end"},
        {std::string("ret;\0", 5), "expected a name, found '?'"},
        {".reg .b32 %many<4000000000>;", "4000000000 is beyond the limit"},
        {".local .b64 huge[0x2000000000000000];", "2305843009213693952 is beyond the limit"},
        {".shared .b8 a[40000]; .shared .b8 b[40000]; ld.u8 %r1, [a]; ld.u8 %r1, [b];", "there is no room for 'b'"},
        {repeated("neg.ftz.f32 %f1, %f1;", 17000), "the kernel needs too many registers"},
        {repeated("{", 100000), "the braces are nested too deeply"},
    };
    for (const auto& [body, reason] : cases) EXPECT_THAT(refusalOf(moduleText(body)), HasSubstr("line 8: " + reason));
}

TEST(Parser, RefusesABadModule) {
    const TestDevice device;
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1: expected '.version', found the end"},
        {".version 9.0\n.target sm_120", "line 2: expected a target up to sm_75"},
        {".version 4.3 .target sm_52 .address_size 32", "expected '64'"},
        {moduleText("", ".func helper() { ret; }"), "line 4: expected a kernel or a variable, found '.func'"},
        {moduleText("", ".entry test { ret; }"), "'test' is defined twice"},
        {moduleText("", ".global .b8 huge[1000000000000];"), "is beyond the limit"},
        {moduleText("", ".const .align 3 .b8 odd;"), "an alignment must be a power of two"},
        {moduleText("", ".const .b8 pair[2] = {1, 2, 3};"), "'pair' has too many values"},
    };
    for (const auto& [ptx, reason] : cases) EXPECT_THAT(refusalOf(ptx), HasSubstr(reason));

    CUmodule module = nullptr;
    EXPECT_EQ(cuModuleLoad(&module, (support::dataDir() + "nowhere.ptx").c_str()), CUDA_ERROR_FILE_NOT_FOUND);
}

TEST(Parser, RefusesAFileCutAnywhereBeforeItsKernelEnds) {
    const TestDevice device;
    const std::string ptx = support::readFile(support::dataDir() + "src_cu/ocean/transpose_v75_m64_cc53.ptx");
    const size_t lastBrace = ptx.find("\n}") + 1;
    for (size_t length = 0; length <= lastBrace; ++length) refusalOf(ptx.substr(0, length));

    CUmodule module = nullptr;
    EXPECT_EQ(loadText(&module, ptx.substr(0, lastBrace + 1)), CUDA_SUCCESS);
}
