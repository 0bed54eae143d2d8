#include "unittests/support/Files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace support {

std::string binDir() {
    return BUILD_DIR "/bin/";
}

std::string dataDir() {
    return BUILD_DIR "/data/";
}

std::string fixtureDir() {
    return BUILD_DIR "/fixtures/";
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TempDir::TempDir() {
    std::random_device random;
    fs::path candidate;
    do {
        candidate = fs::temp_directory_path() / ("seaswell-" + std::to_string(random()));
    } while (!fs::create_directory(candidate));
    root = candidate.generic_string() + "/";
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
}

void TempDir::copyData(const std::string& name) const {
    // With a separator at its end, mingw would not find the folder.
    fs::copy(fs::path(dataDir()).parent_path(), path(name), fs::copy_options::recursive);
}

}  // namespace support
