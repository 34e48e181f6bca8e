#include "ui/data_files.h"

#include <cstring>

#include "platform/win.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// The size of the help path's buffer, and the room the rule keeps for the name after the
// directory's last separator.
constexpr size_t HELP_PATH_SIZE = 128;
constexpr size_t HELP_NAME_ROOM = 13;

}  // namespace

void HelpPathInBuffer(const std::string& path, char* buffer) {
    const size_t slash = path.rfind('/');
    // A path whose directory leaves room for the name is kept whole.
    if (slash == std::string::npos || slash + HELP_NAME_ROOM < HELP_PATH_SIZE) {
        if (path.size() < HELP_PATH_SIZE) {
            std::memcpy(buffer, path.c_str(), path.size() + 1);
            return;
        }
    }
    // Else the directory, cut where "?" and the terminator still fit: a name of no file.
    size_t keep = slash == std::string::npos ? 0 : slash + 1;
    if (keep > HELP_PATH_SIZE - 2) keep = HELP_PATH_SIZE - 2;
    std::memcpy(buffer, path.data(), keep);
    buffer[keep] = '?';
    buffer[keep + 1] = '\0';
}

void HelpPathBesideModule(char* buffer) {
    // Cut the module name after its directory; a name without one leaves just the help file's
    // name (the current directory), not the two names run together.
    const std::string module(buffer, strnlen(buffer, HELP_PATH_SIZE - 1));
    const size_t slash = module.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : module.substr(0, slash + 1);
    HelpPathInBuffer(directory + "chess.hlp", buffer);
}

void GetHelpFilePath(char* buffer) {
    HelpPathInBuffer(FindDataFile("chess.hlp"), buffer);
}

}  // namespace brisane
