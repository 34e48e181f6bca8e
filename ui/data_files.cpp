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

void HelpPathBesideModule(char* buffer) {
    constexpr int SIZE = 128;
    // Cut the module name after its directory; a name without one leaves just the help file's
    // name (the current directory), not the two names run together.
    int p = static_cast<int>(std::strlen(buffer));
    while (p > 0 && buffer[p] != '/') --p;
    if (buffer[p] == '/')
        buffer[p + 1] = '\0';
    else
        buffer[0] = '\0';
    // A directory too long for the buffer names no help file.
    if (p + 13 >= SIZE)
        std::strcat(buffer, "?");
    else
        std::strcat(buffer, "chess.hlp");
}

void GetHelpFilePath(char* buffer) {
    GetModuleFileName(ui.app_instance, buffer, 128);
    HelpPathBesideModule(buffer);
    // An installed game keeps its help in the share directory.
    std::error_code error;
    if (std::filesystem::exists(buffer, error)) return;
    const std::string installed = FindDataFile("chess.hlp");
    if (installed.size() < 128 && std::filesystem::exists(installed, error))
        std::strcpy(buffer, installed.c_str());
}

}  // namespace brisane
