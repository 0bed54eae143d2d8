#include "drvbind/Loader.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "drvbind/EntryPoints.h"
#include "drvbind/Lookup.h"
#include "unittests/support/Files.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

std::string fixture(const std::string& name) {
    return support::fixtureDir() + name + ".driver";
}

template <class Action>
std::string outputOf(Action action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

template <class Pointer>
std::string symbolBehind(Pointer pointer) {
    return reinterpret_cast<const char* (*)()>(reinterpret_cast<void*>(pointer))();
}

template <class Pointer>
std::string printed(Pointer pointer) {
    char text[32];
    std::snprintf(text, sizeof(text), "%p", reinterpret_cast<void*>(pointer));
    return text;
}

int boundPointers() {
    int count = 0;
    drvbind::forEachEntryPoint([&](const drvbind::EntryPoint&, auto pointer) { count += pointer != nullptr; });
    return count;
}

class Loader : public testing::Test {
protected:
    void TearDown() override {
        drvbindFree();
        boundFunctions.clear();
        drvbind::forEachEntryPoint([](const drvbind::EntryPoint&, auto& pointer) { pointer = nullptr; });
    }

    // Returns what is printed.
    std::string load(const std::string& name, int expectedResult = 0) {
        const std::string path = fixture(name);
        return outputOf([&] { EXPECT_EQ(drvbindInit(&path, &loadedFrom), expectedResult); });
    }

    std::string loadedFrom = "untouched";
};

}  // namespace

TEST(EntryPointList, HasItsSetsInOrderAndNineEntryPointsInUseBeyondTheRequiredOne) {
    std::vector<int> setSizes;
    std::vector<std::string> usedBeyond;
    int used = 0;
    drvbind::forEachEntryPoint([&](const drvbind::EntryPoint& entry, auto) {
        setSizes.resize(static_cast<size_t>(entry.set) + 1);
        ++setSizes.back();
        used += entry.use == drvbind::Use::Used;
        if (entry.use == drvbind::Use::Used && setSizes.size() > 1) usedBeyond.push_back(entry.name);
    });
    EXPECT_THAT(setSizes, ElementsAre(108, 5, 10, 15, 7, 3, 23, 9, 5, 2, 9, 11, 1, 1));
    EXPECT_EQ(used, 41);
    EXPECT_THAT(usedBeyond, ElementsAre("cuMemsetD32Async", "cuCtxSetCurrent", "cuLaunchKernel", "cuTexObjectCreate",
                                        "cuTexObjectDestroy", "cuSurfObjectCreate", "cuSurfObjectDestroy",
                                        "cuGraphicsGLRegisterBuffer", "cuGraphicsGLRegisterImage"));
}

TEST_F(Loader, ReportsTheHighestCompleteSets) {
    const struct {
        const char* library;
        int bound, level, glLevel;
        std::string version, glLine;
        const char* missing;
    } cases[] = {
        {"complete", 209, 7000, 4010, "7.0", "Highest available GL function set: 4.1", nullptr},
        {"required_only", 108, 3000, 0, "3.0", "Cannot get any GL version. ", "cuMemsetD32Async"},
        {"gaps", 206, 6050, 4010, "6.5", "Highest available GL function set: 4.1", "cuLaunchKernel"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.library);
        EXPECT_EQ(load(row.library), "[drvbind] CUDA library loaded from: " + fixture(row.library) +
                                         "\n[drvbind] Highest available function set: " + row.version + "\n[drvbind] " +
                                         row.glLine + "\n");
        EXPECT_TRUE(drvbindIsLoaded());
        EXPECT_EQ(loadedFrom, fixture(row.library));
        EXPECT_EQ(boundPointers(), row.bound);
        EXPECT_EQ(drvbindFunctionSetLevel(), row.level);
        EXPECT_EQ(drvbindGLFunctionSetLevel(), row.glLevel);
        EXPECT_STREQ(drvbindMissingEntryPoint(), row.missing);
        drvbindFree();
        EXPECT_FALSE(drvbindIsLoaded());
    }

    std::array<int, 4> versions{};
    drvbindFunctionSetVersion(&versions[0], &versions[1]);
    drvbindGLFunctionSetVersion(&versions[2], &versions[3]);
    EXPECT_THAT(versions, ElementsAre(6, 5, 4, 1));
}

TEST_F(Loader, BindsTheNewestFormThatHasOurPrototype) {
    load("complete");
    EXPECT_EQ(symbolBehind(cuInit), "cuInit");
    EXPECT_EQ(symbolBehind(cuMemAlloc), "cuMemAlloc_v2");
    EXPECT_EQ(symbolBehind(cuTexRefSetAddress2D), "cuTexRefSetAddress2D_v3");
    EXPECT_EQ(symbolBehind(cuStreamQuery), "cuStreamQuery_v3");
    EXPECT_EQ(symbolBehind(cuCtxCreate), "cuCtxCreate_v2");
    EXPECT_EQ(symbolBehind(cuCtxSynchronize), "cuCtxSynchronize");
    EXPECT_EQ(symbolBehind(cuCtxGetDevice), "cuCtxGetDevice");
}

TEST_F(Loader, RefusesALibraryThatIsMissingOrLacksARequiredEntryPoint) {
    for (const char* library : {"nowhere", "lacks_required"}) {
        EXPECT_EQ(load(library, 500), "[drvbind] Could not load CUDA library\n");
        EXPECT_FALSE(drvbindIsLoaded());
        EXPECT_EQ(boundPointers(), 0);
        EXPECT_EQ(loadedFrom, "untouched");
    }

    // The next attempt starts afresh, but the records stay those of the first lookups.
    load("complete");
    EXPECT_EQ(symbolBehind(cuEventDestroy), "cuEventDestroy_v2");
    EXPECT_EQ(boundFunctions.at("cuEventDestroy").symbol, "cuEventDestroy");
    EXPECT_EQ(boundFunctions.at("cuEventDestroy").address, nullptr);
}

TEST_F(Loader, DoesNothingOnceALibraryIsLoaded) {
    load("required_only");
    EXPECT_EQ(load("complete"), "");
    EXPECT_EQ(loadedFrom, fixture("required_only"));
    EXPECT_EQ(boundPointers(), 108);
}

TEST_F(Loader, PrintsThePointersBySetAndTheRecordsByName) {
    load("gaps");
    const std::string table = outputOf(drvbindPrintFunctionTable);
    EXPECT_THAT(table, StartsWith("\n--- 3.0 ----\n\ncuInit\t" + printed(cuInit) + "\ncuDriverGetVersion\t"));
    EXPECT_THAT(table, HasSubstr("\n[!]cuLaunchKernel\t" + printed(cuLaunchKernel) + "\n"));
    EXPECT_THAT(table, testing::EndsWith("\n\n--- 3.0 ----\n\ncuWGLGetDevice\t" + printed(cuWGLGetDevice) +
                                         "\n\n--- 4.1 ----\n\ncuGLGetDevices\t" + printed(cuGLGetDevices) + "\n"));

    const std::string records = outputOf(drvbindPrintBoundFunctions);
    EXPECT_THAT(records, StartsWith("cuArray3DCreate\tv2\t0x" + printed(cuArray3DCreate) + "\n"));
    EXPECT_THAT(records, HasSubstr("\ncuStreamQuery\tv3\t0x" + printed(cuStreamQuery) + "\n"));
    EXPECT_THAT(records, HasSubstr("\n[!]cuGLInit\tv1\t0x" + printed(cuGLInit) + "\n"));
}
