// Pawn scoring.
#include "eval/pawns.h"

#include "eval/eval_tables.h"
#include "eval/pieces.h"

namespace brisane {

namespace {

template <Side C>
inline void PawnHungRule(Engine& e, Square sq, int16_t& score) {
    constexpr Side c = C;
    const uint16_t enemy = e.attack_map[opponent_of[c]][sq] & ATTACK_CLASS_MASK;
    if (enemy == 0) return;
    const uint16_t own = e.attack_map[c][sq] & ATTACK_CLASS_MASK;
    // Undefended, or attacked by two when the cheapest attacker is a pawn.
    if (own == 0 || enemy > OneAttacker(PAWN_CLASS)) {
        score = I16(score + e.hung_penalty);
        e.hung_count[c] += 1;
        if (IsTrapped(e, sq)) e.hung_count[c] += 1;
    } else if (enemy > own) {
        score = I16(score + e.attacked_penalty);
    }
}

}  // namespace

template <Side C>
int16_t ScorePawnOf(Engine& e, Square sq, Side side) {
    constexpr Side c = C;
    constexpr Side x = opponent_of[c];
    const AttackMap& A = e.attack_map[c];
    const AttackMap& E = e.attack_map[x];
    constexpr bool white = c == WHITE;
    const int r = sq >> 3;
    const int col = sq & 7;
    const int step = white ? 8 : -8;
    // A pawn on its last row (only a set-up position has one) has no square ahead.
    const int ahead = sq + step;
    const bool has_ahead = ahead >= 0 && ahead < 64;
    const uint16_t enemy = E[sq] & ATTACK_CLASS_MASK;
    const uint16_t own = A[sq] & ATTACK_CLASS_MASK;

    // 1. The root's pawn table.
    int16_t s = e.pawn_square_value[c][sq];

    // 2. A centre pawn at home that blocks its own bishop.
    const bool blocked_center =
        white
            ? (sq == 11 && e.piece_on[19] != NO_PIECE) || (sq == 12 && e.piece_on[20] != NO_PIECE)
            : (sq == 51 && e.piece_on[43] != NO_PIECE) || (sq == 52 && e.piece_on[44] != NO_PIECE);
    if (blocked_center) s = I16(s + e.blocked_center_pawn_penalty);

    // 3. Isolated, else doubled.
    const bool left = col > 0 && e.pawn_count[c][col - 1] != 0;
    const bool right = col < 7 && e.pawn_count[c][col + 1] != 0;
    if (!left && !right)
        s = I16(s + ISOLATED_PAWN_PENALTY[col]);
    else if (e.pawn_count[c][col] > 1)
        s = I16(s + e.doubled_pawn_penalty);

    // 4. Weak: no own pawn defends it or can cover its stop square.
    if (own < PAWN_CLASS && !(has_ahead && (A[ahead] & PAWN_CLASS) != 0)) {
        s = I16(s + WEAK_PAWN_PENALTY[enemy & ATTACK_COUNT_MASK]);
        if (e.pawn_count[x][col] == 0) s = I16(s + e.weak_pawn_open_file_penalty);
        if (has_ahead && e.piece_on[ahead] != NO_PIECE) s = I16(s + e.weak_pawn_blocked_penalty);
    }

    // 5. Passed: no enemy pawn on its file.
    if (e.pawn_count[x][col] == 0) {
        // 1. Can the enemy king catch it? Its side to move gains it a row.
        const Square enemy_king = e.piece_list[x][0];
        const int king_row = enemy_king >> 3;
        const int king_distance = e.distance[sq][enemy_king];
        bool in_reach;
        if (white) {
            const int rr = side == BLACK ? r - 1 : r;
            in_reach = king_row >= rr && king_distance < 8 - rr;
        } else {
            const int rr = side == WHITE ? r + 1 : r;
            in_reach = king_row <= rr && king_distance < rr + 1;
        }
        // 2. How free its path is: 2 contested by an enemy pawn, 1 hindered.
        int path = enemy != 0 && side == x ? 1 : 0;
        for (int u = ahead; u >= 0 && u < 64; u += step) {
            if ((E[u] & PAWN_CLASS) != 0) {
                path = 2;
                break;
            }
            if (E[u] != 0 || e.piece_on[u] != NO_PIECE) path = 1;
        }
        // 3. Worth more the further it has come and the freer its path, most when unstoppable.
        const int t = white ? r : 7 - r;
        if (path == 2)
            s = I16(s + PASSED_CONTESTED[t] * e.stage / LAST_STAGE);
        else if (in_reach || path == 1)
            s = I16(s + PASSED_HINDERED[t] * e.stage / LAST_STAGE);
        else if (e.nonpawn_material[x] > 0)
            s = I16(s + PASSED_FREE[t] * e.stage / LAST_STAGE);
        else
            s = I16(s + PASSED_UNSTOPPABLE[t]);
    }

    // 6. Attacked or hung.
    PawnHungRule<C>(e, sq, s);
    return s;
}

template int16_t ScorePawnOf<WHITE>(Engine&, Square, Side);
template int16_t ScorePawnOf<BLACK>(Engine&, Square, Side);

int16_t ScorePawn(Engine& e, Square sq, Side side) {
    return e.scoring_side == WHITE ? ScorePawnOf<WHITE>(e, sq, side)
                                   : ScorePawnOf<BLACK>(e, sq, side);
}

void ApplyPawnHungRule(Engine& e, Square sq, int16_t& score) {
    if (e.scoring_side == WHITE)
        PawnHungRule<WHITE>(e, sq, score);
    else
        PawnHungRule<BLACK>(e, sq, score);
}

}  // namespace brisane
