#include "vx/base/PNG.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "vx/base/OutputFile.h"
#include "vx/base/ResourcePaths.h"

namespace vx::PNG {
namespace {

constexpr int kBitDepth = 8;
constexpr int kSignatureSize = 8;
constexpr int kAllOptionalChunks = -1;

struct Layout {
    int format;
    int colorType;
};

constexpr Layout kLayouts[] = {
    {PixelFormat::RGBA8, PNG_COLOR_TYPE_RGB_ALPHA},
    {PixelFormat::RGB8, PNG_COLOR_TYPE_RGB},
    {PixelFormat::GRAY8, PNG_COLOR_TYPE_GRAY},
};

int formatOf(int colorType, int bitDepth) {
    for (const Layout& layout : kLayouts) {
        if (layout.colorType == colorType && bitDepth == kBitDepth) return layout.format;
    }
    throw UnsupportedPNGPixelFormatException();
}

int colorTypeOf(int format) {
    for (const Layout& layout : kLayouts) {
        if (layout.format == format) return layout.colorType;
    }
    throw ImproperImageObjectException();
}

// Owns libpng's structures for one file and turns its errors into exceptions.
class Codec {
public:
    enum Direction { Read, Write };

    explicit Codec(Direction direction) : direction(direction) {
        const auto create = direction == Read ? png_create_read_struct : png_create_write_struct;
        png = create(PNG_LIBPNG_VER_STRING, this, onError, nullptr);
        if (!png) throw PNGStructException();
        info = png_create_info_struct(png);
        if (!info) {
            destroy();
            throw PNGInfoStructException();
        }
    }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    ~Codec() { destroy(); }

    // An exception must not pass through a C library, so an error jumps back here and is thrown from here.
    // The jump skips destructors: `calls` must not create objects that have one.
    template <class Calls>
    void guarded(Calls calls) {
        if (setjmp(png_jmpbuf(png))) throw std::runtime_error(std::string("[PNG] Error: ") + error);
        calls();
    }

    png_structp png = nullptr;
    png_infop info = nullptr;

private:
    static void onError(png_structp png, const char* message) {
        auto* codec = static_cast<Codec*>(png_get_error_ptr(png));
        std::snprintf(codec->error, sizeof(codec->error), "%s", message);
        png_longjmp(png, 1);
    }

    void destroy() {
        if (direction == Read) {
            png_destroy_read_struct(&png, &info, nullptr);
        } else {
            png_destroy_write_struct(&png, &info);
        }
    }

    Direction direction;
    char error[256] = "";
};

std::vector<png_bytep> rowPointers(Image& image, bool flipRows) {
    const size_t stride = static_cast<size_t>(image.width()) * Image::bytesPerPixel(image.format());
    std::vector<png_bytep> rows(image.height());
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = image.data() + i * stride;
    if (flipRows) std::reverse(rows.begin(), rows.end());
    return rows;
}

void readSignature(std::istream& stream) {
    png_byte signature[kSignatureSize];
    const bool complete = stream.read(reinterpret_cast<char*>(signature), kSignatureSize).good();
    if (!complete || png_sig_cmp(signature, 0, kSignatureSize) != 0) throw InvalidPNGFileException();
}

// Otherwise a header of a few bytes could have gigabytes allocated and cleared for it.
void requireRoomForPixels(const Codec& codec, size_t fileSize) {
    constexpr uint64_t kBestCompression = 1032;  // of deflate
    const uint64_t bytes =
        uint64_t{png_get_rowbytes(codec.png, codec.info)} * png_get_image_height(codec.png, codec.info);
    if (bytes / kBestCompression > fileSize)
        throw std::length_error("[PNG] Error: The file is too small for its picture.");
}

png_text textChunk(const char* key, const char* text) {
    png_text chunk{};
    chunk.compression = PNG_TEXT_COMPRESSION_NONE;
    chunk.key = const_cast<char*>(key);
    chunk.text = const_cast<char*>(text);
    return chunk;
}

}  // namespace

std::string describeCurrentException() {
    try {
        throw;
    } catch (const InvalidPNGFileException&) {
        return "[PNG] Error: The picture is not a PNG file.";
    } catch (const PNGStructException&) {
        return "[PNG] Error: Cannot create the libpng structure.";
    } catch (const PNGInfoStructException&) {
        return "[PNG] Error: Cannot create the libpng info structure.";
    } catch (const UnsupportedPNGPixelFormatException&) {
        return "[PNG] Error: The picture is not 8-bit grey, RGB or RGBA.";
    } catch (const ImproperImageObjectException&) {
        return "[PNG] Error: The image has no pixel format that can be written.";
    }
}

Image readPNG(const std::string& relPath, bool flipRows) {
    size_t fileSize = 0;
    const auto stream = ResourcePaths::instance()->openFile(relPath, fileSize);
    readSignature(*stream);

    Codec codec(Codec::Read);
    codec.guarded([&] {
        png_set_read_fn(codec.png, stream.get(), readCallback);
        png_set_sig_bytes(codec.png, kSignatureSize);
        // Only the pixels matter, and libpng would allocate whatever length a text chunk claims.
        png_set_keep_unknown_chunks(codec.png, PNG_HANDLE_CHUNK_NEVER, nullptr, kAllOptionalChunks);
        png_read_info(codec.png, codec.info);
    });

    const int format = formatOf(png_get_color_type(codec.png, codec.info), png_get_bit_depth(codec.png, codec.info));
    requireRoomForPixels(codec, fileSize);
    Image image(static_cast<int>(png_get_image_width(codec.png, codec.info)),
                static_cast<int>(png_get_image_height(codec.png, codec.info)), format);
    std::vector<png_bytep> rows = rowPointers(image, flipRows);
    codec.guarded([&] { png_read_image(codec.png, rows.data()); });
    return image;
}

void writePNG(Image image, const std::string& path, bool flipRows) {
    OutputFile file(path);
    Codec codec(Codec::Write);
    const int colorType = colorTypeOf(image.format());
    const png_text texts[] = {textChunk("Title", "Output Image"), textChunk("Software", "Tervalo")};
    std::vector<png_bytep> rows = rowPointers(image, flipRows);

    codec.guarded([&] {
        png_set_write_fn(codec.png, static_cast<std::ostream*>(&file), writeCallback, flushCallback);
        png_set_IHDR(codec.png, codec.info, image.width(), image.height(), kBitDepth, colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_text(codec.png, codec.info, texts, std::size(texts));
        png_write_info(codec.png, codec.info);
        png_write_image(codec.png, rows.data());
        png_write_end(codec.png, nullptr);
    });
    file.close();
}

void readCallback(png_struct_def* png, unsigned char* data, size_t length) {
    auto* stream = static_cast<std::istream*>(png_get_io_ptr(png));
    if (!stream->read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(length))) {
        png_error(png, "The picture is cut short.");
    }
}

void writeCallback(png_struct_def* png, unsigned char* data, size_t length) {
    auto* stream = static_cast<std::ostream*>(png_get_io_ptr(png));
    stream->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
}

void flushCallback(png_struct_def* png) {
    static_cast<std::ostream*>(png_get_io_ptr(png))->flush();
}

}  // namespace vx::PNG
