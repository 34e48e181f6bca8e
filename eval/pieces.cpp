// Piece scorers and the routines they share.
#include "eval/pieces.h"

#include "eval/eval_tables.h"
#include "mechanics/rays.h"

namespace brisane {

namespace {

// Files whose pawns shelter a king on each column (the king's own file first).
struct KingFiles {
    int count;
    int files[3];
};
constexpr KingFiles KING_FILES[8] = {{2, {0, 1, 0}}, {2, {1, 0, 0}}, {3, {2, 0, 1}},
                                     {2, {3, 2, 0}}, {2, {4, 5, 0}}, {3, {5, 7, 6}},
                                     {2, {6, 7, 0}}, {2, {7, 6, 0}}};

}  // namespace

bool IsTrapped(const Engine& e, Square sq) {
    const Side c = e.scoring_side;
    const Side x = opponent_of[c];
    const AttackMap& A = e.attack_map[c];
    const AttackMap& E = e.attack_map[x];
    const PieceKind k = e.piece_on[sq];
    const int t = move_type[c][k];
    const uint8_t* next_sq = e.next_square[t][sq];
    const uint8_t* next_dir = e.next_direction[t][sq];

    if (k == PAWN) {
        // A safe push frees the pawn; with no pawn guarding the first square, so does a safe
        // double step.
        const int u = next_sq[sq];
        if (e.piece_on[u] == NO_PIECE) {
            if (E[u] <= A[u]) return false;
            if ((E[u] & PAWN_CLASS) == 0) {
                const int u2 = next_sq[u];
                if (e.piece_on[u2] == NO_PIECE && A[u2] >= E[u2]) return false;
            }
        }
        // Otherwise only a capture frees it.
        const int c1 = next_dir[sq];
        const int c2 = next_dir[c1];
        return e.side_on[c1] != x && e.side_on[c2] != x;
    }

    // Any other piece: a destination out of the enemy's reach, or a capture of a piece at
    // least as valuable, frees it.
    int u = next_sq[sq];
    while (u != sq) {
        if (e.piece_on[u] == NO_PIECE) {
            if (E[u] == 0) return false;
            u = next_sq[u];
        } else {
            if (e.side_on[u] != c && (E[u] == 0 || e.piece_on[u] >= k)) return false;
            u = next_dir[u];
        }
    }
    return true;
}

namespace {

// What a line scan gathers over its rays.
struct LineScan {
    uint64_t seen;  // every square looked at: up to the first piece, and past it to the second
    int mobility;   // the empty ones among them
    int16_t score;
};

// One ray of a line scan: the squares up to the first piece; past a piece other than a pawn or
// a king, on to the second, where a dearer or undefended enemy piece makes a pin (the first piece
// is the enemy's) or an x-ray (it is ours).
template <int D>
inline void ScanRay(Engine& e, int sq, PieceKind k, Side x, uint64_t occupied, LineScan& scan) {
    const uint64_t ray = rays[D][sq];
    const uint64_t hit = ray & occupied;
    if (hit == 0) {
        scan.seen |= ray;
        scan.mobility += ray_length[D][sq];
        return;
    }
    const int first = NearestOnRay(D, hit);
    const uint64_t beyond = rays[D][first];
    scan.seen |= ray & ~beyond;
    scan.mobility += e.distance[sq][first] - 1;
    const PieceKind kf = e.piece_on[first];
    if (kf == PAWN || kf == KING) return;
    const uint64_t hit2 = beyond & occupied;
    if (hit2 == 0) {
        scan.seen |= beyond;
        scan.mobility += ray_length[D][first];
        return;
    }
    const int second = NearestOnRay(D, hit2);
    scan.seen |= beyond & ~rays[D][second];
    scan.mobility += e.distance[first][second] - 1;
    const AttackMap& E = e.attack_map[x];
    if (e.side_on[second] == x && (e.piece_on[second] > k || E[second] == 0)) {
        if (e.side_on[first] == x) {
            scan.score = I16(scan.score + e.pin_bonus);
            const AttackMap& A = e.attack_map[opponent_of[x]];
            if (E[first] == 0 || A[first] > OneAttacker(attack_bits[e.piece_on[first]]))
                e.hung_count[x] += 1;
        } else {
            scan.score = I16(scan.score + e.xray_bonus);
        }
    }
}

template <Side C>
inline void HungRule(Engine& e, Square sq, uint16_t piece_class, int16_t& score) {
    constexpr Side c = C;
    const uint16_t enemy = e.attack_map[opponent_of[c]][sq] & ATTACK_CLASS_MASK;
    // 1. Not attacked.
    if (enemy == 0) return;
    const uint16_t own_word = e.attack_map[c][sq];
    const uint16_t own = own_word & ATTACK_CLASS_MASK;
    // 2. Undefended, attacked by a cheaper class, or by two of its own class or more.
    if (own == 0 || enemy > OneAttacker(piece_class)) {
        score = I16(score + e.hung_penalty);
        e.hung_count[c] += 1;
        if (piece_class != KING_CLASS && IsTrapped(e, sq)) e.hung_count[c] += 1;
        return;
    }
    // 3. Attacked but held: free only when a pawn defends it against dearer attackers.
    if (piece_class == KING_CLASS || enemy >= piece_class || (own_word & PAWN_CLASS) == 0)
        score = I16(score + e.attacked_penalty);
}

template <Side C>
inline void ScanLinesOf(Engine& e, Square sq, int16_t& score, int16_t& mobility) {
    constexpr Side c = C;
    constexpr Side x = opponent_of[c];
    const PieceKind k = e.piece_on[sq];
    const uint64_t occupied = e.occupied_by[WHITE] | e.occupied_by[BLACK];
    LineScan scan{0, 0, score};
    if (k == BISHOP) {
        ScanRay<RAY_NORTH_EAST>(e, sq, k, x, occupied, scan);
        ScanRay<RAY_SOUTH_WEST>(e, sq, k, x, occupied, scan);
        ScanRay<RAY_NORTH_WEST>(e, sq, k, x, occupied, scan);
        ScanRay<RAY_SOUTH_EAST>(e, sq, k, x, occupied, scan);
    } else {
        ScanRay<RAY_NORTH>(e, sq, k, x, occupied, scan);
        ScanRay<RAY_SOUTH>(e, sq, k, x, occupied, scan);
        ScanRay<RAY_EAST>(e, sq, k, x, occupied, scan);
        ScanRay<RAY_WEST>(e, sq, k, x, occupied, scan);
    }
    // Every square looked at near the enemy king adds its zone value.
    const SquareTable& zone = e.king_zone_value[c];
    for (const int z : SquaresOf(scan.seen & e.king_zone_squares[c]))
        scan.score = I16(scan.score + zone[z]);
    score = scan.score;
    mobility = I16(scan.mobility);
}

template <Side C>
inline void KingSafetyOf(Engine& e, Square sq, int16_t& score) {
    constexpr Side c = C;
    constexpr Side x = opponent_of[c];
    const AttackMap& A = e.attack_map[c];
    const AttackMap& E = e.attack_map[x];
    int16_t s = score;
    int count = 0;

    // 1-4. Squares on the king's lines that enemy pieces reach: dangerous when we do not
    // cover them or the enemy comes twice.
    // Kept inline: called three times per king, out of line it costs about 1 % of the search.
    const auto scan = [&](int type, uint16_t bits) __attribute__((always_inline)) {
        const uint8_t* next_sq = e.next_square[type][sq];
        const uint8_t* next_dir = e.next_direction[type][sq];
        int u = next_sq[sq];
        while (u != sq) {
            if ((E[u] & bits) != 0 && e.side_on[u] != x) {
                if (A[u] == 0 || (E[u] & ATTACK_COUNT_MASK) > 1)
                    ++count;
                else
                    s = I16(s + KING_LINE_COVERED_PENALTY);
            }
            u = e.piece_on[u] == NO_PIECE ? next_sq[u] : next_dir[u];
        }
    };
    if (e.bishop_count[x] != 0 || e.queen_count[x] != 0) scan(BISHOP, BISHOP_ONLY | QUEEN_CLASS);
    if (e.rook_count[x] != 0 || e.queen_count[x] != 0) scan(ROOK, ROOK_CLASS | QUEEN_CLASS);
    if (e.knight_count[x] != 0) scan(KNIGHT, KNIGHT_ONLY);

    // 5. The count of dangerous squares, weighted by the stage.
    s = I16(s + KING_ATTACK_PENALTY[count] * e.king_safety_weight / KING_SAFETY_UNIT);

    // 6-7. The neighbour squares: pawn cover and squares the enemy holds.
    const uint8_t* next_sq = e.next_square[KING][sq];
    const uint8_t* next_dir = e.next_direction[KING][sq];
    int count2 = 0;
    bool pawn_near = false;
    int u = next_sq[sq];
    while (u != sq) {
        if (e.piece_on[u] == PAWN) pawn_near = true;
        if (A[u] < E[u]) {
            ++count2;
            if ((E[u] & QUEEN_CLASS) != 0 && E[u] > OneAttacker(QUEEN_CLASS) && A[u] < QUEEN_CLASS)
                s = I16(s - QUEEN_AT_KING_FACTOR * e.king_safety_weight);
        }
        u = e.piece_on[u] == NO_PIECE ? next_sq[u] : next_dir[u];
    }
    if (!pawn_near) s = I16(s - e.king_safety_weight);
    if (count2 > 1) s = I16(s - e.king_safety_weight);
    score = s;
}

}  // namespace

template <Side C>
int16_t ScoreKnightOf(Engine& e, Square sq) {
    int16_t s = e.knight_square_value[C][sq];
    HungRule<C>(e, sq, MINOR_CLASS, s);
    return s;
}

template <Side C>
int16_t ScoreBishopOf(Engine& e, Square sq) {
    int16_t s = e.bishop_square_value[C][sq];
    int16_t m = 0;
    ScanLinesOf<C>(e, sq, s, m);
    s = I16(s + BISHOP_MOBILITY[m]);
    HungRule<C>(e, sq, MINOR_CLASS, s);
    return s;
}

template <Side C>
int16_t ScoreRookOf(Engine& e, Square sq) {
    constexpr Side c = C;
    constexpr Side x = opponent_of[c];
    const Square enemy_king = e.piece_list[x][0];
    // 1. The stage bonus and the lines the rook sees.
    int16_t s = e.rook_stage_bonus;
    int16_t m = 0;
    ScanLinesOf<C>(e, sq, s, m);
    s = I16(s + ROOK_MOBILITY[m]);
    // 2. Half-open and open files.
    const int col = sq & 7;
    if (e.pawn_count[c][col] == 0) s = I16(s + e.rook_half_open_file_bonus);
    if (e.pawn_count[x][col] == 0) s = I16(s + e.rook_open_file_bonus);
    // 3. On the seventh row while the enemy has more than one pawn, wherever its pawns stand.
    if (e.pawn_material[x] > piece_value[PAWN] && (sq >> 3) == seventh_row[c])
        s = I16(s + ROOK_ON_SEVENTH_BONUS);
    // 4. Closer to the enemy king once the opening is over.
    if (e.stage > KING_NEARNESS_STAGE)
        s = I16(s + ROOK_KING_NEARNESS - e.taxicab_distance[sq][enemy_king]);
    // 5. Attacked or hung.
    HungRule<C>(e, sq, ROOK_CLASS, s);
    return s;
}

template <Side C>
int16_t ScoreQueenOf(Engine& e, Square sq) {
    const Square enemy_king = e.piece_list[opponent_of[C]][0];
    int16_t s =
        e.distance[sq][enemy_king] < QUEEN_NEAR_KING_DISTANCE ? QUEEN_NEAR_KING_BONUS : int16_t{0};
    if (e.stage > KING_NEARNESS_STAGE)
        s = I16(s + QUEEN_KING_NEARNESS - e.taxicab_distance[sq][enemy_king]);
    HungRule<C>(e, sq, QUEEN_CLASS, s);
    return s;
}

template <Side C>
int16_t ScoreKingOf(Engine& e, Square sq) {
    constexpr Side c = C;
    constexpr Side x = opponent_of[c];
    // 1. The root's square table.
    int16_t s = e.king_square_value[c][sq];
    // 2. In the opening the king's safety counts once the opponent has developed.
    if (e.king_safety_weight > 0 && (e.minors_developed[x] == 1 || e.stage > 0))
        KingSafetyOf<C>(e, sq, s);
    // 3. Castled, or the right to castle lost by a king that has moved.
    if (e.castled[c] != 0)
        s = I16(s + e.castled_bonus);
    else if (e.moved_count[king_home_square[c]] != 0)
        s = I16(s + e.king_moved_penalty);
    // 4. Open files around the king.
    const KingFiles& files = KING_FILES[sq & 7];
    for (int i = 0; i < files.count; ++i) {
        const int f = files.files[i];
        if (e.pawn_count[c][f] == 0) s = I16(s + e.king_file_penalty);
        if (e.pawn_count[x][f] == 0) s = I16(s + e.king_file_half_penalty);
    }
    // 5. Attacked or hung.
    HungRule<C>(e, sq, KING_CLASS, s);
    return s;
}

// The scorers for a side known when compiled, and the forms that read it from scoring_side.
template int16_t ScoreKnightOf<WHITE>(Engine&, Square);
template int16_t ScoreKnightOf<BLACK>(Engine&, Square);
template int16_t ScoreBishopOf<WHITE>(Engine&, Square);
template int16_t ScoreBishopOf<BLACK>(Engine&, Square);
template int16_t ScoreRookOf<WHITE>(Engine&, Square);
template int16_t ScoreRookOf<BLACK>(Engine&, Square);
template int16_t ScoreQueenOf<WHITE>(Engine&, Square);
template int16_t ScoreQueenOf<BLACK>(Engine&, Square);
template int16_t ScoreKingOf<WHITE>(Engine&, Square);
template int16_t ScoreKingOf<BLACK>(Engine&, Square);

int16_t ScoreKnight(Engine& e, Square sq) {
    return e.scoring_side == WHITE ? ScoreKnightOf<WHITE>(e, sq) : ScoreKnightOf<BLACK>(e, sq);
}

int16_t ScoreBishop(Engine& e, Square sq) {
    return e.scoring_side == WHITE ? ScoreBishopOf<WHITE>(e, sq) : ScoreBishopOf<BLACK>(e, sq);
}

int16_t ScoreRook(Engine& e, Square sq) {
    return e.scoring_side == WHITE ? ScoreRookOf<WHITE>(e, sq) : ScoreRookOf<BLACK>(e, sq);
}

int16_t ScoreQueen(Engine& e, Square sq) {
    return e.scoring_side == WHITE ? ScoreQueenOf<WHITE>(e, sq) : ScoreQueenOf<BLACK>(e, sq);
}

int16_t ScoreKing(Engine& e, Square sq, Side /*side*/) {
    return e.scoring_side == WHITE ? ScoreKingOf<WHITE>(e, sq) : ScoreKingOf<BLACK>(e, sq);
}

void ScanLines(Engine& e, Square sq, int16_t& score, int16_t& mobility) {
    if (e.scoring_side == WHITE)
        ScanLinesOf<WHITE>(e, sq, score, mobility);
    else
        ScanLinesOf<BLACK>(e, sq, score, mobility);
}

void KingSafety(Engine& e, Square sq, int16_t& score) {
    if (e.scoring_side == WHITE)
        KingSafetyOf<WHITE>(e, sq, score);
    else
        KingSafetyOf<BLACK>(e, sq, score);
}

void ApplyHungRule(Engine& e, Square sq, uint16_t piece_class, int16_t& score) {
    if (e.scoring_side == WHITE)
        HungRule<WHITE>(e, sq, piece_class, score);
    else
        HungRule<BLACK>(e, sq, piece_class, score);
}

}  // namespace brisane
