#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "vx/base/WorkSize.h"
#include "vx/cu/Buffer.h"

namespace vx::cu {

// A function of a Program, which owns it, with the arguments of its next launch. An argument is the address of its
// value, which must stay valid until the launch call has returned.
class Kernel {
public:
    Kernel(const CUfunction& function, const std::string& name);

    void setArg(unsigned index, void* valuePtr, bool /*save*/ = false) {
        if (index >= args.size() - 1) makeRoom(index);
        args[index] = valuePtr;
    }

    // The launch takes the address that the buffer has by then. The tuner restores a saved buffer before each run.
    void setArg(unsigned index, Buffer* buffer, bool save = false) {
        setArg(index, static_cast<void*>(&buffer->devicePtr));
        if (save) buffers.push_back(buffer);
    }

    template <class T, class = std::enable_if_t<!std::is_pointer_v<T>>>
    void setArg(unsigned index, T& value, bool /*save*/ = false) {
        setArg(index, &value);
    }

    // For the handles of an image, among others.
    template <class T>
    void setArg(unsigned index, T* valuePtr, bool save = false) {
        if constexpr (std::is_same_v<T, Buffer>) {
            setArg(index, valuePtr, save);
        } else {
            static_assert(!std::is_base_of_v<Memory, T>, "pass its readHandle() or writeHandle()");
            setArg(index, const_cast<void*>(static_cast<const void*>(valuePtr)));
        }
    }

    // The block sizes that the tuner is to try; its own candidates while this is empty.
    std::vector<WorkSize>& workSizes() { return tuningSizes; }

    WorkSize localSize;  // the tuner's choice
    CUfunction function;
    std::string name;
    std::vector<void*> args;       // the last entry is always null
    std::vector<Buffer*> buffers;  // the saved ones

private:
    void makeRoom(unsigned index);

    std::vector<WorkSize> tuningSizes;
};

// Sets a kernel's arguments in their order: KernelArgs(kernel).add(input).saveNext().add(output).
class KernelArgs {
public:
    explicit KernelArgs(Kernel* kernel) : kernel(kernel) {}

    KernelArgs& add(Buffer* buffer);
    KernelArgs& add(void* valuePtr);
    KernelArgs& saveNext();

private:
    Kernel* kernel;
    int next = 0;
    bool saveNextBuffer = false;
};

}  // namespace vx::cu
