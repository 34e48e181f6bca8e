#include "ui/data_files.h"

#include <cstring>
#include <filesystem>

#include "mechanics/book.h"
#include "platform/win.h"
#include "ui/ui_state.h"

namespace brisane {

std::string FindDataFile(const char* name) {
    namespace fs = std::filesystem;
    const fs::path beside = fs::path(ProgramDirectory()) / name;
    std::error_code error;
    if (fs::exists(beside, error)) return beside.string();
    const fs::path installed = fs::path(ProgramDirectory()) / ".." / "share" / "brisane" / name;
    if (fs::exists(installed, error)) return installed.lexically_normal().string();
    return beside.string();
}

void GetHelpFilePath(char* buffer) {
    constexpr int SIZE = 128;
    const int n = GetModuleFileName(ui.app_instance, buffer, SIZE);
    // Cut the module name after its directory.
    int p = n;
    while (p > 0 && buffer[p] != '/') --p;
    if (buffer[p] == '/') buffer[p + 1] = '\0';
    const char* name = "chess.hlp";
    if (p + 13 < SIZE)
        std::strcat(buffer, name);
    else
        std::strcat(buffer, "?");
}

}  // namespace brisane
