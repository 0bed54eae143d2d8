#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vx/cu/Driver.h"
#include "vx/cu/Program.h"
#include "vx/cu/Stream.h"

namespace vx::cu {

// One device: its description from the start, and after create() its CUDA context, with the streams and programs
// that it owns. The Environment owns it.
class Context : public DeviceInfo {
public:
    Context(unsigned ordinal, int flags);
    ~Context() noexcept(false);

    void create();
    void makeCurrent();

    // The first stream is the current one until another is chosen. An index out of range changes nothing.
    Stream* createStream(int flags);
    Stream* currentStream();
    void setCurrentStream(unsigned index);

    // Loads the PTX files made for this device: "k.ptx" on capability 3.5 is the read path + "k_v75_m64_cc35.ptx".
    // A known name gives the program that it has already.
    Program* createProgram(const std::string& name, const std::vector<std::string>& ptxPaths);
    Program* createProgram(const std::string& name, const std::string& ptxPath);
    // Throws std::out_of_range for an unknown name.
    Program* getProgram(const char* name) { return programs.at(name).get(); }

    static bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

    unsigned ordinal;
    int flags;
    bool isCurrent = false;  // it has been made current at least once
    CUcontext context = nullptr;

private:
    std::string devicePath(const std::string& ptxPath) const;

    std::vector<std::unique_ptr<Stream>> streams;
    unsigned currentStreamIndex = 0;
    std::map<std::string, std::unique_ptr<Program>> programs;
};

}  // namespace vx::cu
