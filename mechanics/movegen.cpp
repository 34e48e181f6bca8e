// Move generation: every pseudo-legal move with its ordering score, and the capture list.
#include "mechanics/movegen.h"

#include "engine/scores.h"
#include "mechanics/attacks.h"

namespace brisane {

namespace {

// The ordering candidates of one GenerateAllMoves call.
struct Candidates {
    Move c[5];
};

// Writes one entry unless the tree is full: a pathological line of lists must never run past it.
inline void WriteEntry(Engine& e, int ply, int from, int to, int score, uint16_t flags) {
    int16_t& end = e.tree_start[ply + 1];
    if (end >= TREE_SIZE) return;
    TreeEntry& t = e.tree[end];
    t.from = I16(from);
    t.to = I16(to);
    t.score = I16(score);
    t.reply = 0;
    t.flags = flags;
    ++end;
}

inline void AppendMove(Engine& e, const Candidates& cand, int ply, int from, int to, uint16_t flags,
                       Side opponent) {
    const Move m = MakeMove(from, to);
    // 1. Candidate bonus, first match wins.
    int s = 0;
    if (m == cand.c[0])
        s = 2000;
    else if (m == cand.c[1])
        s = 60;
    else if (m == cand.c[2])
        s = 50;
    else if (m == cand.c[3])
        s = 40;
    else if (m == cand.c[4])
        s = 30;
    // 2. History of the mover.
    const Side mover = opponent_of[opponent];
    s += e.history[mover][from * 64 + to];
    // 3. Captures: recapture bonus, then victim value less the attacker's kind number.
    if (e.side_on[to] != NEUTRAL) {
        if (to == e.last_move_to) s += 500;
        s += piece_value[e.piece_on[to]] - e.piece_on[from];
    }
    // 4. Pawn moves to the last row promote; to the row before it they earn a bonus.
    if (e.piece_on[from] == PAWN) {
        const int row = to >> 3;
        if (row == 0 || row == 7) {
            WriteEntry(e, ply, from, to, s + 800 - UNSEARCHED_OFFSET,
                       flags | FLAG_PROMOTION | QUEEN);
            WriteEntry(e, ply, from, to, s + 600 - UNSEARCHED_OFFSET,
                       flags | FLAG_PROMOTION | KNIGHT);
            WriteEntry(e, ply, from, to, s + 550 - UNSEARCHED_OFFSET,
                       flags | FLAG_PROMOTION | ROOK);
            WriteEntry(e, ply, from, to, s + 500 - UNSEARCHED_OFFSET,
                       flags | FLAG_PROMOTION | BISHOP);
            return;
        }
        if (row == 1 || row == 6) {
            flags |= FLAG_PAWN_TO_SEVENTH;
            s += 600;
        }
    }
    // 5. An ordinary move.
    WriteEntry(e, ply, from, to, s - UNSEARCHED_OFFSET, flags);
}

void GeneratePieceMoves(Engine& e, const Candidates& cand, int ply, int sq, Side side,
                        Side opponent) {
    const PieceKind kind = e.piece_on[sq];
    const int t = move_type[side][kind];
    const uint8_t* ns = e.next_square[t][sq];
    const uint8_t* nd = e.next_direction[t][sq];
    if (kind == PAWN) {
        // 1. One step forward, and a second from the starting row.
        const int a = ns[sq];
        if (e.side_on[a] == NEUTRAL) {
            AppendMove(e, cand, ply, sq, a, 0, opponent);
            const int b = ns[a];
            if (e.side_on[b] == NEUTRAL) AppendMove(e, cand, ply, sq, b, 0, opponent);
        }
        // 2-3. The two capture squares, en passant included.
        const int c = nd[sq];
        if (e.side_on[c] == opponent)
            AppendMove(e, cand, ply, sq, c, FLAG_CAPTURE, opponent);
        else if (c == e.ep_square)
            AppendMove(e, cand, ply, sq, c, FLAG_CAPTURE | FLAG_EN_PASSANT, opponent);
        const int d = nd[c];
        if (e.side_on[d] == opponent)
            AppendMove(e, cand, ply, sq, d, FLAG_CAPTURE, opponent);
        else if (d == e.ep_square)
            AppendMove(e, cand, ply, sq, d, FLAG_CAPTURE | FLAG_EN_PASSANT, opponent);
        return;
    }
    int u = ns[sq];
    while (u != sq) {
        if (e.side_on[u] == NEUTRAL) {
            AppendMove(e, cand, ply, sq, u, 0, opponent);
            u = ns[u];
        } else {
            if (e.side_on[u] == opponent) AppendMove(e, cand, ply, sq, u, FLAG_CAPTURE, opponent);
            u = nd[u];
        }
    }
}

}  // namespace

void GenerateAllMoves(Engine& e, Side side, int ply) {
    assert(ply >= 1 && ply < MAX_PLY);
    // 1. An empty list at this ply.
    const Side opponent = opponent_of[side];
    e.tree_start[ply + 1] = e.tree_start[ply];
    // 2. The ordering candidates of this call.
    Candidates cand;
    cand.c[0] = e.ttable_move != 0 ? e.ttable_move : e.prior_pv[ply];
    cand.c[1] = e.killer1[ply];
    cand.c[2] = e.killer2[ply];
    cand.c[3] = e.killer3[ply];
    cand.c[4] = ply > 2 ? e.killer1[ply - 2] : 0;
    // 3. From the last piece of the list to the king.
    for (int i = e.piece_count[side]; i >= 0; --i)
        GeneratePieceMoves(e, cand, ply, e.piece_list[side][i], side, opponent);
    // 4. Castling, king side first.
    if (e.castled[side] == 0) {
        const int k = e.piece_list[side][0];
        if (CastlingAllowed(e, side, k, k + 2))
            AppendMove(e, cand, ply, k, k + 2, FLAG_CASTLE, opponent);
        if (CastlingAllowed(e, side, k, k - 2))
            AppendMove(e, cand, ply, k, k - 2, FLAG_CASTLE, opponent);
    }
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

void GenerateCaptures(Engine& e, Side side, int ply) {
    assert(ply >= 1 && ply < MAX_PLY);
    const Side opponent = opponent_of[side];
    e.tree_start[ply + 1] = e.tree_start[ply];
    for (int i = 0; i <= e.piece_count[side]; ++i) {
        const int sq = e.piece_list[side][i];
        const PieceKind p = e.piece_on[sq];
        if (is_sliding[p]) {
            const uint8_t* ns = e.next_square[p][sq];
            const uint8_t* nd = e.next_direction[p][sq];
            int u = ns[sq];
            while (u != sq) {
                if (e.side_on[u] == NEUTRAL) {
                    u = ns[u];
                    continue;
                }
                if (e.side_on[u] == opponent)
                    WriteEntry(e, ply, sq, u, piece_value[e.piece_on[u]] + e.square_score[u] - p,
                               FLAG_CAPTURE);
                u = nd[u];
            }
        } else if (p == PAWN && (sq >> 3) == seventh_row[side]) {
            const int t = move_type[side][PAWN];
            const uint8_t* nd = e.next_direction[t][sq];
            for (int u = nd[sq]; u != sq; u = nd[u])
                if (e.side_on[u] == opponent)
                    WriteEntry(e, ply, sq, u, 1100, FLAG_CAPTURE | FLAG_PROMOTION | QUEEN);
            const int ahead = e.next_square[t][sq][sq];
            if (e.side_on[ahead] == NEUTRAL)
                WriteEntry(e, ply, sq, ahead, 1100, FLAG_PROMOTION | QUEEN);
        } else {
            const uint8_t* nd = e.next_direction[move_type[side][p]][sq];
            for (int u = nd[sq]; u != sq; u = nd[u])
                if (e.side_on[u] == opponent)
                    WriteEntry(e, ply, sq, u, piece_value[e.piece_on[u]] + e.square_score[u] - p,
                               FLAG_CAPTURE);
        }
    }
}

}  // namespace brisane
