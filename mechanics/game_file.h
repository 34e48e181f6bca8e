// Saved games, the printable game listing, and taking back moves of the game.
#pragma once

#include <string>

#include "engine/engine.h"

namespace brisane {

// Writes the game to path ("*.chs"): sides, castling memory, clocks, board and game record
// (and, for a game without moves whose turn is not the user's, the side to move). Returns 1
// when written; "Not saved" otherwise.
int SaveGameFile(Engine& e, const char* path);

// Replaces the current game with the one saved in path. A damaged file, or one that holds
// numbers the program never writes, changes nothing: the user gets "Loading saved game
// failed", and *error (when given) names the fault. Returns 1 when the game was loaded. The
// loaded game decides whether it is over (its side to move has no legal move, or it is as long
// as the program plays: more than 470 moves), whose turn it is, and its repetition counts.
int LoadGameFile(Engine& e, const char* path, std::string* error = nullptr);

// Writes the game record in columns, one line per White move and Black reply. Returns 1 when
// written; "Cannot write chess.lst" otherwise.
int WriteGameListing(Engine& e, const char* path);

// Takes back the last move of the game record; the side that made it is to move again and is
// played by the user. Castling, promotion and en passant captures are put back whole, and an
// en passant capture of the previous move's double step is open again. Does nothing when the
// record is empty.
void UndoLastMove(Engine& e);

}  // namespace brisane
