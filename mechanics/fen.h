// Positions as FEN text: reading (checked, all or nothing) and writing.
#pragma once

#include <string>

#include "state/engine.h"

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

// Input text as a message quotes it: printable ASCII as it stands, every other byte as \xNN, and
// at most the first QUOTED_INPUT_MAX bytes ("..." marks the cut). A terminal or a GUI's log that
// shows the message meets no control byte.
constexpr size_t QUOTED_INPUT_MAX = 80;
std::string QuotedInput(const std::string& text);

constexpr const char* START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Sets up the position on the engine's board: castling rights become moved_count marks on the
// home squares (KQkq, or the corner rooks' files as HAha), the en passant field ep_square; the game
// record is emptied. On a bad FEN the engine is left exactly as it was and the error names the
// fault.
FenResult SetPositionFromFen(Engine& e, const std::string& fen);
// The position as FEN for the given side to move, with the given move counters.
std::string PositionToFen(const Engine& e, Side side_to_move, const FenCounters& counters);
// The same with counters taken from the game record, as for a game from the initial position.
std::string PositionToFen(const Engine& e, Side side_to_move);

}  // namespace brisane
