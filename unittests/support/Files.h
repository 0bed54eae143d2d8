#pragma once

#include <string>

namespace support {

// The build's bin/ and its complete read path, each ending in a separator.
std::string binDir();
std::string dataDir();

// What the build makes for the tests alone.
std::string fixtureDir();

std::string readFile(const std::string& path);

// A fresh directory, removed with all that it holds.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    // The path of an entry; without a name, the directory itself with a separator at its end.
    std::string path(const std::string& name = "") const { return root + name; }

    // Creates the folders on the way, and returns the file's path.
    std::string write(const std::string& name, const std::string& bytes) const;

    // Makes the entry a copy of the build's read path.
    void copyData(const std::string& name) const;

private:
    std::string root;
};

}  // namespace support
