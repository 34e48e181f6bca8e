// Reference images: a window compared pixel for pixel with its PNG, or the PNG rewritten when
// BRISANE_UPDATE_GOLDEN=1 (set only by the update targets).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/headless.h"

namespace brisane::testing {

inline void ExpectImageMatchesGolden(const plat::Framebuffer& actual, const std::string& directory,
                                     const std::string& name, const char* update_target) {
    const std::string path = directory + "/" + name + ".png";
    // Only the exact value 1 rewrites: a variable left set to anything else compares.
    const char* update = std::getenv("BRISANE_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(directory);
        ASSERT_TRUE(plat::WritePng(path, actual));
        return;
    }
    plat::Framebuffer want;
    ASSERT_TRUE(plat::ReadPng(path, &want))
        << path << " is missing; make it with: cmake --build build --target " << update_target;
    ASSERT_EQ(actual.width, want.width);
    ASSERT_EQ(actual.height, want.height);
    int differ = 0;
    for (size_t i = 0; i < actual.pixels.size(); ++i) differ += actual.pixels[i] != want.pixels[i];
    if (differ) plat::WritePng(name + ".actual.png", actual);
    EXPECT_EQ(differ, 0) << "pixels differ from " << path << "; this run's image is " << name
                         << ".actual.png";
}

inline void ExpectWindowMatchesGolden(HWND top, const std::string& directory,
                                      const std::string& name, const char* update_target) {
    ExpectImageMatchesGolden(headless::Snapshot(top), directory, name, update_target);
}

// The picture as a screen shows it enlarged by a whole factor (each pixel a square of pixels).
inline plat::Framebuffer Enlarged(const plat::Framebuffer& fb, int factor) {
    plat::Framebuffer big;
    big.width = fb.width * factor;
    big.height = fb.height * factor;
    big.pixels.resize(static_cast<size_t>(big.width) * static_cast<size_t>(big.height));
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            big.pixels[static_cast<size_t>(y) * big.width + x] =
                fb.pixels[static_cast<size_t>(y / factor) * fb.width + x / factor];
    return big;
}

}  // namespace brisane::testing
