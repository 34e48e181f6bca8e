// The demo program. With "--count-color FILE RRGGBB" it instead prints how many pixels of a
// PNG file have that colour (the real-window test looks for the demo in a screenshot).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "tests/platform/demo/demo.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--count-color") == 0) {
        plat::Framebuffer fb;
        if (!plat::ReadPng(argv[2], &fb)) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 2;
        }
        const uint32_t want = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 16));
        long n = 0;
        for (uint32_t p : fb.pixels) n += p == want;
        std::printf("%ld\n", n);
        return 0;
    }
    return PlatformMain(argc, argv, demo::DemoWinMain);
}
