#include "host/Run.h"

#include <unistd.h>
#ifndef _WIN32
#include <poll.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string_view>
#include <utility>

#include "host/Failure.h"
#include "host/ProgressLine.h"
#include "host/Say.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kPollInterval(50);

// Some tools send their signal twice in a row.
constexpr std::chrono::seconds kPatience(1);

std::atomic<Clock::time_point> firstSignal = Clock::time_point::max();

// For a signal handler, which may use neither the log nor a stream. On a terminal the line covers the progress line.
[[noreturn]] void forceExit() {
#ifndef _WIN32
    pollfd errors = {STDERR_FILENO, POLLOUT, 0};
    if (poll(&errors, 1, 0) != 1) std::_Exit(kCancelled);  // a full pipe must not hold this exit up
#endif
    std::string_view line = "\rseaswell-host: ended by another signal, without a result\n";
    if (!isatty(STDERR_FILENO)) line.remove_prefix(1);
    [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
    std::_Exit(kCancelled);
}

void onSignal(int number) {
    // The test looks at its cancel flag only between frames, which never come on a driver that hangs.
    const Clock::time_point now = Clock::now();
    if (now - kPatience > firstSignal.load()) forceExit();
    firstSignal = std::min(firstSignal.load(), now);
    std::signal(number, onSignal);  // Windows has just reset it
}

// The test's thread, and the one call that another thread may make while the test exists.
class Runner {
public:
    Outcome drive(const Module& module, const std::string& descriptorJson, Window& window) {
        Outcome outcome;
        try {
            setTest(module.createTest());
            test->setDescriptorJson(descriptorJson);
            test->setHostContext(&window);
            if (test->init()) run();
            outcome.resultJson = test->resultJson();
            test->terminate();
        } catch (const std::exception& exception) {
            outcome.thrown = exception.what();
        }
        running = false;
        setTest(nullptr);
        window.leaveThread();
        return outcome;
    }

    void cancel() {
        const std::lock_guard lock(mutex);
        if (test) test->cancel();
    }

    std::atomic<bool> running = false;
    Clock::time_point runStart;  // valid while running

private:
    void run() {
        runStart = Clock::now();
        running = true;
        test->run();
        running = false;
    }

    void setTest(std::unique_ptr<zbf::TestBase> next) {
        const std::lock_guard lock(mutex);
        test = std::move(next);
    }

    std::mutex mutex;
    std::unique_ptr<zbf::TestBase> test;
};

}  // namespace

void catchSignals() {
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
#ifndef _WIN32
    // A reader that has gone, or a limit on the size of files, is a failed write, to be reported as such.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

Outcome runTest(const Module& module, const std::string& descriptorJson, Window& window) {
    ProgressLine progress;
    Runner runner;
    auto outcome = std::async(std::launch::async, [&] { return runner.drive(module, descriptorJson, window); });

    bool closed = false;
    bool signalled = false;
    while (outcome.wait_for(kPollInterval) != std::future_status::ready) {
        closed |= window.closeRequested();
        if (firstSignal.load() != Clock::time_point::max() && !std::exchange(signalled, true)) {
            progress.coverEcho();
            say("cancelling after the warm-up or this frame; another Ctrl-C loses the result");
        }
        if (closed || signalled) runner.cancel();
        if (runner.running) {
            progress.show(window.framesPresented(),
                          std::chrono::duration<double>(Clock::now() - runner.runStart).count());
        }
    }
    return outcome.get();
}

}  // namespace host
