// Move generation: every pseudo-legal move with its ordering score, and the capture list.
#include "mechanics/movegen.h"

#include <limits>
#include <type_traits>

#include "mechanics/attacks.h"
#include "mechanics/rays.h"
#include "state/scores.h"

namespace brisane {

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

// The ordering candidates of one GenerateAllMoves call.
struct Candidates {
    Move c[CANDIDATE_SLOTS];
    uint64_t from;  // the squares the candidates move from
};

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

// The generator's view of one call: the writer, the side and the ordering candidates.
template <class Writer>
struct MoveSink {
    Writer out;
    const uint8_t* history;  // the mover's history table
    Side opponent;
    Candidates cand;
};

// The ordering candidates of a list at ply: `first` (the table move or the earlier principal
// move), the three killers of the ply and the first killer two plies up.
inline Candidates CandidatesAt(const Engine& e, int ply, Move first) {
    Candidates cand;
    cand.c[SLOT_FIRST_CANDIDATE] = first;
    cand.c[SLOT_KILLER1] = e.killer1[ply];
    cand.c[SLOT_KILLER2] = e.killer2[ply];
    cand.c[SLOT_KILLER3] = e.killer3[ply];
    cand.c[SLOT_EARLIER_KILLER] = ply > 2 ? e.killer1[ply - 2] : 0;
    cand.from = 0;
    for (const Move m : cand.c) cand.from |= SquareBit(MoveFrom(m) & 63);
    return cand;
}

// The candidate bonus of a move, first match wins.
inline int CandidateBonus(const Candidates& cand, Move m) {
    static_assert(CANDIDATE_SLOTS == 5, "a slot added is matched here");
    const int* const bonus = ORDERING_BONUS.candidate;
    if (m == cand.c[SLOT_FIRST_CANDIDATE]) return bonus[SLOT_FIRST_CANDIDATE];
    if (m == cand.c[SLOT_KILLER1]) return bonus[SLOT_KILLER1];
    if (m == cand.c[SLOT_KILLER2]) return bonus[SLOT_KILLER2];
    if (m == cand.c[SLOT_KILLER3]) return bonus[SLOT_KILLER3];
    if (m == cand.c[SLOT_EARLIER_KILLER]) return bonus[SLOT_EARLIER_KILLER];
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
    s += sink.history[HistoryIndex(from, to)];
    if (CAPTURE) {
        if (to == e.last_move_to) s += ORDERING_BONUS.recapture;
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
        const int base = s - UNSEARCHED_OFFSET;
        sink.out.Write(from, to, base + ORDERING_BONUS.promotion[QUEEN],
                       flags | FLAG_PROMOTION | QUEEN);
        sink.out.Write(from, to, base + ORDERING_BONUS.promotion[KNIGHT],
                       flags | FLAG_PROMOTION | KNIGHT);
        sink.out.Write(from, to, base + ORDERING_BONUS.promotion[ROOK],
                       flags | FLAG_PROMOTION | ROOK);
        sink.out.Write(from, to, base + ORDERING_BONUS.promotion[BISHOP],
                       flags | FLAG_PROMOTION | BISHOP);
        return;
    }
    if (row == 1 || row == 6) {
        flags |= FLAG_PAWN_TO_SEVENTH;
        s += ORDERING_BONUS.pawn_to_seventh;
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
        // One step forward, and a second from the starting row.
        const int a = ns[sq];
        if (e.side_on[a] == NEUTRAL) {
            AppendPawnMove<false>(e, sink, sq, a, 0, candidate_from);
            const int b = ns[a];
            if (e.side_on[b] == NEUTRAL) AppendPawnMove<false>(e, sink, sq, b, 0, candidate_from);
        }
        // The two capture squares, en passant included.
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
void GenerateAllMovesInto(Engine& e, Side side, int ply, const uint8_t* history, Move first) {
    // The list starts where the ply's list starts; the ordering candidates of this call.
    MoveSink<TreeWriter<CHECKED>> sink{{e.tree + e.tree_start[ply], e.tree + TREE_SIZE},
                                       history,
                                       opponent_of[side],
                                       CandidatesAt(e, ply, first)};
    // From the last piece of the list to the king.
    for (int i = e.piece_count[side]; i >= 0; --i)
        GeneratePieceMoves(e, sink, e.piece_list[side][i], side);
    // Castling.
    AppendCastlings(e, sink, side);
    e.tree_start[ply + 1] = I16(sink.out.next - e.tree);
}

void GenerateAllMovesWith(Engine& e, Side side, int ply, const uint8_t* history, Move first) {
    assert(ply >= 1 && ply < MAX_PLY);
    if (TREE_SIZE - e.tree_start[ply] >= LONGEST_LIST)
        GenerateAllMovesInto<false>(e, side, ply, history, first);
    else
        GenerateAllMovesInto<true>(e, side, ply, history, first);
}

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
    if (e.side_on[u] == sink.opponent) AppendPieceMove<true>(e, sink, sq, u, kind, candidate_from);
}

// A sliding piece's rays in its move order.
template <PieceKind KIND, class Sink>
inline void SlideCapturesAndCount(const Engine& e, Sink& sink, int sq, uint64_t occupied,
                                  bool candidate_from, int& quiet) {
    ForEachRayInMoveOrder(KIND, [&](auto d) {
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
            AppendPieceMove<true>(e, sink, sq, u, kind, candidate_from);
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
        AppendPawnMove<true>(e, sink, sq, c, FLAG_CAPTURE, candidate_from);
    else if (c == e.ep_square)
        quiet += 1;
    const int d = nd[c];
    if (e.side_on[d] == opponent)
        AppendPawnMove<true>(e, sink, sq, d, FLAG_CAPTURE, candidate_from);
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
            part(sq, CandidateFrom(sink.cand, sq));
            keep(sq);
        }
    };
    each(walkers & takers,
         [&](int sq, bool cf) { PawnCapturesAndCount(e, sink, sq, side, cf, quiet); });
    each(s.bonus_pawns, [&](int sq, bool) { GeneratePieceMoves(e, sink, sq, side); });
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
                         CandidateFrom(sink.cand, king), quiet);
    keep(king);
    // Castling, last in the list.
    AppendCastlings(e, sink, side);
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
            const int bound = history_max[sq] +
                              (CandidateFrom(sink.cand, sq) ? LARGEST_KILLER_BONUS : 0) -
                              UNSEARCHED_OFFSET;
            if (bound >= s.floor && bound > best) {
                sink.out.best_score = best;
                GeneratePieceMoves(e, sink, sq, side);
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

void GenerateAllMoves(Engine& e, Side side, int ply) {
    GenerateAllMovesWith(e, side, ply, e.history[side], e.prior_pv[ply]);
}

void GenerateAllMovesWithFirst(Engine& e, Side side, int ply, Move first) {
    GenerateAllMovesWith(e, side, ply, e.history[side], first);
}

void GenerateListWithoutFirstCandidate(Engine& e, Side side, int ply, const uint8_t* history) {
    GenerateAllMovesWith(e, side, ply, history, 0);
}

bool FindFirstPick(const Engine& e, Side side, int ply, TreeEntry& first, int& length) {
    assert(ply >= 1 && ply < MAX_PLY);
    MoveSink<PickWriter> sink{{}, e.history[side], opponent_of[side], CandidatesAt(e, ply, 0)};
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

void GenerateRootMoves(Engine& e, Side side) {
    e.tree_start[1] = 0;
    GenerateAllMoves(e, side, 1);
}

bool CastlingAllowed(const Engine& e, Side side, Square king_from, Square king_to) {
    if (king_from != king_home_square[side] || e.piece_on[king_from] != KING) return false;
    const auto [rook_from, rook_to] = CastlingRookMove(king_from, king_to);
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
                        out.Write(sq, u, ORDERING_BONUS.capture_list_promotion,
                                  FLAG_CAPTURE | FLAG_PROMOTION | QUEEN);
                const int ahead = e.next_square[t][sq][sq];
                if (e.side_on[ahead] == NEUTRAL)
                    out.Write(sq, ahead, ORDERING_BONUS.capture_list_promotion,
                              FLAG_PROMOTION | QUEEN);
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
                    out.Write(sq, u, piece_value[e.piece_on[u]] + e.square_score[u] - p,
                              FLAG_CAPTURE);
            });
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
