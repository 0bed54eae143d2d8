#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "frameworks/zbfkit/HostServices.h"
#include "frameworks/zbfkit/RuntimeInfo.h"

namespace zbf {

// A test as its host drives it: the setters, init, run (only if init returned true), resultJson, terminate, delete.
// Every call comes from the thread of the OpenGL context, except cancel. What the host hands over stays the host's.
// The order of the virtual operations is the host's ABI.
class TestBase {
public:
    TestBase() = default;
    TestBase(const TestBase&) = delete;
    TestBase& operator=(const TestBase&) = delete;
    virtual ~TestBase() = default;

    virtual const std::string& descriptorJson() const { return descriptorText; }
    virtual void setDescriptorJson(const std::string& text) { descriptorText = text; }
    virtual bool init() { return true; }
    virtual HostContext* hostContext() const { return hostContextPtr; }
    virtual void setHostContext(HostContext* context) { hostContextPtr = context; }
    virtual void run() = 0;
    virtual bool reservedFlag() { return false; }
    virtual std::string resultJson() = 0;
    virtual std::string reservedText() { return {}; }
    virtual bool terminate() { return true; }
    virtual void cancel();
    virtual bool isCancelled() const { return cancelled; }
    virtual void setHostFlag(bool flag) { hostFlagValue = flag; }
    virtual bool hostFlag() const { return hostFlagValue; }
    virtual void setName(const char* name) { testName = name; }
    virtual const std::string& name() const { return testName; }
    virtual float progress() { return 0.0f; }
    virtual void setEventSource(EventSource* source) { eventSourcePtr = source; }
    // A null stream removes the entry, and an id without an entry gives null.
    virtual void setVideoStream(int id, VideoStream* stream);
    virtual void setDefaultVideoStream(VideoStream* stream) { setVideoStream(0, stream); }
    virtual VideoStream* videoStream(int id) const;
    virtual size_t videoStreamCount() const { return videoStreams.size(); }
    // A timer thread reads it during the run, so it must stay valid until the test is deleted.
    virtual void setRuntimeInfo(RuntimeInfo* info) { runtimeInfoPtr = info; }
    // Runs on the thread that called cancel.
    virtual void onCancel() {}

protected:
    HostContext* hostContextPtr = nullptr;
    EventSource* eventSourcePtr = nullptr;
    RuntimeInfo* runtimeInfoPtr = nullptr;

private:
    std::atomic<bool> cancelled = false;
    bool hostFlagValue = true;
    std::string testName;
    std::string descriptorText;
    std::map<int, VideoStream*> videoStreams;
};

}  // namespace zbf

// What a module's exported factory returns. The host owns the test and deletes it before it unloads the module.
struct TestHolder {
    zbf::TestBase* test;
    int32_t type;
};
