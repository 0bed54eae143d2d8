#include "softcuda/executor/WorkerPool.h"

#include <algorithm>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace softcuda {

unsigned usableProcessors() {
#ifdef _WIN32
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process) return __builtin_popcountll(process);
#else
    cpu_set_t processors;
    if (sched_getaffinity(0, sizeof(processors), &processors) == 0) return CPU_COUNT(&processors);
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

WorkerPool::WorkerPool() {
    const unsigned count = usableProcessors();
    threads.reserve(count);
    try {
        while (size() < count) threads.emplace_back([this] { serve(); });
    } catch (const std::system_error&) {
        // The system allows no more threads. Fewer give the same results.
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    offered.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerPool::share(const std::function<void()>& work) {
    std::unique_lock lock(mutex);
    offer = &work;
    ++offerCount;
    lock.unlock();
    offered.notify_all();

    work();

    lock.lock();
    offer = nullptr;
    finished.wait(lock, [&] { return busy == 0; });
}

void WorkerPool::serve() {
    std::unique_lock lock(mutex);
    for (uint64_t served = 0;;) {
        offered.wait(lock, [&] { return stopping || (offer && offerCount != served); });
        if (stopping) return;
        served = offerCount;
        const std::function<void()>& work = *offer;
        ++busy;
        lock.unlock();

        work();

        lock.lock();
        if (--busy == 0) finished.notify_one();
    }
}

}  // namespace softcuda
