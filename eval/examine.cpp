// The game stage and its weights, and the examination of the root position.
#include "eval/examine.h"

#include "eval/eval_tables.h"
#include "mechanics/attacks.h"
#include "mechanics/make.h"
#include "state/square_set.h"

namespace brisane {

namespace {

// A stage from the non-pawn material of both sides: 0 above `start`, LAST_STAGE below the
// ending's bound, and between them one stage per `step` of material below `start`.
int16_t StageOf(int total, int start, int step) {
    if (total > start) return 0;
    if (total < STAGE_ENDING_MATERIAL) return LAST_STAGE;
    return I16((start - total) / step);
}

// The weights of the current stage, from the table by stage.
void AssignWeights(Engine& e) {
    static_cast<StageWeights&>(e) = STAGE_WEIGHTS[e.stage];
}

// A side counts as developed once none of its minor home squares holds its home kind (of
// either colour: only the kind is looked at).
void UpdateDevelopment(Engine& e) {
    constexpr Square minor_home[2][4] = {{1, 2, 5, 6}, {57, 58, 61, 62}};
    for (Side s = WHITE; s <= BLACK; ++s) {
        if (e.minors_developed[s] != 0) continue;
        const Square* h = minor_home[s];
        const bool at_home = e.piece_on[h[0]] == KNIGHT || e.piece_on[h[1]] == BISHOP ||
                             e.piece_on[h[2]] == BISHOP || e.piece_on[h[3]] == KNIGHT;
        if (!at_home) e.minors_developed[s] = 1;
    }
}

// A pawn's pull on the kings: the square it heads for and its weight (more when its way is free).
struct PawnPull {
    Square target;
    int16_t weight;
};

// A set-up position may hold up to 15 pawns a side (every piece but the king).
using PawnPulls = std::array<PawnPull, 30>;

int CollectPawnPulls(const Engine& e, PawnPulls& pulls) {
    int n = 0;
    for (Side s = WHITE; s <= BLACK; ++s) {
        const AttackMap& enemy = e.attack_map[opponent_of[s]];
        const int step = s == WHITE ? 8 : -8;
        for (int i = e.piece_count[s]; i >= 1; --i) {
            const Square p = e.piece_list[s][i];
            if (e.piece_on[p] != PAWN) continue;
            const int row = p >> 3;
            const bool one_step = s == WHITE ? row == 6 : row == 1;
            bool free = true;
            for (int q = p + step; q >= 0 && q < 64; q += step) {
                if ((enemy[q] & PAWN_CLASS) != 0 || e.piece_on[q] == PAWN) {
                    free = false;
                    break;
                }
            }
            // A pawn on its last row (only a set-up position has one) heads nowhere.
            const int target = p + (one_step ? step : 2 * step);
            if (target < 0 || target > 63) continue;
            pulls[n++] = {I16(target), free ? FREE_PAWN_PULL : HINDERED_PAWN_PULL};
        }
    }
    return n;
}

// What the per-square tables need of the position, gathered once per examination.
struct RootContext {
    Square wk, bk;
    int wk_col, bk_col;
    std::array<bool, 64> white_outpost{}, black_outpost{};
    PawnPulls pulls;
    int pull_count;
    bool white_home_moved, black_home_moved;
};

// Outposts: no enemy pawn attacks the square or any square ahead of it on its column.
void FindOutposts(const Engine& e, RootContext& c) {
    const AttackMap& white_map = e.attack_map[WHITE];
    const AttackMap& black_map = e.attack_map[BLACK];
    for (int sq = 63; sq >= 0; --sq)
        c.white_outpost[sq] =
            (black_map[sq] & PAWN_CLASS) == 0 && (sq >= 56 || c.white_outpost[sq + 8]);
    for (int sq = 0; sq < 64; ++sq)
        c.black_outpost[sq] =
            (white_map[sq] & PAWN_CLASS) == 0 && (sq < 8 || c.black_outpost[sq - 8]);
}

// Both sides' pawn tables on one square.
void SetPawnSquare(Engine& e, const RootContext& ctx, int sq) {
    const auto has_pawn = [&e](Side s, int col) {
        return col >= 0 && col < 8 && e.pawn_count[s][col] != 0;
    };
    const int r = sq >> 3, c = sq & 7;
    const int dw = e.distance[sq][ctx.wk], db = e.distance[sq][ctx.bk];
    // 1. Pawns: the advance table, worth less on a file without neighbouring pawns.
    const int fw = has_pawn(WHITE, c - 1) || has_pawn(WHITE, c + 1) ? e.normal_file_factor
                                                                    : e.isolated_file_factor;
    const int fb = has_pawn(BLACK, c - 1) || has_pawn(BLACK, c + 1) ? e.normal_file_factor
                                                                    : e.isolated_file_factor;
    int16_t pw = I16(PAWN_ADVANCE[sq] * fw / FILE_FACTOR_UNIT + e.pawn_stage_bonus);
    int16_t pb = I16(PAWN_ADVANCE[63 - sq] * fb / FILE_FACTOR_UNIT + e.pawn_stage_bonus);
    // 2. Pawn shield: around the king once it has left home, on the wings before.
    if (ctx.white_home_moved) {
        if (c != 3 && c != 4 && dw < PAWN_SHIELD_DISTANCE) pw = I16(pw + e.pawn_shield_bonus);
    } else if (r < 3 && (c < 2 || c > 5)) {
        pw = I16(pw + e.pawn_shield_bonus / WING_SHIELD_DIVISOR);
    }
    if (ctx.black_home_moved) {
        if (c != 3 && c != 4 && db < PAWN_SHIELD_DISTANCE) pb = I16(pb + e.pawn_shield_bonus);
    } else if (r > 4 && (c < 2 || c > 5)) {
        pb = I16(pb + e.pawn_shield_bonus / WING_SHIELD_DIVISOR);
    }
    // 3. Pawn storm on the wing of the enemy king.
    if (e.kings_on_opposite_wings == 1) {
        if ((ctx.wk_col < 4 && c > 4) || (ctx.wk_col > 3 && c < 3))
            pw = I16(pw + PAWN_STORM_PER_ROW * (r - 7));
        if ((ctx.bk_col < 4 && c > 4) || (ctx.bk_col > 3 && c < 3))
            pb = I16(pb - PAWN_STORM_PER_ROW * r);
    }
    e.pawn_square_value[WHITE][sq] = pw;
    e.pawn_square_value[BLACK][sq] = pb;
}

// Both sides' knight and bishop tables on one square.
void SetMinorSquare(Engine& e, const RootContext& ctx, int sq) {
    const int dw = e.distance[sq][ctx.wk], db = e.distance[sq][ctx.bk];
    // 1. Knights near both kings; bishops by the stage.
    const int near_kings = (KNIGHT_KING_NEARNESS - db) + (KNIGHT_KING_NEARNESS - dw);
    int16_t nw = I16(e.knight_square_value[WHITE][sq] + near_kings);
    int16_t nb = I16(e.knight_square_value[BLACK][sq] + near_kings);
    int16_t bw = I16(e.bishop_square_value[WHITE][sq] + e.bishop_stage_bonus);
    int16_t bb = I16(e.bishop_square_value[BLACK][sq] + e.bishop_stage_bonus);
    // 2. Knights like to stand near enemy pieces.
    for (int i = e.piece_count[BLACK]; i >= 0; --i)
        if (e.distance[sq][e.piece_list[BLACK][i]] < KNIGHT_PROXIMITY_DISTANCE)
            nw = I16(nw + e.knight_proximity_bonus);
    for (int i = e.piece_count[WHITE]; i >= 0; --i)
        if (e.distance[sq][e.piece_list[WHITE][i]] < KNIGHT_PROXIMITY_DISTANCE)
            nb = I16(nb + e.knight_proximity_bonus);
    // 3. Outposts for knights and bishops.
    if (ctx.white_outpost[sq]) {
        nw = I16(nw + e.knight_outpost_bonus);
        bw = I16(bw + e.bishop_outpost_bonus);
    }
    if (ctx.black_outpost[sq]) {
        nb = I16(nb + e.knight_outpost_bonus);
        bb = I16(bb + e.bishop_outpost_bonus);
    }
    // 4. Exactly two bishops or two knights make a pair.
    if (e.bishop_count[WHITE] == 2) bw = I16(bw + BISHOP_PAIR_BONUS);
    if (e.bishop_count[BLACK] == 2) bb = I16(bb + BISHOP_PAIR_BONUS);
    if (e.knight_count[WHITE] == 2) nw = I16(nw + KNIGHT_PAIR_BONUS);
    if (e.knight_count[BLACK] == 2) nb = I16(nb + KNIGHT_PAIR_BONUS);
    e.knight_square_value[WHITE][sq] = nw;
    e.knight_square_value[BLACK][sq] = nb;
    e.bishop_square_value[WHITE][sq] = bw;
    e.bishop_square_value[BLACK][sq] = bb;
}

// Both sides' king-zone and king tables on one square.
void SetKingSquare(Engine& e, const RootContext& ctx, int sq) {
    const int dw = e.distance[sq][ctx.wk], db = e.distance[sq][ctx.bk];
    // 1. The squares next to the enemy king.
    e.king_zone_value[WHITE][sq] = db == 1 ? e.king_zone_bonus : int16_t{0};
    e.king_zone_value[BLACK][sq] = dw == 1 ? e.king_zone_bonus : int16_t{0};
    for (const Side c : {WHITE, BLACK}) {
        const uint64_t bit = SquareBit(sq);
        e.king_zone_squares[c] = e.king_zone_value[c][sq] != 0 ? e.king_zone_squares[c] | bit
                                                               : e.king_zone_squares[c] & ~bit;
    }

    // 2. Pawns pull both kings towards the squares they are heading for.
    int16_t pull = 0;
    for (int i = 0; i < ctx.pull_count; ++i)
        pull = I16(pull + e.taxicab_distance[sq][ctx.pulls[i].target] * ctx.pulls[i].weight);
    if (pull != 0) {
        const int16_t v = I16(e.ending_stage * pull / LAST_STAGE);
        e.king_square_value[WHITE][sq] = I16(e.king_square_value[WHITE][sq] - v);
        e.king_square_value[BLACK][sq] = I16(e.king_square_value[BLACK][sq] - v);
    }
}

}  // namespace

void UpdateStage(Engine& e) {
    // 1. Material without pawns and kings, per side.
    for (Side s = WHITE; s <= BLACK; ++s)
        e.nonpawn_material[s] = I16(e.material[s] - e.pawn_material[s] - KING_MATERIAL);
    const int16_t total = I16(e.nonpawn_material[WHITE] + e.nonpawn_material[BLACK]);
    // 2-3. Nothing else changes while the stage stays.
    const int16_t new_stage = StageOf(total, STAGE_OPENING_MATERIAL, STAGE_MATERIAL_STEP);
    if (new_stage == e.stage) return;
    // 4. The new stage and the ending's own stage.
    e.stage = new_stage;
    e.ending_stage = StageOf(total, ENDING_STAGE_MATERIAL, ENDING_STAGE_STEP);
    // 5. The weights of the new stage.
    AssignWeights(e);
}

void BlendTables(const Engine& e, const std::array<int16_t, 64>& opening,
                 const std::array<int16_t, 64>& ending, std::array<int16_t, 64>& out) {
    for (int i = 0; i < 64; ++i)
        out[i] = I16((ending[i] * e.stage + opening[i] * (LAST_STAGE - e.stage)) / LAST_STAGE);
}

void SurveyRootPosition(Engine& e) {
    // 1-5. Attack maps, stage, piece counts, development and the kings' wings.
    BuildAttackMap(e, WHITE, e.attack_map[WHITE].data());
    BuildAttackMap(e, BLACK, e.attack_map[BLACK].data());
    UpdateStage(e);
    CountPieceKinds(e);
    UpdateDevelopment(e);
    RootContext ctx;
    ctx.wk = e.piece_list[WHITE][0];
    ctx.bk = e.piece_list[BLACK][0];
    ctx.wk_col = ctx.wk & 7;
    ctx.bk_col = ctx.bk & 7;
    if (e.kings_on_opposite_wings == 0 && e.stage < OPPOSITE_WINGS_STAGE_LIMIT &&
        ((ctx.wk_col < 3 && ctx.bk_col > 4) || (ctx.wk_col > 4 && ctx.bk_col < 3)))
        e.kings_on_opposite_wings = 1;

    // 6. Start the square tables from the fixed tables; the king's blends opening and ending.
    e.knight_square_value[WHITE] = e.knight_square_value[BLACK] = KNIGHT_TABLE;
    e.bishop_square_value[WHITE] = e.bishop_square_value[BLACK] = BISHOP_TABLE;
    BlendTables(e, KING_OPENING, KING_ENDING, e.king_square_value[WHITE]);
    e.king_square_value[BLACK] = e.king_square_value[WHITE];

    // Outposts, the pawns' pull on the kings, and whether each king has left home.
    FindOutposts(e, ctx);
    ctx.pull_count = CollectPawnPulls(e, ctx.pulls);
    ctx.white_home_moved = e.moved_count[king_home_square[WHITE]] != 0;
    ctx.black_home_moved = e.moved_count[king_home_square[BLACK]] != 0;

    // 7. Square by square, both sides' tables for the coming search.
    for (int sq = 0; sq < 64; ++sq) {
        SetPawnSquare(e, ctx, sq);
        SetMinorSquare(e, ctx, sq);
        SetKingSquare(e, ctx, sq);
    }
}

}  // namespace brisane
