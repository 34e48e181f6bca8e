// The first pick of a list found without writing the list: the captures scored and the best of
// each piece kept, the moves to empty squares counted, and those scored only where their bound
// can reach the best so far.
#include "search/first_pick.h"

#include <limits>

#include "mechanics/attacks.h"
#include "mechanics/rays.h"

namespace brisane {

namespace {

// In place of writing a list: the entries counted, and the first of the highest score (as
// PickBest finds it) among those scoring above best_score when it started.
struct PickWriter {
    TreeEntry best{};
    int best_score = std::numeric_limits<int>::min();
    int count = 0;

    inline void Write(int from, int to, int score, uint16_t flags) {
        ++count;
        if (score > best_score) {
            best_score = score;
            best = TreeEntry{I16(from), I16(to), I16(score), 0, flags};
        }
    }
};

// The first pick's sink: the counting writer and the search's scorer (few pieces here move a
// candidate: its lookup is called).
using PickScorer = BasicOrderingScorer<true>;
using PickSink = movegen::MoveSink<PickWriter, PickScorer>;

// The rows from which a pawn's move earns more than its history and candidate bonus (a move to
// the row before the last, or a promotion), by side; a set-up position may hold a pawn on either
// last row.
constexpr uint64_t PAWN_BONUS_ROWS[2] = {0xFFFFFF00000000FFULL, 0xFF00000000FFFFFFULL};
// Where a pawn's double step lands from its first row, by side: the row after the first step.
constexpr uint64_t PAWN_FIRST_STEP_ROW[2] = {0x0000000000FF0000ULL, 0x0000FF0000000000ULL};

// One ray of a sliding piece for the first pick: the empty squares up to its first piece
// counted, and that piece scored as a capture when it is the enemy's.
template <int D, class Sink>
inline void RayCapturesAndCount(const Engine& e, Sink& sink, int sq, PieceKind kind,
                                uint64_t occupied, bool candidate_from, int& quiet) {
    const uint64_t hit = rays[D][sq] & occupied;
    if (hit == 0) {
        quiet += ray_length[D][sq];
        return;
    }
    const int u = NearestOnRay(D, hit);
    quiet += ray_length[D][sq] - ray_length[D][u] - 1;
    if (e.side_on[u] == sink.opponent)
        movegen::AppendPieceMove<true>(e, sink, sq, u, kind, candidate_from);
}

// A sliding piece's rays in its move order.
template <PieceKind KIND, class Sink>
inline void SlideCapturesAndCount(const Engine& e, Sink& sink, int sq, uint64_t occupied,
                                  bool candidate_from, int& quiet) {
    movegen::ForEachRayInMoveOrder(KIND, [&](auto d) {
        RayCapturesAndCount<decltype(d)::value>(e, sink, sq, KIND, occupied, candidate_from, quiet);
    });
}

// A knight's or the king's captures scored, in move order, and its moves to empty squares
// counted.
template <class Sink>
inline void StepCapturesAndCount(const Engine& e, Sink& sink, int sq, PieceKind kind, Side side,
                                 uint64_t reach, uint64_t occupied, bool candidate_from,
                                 int& quiet) {
    quiet += SetSize(reach & ~occupied);
    if ((reach & e.occupied_by[sink.opponent]) == 0) return;
    const uint8_t* nd = e.next_direction[move_type[side][kind]][sq];
    for (int u = nd[sq]; u != sq; u = nd[u])
        if (e.side_on[u] == sink.opponent)
            movegen::AppendPieceMove<true>(e, sink, sq, u, kind, candidate_from);
}

// A pawn's captures scored, in move order; en passant (scored as a move to an empty square) is
// counted. Its steps ahead are counted with the other pawns'.
template <class Sink>
inline void PawnCapturesAndCount(const Engine& e, Sink& sink, int sq, Side side,
                                 bool candidate_from, int& quiet) {
    const Side opponent = sink.opponent;
    const uint8_t* nd = e.next_direction[move_type[side][PAWN]][sq];
    const int c = nd[sq];
    if (e.side_on[c] == opponent)
        movegen::AppendPawnMove<true>(e, sink, sq, c, FLAG_CAPTURE, candidate_from);
    else if (c == e.ep_square)
        quiet += 1;
    const int d = nd[c];
    if (e.side_on[d] == opponent)
        movegen::AppendPawnMove<true>(e, sink, sq, d, FLAG_CAPTURE, candidate_from);
    else if (d == e.ep_square)
        quiet += 1;
}

// A score below every move's: no entry kept yet.
constexpr int NO_PICK_SCORE = std::numeric_limits<int>::min();

// What the first pick's survey of the pieces leaves: each piece's best capture (a pawn near its
// last row: its best move) kept by its square, the moves to empty squares only counted, and the
// floor, the best score kept, castling's included. Arrays are written before they are read.
struct FirstPickSurvey {
    TreeEntry kept[64];
    int kept_score[64];
    uint64_t has_kept = 0;
    uint64_t bonus_pawns = 0;  // pawns whose moves earn more than history and candidate bonus
    int quiet = 0;
    int floor = NO_PICK_SCORE;
    TreeEntry castling;
    int castling_score = NO_PICK_SCORE;
};

// Piece by piece (in any order: each keeps its own), the captures scored and the best of each
// kept (a pawn near its last row: all its moves), the other moves counted; castling last.
template <class Sink>
[[gnu::always_inline]] inline void SurveyPieces(const Engine& e, Side side, Sink& sink,
                                                FirstPickSurvey& s) {
    const uint64_t own = e.occupied_by[side];
    const uint64_t occupied = own | e.occupied_by[opponent_of[side]];
    const uint64_t empty = ~occupied;
    const auto keep = [&](int sq) {
        if (sink.out.best_score == NO_PICK_SCORE) return;
        s.has_kept |= SquareBit(sq);
        s.kept[sq] = sink.out.best;
        s.kept_score[sq] = sink.out.best_score;
        if (sink.out.best_score > s.floor) s.floor = sink.out.best_score;
        sink.out.best_score = NO_PICK_SCORE;
    };
    // Pawns: the steps ahead counted all at once; captures (en passant counted) for those with
    // anything to take; every move of a pawn near its last row.
    const uint64_t pawns = e.kind_set[PAWN] & own;
    s.bonus_pawns = pawns & PAWN_BONUS_ROWS[side];
    const uint64_t walkers = pawns & ~s.bonus_pawns;
    const uint64_t one = (side == WHITE ? walkers << 8 : walkers >> 8) & empty;
    const uint64_t first_row = one & PAWN_FIRST_STEP_ROW[side];
    const uint64_t two = (side == WHITE ? first_row << 8 : first_row >> 8) & empty;
    s.quiet += SetSize(one) + SetSize(two);
    const uint64_t prey =
        e.occupied_by[opponent_of[side]] | (e.ep_square >= 0 ? SquareBit(e.ep_square) : 0);
    const uint64_t takers = PawnAttacks(opponent_of[side], prey);  // where a pawn attacks prey
    int& quiet = s.quiet;
    // Each piece of a set: its part, then its best kept.
    const auto each = [&](uint64_t set, auto&& part) {
        for (const int sq : SquaresOf(set)) {
            part(sq, sink.score.From(sq));
            keep(sq);
        }
    };
    each(walkers & takers,
         [&](int sq, bool cf) { PawnCapturesAndCount(e, sink, sq, side, cf, quiet); });
    each(s.bonus_pawns, [&](int sq, bool) { movegen::GeneratePieceMoves(e, sink, sq, side); });
    each(e.kind_set[KNIGHT] & own, [&](int sq, bool cf) {
        StepCapturesAndCount(e, sink, sq, KNIGHT, side, knight_jumps[sq], occupied, cf, quiet);
    });
    each(e.kind_set[BISHOP] & own,
         [&](int sq, bool cf) { SlideCapturesAndCount<BISHOP>(e, sink, sq, occupied, cf, quiet); });
    each(e.kind_set[ROOK] & own,
         [&](int sq, bool cf) { SlideCapturesAndCount<ROOK>(e, sink, sq, occupied, cf, quiet); });
    each(e.kind_set[QUEEN] & own,
         [&](int sq, bool cf) { SlideCapturesAndCount<QUEEN>(e, sink, sq, occupied, cf, quiet); });
    const int king = e.piece_list[side][0];
    StepCapturesAndCount(e, sink, king, KING, side, king_steps[king], occupied,
                         sink.score.From(king), quiet);
    keep(king);
    // Castling, last in the list.
    movegen::AppendCastlings(e, sink, side);
    s.castling_score = sink.out.best_score;
    s.castling = sink.out.best;
    if (s.castling_score > s.floor) s.floor = s.castling_score;
}

// When no move to an empty square can reach the floor (its score is at most the side's largest
// history and a killer's bonus), the first pick is the first piece's kept entry at the floor, in
// the generator's order. False when that shortcut does not settle it.
[[gnu::always_inline]] inline bool PickAtFloor(const Engine& e, Side side, const FirstPickSurvey& s,
                                               TreeEntry& first) {
    if (e.history_top[side] + LARGEST_KILLER_BONUS - UNSEARCHED_OFFSET >= s.floor) return false;
    uint64_t at_floor = 0;
    for (const int sq : SquaresOf(s.has_kept))
        if (s.kept_score[sq] == s.floor) at_floor |= SquareBit(sq);
    if (at_floor != 0 && (at_floor & (at_floor - 1)) == 0) {
        first = s.kept[LowestSquare(at_floor)];
        return true;
    }
    for (int i = e.piece_count[side]; i >= 0 && at_floor != 0; --i) {
        const int sq = e.piece_list[side][i];
        if ((at_floor >> sq) & 1) {
            first = s.kept[sq];
            return true;
        }
    }
    return false;
}

// In the generator's order. The first pick scores at least the floor, and a later entry is
// picked only when it scores strictly higher: a piece's moves to empty squares, which score at
// most its largest history and a killer's bonus, are scored only when that bound reaches the
// floor and beats the best so far.
template <class Sink>
[[gnu::always_inline]] inline void PickInGeneratorOrder(const Engine& e, Side side, Sink& sink,
                                                        const FirstPickSurvey& s,
                                                        TreeEntry& first) {
    const uint8_t* history_max = e.history_max[side];
    int best = NO_PICK_SCORE;
    for (int i = e.piece_count[side]; i >= 0; --i) {
        const int sq = e.piece_list[side][i];
        if (!((s.bonus_pawns >> sq) & 1)) {  // a pawn near its last row is scored in full
            const int bound = history_max[sq] + (sink.score.From(sq) ? LARGEST_KILLER_BONUS : 0) -
                              UNSEARCHED_OFFSET;
            if (bound >= s.floor && bound > best) {
                sink.out.best_score = best;
                movegen::GeneratePieceMoves(e, sink, sq, side);
                if (sink.out.best_score > best) {
                    best = sink.out.best_score;
                    first = sink.out.best;
                }
                continue;
            }
        }
        if (((s.has_kept >> sq) & 1) && s.kept_score[sq] > best) {
            best = s.kept_score[sq];
            first = s.kept[sq];
        }
    }
    if (s.castling_score > best) first = s.castling;
}

}  // namespace

bool FindFirstPick(const Engine& e, Side side, int ply, TreeEntry& first, int& length) {
    assert(ply >= 1 && ply < MAX_PLY);
    PickSink sink{{}, opponent_of[side], PickScorer{e.history[side], CandidatesAt(e, ply, 0)}};
    // The survey: captures scored and kept by piece, the other moves counted.
    FirstPickSurvey survey;
    SurveyPieces(e, side, sink, survey);
    length = survey.quiet + sink.out.count;
    if (length == 0) return false;
    // The shortcut when no quiet move can reach the best capture, else the list's order.
    if (PickAtFloor(e, side, survey, first)) return true;
    PickInGeneratorOrder(e, side, sink, survey, first);
    return true;
}

}  // namespace brisane
