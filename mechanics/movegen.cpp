// Move generation: every pseudo-legal move with its ordering score, and the capture list.
#include "mechanics/movegen.h"

#include "mechanics/attacks.h"
#include "mechanics/rays.h"
#include "state/scores.h"

namespace brisane {

namespace {

// The rays of each sliding kind in the order its moves are generated; -1 ends a list.
constexpr int8_t capture_rays[7][8] = {
    {-1}, {-1}, {-1}, {6, 4, 7, 5, -1}, {2, 0, 3, 1, -1}, {2, 0, 3, 1, 6, 4, 7, 5}, {-1}};

// The ordering candidates of one GenerateAllMoves call.
struct Candidates {
    Move c[5];
    uint64_t from;  // the squares the candidates move from
};

// More entries than one generator call can write: at most 16 pieces of at most 27 moves each
// (a pawn's promotions make 12 at most), and two castlings.
constexpr int LONGEST_LIST = 16 * 27 + 2;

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

// The generator's view of one call: the writer, the side and the ordering candidates.
template <bool CHECKED>
struct MoveSink {
    TreeWriter<CHECKED> out;
    const uint8_t* history;  // the mover's history row
    Side opponent;
    Candidates cand;
};

// The candidate bonus of a move, first match wins.
inline int CandidateBonus(const Candidates& cand, Move m) {
    if (m == cand.c[0]) return 2000;
    if (m == cand.c[1]) return 60;
    if (m == cand.c[2]) return 50;
    if (m == cand.c[3]) return 40;
    if (m == cand.c[4]) return 30;
    return 0;
}

// Whether any candidate moves from sq: when none does, no move of that piece earns a bonus.
inline bool CandidateFrom(const Candidates& cand, int sq) {
    return (cand.from >> sq) & 1;
}

// The ordering score of a move: the candidate bonus, the mover's history, and for a capture the
// recapture bonus and the victim's value less the attacker's kind number. The caller knows
// whether it captures, and whether any candidate moves this piece.
template <bool CAPTURE, class Sink>
inline int OrderingScore(const Engine& e, const Sink& sink, int from, int to, PieceKind mover,
                         bool candidate_from) {
    int s = candidate_from ? CandidateBonus(sink.cand, MakeMove(from, to)) : 0;
    s += sink.history[from * 64 + to];
    if (CAPTURE) {
        if (to == e.last_move_to) s += 500;
        s += piece_value[e.piece_on[to]] - mover;
    }
    return s;
}

// Castling: a king move to an empty square.
template <class Sink>
inline void AppendCastling(const Engine& e, Sink& sink, int from, int to) {
    const int s = OrderingScore<false>(e, sink, from, to, KING, true);
    sink.out.Write(from, to, s - UNSEARCHED_OFFSET, FLAG_CASTLE);
}

// A move of a piece other than a pawn.
template <bool CAPTURE, class Sink>
inline void AppendPieceMove(const Engine& e, Sink& sink, int from, int to, PieceKind kind,
                            bool candidate_from) {
    const int s = OrderingScore<CAPTURE>(e, sink, from, to, kind, candidate_from);
    sink.out.Write(from, to, s - UNSEARCHED_OFFSET, CAPTURE ? FLAG_CAPTURE : 0);
}

// A pawn move, scored as a piece move; to the last row it becomes four promotions, to the row
// before it earns a bonus. The caller knows whether it captures a piece (en passant takes none on
// the target square), and whether any candidate moves this pawn.
template <bool CAPTURE, class Sink>
inline void AppendPawnMove(const Engine& e, Sink& sink, int from, int to, uint16_t flags,
                           bool candidate_from) {
    int s = OrderingScore<CAPTURE>(e, sink, from, to, PAWN, candidate_from);
    const int row = to >> 3;
    if (row == 0 || row == 7) {
        sink.out.Write(from, to, s + 800 - UNSEARCHED_OFFSET, flags | FLAG_PROMOTION | QUEEN);
        sink.out.Write(from, to, s + 600 - UNSEARCHED_OFFSET, flags | FLAG_PROMOTION | KNIGHT);
        sink.out.Write(from, to, s + 550 - UNSEARCHED_OFFSET, flags | FLAG_PROMOTION | ROOK);
        sink.out.Write(from, to, s + 500 - UNSEARCHED_OFFSET, flags | FLAG_PROMOTION | BISHOP);
        return;
    }
    if (row == 1 || row == 6) {
        flags |= FLAG_PAWN_TO_SEVENTH;
        s += 600;
    }
    sink.out.Write(from, to, s - UNSEARCHED_OFFSET, flags);
}

template <class Sink>
void GeneratePieceMoves(const Engine& e, Sink& sink, int sq, Side side) {
    const Side opponent = sink.opponent;
    const PieceKind kind = e.piece_on[sq];
    const int t = move_type[side][kind];
    const uint8_t* ns = e.next_square[t][sq];
    const uint8_t* nd = e.next_direction[t][sq];
    const bool candidate_from = CandidateFrom(sink.cand, sq);
    if (kind == PAWN) {
        // 1. One step forward, and a second from the starting row.
        const int a = ns[sq];
        if (e.side_on[a] == NEUTRAL) {
            AppendPawnMove<false>(e, sink, sq, a, 0, candidate_from);
            const int b = ns[a];
            if (e.side_on[b] == NEUTRAL) AppendPawnMove<false>(e, sink, sq, b, 0, candidate_from);
        }
        // 2-3. The two capture squares, en passant included.
        const int c = nd[sq];
        if (e.side_on[c] == opponent)
            AppendPawnMove<true>(e, sink, sq, c, FLAG_CAPTURE, candidate_from);
        else if (c == e.ep_square)
            AppendPawnMove<false>(e, sink, sq, c, FLAG_CAPTURE | FLAG_EN_PASSANT, candidate_from);
        const int d = nd[c];
        if (e.side_on[d] == opponent)
            AppendPawnMove<true>(e, sink, sq, d, FLAG_CAPTURE, candidate_from);
        else if (d == e.ep_square)
            AppendPawnMove<false>(e, sink, sq, d, FLAG_CAPTURE | FLAG_EN_PASSANT, candidate_from);
        return;
    }
    int u = ns[sq];
    while (u != sq) {
        if (e.side_on[u] == NEUTRAL) {
            AppendPieceMove<false>(e, sink, sq, u, kind, candidate_from);
            u = ns[u];
        } else {
            if (e.side_on[u] == opponent)
                AppendPieceMove<true>(e, sink, sq, u, kind, candidate_from);
            u = nd[u];
        }
    }
}

template <bool CHECKED>
void GenerateAllMovesInto(Engine& e, Side side, int ply) {
    // 1. The list starts where the ply's list starts.
    MoveSink<CHECKED> sink{
        {e.tree + e.tree_start[ply], e.tree + TREE_SIZE}, e.history[side], opponent_of[side], {}};
    // 2. The ordering candidates of this call.
    Candidates& cand = sink.cand;
    cand.c[0] = e.ttable_move != 0 ? e.ttable_move : e.prior_pv[ply];
    cand.c[1] = e.killer1[ply];
    cand.c[2] = e.killer2[ply];
    cand.c[3] = e.killer3[ply];
    cand.c[4] = ply > 2 ? e.killer1[ply - 2] : 0;
    cand.from = 0;
    for (const Move m : cand.c) cand.from |= uint64_t{1} << (MoveFrom(m) & 63);
    // 3. From the last piece of the list to the king.
    for (int i = e.piece_count[side]; i >= 0; --i)
        GeneratePieceMoves(e, sink, e.piece_list[side][i], side);
    // 4. Castling, king side first.
    if (e.castled[side] == 0) {
        const int k = e.piece_list[side][0];
        if (CastlingAllowed(e, side, k, k + 2)) AppendCastling(e, sink, k, k + 2);
        if (CastlingAllowed(e, side, k, k - 2)) AppendCastling(e, sink, k, k - 2);
    }
    e.tree_start[ply + 1] = I16(sink.out.next - e.tree);
}

}  // namespace

void GenerateAllMoves(Engine& e, Side side, int ply) {
    assert(ply >= 1 && ply < MAX_PLY);
    if (TREE_SIZE - e.tree_start[ply] >= LONGEST_LIST)
        GenerateAllMovesInto<false>(e, side, ply);
    else
        GenerateAllMovesInto<true>(e, side, ply);
}

void GenerateRootMoves(Engine& e, Side side) {
    e.tree_start[1] = 0;
    GenerateAllMoves(e, side, 1);
}

bool CastlingAllowed(const Engine& e, Side side, Square king_from, Square king_to) {
    if (king_from != king_home_square[side] || e.piece_on[king_from] != KING) return false;
    const bool king_side = king_to > king_from;
    const int rook_from = king_side ? king_from + 3 : king_from - 4;
    const int rook_to = king_side ? king_to - 1 : king_to + 1;
    if (e.piece_on[rook_from] != ROOK) return false;
    if (e.moved_count[king_from] != 0 || e.moved_count[rook_from] != 0) return false;
    if (e.side_on[king_to] != NEUTRAL || e.side_on[rook_to] != NEUTRAL ||
        e.side_on[king_to - 1] != NEUTRAL)
        return false;
    const Side opponent = opponent_of[side];
    if (IsSquareAttacked(e, king_from, opponent) || IsSquareAttacked(e, king_to, opponent) ||
        IsSquareAttacked(e, rook_to, opponent))
        return false;
    return true;
}

namespace {

template <bool CHECKED>
void GenerateCapturesInto(Engine& e, Side side, int ply) {
    const Side opponent = opponent_of[side];
    const uint64_t targets = e.occupied_by[opponent];
    const uint64_t occupied = e.occupied_by[WHITE] | e.occupied_by[BLACK];
    TreeWriter<CHECKED> out{e.tree + e.tree_start[ply], e.tree + TREE_SIZE};
    // Pawns with nothing to take and not about to promote are passed over by one bit each.
    const uint64_t pawns = e.kind_set[PAWN] & e.occupied_by[side];
    const uint64_t takers = side == WHITE ? ((targets >> 7) & ~FILE_A) | ((targets >> 9) & ~FILE_H)
                                          : ((targets << 9) & ~FILE_A) | ((targets << 7) & ~FILE_H);
    const uint64_t idle_pawns = pawns & ~takers & ~(uint64_t{0xFF} << (8 * seventh_row[side]));
    for (int i = 0; i <= e.piece_count[side]; ++i) {
        const int sq = e.piece_list[side][i];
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
                        out.Write(sq, u, 1100, FLAG_CAPTURE | FLAG_PROMOTION | QUEEN);
                const int ahead = e.next_square[t][sq][sq];
                if (e.side_on[ahead] == NEUTRAL) out.Write(sq, ahead, 1100, FLAG_PROMOTION | QUEEN);
                continue;
            }
            reach = pawn_targets[side][sq];
        } else if (is_sliding[p]) {
            // A sliding piece captures at most the first piece of each ray, rays in move order.
            const uint64_t lines = p == BISHOP ? diagonal_rays[sq]
                                   : p == ROOK ? line_rays[sq]
                                               : queen_rays[sq];
            if ((lines & targets) == 0) continue;
            for (const int8_t d : capture_rays[p]) {
                if (d < 0) break;
                const int u = FirstOnRay(d, sq, occupied);
                if (u >= 0 && e.side_on[u] == opponent)
                    out.Write(sq, u, piece_value[e.piece_on[u]] + e.square_score[u] - p,
                              FLAG_CAPTURE);
            }
            continue;
        } else {
            reach = p == KNIGHT ? knight_jumps[sq] : king_steps[sq];
        }
        // Knights, kings and pawns: walked in move order, where there is anything to take.
        if ((reach & targets) == 0) continue;
        const uint8_t* nd = e.next_direction[move_type[side][p]][sq];
        for (int u = nd[sq]; u != sq; u = nd[u])
            if (e.side_on[u] == opponent)
                out.Write(sq, u, piece_value[e.piece_on[u]] + e.square_score[u] - p, FLAG_CAPTURE);
    }
    e.tree_start[ply + 1] = I16(out.next - e.tree);
}

}  // namespace

void GenerateCaptures(Engine& e, Side side, int ply) {
    assert(ply >= 1 && ply < MAX_PLY);
    if (TREE_SIZE - e.tree_start[ply] >= LONGEST_LIST)
        GenerateCapturesInto<false>(e, side, ply);
    else
        GenerateCapturesInto<true>(e, side, ply);
}

}  // namespace brisane
