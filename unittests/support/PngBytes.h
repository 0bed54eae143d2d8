#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

// PNG files put together by hand, so that the reader is checked against something other than the writer.
namespace support {

inline std::string bigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

inline std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

// Each of the `rows` begins with its filter byte.
inline std::string pngFile(uint32_t width, uint32_t height, char depth, char colorType, const std::string& rows) {
    uLongf size = compressBound(rows.size());
    std::string packed(size, 0);
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{depth, colorType, 0, 0, 0};
    const std::string palette = colorType == 3 ? pngChunk("PLTE", "rgb") : "";
    return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", header) + palette + pngChunk("IDAT", packed.substr(0, size)) +
           pngChunk("IEND", "");
}

}  // namespace support
