#include "host/Module.h"

#include "host/Failure.h"
#include "platform/win32/Win32.h"

namespace host {
namespace {

Library load(const std::string& path) {
    Library library(LoadLibraryA(path.c_str()));
    if (!library) throw Failure(kFailed, "cannot load '" + path + "'");
    return library;
}

}  // namespace

void Unloader::operator()(void* library) const {
    FreeLibrary(static_cast<HMODULE>(library));
}

Module::Module(const std::string& binDir, const std::string& driverChoice) {
    if (driverChoice != "software") driver.reset(LoadLibraryA("nvcuda.dll"));

    // The module asks for the driver by its bare name, which finds a library of that name that is loaded already.
    software = !driver && driverChoice != "system";
    if (software) driver = load(binDir + SOFTWARE_DRIVER_FILE);
    module = load(binDir + MODULE_FILE);
}

std::unique_ptr<zbf::TestBase> Module::createTest() const {
    const FARPROC factory = GetProcAddress(static_cast<HMODULE>(module.get()), "create_test_seaswell");
    if (!factory) throw Failure(kFailed, MODULE_FILE " does not export create_test_seaswell");
    const auto create = reinterpret_cast<TestHolder (*)()>(reinterpret_cast<void (*)()>(factory));
    return std::unique_ptr<zbf::TestBase>(create().test);
}

}  // namespace host
