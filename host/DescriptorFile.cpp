#include "host/DescriptorFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/Failure.h"

namespace fs = std::filesystem;

namespace host {
namespace {

zbf::Descriptor readDescriptor(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();

    zbf::Descriptor descriptor;
    std::string error = "cannot open the file";
    if (!file || !descriptor.fromJsonString(text.str(), &error)) {
        throw Failure(kCannotStart, "cannot read the descriptor '" + path + "': " + error);
    }
    return descriptor;
}

void applySetting(zol::JsonValue& rawConfig, const std::string& setting) {
    const size_t equals = setting.find('=');
    if (equals == 0 || equals == std::string::npos)
        throw Failure(kCannotStart, "--set " + setting + ": expected KEY=JSON");
    zol::Result parsing;
    rawConfig[setting.substr(0, equals).c_str()].fromString(setting.c_str() + equals + 1, parsing);
    if (!parsing.ok()) throw Failure(kCannotStart, "--set " + setting + ": the value is no JSON");
}

}  // namespace

zbf::Descriptor loadDescriptor(const Options& options, const std::string& binDir) {
    const std::string dataDir = (fs::path(binDir) / "../data/").lexically_normal().generic_string();
    zbf::Descriptor descriptor =
        readDescriptor(options.descriptor.empty() ? dataDir + "seaswell.json" : options.descriptor);

    zol::JsonValue rawConfig = descriptor.rawConfig();
    for (const std::string& setting : options.settings) applySetting(rawConfig, setting);
    descriptor.setRawConfig(rawConfig);

    // The module appends file names to the read path as it stands.
    const std::string& readPath = descriptor.env().readPath();
    if (readPath.empty()) {
        descriptor.env().setReadPath(dataDir);
    } else if (readPath.back() != '/') {
        descriptor.env().setReadPath(readPath + '/');
    }
    return descriptor;
}

std::string journalPath(const Options& options, const zbf::Descriptor& descriptor) {
    if (!options.journal.empty()) return options.journal;
    return (fs::path(descriptor.env().writePath()) / "seaswell-results.jsonl").string();
}

}  // namespace host
