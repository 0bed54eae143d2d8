#include "frameworks/zbfkit/TestBase.h"

namespace zbf {

void TestBase::cancel() {
    cancelled = true;
    onCancel();
}

void TestBase::setVideoStream(int id, VideoStream* stream) {
    if (stream) {
        videoStreams[id] = stream;
    } else {
        videoStreams.erase(id);
    }
}

VideoStream* TestBase::videoStream(int id) const {
    const auto entry = videoStreams.find(id);
    return entry == videoStreams.end() ? nullptr : entry->second;
}

}  // namespace zbf
