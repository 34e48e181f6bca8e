// brisane-uci pgn FILE: the position after the main line of each game of a PGN file.
#pragma once

#include <ostream>

namespace brisane {

// Prints one FEN per game of the file at path, in the order of the file. A game that cannot be
// read or played stops the list with a note on standard error naming the game, the move and
// its line. Returns the exit status: 0 when every game was printed, 1 otherwise.
int RunPgnCommand(const char* path, std::ostream& out);

}  // namespace brisane
