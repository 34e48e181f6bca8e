// The evaluation driver and the lone-king endings.
#include "eval/evaluate.h"

#include "eval/eval_tables.h"
#include "eval/examine.h"
#include "eval/pawns.h"
#include "eval/pieces.h"
#include "mechanics/attacks.h"
#include "state/scores.h"

namespace brisane {

namespace {

// Sums the scores of one side's pieces, storing each at its square. A piece's score depends on
// the board and the attack maps only, so the pieces are taken kind by kind from the kind sets.
template <Side C>
int16_t ScoreSide(Engine& e, Side side) {
    e.scoring_side = C;
    const uint64_t mine = e.occupied_by[C];
    int16_t total = 0;
    const auto each = [&](PieceKind kind, auto score) {
        for (uint64_t b = e.kind_set[kind] & mine; b != 0; b &= b - 1) {
            const Square sq = static_cast<Square>(__builtin_ctzll(b));
            const int16_t v = score(sq);
            total = I16(total + v);
            e.square_score[sq] = v;
        }
    };
    each(PAWN, [&](Square sq) { return ScorePawnOf<C>(e, sq, side); });
    each(KNIGHT, [&](Square sq) { return ScoreKnightOf<C>(e, sq); });
    each(BISHOP, [&](Square sq) { return ScoreBishopOf<C>(e, sq); });
    each(ROOK, [&](Square sq) { return ScoreRookOf<C>(e, sq); });
    each(QUEEN, [&](Square sq) { return ScoreQueenOf<C>(e, sq); });
    const Square king = e.piece_list[C][0];
    const int16_t v = ScoreKingOf<C>(e, king);
    e.square_score[king] = v;
    return I16(total + v);
}

}  // namespace

void ScoreInFull(Engine& e, Side side, int16_t& score) {
    // 1-2. The stage, then the positional scores of both sides' pieces.
    UpdateStage(e);
    const Side x = opponent_of[side];
    int16_t total[2];
    total[WHITE] = ScoreSide<WHITE>(e, side);
    total[BLACK] = ScoreSide<BLACK>(e, side);
    // 3. Pins found while scoring one side count into the other side's hung pieces.
    if (e.hung_count[side] > 1) total[side] = I16(total[side] + e.multiple_hung_penalty);
    if (e.hung_count[x] > 1) total[x] = I16(total[x] + e.multiple_hung_penalty);
    // 4. The side to move gets 10.
    int16_t s = I16(total[side] + e.material[side] - total[x] - e.material[x] + 10);
    // 5. The random term, when one is asked for.
    if (e.random_range != 0) s = I16(s + NextRandom(e) % e.random_range);
    // 6-7. Without pawns a small material edge rarely wins.
    if (s > 0 && e.pawn_material[side] == 0) {
        if (e.nonpawn_material[side] < 550)
            s = 0;
        else if (s < 550)
            s = I16(s / 2);
    }
    if (s < 0 && e.pawn_material[x] == 0) {
        if (e.nonpawn_material[x] < 550)
            s = 0;
        else if (s > -550)
            s = I16(s / 2);
    }
    // 8. A bare king against mating material.
    if (e.material[x] == 1200 && e.nonpawn_material[side] > 355) s = I16(s + 200);
    if (e.material[side] == 1200 && e.nonpawn_material[x] > 355) s = I16(s - 200);
    score = s;
}

int16_t PawnRaceValue(const Engine& e, Side side, Side w, Side l, Square wk, Square lk, Square sq) {
    const int r = sq >> 3;
    const int lk_row = lk >> 3;
    // 1. The base value: more when the winner has other men besides this pawn.
    const int base = e.piece_count[w] == 1 ? 50 : 120;
    int v;
    int t;
    if (w == WHITE) {
        // 2. The lone king catches the pawn when it stands in the pawn's square.
        const int rr = side == l ? r - 1 : r;
        v = lk_row >= rr && e.distance[sq][lk] < 8 - rr ? base + 10 * r : 50 * (r + 10);
        t = r < 6 ? sq + 16 : sq + 8;
    } else {
        // 3. The same race for a Black pawn, rows counted from the other side.
        const int rr = side == l ? r + 1 : r;
        v = lk_row <= rr && e.distance[sq][lk] < rr + 1 ? base + 10 * (7 - r) : 50 * (17 - r);
        t = r > 1 ? sq - 16 : sq - 8;
    }
    // A pawn on its last row (set-up positions only) aims at its own square.
    if (t < 0 || t > 63) t = sq;
    // 4. Better the nearer the winner's king and the farther the lone king to the square ahead.
    return I16(v + 8 * (e.taxicab_distance[lk][t] - e.taxicab_distance[wk][t]));
}

int16_t ScoreBishopKnightMate(const Engine& e, Side w, Square wk, Square lk) {
    // 1. The bishop's square decides which corners it can mate in.
    int bishop = 0;
    for (int sq = 0; sq < 64; ++sq)
        if (e.piece_on[sq] == BISHOP) bishop = sq;
    const bool dark = ((bishop >> 3) & 1) == (bishop & 1);
    // 2. A light-squared bishop mates in a8 and h1: read the corner table mirrored.
    const int16_t corner = dark ? BNK_CORNER[lk] : BNK_CORNER[(lk & 56) | (7 - (lk & 7))];
    // 3. Material, the corner, and the winner's king and minor pieces close to the lone king.
    return I16(e.nonpawn_material[w] - 300 + corner - e.taxicab_distance[wk][lk] -
               e.distance[e.piece_list[w][1]][lk] - e.distance[e.piece_list[w][2]][lk]);
}

void ScoreBareKing(Engine& e, Side side, int16_t& score) {
    // 1-2. Equal material (two bare kings) makes Black the winner.
    UpdateStage(e);
    const Side w = e.material[BLACK] >= e.material[WHITE] ? BLACK : WHITE;
    const Side l = opponent_of[w];
    const Square wk = e.piece_list[w][0];
    const Square lk = e.piece_list[l][0];
    int16_t s = 0;
    if (e.pawn_material[w] > 0) {
        // 3. King and pawns.
        for (int i = 1; i <= e.piece_count[w]; ++i)
            s = I16(s + PawnRaceValue(e, side, w, l, wk, lk, e.piece_list[w][i]));
    } else if (e.nonpawn_material[w] == 705) {
        // 4. Exactly a bishop and a knight.
        s = ScoreBishopKnightMate(e, w, wk, lk);
    } else if (e.nonpawn_material[w] > 355) {
        // 5. Drive the lone king to the edge.
        s = I16(500 - 2 * e.distance[wk][lk] - MATING_EDGE[lk] + e.nonpawn_material[w]);
    }
    // 6-7. A lone minor piece, or nothing, cannot win.
    score = side == w ? s : I16(-s);
}

int16_t Evaluate(Engine& e, Side side, int ply, int16_t alpha, int16_t beta, int16_t incremental,
                 int16_t& lone_king, int16_t& in_check) {
    assert(ply >= 1);
    // 1. The estimate: material plus the parent's positional part, less the last move's gain.
    const Side x = opponent_of[side];
    const int16_t balance = I16(e.material[side] - e.material[x]);
    // Beyond the per-ply arrays (deeper than the search ever goes) the last entry stands in.
    const int parent = ply - 1 < MAX_PLY ? ply - 1 : MAX_PLY - 1;
    int16_t s = I16(balance - e.positional_score[parent] - incremental);
    // 2. No piece is hung until the full scoring finds one.
    e.hung_count[WHITE] = e.hung_count[BLACK] = 0;
    // 3. One side has only its king, the other no pawns or no pieces.
    const auto only_king = [&e](Side c) { return e.material[c] == 1200; };
    const auto pawns_or_pieces_only = [&e](Side c) {
        return e.pawn_material[c] == 0 || e.material[c] - e.pawn_material[c] - 1200 == 0;
    };
    lone_king = (only_king(WHITE) && pawns_or_pieces_only(BLACK)) ||
                (only_king(BLACK) && pawns_or_pieces_only(WHITE));
    // 4. Full scoring near the root, and beyond the horizon close to the window.
    const int depth = e.search_depth;
    bool full = false;
    if (lone_king == 0) {
        if (ply == 1 || ply < depth) {
            full = true;
        } else if (ply == depth + 1 || ply == depth + 2) {
            full = I16(alpha - e.lazy_margin) < s && s < I16(beta + e.lazy_margin);
        } else if (ply > depth + 2) {
            full = I16(alpha - 25) <= s && s <= I16(beta + 25);
        }
    }
    const Square own_king = e.piece_list[side][0];
    const Square enemy_king = e.piece_list[x][0];
    if (full) {
        // 5. Full scoring: a king capture first, then the check and every piece.
        e.eval_count += 1;
        BuildAttackMap(e, side, e.attack_map[side].data());
        if (e.attack_map[side][enemy_king] != 0) return I16(KING_CAPTURE_SCORE - ply);
        BuildAttackMap(e, x, e.attack_map[x].data());
        in_check = e.attack_map[x][own_king] != 0;
        ScoreInFull(e, side, s);
    } else {
        // 6. The estimate stands: the king capture and the check tested, a lone king scored.
        if (IsSquareAttacked(e, enemy_king, side)) return I16(KING_CAPTURE_SCORE - ply);
        in_check = I16(IsSquareAttacked(e, own_king, x));
        if (lone_king == 1) ScoreBareKing(e, side, s);
    }
    // 7-8. Plies beyond the per-ply arrays are scored but leave nothing behind. With no last
    // move known (the root of a move selection) the check counts as given by the king.
    if (ply < MAX_PLY) {
        e.positional_score[ply] = I16(s - balance);
        e.check_marker[ply] =
            in_check == 1 && e.last_move_to >= 0 ? e.piece_index[e.last_move_to] : int16_t{0};
    }
    return s;
}

}  // namespace brisane
