// The move generator's templates: every pseudo-legal move with its flags, in the generator's order,
// each given the score a scorer from the layer that orders the moves assigns. The generator
// knows nothing of ordering; an unscored list (movegen.h) uses a scorer that gives 0.
//
// A scorer of the full list provides:
//   bool From(int sq) const                      whether the piece on sq may earn more than the
//                                                move's own score (asked once per piece)
//   template <bool CAPTURE> int Score(const Engine&, int from, int to, PieceKind mover,
//                                     bool from_flag) const   a move's score
//   int PawnToSeventh() const                    added for a pawn's move to the row before the last
//   int Promotion(PieceKind kind) const          added for a promotion to the kind
// A scorer of the capture list provides:
//   int Capture(const Engine&, int to, PieceKind attacker) const
//   int Promotion() const                        the capture list's queen promotion
#pragma once

#include <type_traits>

#include "mechanics/attacks.h"
#include "mechanics/rays.h"
#include "state/engine.h"

namespace brisane {

// More entries than one generator call can write: at most 16 pieces of at most 27 moves each
// (a pawn's promotions make 12 at most), and two castlings.
constexpr int LONGEST_LIST = 16 * 27 + 2;

bool CastlingAllowed(const Engine& e, Side side, Square king_from, Square king_to);

namespace movegen {
// Internal to each file that instantiates them, as the generator's own helpers are.
namespace {

// Calls visit(std::integral_constant<int, d>{}) for each ray d of a sliding piece of the kind,
// in the order its moves are generated: along rows and columns, then along diagonals.
template <class Visit>
inline void ForEachRayInMoveOrder(PieceKind kind, Visit&& visit) {
    using std::integral_constant;
    if (kind != BISHOP) {
        visit(integral_constant<int, RAY_EAST>{});
        visit(integral_constant<int, RAY_NORTH>{});
        visit(integral_constant<int, RAY_WEST>{});
        visit(integral_constant<int, RAY_SOUTH>{});
    }
    if (kind != ROOK) {
        visit(integral_constant<int, RAY_NORTH_WEST>{});
        visit(integral_constant<int, RAY_NORTH_EAST>{});
        visit(integral_constant<int, RAY_SOUTH_EAST>{});
        visit(integral_constant<int, RAY_SOUTH_WEST>{});
    }
}

// Where one generator call writes: the next free entry and the tree's end. A pathological line
// of lists must never run past the end; the entries that do not fit are dropped. With room for
// the longest list left (the usual case) the writer need not look.
template <bool CHECKED>
struct TreeWriter {
    TreeEntry* next;
    TreeEntry* const end;

