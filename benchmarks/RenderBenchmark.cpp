#include <benchmark/benchmark.h>

#include "unittests/support/Files.h"
#include "unittests/support/GLContext.h"
#include "unittests/support/LogCapture.h"
#include "vx/base/ResourcePaths.h"
#include "vx/gl/FFTRenderer.h"

namespace {

// The shaders do the same work for a calm sea as for waves.
void oceanFrame(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    const support::LogCapture quiet;
    const support::GLContext context(support::GLContext::Desktop, width, height);
    vx::ResourcePaths::instance()->readPath = support::dataDir();

    vx::gl::FFTRenderer renderer;
    renderer.setVersions({4, 3, 0}, {});
    renderer.init(width, height);
    renderer.render();  // A driver may compile its shaders only now.
    for (auto _ : state) renderer.render();
}

BENCHMARK(oceanFrame)->Args({1280, 720})->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
