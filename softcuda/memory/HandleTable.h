#pragma once

#include <cstdint>
#include <map>
#include <type_traits>

#include "softcuda/DriverError.h"

namespace softcuda {

// Counted over all kinds of object and never used again, so a stale or mistaken handle finds nothing.
inline uint64_t lastHandle = 0;

// Owns the objects of one kind, under the handles that the caller knows them by.
template <class Handle, class Object, CUresult kUnknown = CUDA_ERROR_INVALID_HANDLE>
class HandleTable {
public:
    Handle add(Object object) { return objects.emplace(newHandle(), std::move(object)).first->first; }

    Object* find(Handle handle) {
        const auto found = objects.find(handle);
        return found == objects.end() ? nullptr : &found->second;
    }

    Object& at(Handle handle) {
        Object* object = find(handle);
        require(object != nullptr, kUnknown);
        return *object;
    }

    void remove(Handle handle) { require(objects.erase(handle) != 0, kUnknown); }
    bool empty() const { return objects.empty(); }

private:
    static Handle newHandle() {
        if constexpr (std::is_pointer_v<Handle>) {
            return reinterpret_cast<Handle>(++lastHandle);
        } else {
            return ++lastHandle;
        }
    }

    std::map<Handle, Object> objects;
};

}  // namespace softcuda
