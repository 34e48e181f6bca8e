// Where the game finds the files it ships: the opening book and the help file live beside the
// program, or in the data directory of its installation (mechanics/shipped_files.h).
#pragma once

#include <string>

#include "mechanics/shipped_files.h"

namespace brisane {

// Fills a 128-byte buffer with the full path of the help file chess.hlp (FindDataFile); a
// directory too long for the buffer gives "?" in place of the name, which names no file.
void GetHelpFilePath(char* buffer);
// The rule above for the help file's full path: path itself when its directory leaves room for
// the name, else as much of the directory as fits followed by "?". Never writes past 128 bytes.
void HelpPathInBuffer(const std::string& path, char* buffer);
// The rule applied to a module path in a 128-byte buffer (as GetModuleFileName leaves it, cut
// at 127 characters): the path becomes the help file's path beside it, or its directory
// followed by "?".
void HelpPathBesideModule(char* buffer);

}  // namespace brisane
