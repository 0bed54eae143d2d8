#include "host/Screenshot.h"

#include <png.h>

#include <fstream>

#include "host/Failure.h"

namespace host {

void saveScreenshot(Frame frame, const std::string& path) {
    if (frame.pixels.empty()) throw Failure(kFailed, "no frame was presented, so there is no screenshot");

    // A window is opaque, whatever was drawn into its alpha channel.
    for (size_t alpha = 3; alpha < frame.pixels.size(); alpha += 4) frame.pixels[alpha] = 255;

    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = frame.width;
    image.height = frame.height;
    image.format = PNG_FORMAT_RGBA;
    const png_int_32 bottomUp = -4 * frame.width;

    // By way of memory: libpng's own file writer removes the path when it fails, whatever was there.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<char> bytes(size);
    const bool encoded =
        png_image_write_to_memory(&image, bytes.data(), &size, 0, frame.pixels.data(), bottomUp, nullptr);

    std::ofstream file(path, std::ios::binary);
    if (encoded) file.write(bytes.data(), static_cast<std::streamsize>(size));
    file.close();
    if (!encoded || !file) throw Failure(kFailed, "cannot write the screenshot '" + path + "'");
}

}  // namespace host
