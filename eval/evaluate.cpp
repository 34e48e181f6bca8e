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
        for (const int q : SquaresOf(e.kind_set[kind] & mine)) {
            const Square sq = static_cast<Square>(q);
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
    // 4. The side to move gets the tempo bonus.
    int16_t s = I16(total[side] + e.material[side] - total[x] - e.material[x] + TEMPO_BONUS);
    // 5. The random term, when one is asked for.
    if (e.random_range != 0) s = I16(s + NextRandom(e) % e.random_range);
    // 6-7. Without pawns a small material edge rarely wins.
    if (s > 0 && e.pawn_material[side] == 0) {
        if (e.nonpawn_material[side] < PAWNLESS_WINNING_MATERIAL)
            s = 0;
        else if (s < PAWNLESS_WINNING_MATERIAL)
            s = I16(s / PAWNLESS_SMALL_LEAD_DIVISOR);
    }
    if (s < 0 && e.pawn_material[x] == 0) {
        if (e.nonpawn_material[x] < PAWNLESS_WINNING_MATERIAL)
            s = 0;
        else if (s > -PAWNLESS_WINNING_MATERIAL)
            s = I16(s / PAWNLESS_SMALL_LEAD_DIVISOR);
    }
    // 8. A bare king against mating material.
    if (e.material[x] == KING_MATERIAL && e.nonpawn_material[side] > LONE_MINOR_MATERIAL)
        s = I16(s + BARE_KING_BONUS);
    if (e.material[side] == KING_MATERIAL && e.nonpawn_material[x] > LONE_MINOR_MATERIAL)
        s = I16(s - BARE_KING_BONUS);
    score = s;
}

int16_t PawnRaceValue(const Engine& e, Side side, Side w, Side l, Square wk, Square lk, Square sq) {
    const int r = sq >> 3;
    const int lk_row = lk >> 3;
    // 1. The base value: more when the winner has other men besides this pawn.
    const int base = e.piece_count[w] == 1 ? RACE_LONE_PAWN_BASE : RACE_PAWNS_BASE;
    int v;
    int t;
    if (w == WHITE) {
        // 2. The lone king catches the pawn when it stands in the pawn's square.
        const int rr = side == l ? r - 1 : r;
        v = lk_row >= rr && e.distance[sq][lk] < 8 - rr
                ? base + RACE_CAUGHT_PER_ROW * r
                : RACE_ESCAPED_BASE + RACE_ESCAPED_PER_ROW * r;
        t = r < 6 ? sq + 16 : sq + 8;
    } else {
        // 3. The same race for a Black pawn, rows counted from the other side.
        const int rr = side == l ? r + 1 : r;
        v = lk_row <= rr && e.distance[sq][lk] < rr + 1
                ? base + RACE_CAUGHT_PER_ROW * (7 - r)
                : RACE_ESCAPED_BASE + RACE_ESCAPED_PER_ROW * (7 - r);
        t = r > 1 ? sq - 16 : sq - 8;
    }
    // A pawn on its last row (set-up positions only) aims at its own square.
    if (t < 0 || t > 63) t = sq;
    // 4. Better the nearer the winner's king and the farther the lone king to the square ahead.
    return I16(v + RACE_KING_STEP * (e.taxicab_distance[lk][t] - e.taxicab_distance[wk][t]));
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
    return I16(e.nonpawn_material[w] - BISHOP_KNIGHT_MATE_DISCOUNT + corner -
               e.taxicab_distance[wk][lk] - e.distance[e.piece_list[w][1]][lk] -
               e.distance[e.piece_list[w][2]][lk]);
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
    } else if (e.nonpawn_material[w] == BISHOP_AND_KNIGHT_MATERIAL) {
        // 4. Exactly a bishop and a knight.
        s = ScoreBishopKnightMate(e, w, wk, lk);
    } else if (e.nonpawn_material[w] > LONE_MINOR_MATERIAL) {
        // 5. Drive the lone king to the edge.
        s = I16(MATING_BASE - MATING_KING_STEP * e.distance[wk][lk] - MATING_EDGE[lk] +
                e.nonpawn_material[w]);
    }
    // 6-7. A lone minor piece, or nothing, cannot win.
    score = side == w ? s : I16(-s);
}

bool ScoreNodeInFull(Engine& e, Side side, int16_t& score, int16_t& in_check) {
    const Side x = opponent_of[side];
    e.eval_count += 1;
    BuildAttackMap(e, side, e.attack_map[side].data());
    if (e.attack_map[side][e.piece_list[x][0]] != 0) return false;
    BuildAttackMap(e, x, e.attack_map[x].data());
    in_check = e.attack_map[x][e.piece_list[side][0]] != 0;
    ScoreInFull(e, side, score);
    return true;
}

}  // namespace brisane
