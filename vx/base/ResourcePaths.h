#pragma once

#include <istream>
#include <memory>
#include <string>

namespace vx {

inline constexpr char kFileOpenFailed[] = "FILE_OPEN_FAILED";

// Where the process finds its run-time files and may write. Each test's init sets both paths.
class ResourcePaths {
public:
    static ResourcePaths* instance();
    static const std::string& getReadPath() { return instance()->readPath; }
    static const std::string& getWritePath() { return instance()->writePath; }

    // Opens readPath + "/" + relPath as bytes, or logs that path and throws std::runtime_error(kFileOpenFailed).
    std::unique_ptr<std::istream> openFile(const std::string& relPath) const;
    std::unique_ptr<std::istream> openFile(const std::string& relPath, size_t& size) const;

    std::string readPath;
    std::string writePath;
};

// Opens a path as it stands. The caller deletes the stream; a missing file gives null, and a size of 0.
std::istream* OpenResource(const char* path, bool reportMissing);
std::istream* OpenResource(const char* path, size_t& size, bool reportMissing);

}  // namespace vx
