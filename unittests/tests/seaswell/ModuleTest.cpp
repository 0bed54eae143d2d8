// The built library, loaded as a host loads it.

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "platform/win32/Win32.h"
#include "tests/seaswell/CU_FFTCalculator.h"
#include "unittests/softcuda/TestDevice.h"
#include "unittests/support/GLContext.h"
#include "unittests/tests/seaswell/DirectSum.h"
#include "unittests/tests/seaswell/Harness.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace {

class LoadedModule {
public:
    ~LoadedModule() {
        FreeLibrary(module);
        FreeLibrary(driver);
    }

    TestHolder create() const {
        const auto factory = reinterpret_cast<void (*)()>(GetProcAddress(module, "create_test_seaswell"));
        if (!factory) throw std::runtime_error("cannot load " MODULE_FILE);
        return reinterpret_cast<TestHolder (*)()>(factory)();
    }

private:
    HMODULE driver = LoadLibraryA(softwareDriverPath().c_str());
    HMODULE module = LoadLibraryA(MODULE_FILE);
};

#ifdef _WIN32
bool isLoaded(const std::string& path) {
    return GetModuleHandleA(std::filesystem::path(path).filename().string().c_str());
}
#else
bool isLoaded(const std::string& path) {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

// A thread that has been joined can stay listed for a moment.
ptrdiff_t settledThreadCount() {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}
#endif

struct Module : testing::Test, support::GLContext, Harness {};

}  // namespace

TEST_F(Module, SimulatesTheFirstSeaOfAProcess) {
    CU_FFTCalculator first;
    first.setupSpectrum(kN);
    const int point = 257 * (kN + 1) + 258;
    EXPECT_NEAR(h0Of(first)[2 * point], -2.2726, 1e-4);
    EXPECT_NEAR(h0Of(first)[2 * point + 1], 2.4830, 1e-4);
    EXPECT_NEAR(omegaOf(first)[point], 2.62514, 1e-5);

    // A drawn frame leaves the displacement on the first texture unit.
    std::vector<Texels> frames;
    onSwap = [&] {
        glActiveTexture(GL_TEXTURE0);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, frames.emplace_back(kPoints).data());
    };
    set("iterCount", "2");
    descriptor.env().setWidth(64);
    descriptor.env().setHeight(64);
    const LoadedModule module;
    ASSERT_EQ(play(module.create().test), "OK");

    double squares = 0;
    for (const auto& texel : frames.at(0)) squares += texel[1] * texel[1];
    EXPECT_NEAR(std::sqrt(squares / kPoints), 16.75, 0.005);
    EXPECT_NEAR(frames[0][0][1], -33.275, 0.001);
    EXPECT_NEAR(frames[0][100 * kN + 200][1], 26.809, 0.001);
    for (const int channel : {0, 1, 2}) EXPECT_LE(seaError(frames.at(1), channel, first, 0.05f), 1e-4) << channel;
}

TEST_F(Module, LeavesTheProcessWhenItIsUnloaded) {
#ifndef _WIN32
    const ptrdiff_t threadsBefore = settledThreadCount();
#endif
    for (const int tests : {20, 1}) {
        {
            const LoadedModule module;
            for (int i = 0; i < tests; ++i) {
                const TestHolder holder = module.create();
                EXPECT_EQ(holder.type, 6);
                EXPECT_EQ(holder.test->name(), "seaswell");
                ASSERT_EQ(play(holder.test), "OK");
            }
        }
        EXPECT_FALSE(isLoaded(MODULE_FILE));
        EXPECT_FALSE(isLoaded(softwareDriverPath()));
    }
#ifndef _WIN32
    EXPECT_EQ(settledThreadCount(), threadsBefore);
#endif
}
