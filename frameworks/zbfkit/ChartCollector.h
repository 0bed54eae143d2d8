#pragma once

#include <memory>

#include "frameworks/zbfkit/RuntimeInfo.h"
#include "frameworks/zbfkit/schemas/ResultGroup.h"

namespace zbf {

// Samples the machine on a thread of its own into the charts "frequency", "temperature" and "level".
// There is no lock: between start and stop only that thread touches the charts.
class ChartCollector {
public:
    ChartCollector();
    ~ChartCollector();

    // Samples at once and then every period; just once with a period of 0. `info` must outlive the sampling.
    // Does nothing while it is running, and otherwise drops the earlier samples.
    void start(RuntimeInfo* info, int periodMs);

    // Waits for a sample in progress, and returns a group that holds the three charts alone.
    ResultGroup stop();

private:
    struct Private;
    std::unique_ptr<Private> state;
};

}  // namespace zbf
