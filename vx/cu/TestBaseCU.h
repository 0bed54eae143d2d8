#pragma once

#include "vx/base/TestBaseVX.h"
#include "vx/cu/Environment.h"

namespace vx::cu {

// The base of every CUDA test: it brings the Environment up on the device that the descriptor selects, and down.
class TestBaseCU : public TestBaseVX {
public:
    // Tears down what terminate has not, and only logs a failure.
    ~TestBaseCU() override;

protected:
    void createNoVizRenderer() override;
    bool envInitialize() override;
    // Throws the first driver error, but only once everything has been given back.
    bool envTerminate() override;

    Environment* environment = nullptr;  // set while this test uses it

private:
    void describeDevice(int index);
};

}  // namespace vx::cu
