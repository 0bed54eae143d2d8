#pragma once

#include <memory>
#include <string>

#include "frameworks/zbfkit/TestBase.h"

namespace host {

struct Unloader {
    void operator()(void* library) const;
};
using Library = std::unique_ptr<void, Unloader>;

// The test module, loaded together with the CUDA driver that it is to find. Its tests must be deleted before it.
class Module {
public:
    // `driverChoice` is "auto", "system" or "software". A library of ours that does not load is a Failure.
    Module(const std::string& binDir, const std::string& driverChoice);

    std::unique_ptr<zbf::TestBase> createTest() const;
    bool usesSoftwareDriver() const { return software; }
    bool usesSystemDriver() const { return driver && !software; }

private:
    Library driver;
    Library module;
    bool software = false;
};

}  // namespace host
