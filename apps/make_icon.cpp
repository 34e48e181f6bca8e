// Writes the program's icon as a PNG for the desktop's menus, SIZE pixels square, from the
// 32 x 32 icon of the resources. A multiple of 32 enlarges every pixel of the icon to a whole
// square. Any other size keeps the icon's one-pixel frame and fills the inside with the colour
// of the icon's pixel under each pixel's centre: the icon's own colours, no blur.
// Usage: make_icon OUT.png SIZE
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "ui/resources.h"

namespace {

constexpr int MIN_SIZE = 16;
constexpr int MAX_SIZE = 512;

int Usage() {
    std::fprintf(stderr, "usage: make_icon OUT.png SIZE (SIZE in pixels, %d to %d)\n", MIN_SIZE,
                 MAX_SIZE);
    return 2;
}

// The icon's row (or column) that pixel i of a PNG of the given size shows, of the icon's
// count rows.
long IconIndex(long i, long size, long count) {
    if (size % count == 0) return i * count / size;
    if (i == 0) return 0;
    if (i == size - 1) return count - 1;
    // Inside the frame: the icon's inside, taken under the centre of the pixel.
    return 1 + (2 * (i - 1) + 1) * (count - 2) / (2 * (size - 2));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || size < MIN_SIZE || size > MAX_SIZE) return Usage();
    const ResourceTables tables = brisane::ChessResources();
    if (tables.icons.empty()) return 1;
    const IconResource& icon = tables.icons.front();
    const long rows = static_cast<long>(icon.rows.size());
    const long columns = static_cast<long>(icon.rows.front().size());
    plat::Framebuffer fb;
    fb.width = fb.height = static_cast<int>(size);
    fb.pixels.assign(static_cast<size_t>(size * size), 0xFFFFFF);
    for (long y = 0; y < size; ++y)
        for (long x = 0; x < size; ++x) {
            const char ch = icon.rows[IconIndex(y, size, rows)][IconIndex(x, size, columns)];
            for (const auto& [key, color] : icon.palette) {
                if (key != ch) continue;
                // COLORREF is 0x00BBGGRR; the framebuffer holds 0x00RRGGBB.
                fb.pixels[y * size + x] =
                    ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
            }
        }
    if (!plat::WritePng(argv[1], fb)) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
