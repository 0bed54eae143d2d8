// The default run as a user starts it. Its peak memory includes OpenGL's and the CUDA driver's.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "unittests/support/Files.h"

namespace {

void DefaultRun(benchmark::State& state) {
    const std::string command = "'" + support::binDir() + "seaswell-host' --journal /dev/null >/dev/null 2>&1";
    for ([[maybe_unused]] auto run : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("the run failed");
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

BENCHMARK(DefaultRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
