#pragma once

#include <cstddef>

#include "vx/base/ImageFormat.h"

namespace vx {

// A GPU object as code sees it that knows no graphics API.
class BaseObject {
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject() = default;

    virtual void bind() = 0;
    virtual void write(const void* source) = 0;
    virtual void read(void* destination) = 0;

    unsigned name = 0;     // what the API calls the object
    void* data = nullptr;  // the host data that it was made from; borrowed
    size_t size = 0;
    bool flag = false;
};

// The two forms below describe an object and do nothing; an API's layer derives from them to do the work.

class BaseBuffer : public BaseObject {
public:
    BaseBuffer(size_t size, void* data) {
        this->size = size;
        this->data = data;
    }

    void bind() override {}
    void write(const void*) override {}
    void read(void*) override {}
};

class BaseTexture2D : public BaseObject {
public:
    BaseTexture2D(int format, size_t width, size_t height) : format(format), width(width), height(height) {}

    void bind() override {}
    void write(const void*) override {}
    void read(void*) override {}

    int format;  // an ImageFormat
    size_t width;
    size_t height;
};

}  // namespace vx
