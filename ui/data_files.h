// Where the program finds the files it ships: the opening book and the help file live beside
// the executable, or in the installed share directory (PREFIX/share/brisane beside PREFIX/bin).
#pragma once

#include <string>

namespace brisane {

// The path of a shipped file: beside the executable when it is there, else in the installed
// share directory when it is there, else beside the executable (where a warning will name it).
std::string FindDataFile(const char* name);

// Fills a 128-byte buffer with the path of the help file chess.hlp beside the program; a
// directory too long for the buffer gives "?" in place of the name, which names no file.
void GetHelpFilePath(char* buffer);
// The rule above applied to the module path in a 128-byte buffer: the path becomes the help
// file's path beside it, or its directory followed by "?".
void HelpPathBesideModule(char* buffer);

}  // namespace brisane
