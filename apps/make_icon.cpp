// Writes the program's icon as a PNG for the desktop's menus: the 32 x 32 icon of the resources,
// each pixel enlarged to a square of the given size (transparent pixels become white).
// Usage: make_icon OUT.png [SCALE]
#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "ui/resources.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_icon OUT.png [SCALE]\n");
        return 2;
    }
    const int scale = argc > 2 ? std::atoi(argv[2]) : 4;
    if (scale < 1 || scale > 16) {
        std::fprintf(stderr, "make_icon: SCALE must be 1 to 16\n");
        return 2;
    }
    const ResourceTables tables = brisane::ChessResources();
    if (tables.icons.empty()) return 1;
    const IconResource& icon = tables.icons.front();
    plat::Framebuffer fb;
    fb.height = static_cast<int>(icon.rows.size()) * scale;
    fb.width = static_cast<int>(icon.rows.front().size()) * scale;
    fb.pixels.assign(static_cast<size_t>(fb.width) * fb.height, 0xFFFFFF);
    for (size_t y = 0; y < icon.rows.size(); ++y)
        for (size_t x = 0; x < icon.rows[y].size(); ++x)
            for (const auto& [ch, color] : icon.palette) {
                if (ch != icon.rows[y][x]) continue;
                // COLORREF is 0x00BBGGRR; the framebuffer holds 0x00RRGGBB.
                const uint32_t rgb =
                    ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        fb.pixels[(y * scale + dy) * fb.width + x * scale + dx] = rgb;
            }
    if (!plat::WritePng(argv[1], fb)) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
