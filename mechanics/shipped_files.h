// Where the programs find the files they ship (the opening book, the help file): beside the
// program, as in the build tree, or in the data directory of an installation, which lies at a
// fixed place relative to the program's directory in each install layout (PREFIX/bin with
// PREFIX/share/brisane, PREFIX/games with PREFIX/share/games/brisane), whatever the prefix.
#pragma once

#include <string>
#include <vector>

namespace brisane {

// The directory of the running program ("." when it cannot be found).
std::string ProgramDirectory();

// The directories a shipped file is looked for in, in order: the program's directory, then the
// installed data directory of each layout.
std::vector<std::string> DataDirectories(const std::string& program_directory);

// The full path of a shipped file: the first of DataDirectories that holds it. When none does,
// the path it should have: in the first data directory that exists (an installation whose file
// was removed), else beside the program.
std::string FindDataFile(const std::string& program_directory, const char* name);
std::string FindDataFile(const char* name);

}  // namespace brisane
