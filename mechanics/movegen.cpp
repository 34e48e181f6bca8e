// Move generation: every pseudo-legal move with its flags, unscored, and castling's conditions.
#include "mechanics/movegen.h"

#include "mechanics/attacks.h"
#include "state/scores.h"

namespace brisane {

namespace {

// Every move scores UNSCORED_MOVE.
struct NoScore {
    bool From(int) const { return false; }
    template <bool CAPTURE>
    int Score(const Engine&, int, int, PieceKind, bool) const {
        return UNSCORED_MOVE;
    }
    // Added on top of Score, so 0 keeps pawn moves at UNSCORED_MOVE; the Promotion without a kind
    // is a whole score instead.
    int PawnToSeventh() const { return 0; }
    int Promotion(PieceKind) const { return 0; }
    int Capture(const Engine&, int, PieceKind) const { return UNSCORED_MOVE; }
    int Promotion() const { return UNSCORED_MOVE; }
};

}  // namespace

void GenerateAllMoves(Engine& e, Side side, int ply) {
    GenerateScoredMoves(e, side, ply, NoScore{});
}

void GenerateRootMoves(Engine& e, Side side) {
    // The generator writes from tree_start[ply] and sets only tree_start[ply + 1], so this start
    // must be set first.
    e.tree_start[1] = 0;
    GenerateAllMoves(e, side, 1);
}

void GenerateCaptures(Engine& e, Side side, int ply) {
    GenerateScoredCaptures(e, side, ply, NoScore{});
}

bool CastlingAllowed(const Engine& e, Side side, Square king_from, Square king_to) {
    if (king_from != king_home_square[side] || e.piece_on[king_from] != KING) return false;
    const auto [rook_from, rook_to] = CastlingRookMove(king_from, king_to);
    if (e.piece_on[rook_from] != ROOK) return false;
    // The counts belong to squares and grow when a piece leaves or is captured there, so another
    // rook put on the corner does not restore castling.
    if (e.moved_count[king_from] != 0 || e.moved_count[rook_from] != 0) return false;
    // From k to k - 2, king_to - 1 is k - 3, which only the rook crosses; from k to k + 2 it is
    // rook_to again.
    if (e.side_on[king_to] != NEUTRAL || e.side_on[rook_to] != NEUTRAL ||
        e.side_on[king_to - 1] != NEUTRAL)
        return false;
    const Side opponent = opponent_of[side];
    // The king passes over rook_to; k - 3 may be attacked.
    if (IsSquareAttacked(e, king_from, opponent) || IsSquareAttacked(e, king_to, opponent) ||
        IsSquareAttacked(e, rook_to, opponent))
        return false;
    return true;
}

}  // namespace brisane
