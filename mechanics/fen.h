// Positions as FEN text: reading (checked, all or nothing) and writing.
#pragma once

#include <string>

#include "engine/engine.h"

namespace brisane {

// The two move counters at the end of a FEN: plies since the last capture or pawn move, and the
// number of the move being played. The engine keeps neither (its own move limit counts from the
// game record): whoever reads a FEN keeps them and advances them move by move.
struct FenCounters {
    int32_t halfmove_clock = 0;
    int32_t fullmove_number = 1;

    // After a move of `mover`; a capture or a pawn move starts the halfmove clock again, and
    // Black's move completes a move.
    void Advance(Side mover, bool capture_or_pawn_move);
};

// The largest counter a FEN may give: the counters stay far from overflow however long the game.
constexpr int32_t FEN_COUNTER_MAX = 999999;

struct FenResult {
    bool ok = false;
    Side side_to_move = WHITE;
    FenCounters counters;  // as the FEN gave them ("0 1" when it leaves them out)
    std::string error;     // names the fault when !ok
};

constexpr const char* START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Sets up the position on the engine's board: castling rights become moved_count marks on the
// home squares, the en passant field ep_square; the game record is emptied. On a bad FEN the
// engine is left exactly as it was and the error names the fault.
FenResult SetPositionFromFen(Engine& e, const std::string& fen);
// The position as FEN for the given side to move, with the given move counters.
std::string PositionToFen(const Engine& e, Side side_to_move, const FenCounters& counters);
// The same with counters taken from the game record, as for a game from the initial position.
std::string PositionToFen(const Engine& e, Side side_to_move);

}  // namespace brisane
