#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drvbind/EntryPoints.h"

namespace support {

// Puts another function in the place of one entry point, for as long as it lives.
template <class Function>
class Swapped {
public:
    template <class Replacement>
    Swapped(Function*& pointer, Replacement replacement)
        : pointer(pointer), original(std::exchange(pointer, replacement)) {}
    Swapped(const Swapped&) = delete;
    Swapped& operator=(const Swapped&) = delete;
    ~Swapped() { pointer = original; }

    Function*& pointer;
    Function* const original;
};

// Stands between the system and the loaded driver: it records the calls, keeps account of the driver's objects, and
// makes chosen calls fail. One at a time.
class DriverSpy {
public:
    static constexpr char kInjectedText[] = "CUDA error: [CUDA_ERROR_LAUNCH_FAILED]";

    DriverSpy();
    DriverSpy(const DriverSpy&) = delete;
    DriverSpy& operator=(const DriverSpy&) = delete;
    ~DriverSpy();

    // Fails the call with this index in `calls`, and with `forGood` every later one too, with another code.
    void failAt(size_t index, bool forGood);

    size_t count(const std::string& name) const;

    // The objects that nobody has tried to give back, and those given back without being held.
    std::vector<std::string> misaccounted() const;

    std::vector<std::string> calls;

private:
    template <auto& kPointer, class Function>
    struct Wrapper;

    CUresult begin(const char* name, uint64_t handle);
    void obtained(const std::string& name, uint64_t handleAddress);

    size_t firstFailure = SIZE_MAX;
    size_t lastFailure = 0;
    std::set<std::pair<std::string, uint64_t>> held;  // by the call that gives them back
    std::vector<std::string> notHeld;
};

}  // namespace support
