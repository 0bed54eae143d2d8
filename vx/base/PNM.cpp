#include "vx/base/PNM.h"

#include <cmath>
#include <stdexcept>

#include "vx/base/OutputFile.h"

namespace vx {
namespace {

unsigned char toByte(unsigned char value) {
    return value;
}

unsigned char toByte(float value) {
    const float scaled = value * 255.0f + 0.5f;
    if (!std::isfinite(scaled)) return 0;
    return static_cast<unsigned char>(static_cast<int>(std::fmod(scaled, 256.0f)));
}

template <class Sample>
void writeSamples(const std::string& basePath, const Sample* samples, int width, int height, int channels) {
    const bool grey = channels == 1;
    if (!grey && channels != 3 && channels != 4) throw std::invalid_argument("[PNM] Error: Invalid channel count.");
    if (width < 0 || height < 0) throw std::invalid_argument("[PNM] Error: Invalid size.");

    OutputFile file(basePath + (grey ? ".pgm" : ".ppm"));
    file << (grey ? "P5\n" : "P6\n") << std::to_string(width) << "\n" << std::to_string(height) << "\n255\n";
    const size_t pixelCount = static_cast<size_t>(width) * height;
    for (size_t pixel = 0; pixel < pixelCount; ++pixel) {
        for (int c = 0; c < (grey ? 1 : 3); ++c) file.put(static_cast<char>(toByte(samples[pixel * channels + c])));
    }
    file.close();
}

}  // namespace

void writePNM(const std::string& basePath, const unsigned char* data, int width, int height, int channels) {
    writeSamples(basePath, data, width, height, channels);
}

void writePNM(const std::string& basePath, const float* values, int width, int height, int channels) {
    writeSamples(basePath, values, width, height, channels);
}

}  // namespace vx
