// Games as PGN through the Save and Open dialogs the program already has: a name ending in
// ".pgn" (any case) chooses PGN, every other name the saved-game format.
#pragma once

#include <string>

#include "state/engine.h"

namespace brisane {

// Whether a file name or path ends in ".pgn", in any case.
bool IsPgnName(const char* name);

// Writes the game as PGN to path (for WriteReplacing): White and Black are "Brisane" for the
// computer's side and the user's login name for the other, Site the host name, Date today; each
// move the computer made gets its note. 1 when written; "Not saved" otherwise, with the fault on
// standard error.
int SavePgnGame(Engine& e, const char* path);

// Replaces the game with the first game of the PGN file at path; the user plays the side to
// move. 1 when loaded; "Loading saved game failed" otherwise, with the fault (move and line) on
// standard error and in *error (when given), and the game as it was.
int OpenPgnGame(Engine& e, const char* path, std::string* error = nullptr);

// A new record begins (a new game, a position set up, a game opened): the computer's moves noted
// belong to the old one.
void ForgetComputerMoves();

// After the computer's move selection for `side`: the move it made, if it made one, is noted
// as the computer's (the record holds its score, depth and time, but not who played it).
void NoteComputerMove(const Engine& e, Side side);

}  // namespace brisane
