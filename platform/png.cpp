// PNG files of framebuffers, through libpng's simplified interface.
#include <png.h>

#include <cstring>

#include "platform/backend.h"

namespace plat {

bool WritePng(const std::string& path, const Framebuffer& fb) {
    if (fb.width <= 0 || fb.height <= 0) return false;
    // Three bytes a pixel; the cast comes first so the product is not computed in int.
    std::vector<uint8_t> rgb(static_cast<size_t>(fb.width) * fb.height * 3);
    // Pixels hold red, green and blue from bit 16 down: 0x123456 is written as 0x12, 0x34, 0x56.
    for (size_t i = 0; i < fb.pixels.size(); ++i) {
        rgb[3 * i] = static_cast<uint8_t>(fb.pixels[i] >> 16);
        rgb[3 * i + 1] = static_cast<uint8_t>(fb.pixels[i] >> 8);
        rgb[3 * i + 2] = static_cast<uint8_t>(fb.pixels[i]);
    }
    png_image img;
    // libpng expects a zeroed structure with only the version set before its first call.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(fb.width);
    img.height = static_cast<png_uint_32>(fb.height);
    img.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

bool ReadPng(const std::string& path, Framebuffer* fb) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    // The format must be set between the two read calls: it makes libpng convert the file to RGB,
    // and PNG_IMAGE_SIZE depends on it.
    img.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    // The framebuffer is changed only after a complete read, so a failure leaves it as it was.
    fb->width = static_cast<int>(img.width);
    fb->height = static_cast<int>(img.height);
    fb->pixels.resize(static_cast<size_t>(fb->width) * fb->height);
    for (size_t i = 0; i < fb->pixels.size(); ++i)
        fb->pixels[i] =
            (uint32_t{rgb[3 * i]} << 16) | (uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
    return true;
}

}  // namespace plat
