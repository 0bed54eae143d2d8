#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace softcuda {

// How many processors the process may run on.
unsigned usableProcessors();

// One worker for each usable processor. The first is the thread that calls share().
class WorkerPool {
public:
    WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    size_t size() const { return threads.size() + 1; }

    // Calls `work` here and on every worker that wakes before that call is over, and waits for them. So `work` must
    // take its tasks from a common store until that is empty. It must not throw.
    void share(const std::function<void()>& work);

private:
    void serve();

    std::mutex mutex;
    std::condition_variable offered;
    std::condition_variable finished;
    const std::function<void()>* offer = nullptr;
    uint64_t offerCount = 0;
    unsigned busy = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace softcuda
