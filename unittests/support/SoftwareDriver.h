#pragma once

#include <stdexcept>

#include "drvbind/Loader.h"
#include "unittests/softcuda/TestDevice.h"
#include "vx/cu/Environment.h"

namespace support {

// While it lives, the system finds the software driver loaded and started, whatever else the machine has.
struct SoftwareDriver {
    SoftwareDriver() {
        const std::string path = softwareDriverPath();
        if (drvbindInit(&path) != 0 || !vx::cu::startDriver()) throw std::runtime_error("cannot load " + path);
    }
};

// The CUDA environment with the first device current, as a test base brings it up.
struct CudaEnvironment : SoftwareDriver {
    CudaEnvironment() {
        environment->createContexts();
        environment->setCurrentContext(0);
    }
    ~CudaEnvironment() {
        environment->destroyContexts();
        vx::cu::Environment::release();
    }

    vx::cu::Environment* environment = vx::cu::Environment::instance();
};

}  // namespace support