    inline void Write(int from, int to, int score, uint16_t flags) {
        if (CHECKED && next == end) return;
        next->from = I16(from);
        next->to = I16(to);
        next->score = I16(score);
        next->reply = 0;
        next->flags = flags;
        ++next;
    }
};

// The generator's view of one call: the writer, the opponent and the scorer.
template <class Writer, class Scorer>
struct MoveSink {
    Writer out;
    Side opponent;
    Scorer score;
};

// Castling: a king move to an empty square.
template <class Sink>
inline void AppendCastling(const Engine& e, Sink& sink, int from, int to) {
    const int s = sink.score.template Score<false>(e, from, to, KING, true);
    sink.out.Write(from, to, s, FLAG_CASTLE);
}

// Both castlings of the side, king side first, where allowed (the king on its home square).
template <class Sink>
inline void AppendCastlings(const Engine& e, Sink& sink, Side side) {
    const int k = e.piece_list[side][0];
    if (e.castled[side] != 0 || k != king_home_square[side]) return;
    if (CastlingAllowed(e, side, k, k + 2)) AppendCastling(e, sink, k, k + 2);
    if (CastlingAllowed(e, side, k, k - 2)) AppendCastling(e, sink, k, k - 2);
}

// A move of a piece other than a pawn.
template <bool CAPTURE, class Sink>
inline void AppendPieceMove(const Engine& e, Sink& sink, int from, int to, PieceKind kind,
                            bool from_flag) {
    const int s = sink.score.template Score<CAPTURE>(e, from, to, kind, from_flag);
    sink.out.Write(from, to, s, CAPTURE ? FLAG_CAPTURE : 0);
}

// A pawn move, scored as a piece move; to the last row it becomes four promotions (queen, knight,
// rook, bishop), to the row before it is flagged. The caller knows whether it captures a piece
// (en passant takes none on the target square).
template <bool CAPTURE, class Sink>
inline void AppendPawnMove(const Engine& e, Sink& sink, int from, int to, uint16_t flags,
                           bool from_flag) {
    int s = sink.score.template Score<CAPTURE>(e, from, to, PAWN, from_flag);
    const int row = to >> 3;
    if (row == 0 || row == 7) {
        sink.out.Write(from, to, s + sink.score.Promotion(QUEEN), flags | FLAG_PROMOTION | QUEEN);
        sink.out.Write(from, to, s + sink.score.Promotion(KNIGHT), flags | FLAG_PROMOTION | KNIGHT);
        sink.out.Write(from, to, s + sink.score.Promotion(ROOK), flags | FLAG_PROMOTION | ROOK);
        sink.out.Write(from, to, s + sink.score.Promotion(BISHOP), flags | FLAG_PROMOTION | BISHOP);
        return;
    }
    if (row == 1 || row == 6) {
        flags |= FLAG_PAWN_TO_SEVENTH;
        s += sink.score.PawnToSeventh();
    }
    sink.out.Write(from, to, s, flags);
}

// Every move of the piece on sq, in move order.
template <class Sink>
void GeneratePieceMoves(const Engine& e, Sink& sink, int sq, Side side) {
    const Side opponent = sink.opponent;
    const PieceKind kind = e.piece_on[sq];
    const int t = move_type[side][kind];
    const uint8_t* ns = e.next_square[t][sq];
    const uint8_t* nd = e.next_direction[t][sq];
    const bool from_flag = sink.score.From(sq);
    if (kind == PAWN) {
        // One step forward, and a second from the starting row.
        const int a = ns[sq];
        if (e.side_on[a] == NEUTRAL) {
            AppendPawnMove<false>(e, sink, sq, a, 0, from_flag);
            const int b = ns[a];
            if (e.side_on[b] == NEUTRAL) AppendPawnMove<false>(e, sink, sq, b, 0, from_flag);
        }
        // The two capture squares, en passant included.
        const int c = nd[sq];
        if (e.side_on[c] == opponent)
            AppendPawnMove<true>(e, sink, sq, c, FLAG_CAPTURE, from_flag);
        else if (c == e.ep_square)
            AppendPawnMove<false>(e, sink, sq, c, FLAG_CAPTURE | FLAG_EN_PASSANT, from_flag);
        const int d = nd[c];
        if (e.side_on[d] == opponent)
            AppendPawnMove<true>(e, sink, sq, d, FLAG_CAPTURE, from_flag);
        else if (d == e.ep_square)
            AppendPawnMove<false>(e, sink, sq, d, FLAG_CAPTURE | FLAG_EN_PASSANT, from_flag);
        return;
    }
    int u = ns[sq];
    while (u != sq) {
        if (e.side_on[u] == NEUTRAL) {
            AppendPieceMove<false>(e, sink, sq, u, kind, from_flag);
            u = ns[u];
        } else {
            if (e.side_on[u] == opponent) AppendPieceMove<true>(e, sink, sq, u, kind, from_flag);
            u = nd[u];
        }
    }
}

template <bool CHECKED, class Scorer>
void GenerateAllMovesInto(Engine& e, Side side, int ply, const Scorer& scorer) {
    MoveSink<TreeWriter<CHECKED>, Scorer> sink{
        {e.tree + e.tree_start[ply], e.tree + TREE_SIZE}, opponent_of[side], scorer};
    // From the last piece of the list to the king.
    for (int i = e.piece_count[side]; i >= 0; --i)
        GeneratePieceMoves(e, sink, e.piece_list[side][i], side);
    // Castling.
    AppendCastlings(e, sink, side);
    e.tree_start[ply + 1] = I16(sink.out.next - e.tree);
}

template <bool CHECKED, class Scorer>
void GenerateCapturesInto(Engine& e, Side side, int ply, Scorer scorer) {
    const Side opponent = opponent_of[side];
    const uint64_t targets = e.occupied_by[opponent];
    const uint64_t occupied = e.occupied_by[WHITE] | e.occupied_by[BLACK];
    TreeWriter<CHECKED> out{e.tree + e.tree_start[ply], e.tree + TREE_SIZE};
    // Pawns with nothing to take and not about to promote are passed over by one bit each.
    const uint64_t pawns = e.kind_set[PAWN] & e.occupied_by[side];
    const uint64_t takers = PawnAttacks(opponent, targets);  // where a pawn attacks a target
    const uint64_t idle_pawns = pawns & ~takers & ~RowSquares(seventh_row[side]);
    const int16_t* list = e.piece_list[side];
    const int count = e.piece_count[side];
    for (int i = 0; i <= count; ++i) {
        const int sq = list[i];
        if ((idle_pawns >> sq) & 1) continue;
        const PieceKind p = e.piece_on[sq];
        uint64_t reach;
        if (p == PAWN) {
            if ((sq >> 3) == seventh_row[side]) {
                // Captures and the step ahead all promote to a queen.
                const int t = move_type[side][PAWN];
                const uint8_t* nd = e.next_direction[t][sq];
                for (int u = nd[sq]; u != sq; u = nd[u])
                    if (e.side_on[u] == opponent)
                        out.Write(sq, u, scorer.Promotion(), FLAG_CAPTURE | FLAG_PROMOTION | QUEEN);
                const int ahead = e.next_square[t][sq][sq];
                if (e.side_on[ahead] == NEUTRAL)
                    out.Write(sq, ahead, scorer.Promotion(), FLAG_PROMOTION | QUEEN);
                continue;
            }
            reach = pawn_targets[side][sq];
        } else if (is_sliding[p]) {
            // A sliding piece captures at most the first piece of each ray, rays in move order.
            const uint64_t lines = p == BISHOP ? diagonal_rays[sq]
                                   : p == ROOK ? line_rays[sq]
                                               : queen_rays[sq];
            if ((lines & targets) == 0) continue;
            ForEachRayInMoveOrder(p, [&](auto d) {
                const int u = FirstOnRay(d(), sq, occupied);
                if (u >= 0 && e.side_on[u] == opponent)
                    out.Write(sq, u, scorer.Capture(e, u, p), FLAG_CAPTURE);
            });
            continue;
        } else {
            reach = p == KNIGHT ? knight_jumps[sq] : king_steps[sq];
        }
        // Knights, kings and pawns: walked in move order, where there is anything to take.
        if ((reach & targets) == 0) continue;
        const uint8_t* nd = e.next_direction[move_type[side][p]][sq];
        for (int u = nd[sq]; u != sq; u = nd[u])
            if (e.side_on[u] == opponent) out.Write(sq, u, scorer.Capture(e, u, p), FLAG_CAPTURE);
    }
    e.tree_start[ply + 1] = I16(out.next - e.tree);
}

}  // namespace
}  // namespace movegen

// All pseudo-legal moves of `side` at `ply` (tree[tree_start[ply]] .. tree[tree_start[ply+1]-1]),
// scored by the scorer; entries that do not fit in the tree are dropped.
template <class Scorer>
inline void GenerateScoredMoves(Engine& e, Side side, int ply, const Scorer& scorer) {
    assert(ply >= 1 && ply < MAX_PLY);
    if (TREE_SIZE - e.tree_start[ply] >= LONGEST_LIST)
        movegen::GenerateAllMovesInto<false>(e, side, ply, scorer);
    else
        movegen::GenerateAllMovesInto<true>(e, side, ply, scorer);
}

// Captures and queen promotions (the quiescence search's list), scored by the scorer.
template <class Scorer>
inline void GenerateScoredCaptures(Engine& e, Side side, int ply, Scorer scorer) {
    assert(ply >= 1 && ply < MAX_PLY);
    if (TREE_SIZE - e.tree_start[ply] >= LONGEST_LIST)
        movegen::GenerateCapturesInto<false>(e, side, ply, scorer);
    else
        movegen::GenerateCapturesInto<true>(e, side, ply, scorer);
}

}  // namespace brisane
