#pragma once

#include <cstdint>

// What a host program offers to a test. The host owns these objects, and the order of their slots is its ABI.

// The host's window and its OpenGL context.
class HostContext {
public:
    virtual void reservedA() {}
    virtual void reservedB() {}
    virtual void makeCurrent() = 0;
    virtual void reservedC() {}
    virtual void swapBuffers() = 0;

protected:
    ~HostContext() = default;
};

// Only the host knows what an event's bytes mean.
struct HostEvent {
    uint64_t words[2];
};

class EventSource {
public:
    virtual void reserved() {}
    virtual HostEvent next() = 0;
    virtual bool hasNext() = 0;

protected:
    ~EventSource() = default;
};

class VideoStream;
