// Positions as FEN text: reading (checked, all or nothing) and writing.
#pragma once

#include <string>

#include "engine/engine.h"

namespace brisane {

struct FenResult {
    bool ok = false;
    Side side_to_move = WHITE;
    std::string error;  // names the fault when !ok
};

constexpr const char* START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Sets up the position on the engine's board: castling rights become moved_count marks on the
// home squares, the en passant field ep_square; the game record is emptied. On a bad FEN the
// engine is left exactly as it was and the error names the fault.
FenResult SetPositionFromFen(Engine& e, const std::string& fen);
// The position as FEN for the given side to move.
std::string PositionToFen(const Engine& e, Side side_to_move);

}  // namespace brisane
