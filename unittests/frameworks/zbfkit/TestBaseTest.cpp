#include "frameworks/zbfkit/TestBase.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct PlainTest : zbf::TestBase {
    void run() override {}
    std::string resultJson() override { return {}; }
    void onCancel() override { cancellationsSeen += isCancelled(); }

    int cancellationsSeen = 0;
};

// In the ABI of GCC and clang, a pointer to a virtual member holds one more than the offset of its slot.
template <class Member>
size_t slotOf(Member member) {
    size_t offset = 0;
    std::memcpy(&offset, &member, sizeof(offset));
    return (offset - 1) / sizeof(void*);
}

template <class... Members>
void expectSlotsFrom(size_t slot, Members... members) {
    for (const size_t actual : {slotOf(members)...}) EXPECT_EQ(actual, slot++);
}

}  // namespace

TEST(TestBase, KeepsTheSlotsThatHostsWereBuiltAgainst) {
    constexpr size_t kAfterDestructor = 2;
    using T = zbf::TestBase;
    expectSlotsFrom(kAfterDestructor, &T::descriptorJson, &T::setDescriptorJson, &T::init, &T::hostContext,
                    &T::setHostContext, &T::run, &T::reservedFlag, &T::resultJson, &T::reservedText, &T::terminate,
                    &T::cancel, &T::isCancelled, &T::setHostFlag, &T::hostFlag, &T::setName, &T::name, &T::progress,
                    &T::setEventSource, &T::setVideoStream, &T::setDefaultVideoStream, &T::videoStream,
                    &T::videoStreamCount, &T::setRuntimeInfo, &T::onCancel);
    using R = zbf::RuntimeInfo;
    expectSlotsFrom(kAfterDestructor, &R::cpuCount, &R::minFrequencyMHz, &R::maxFrequencyMHz, &R::currentFrequencyMHz,
                    &R::gpuFrequencyMHz, &R::isDischarging, &R::batteryLevel, &R::temperature);
    expectSlotsFrom(2, &HostContext::makeCurrent);
    expectSlotsFrom(4, &HostContext::swapBuffers);
    expectSlotsFrom(1, &EventSource::next, &EventSource::hasNext);
}

TEST(TestBase, SetsTheFlagBeforeEachCancelHook) {
    PlainTest test;
    EXPECT_FALSE(test.isCancelled());
    test.cancel();
    test.cancel();
    EXPECT_EQ(test.cancellationsSeen, 2);
}

TEST(TestBase, KeepsOneVideoStreamForEachId) {
    char objects[2];
    auto* first = reinterpret_cast<VideoStream*>(&objects[0]);
    auto* second = reinterpret_cast<VideoStream*>(&objects[1]);

    PlainTest test;
    test.setDefaultVideoStream(first);
    test.setVideoStream(3, first);
    test.setVideoStream(3, second);
    test.setVideoStream(4, nullptr);
    EXPECT_EQ(test.videoStream(0), first);
    EXPECT_EQ(test.videoStream(3), second);
    EXPECT_EQ(test.videoStream(4), nullptr);
    EXPECT_EQ(test.videoStreamCount(), 2u);
    test.setVideoStream(3, nullptr);
    EXPECT_EQ(test.videoStreamCount(), 1u);
}
