#include "vx/base/ResourcePaths.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "vx/base/Log.h"

namespace vx {
namespace {

constexpr char kNotFound[] = "File not found: %s";

std::unique_ptr<std::istream> tryOpen(const std::string& path) {
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!stream->is_open()) return nullptr;

    // Linux opens a directory too, and fails only its first read.
    stream->peek();
    if (stream->bad()) return nullptr;
    stream->clear();
    return stream;
}

size_t lengthOf(std::istream& stream) {
    const std::streamoff length = stream.seekg(0, std::ios::end).tellg();
    stream.seekg(0);
    return static_cast<size_t>(std::max<std::streamoff>(length, 0));
}

}  // namespace

ResourcePaths* ResourcePaths::instance() {
    static ResourcePaths paths;
    return &paths;
}

std::unique_ptr<std::istream> ResourcePaths::openFile(const std::string& relPath) const {
    const std::string path = readPath + "/" + relPath;
    if (auto stream = tryOpen(path)) return stream;
    logInfo(kNotFound, path);
    throw std::runtime_error(kFileOpenFailed);
}

std::unique_ptr<std::istream> ResourcePaths::openFile(const std::string& relPath, size_t& size) const {
    auto stream = openFile(relPath);
    size = lengthOf(*stream);
    return stream;
}

std::istream* OpenResource(const char* path, bool reportMissing) {
    logInfo("OpenResource: %s", path);
    auto stream = tryOpen(path);
    if (!stream && reportMissing) logError(kNotFound, path);
    return stream.release();
}

std::istream* OpenResource(const char* path, size_t& size, bool reportMissing) {
    std::istream* stream = OpenResource(path, reportMissing);
    size = stream ? lengthOf(*stream) : 0;
    return stream;
}

}  // namespace vx
