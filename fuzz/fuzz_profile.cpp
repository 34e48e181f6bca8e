// Fuzz target: the settings file chess.ini, as the profile functions and the colours read it.
// Whatever the file holds: every answer fits the caller's buffer and ends with its zero; the
// colours read are colours (red, green and blue only) and write back to a file that reads as
// the same colours; and a value written into the file reads back as written.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/win.h"
#include "ui/colors.h"
#include "ui/ui_state.h"

using namespace brisane;
using namespace brisane::fuzz;

namespace {

constexpr int GUARD = 16;
constexpr char GUARD_BYTE = '\x5A';

// Asks with an answer buffer of size bytes behind and before guard bytes; checks that the
// answer stays inside and (for one value) is as long as the returned count.
std::string Ask(const char* section, const char* key, int size, const std::string& file,
                bool one_value) {
    std::string buffer(size + 2 * GUARD, GUARD_BYTE);
    char* out = buffer.data() + GUARD;
    const int n = GetPrivateProfileString(section, key, "none", out, size, file.c_str());
    for (int i = 0; i < GUARD; ++i) {
        FUZZ_CHECK(buffer[i] == GUARD_BYTE, "nothing is written before the answer buffer");
        FUZZ_CHECK(buffer[GUARD + size + i] == GUARD_BYTE, "nothing is written past the buffer");
    }
    FUZZ_CHECK(n >= 0 && n < size, "the count fits the buffer");
    FUZZ_CHECK(out[n] == '\0', "the answer ends with a zero");
    if (one_value)
        FUZZ_CHECK(std::strlen(out) == static_cast<size_t>(n), "the count is the length");
    return std::string(out, n);
}

std::array<COLORREF, 6> Colors() {
    return {ui.background_color,  ui.black_square_color, ui.white_square_color,
            ui.black_piece_color, ui.white_piece_color,  ui.text_color};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    static const bool configured = setenv("BRISANE_CONFIG_DIR", ScratchDir().c_str(), 1) == 0;
    FUZZ_CHECK(configured, "the scratch directory is the configuration directory");
    static const std::string ini = ScratchFile(SETTINGS_FILE);
    WriteFile(ini, data, size);

    // Every section and every key, with buffers from one byte up.
    for (int buffer_size : {1, 7, 64}) {
        const std::string sections = Ask(nullptr, nullptr, buffer_size, ini, false);
        Ask("Chess", nullptr, buffer_size, ini, false);
        Ask("Chess", "BackGround", buffer_size, ini, true);
        if (buffer_size == 64 && !sections.empty())
            Ask(sections.c_str(), "Text", buffer_size, ini, true);  // the first section's name
    }
    const UINT number = GetPrivateProfileInt("Chess", "Text", 7, ini.c_str());
    (void)number;

    // The colours: read, written back, read again.
    ReadColors("Chess");
    const auto read = Colors();
    for (COLORREF c : read) FUZZ_CHECK((c & ~0x00FFFFFFu) == 0, "a colour is red, green, blue");
    WriteColors("Chess");
    SetDefaultColors();
    ReadColors("Chess");
    FUZZ_CHECK(Colors() == read, "the colours written read back the same");

    // A plain value written into whatever the file holds reads back as written.
    std::string value;
    for (size_t i = 0; i < size && value.size() < 20; ++i)
        if (std::isalnum(data[i])) value += static_cast<char>(data[i]);
    if (value.empty()) value.push_back('x');
    WritePrivateProfileString("Fuzz Check", "Value", value.c_str(), ini.c_str());
    FUZZ_CHECK(Ask("Fuzz Check", "Value", 64, ini, true) == value, "a written value reads back");
    return 0;
}
