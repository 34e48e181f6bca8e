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

inline void ExpectWindowMatchesGolden(HWND top, const std::string& directory,
                                      const std::string& name, const char* update_target) {
    const std::string path = directory + "/" + name + ".png";
    const plat::Framebuffer actual = headless::Snapshot(top);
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

}  // namespace brisane::testing
