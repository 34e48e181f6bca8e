// The help file's path in its 128-byte buffer: never a byte past it, whatever the length of the
// program's path.
#include "ui/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {

constexpr size_t HELP_BUFFER = 128;
constexpr char GUARD = '#';

// A 128-byte buffer with guard bytes after it, to see a write past its end.
struct GuardedBuffer {
    std::array<char, HELP_BUFFER + 16> bytes;
    GuardedBuffer() { bytes.fill(GUARD); }
    char* data() { return bytes.data(); }
    bool GuardsIntact() const {
        for (size_t i = HELP_BUFFER; i < bytes.size(); ++i)
            if (bytes[i] != GUARD) return false;
        return true;
    }
};

// The module path as GetModuleFileName leaves it in the buffer: cut at 127 characters.
TEST(HelpPath, CutModulePathStaysInsideTheBuffer) {
    // The last '/' of the cut path at every place from 100 to 126, the cut at 127.
    for (size_t slash = 100; slash < HELP_BUFFER - 1; ++slash) {
        std::string cut(1, '/');
        cut.append(slash - 1, 'd');
        cut.append(1, '/');
        cut.append(HELP_BUFFER - 1 - cut.size(), 'b');
        ASSERT_EQ(cut.size(), HELP_BUFFER - 1);
        GuardedBuffer buffer;
        std::memcpy(buffer.data(), cut.c_str(), cut.size() + 1);
        brisane::HelpPathBesideModule(buffer.data());
        EXPECT_TRUE(buffer.GuardsIntact()) << "last '/' at " << slash;
        const std::string result(buffer.data());
        EXPECT_LT(result.size(), HELP_BUFFER) << "last '/' at " << slash;
        // With no room for the name, as much of the directory as leaves room for "?".
        const std::string expected =
            slash + 13 < HELP_BUFFER ? cut.substr(0, slash + 1) + "chess.hlp"
                                     : cut.substr(0, std::min(slash + 1, HELP_BUFFER - 2)) + "?";
        EXPECT_EQ(result, expected) << "last '/' at " << slash;
    }
}

// A full help path of any length: it is kept when its directory fits the rule, else the buffer
// holds as much of the directory as fits followed by "?", which names no file.
TEST(HelpPath, EveryLengthOfDirectoryIsBounded) {
    for (size_t length = 1; length <= 400; ++length) {
        std::string path(1, '/');
        path.append(length - 1, 'd');
        path.append("/chess.hlp");
        GuardedBuffer buffer;
        brisane::HelpPathInBuffer(path, buffer.data());
        EXPECT_TRUE(buffer.GuardsIntact()) << "directory of " << length;
        const std::string result(buffer.data());
        ASSERT_LT(result.size(), HELP_BUFFER) << "directory of " << length;
        if (length + 13 < HELP_BUFFER) {
            EXPECT_EQ(result, path);
        } else {
            EXPECT_EQ(result.back(), '?') << "directory of " << length;
            EXPECT_EQ(result.substr(0, result.size() - 1), path.substr(0, result.size() - 1));
        }
    }
}

TEST(HelpPath, NamesWithoutDirectory) {
    struct Case {
        const char* path;
        const char* expected;
    };
    for (const Case& c :
         {Case{"chess.hlp", "chess.hlp"}, Case{"/chess.hlp", "/chess.hlp"},
          Case{"/usr/share/games/brisane/chess.hlp", "/usr/share/games/brisane/chess.hlp"}}) {
        GuardedBuffer buffer;
        brisane::HelpPathInBuffer(c.path, buffer.data());
        EXPECT_STREQ(buffer.data(), c.expected);
    }
}

}  // namespace
