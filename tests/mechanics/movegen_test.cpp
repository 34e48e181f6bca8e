// Move generation: order, flags, the search's ordering scores, castling conditions, the capture
// list and the tree bound; the first pick found alone against the written list.
#include "mechanics/movegen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "../support/board_text.h"
#include "mechanics/pick_best.h"
#include "search/first_pick.h"
#include "search/ordering.h"

namespace brisane {
namespace {

using testing::BoardText;
using testing::NewEngine;
using testing::PerftFens;
using testing::Sq;
using testing::VisitTree;

// Starts the list at index 0 of the tree and returns a copy, so the caller can generate again into
// the same slots and still compare with the earlier result. The ordered generator is given
// prior_pv[ply] as its candidate move.
std::vector<TreeEntry> Generate(Engine& e, Side side, int ply = 1, bool captures = false) {
    e.tree_start[ply] = 0;
    if (captures)
        GenerateOrderedCaptures(e, side, ply);
    else
        GenerateOrderedMoves(e, side, ply, e.prior_pv[ply]);
    // The generator leaves the end of its list in tree_start[ply + 1], which makes the pair a
    // half-open range; an empty list gives two equal pointers and an empty vector.
    return {e.tree + e.tree_start[ply], e.tree + e.tree_start[ply + 1]};
}

// With kind 0 the first entry for the two squares matches whatever its promotion kind. The
// returned pointer points into the caller's vector and is valid only as long as that vector lives
// and isn't changed.
const TreeEntry* Find(const std::vector<TreeEntry>& moves, const char* from, const char* to,
                      uint16_t kind = 0) {
    for (const TreeEntry& t : moves)
        if (t.from == Sq(from) && t.to == Sq(to) &&
            (kind == 0 || (t.flags & PROMOTION_KIND_MASK) == kind))
            return &t;
    return nullptr;
}

// Twenty is 16 pawn moves, two for each of eight pawns, plus two for each of the two knights. The
// order is fixed here because moves with equal scores can only be told apart by their place in the
// list.
TEST(GenerateAllMoves, InitialPositionOrder) {
    auto e = NewEngine();
    const auto moves = Generate(*e, WHITE);
    ASSERT_EQ(moves.size(), 20u);
    // The list is walked from its last entry: the h-pawn first, the knights after all pawns.
    EXPECT_EQ(moves[0].from, Sq("h2"));
    EXPECT_EQ(moves[0].to, Sq("h3"));
    EXPECT_EQ(moves[1].to, Sq("h4"));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(e->piece_on[moves[i].from], PAWN) << i;
    EXPECT_EQ(moves[16].from, Sq("g1"));
    EXPECT_EQ(moves[18].from, Sq("b1"));
    // Ordered scores carry an offset of -20000, far larger than the bonuses tested below, so a
    // score of zero or more would mean that the offset was left out.
    for (const TreeEntry& t : moves) EXPECT_LT(t.score, 0);
    // Unscored, the same moves in the same order, all alike.
    e->tree_start[1] = 0;
    // This overwrites the tree entries the ordered list was copied from. The comparison works
    // because moves holds its own copy.
    GenerateAllMoves(*e, WHITE, 1);
    // With the start at 0, the end index is also the number of moves.
    ASSERT_EQ(e->tree_start[2], 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(e->tree[i].from, moves[i].from) << i;
        EXPECT_EQ(e->tree[i].to, moves[i].to) << i;
        EXPECT_EQ(e->tree[i].flags, moves[i].flags) << i;
        EXPECT_EQ(e->tree[i].score, UNSCORED_MOVE) << i;
    }
}

TEST(GenerateAllMoves, PromotionsInOrderWithScores) {
    auto e = NewEngine("1n2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    const auto moves = Generate(*e, WHITE);
    // The push a7-a8 and the capture a7xb8, four entries each: queen, knight, rook, bishop.
    const uint16_t kinds[4] = {QUEEN, KNIGHT, ROOK, BISHOP};
    // Runs parallel to kinds. The order is not by the usual piece value: the knight comes straight
    // after the queen and ahead of the rook.
    const int bonus[4] = {800, 600, 550, 500};
    int push = -1, capture = -1;
    for (size_t i = 0; i < moves.size(); ++i) {
        // The test for a negative index keeps the first of the four entries that share a target
        // square, so that push + k and capture + k below step through the four kinds.
        if (moves[i].to == Sq("a8") && push < 0) push = static_cast<int>(i);
        if (moves[i].to == Sq("b8") && capture < 0) capture = static_cast<int>(i);
    }
    ASSERT_GE(push, 0);
    ASSERT_GE(capture, 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(moves[push + k].flags, FLAG_PROMOTION | kinds[k]);
        // For the queen this is 800 - 20000 = -19200.
        EXPECT_EQ(moves[push + k].score, bonus[k] - 20000);
        EXPECT_EQ(moves[capture + k].flags, FLAG_CAPTURE | FLAG_PROMOTION | kinds[k]);
        // Capture and promotion bonuses add up. For the queen: 350 for the knight taken, less 1
        // for the pawn taking it, plus 800, less 20000, gives -18851.
        EXPECT_EQ(moves[capture + k].score, 350 - 1 + bonus[k] - 20000);
    }
}

TEST(GenerateAllMoves, FlagsAndScores) {
    const struct {
        const char* fen;
        Side side;
        const char* from;
        const char* to;
        uint16_t flags;
        int score;  // before the -20000 offset
        // Target square of the opponent's last move, or -1 for none. Square 35 is d5 (row 4 * 8 +
        // file 3), so the second e4xd5 case is a recapture and earns 500 more than the first: 1599
        // instead of 1099.
        int last_move_to;
    } cases[] = {
        {"4k3/8/8/8/8/8/3P4/4K3 w - - 0 1", WHITE, "d2", "d3", 0, 0, -1},
        {"4k3/8/3P4/8/8/8/8/4K3 w - - 0 1", WHITE, "d6", "d7", FLAG_PAWN_TO_SEVENTH, 600, -1},
        {"4k3/8/8/8/8/3p4/8/4K3 b - - 0 1", BLACK, "d3", "d2", FLAG_PAWN_TO_SEVENTH, 600, -1},
        {"4k3/2n5/3P4/8/8/8/8/4K3 w - - 0 1", WHITE, "d6", "c7",
         FLAG_CAPTURE | FLAG_PAWN_TO_SEVENTH, 350 - 1 + 600, -1},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", WHITE, "e5", "d6", FLAG_CAPTURE | FLAG_EN_PASSANT, 0,
         -1},
        {"4k3/8/8/3q4/4P3/8/8/4K3 w - - 0 1", WHITE, "e4", "d5", FLAG_CAPTURE, 1099, -1},
        {"4k3/8/8/3q4/4P3/8/8/4K3 w - - 0 1", WHITE, "e4", "d5", FLAG_CAPTURE, 1099 + 500, 35},
        {"4k3/8/8/8/8/8/4p3/4K3 w - - 0 1", WHITE, "e1", "e2", FLAG_CAPTURE, 94, -1},
    };
    for (const auto& c : cases) {
        auto e = NewEngine(c.fen);
        // Must be set before generating, since the recapture bonus is worked out while the list is
        // written.
        e->last_move_to = static_cast<int16_t>(c.last_move_to);
        const auto moves = Generate(*e, c.side);
        const TreeEntry* t = Find(moves, c.from, c.to);
        ASSERT_NE(t, nullptr) << c.fen << " " << c.from << c.to;
        EXPECT_EQ(t->flags, c.flags) << c.fen << " " << c.from << c.to;
        EXPECT_EQ(t->score, c.score - 20000) << c.fen << " " << c.from << c.to;
        // A freshly generated entry has no reply yet; zero means none.
        EXPECT_EQ(t->reply, 0);
    }
}

// Each case gives e2-e4 one source of bonus, and the last gives it none that counts. The history
// value is added on top of the bonus, so both parts of the score are checked at once.
TEST(GenerateAllMoves, CandidateBonuses) {
    auto e = NewEngine();
    const Move e2e4 = MakeMove(Sq("e2"), Sq("e4"));
    const struct {
        int ply;
        Move ttable, prior, k1, k2, k3, k1_two_back;
        // The killer from two plies back counts only from ply 3 on, so the rows for plies 2 and 1
        // expect 0. In the last row the ttable move d2-d4 is the candidate passed on, and the
        // prior move e2-e4 gets nothing.
        int bonus;
    } cases[] = {
        {3, e2e4, 0, 0, 0, 0, 0, 2000},
        {3, 0, e2e4, 0, 0, 0, 0, 2000},
        {3, 0, 0, e2e4, 0, 0, 0, 60},
        {3, 0, 0, 0, e2e4, 0, 0, 50},
        {3, 0, 0, 0, 0, e2e4, 0, 40},
        {3, 0, 0, 0, 0, 0, e2e4, 30},
        {2, 0, 0, 0, 0, 0, e2e4, 0},
        {1, 0, 0, 0, 0, 0, e2e4, 0},
        {3, MakeMove(Sq("d2"), Sq("d4")), e2e4, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        e->prior_pv.fill(0);
        e->killer1.fill(0);
        e->killer2.fill(0);
        e->killer3.fill(0);
        e->prior_pv[c.ply] = c.prior;
        e->killer1[c.ply] = c.k1;
        e->killer2[c.ply] = c.k2;
        e->killer3[c.ply] = c.k3;
        // At ply 1 the index ply - 2 would be negative. For plies 1 and 2 the move goes into slot
        // 0, where the generator must leave it unused.
        if (c.ply > 2)
            e->killer1[c.ply - 2] = c.k1_two_back;
        else
            e->killer1[0] = c.k1_two_back;
        // The history index is from * 64 + to, here 12 * 64 + 28 = 796. With the 2000 bonus the
        // expected score is 2000 + 7 - 20000 = -17993.
        e->history[WHITE][Sq("e2") * 64 + Sq("e4")] = 7;
        e->tree_start[c.ply] = 0;
        // Only one candidate reaches the generator: the ttable move if there is one, otherwise the
        // prior move.
        GenerateOrderedMoves(*e, WHITE, c.ply, c.ttable != 0 ? c.ttable : c.prior);
        const std::vector<TreeEntry> moves(e->tree + e->tree_start[c.ply],
                                           e->tree + e->tree_start[c.ply + 1]);
        const TreeEntry* t = Find(moves, "e2", "e4");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->score, c.bonus + 7 - 20000) << "ply " << c.ply << " bonus " << c.bonus;
    }
}

// The queen side has a rule of its own: b1 must be empty because the rook crosses it, but it may
// be attacked because the king doesn't. The squares the king stands on, crosses and lands on must
// all be free from attack.
TEST(CastlingAllowed, Conditions) {
    const struct {
        const char* fen;
        Side side;
        bool king_side, queen_side;
        const char* why;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", WHITE, true, true, "all free"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", BLACK, true, true, "all free, Black"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w kq - 0 1", WHITE, false, false, "king has moved"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", WHITE, false, true, "h1 rook has moved"},
        {"r3k2r/8/8/8/8/8/8/RN2K1NR w KQkq - 0 1", WHITE, false, false, "squares occupied"},
        {"r3k2r/8/8/8/8/8/8/R2QK2R w KQkq - 0 1", WHITE, true, false, "d1 occupied"},
        {"r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1", WHITE, true, false, "b1 occupied"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", WHITE, true, true, "-"},
        {"r3k2r/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", WHITE, false, false, "king in check"},
        {"r3k2r/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", WHITE, false, true, "f1 attacked"},
        {"r3k2r/8/8/8/8/8/6r1/R3K2R w KQ - 0 1", WHITE, false, true, "g1 attacked"},
        {"r3k2r/8/8/8/8/8/1r6/R3K2R w KQ - 0 1", WHITE, true, true, "b1 attacked does not stop"},
        {"r3k2r/8/8/8/8/8/3r4/R3K2R w KQ - 0 1", WHITE, true, false, "d1 attacked"},
    };
    for (const auto& c : cases) {
        auto e = NewEngine(c.fen);
        const int k = king_home_square[c.side];
        // Castling is asked for as a king move of two squares. For White that is 4 to 6 (e1-g1)
        // and 4 to 2 (e1-c1).
        EXPECT_EQ(CastlingAllowed(*e, c.side, k, k + 2), c.king_side ? 1 : 0) << c.why;
        EXPECT_EQ(CastlingAllowed(*e, c.side, k, k - 2), c.queen_side ? 1 : 0) << c.why;
    }
}

TEST(CastlingAllowed, NotAfterCastlingOrCaptureOnRookSquare) {
    auto e = NewEngine("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    e->castled[WHITE] = 1;
    // King, rooks and empty squares would all permit castling here, so the castled flag alone has
    // to keep it out of the list.
    for (const TreeEntry& t : Generate(*e, WHITE)) EXPECT_FALSE(t.flags & FLAG_CASTLE);
    auto f = NewEngine("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // A rook standing on h1 is not enough: any count other than zero for that square rules out
    // castling on that side.
    f->moved_count[Sq("h1")] = 1;  // a capture was made there and the rook came back
    EXPECT_EQ(CastlingAllowed(*f, WHITE, 4, 6), 0);
}

TEST(GenerateCaptures, ScoresAndPromotionOrder) {
    auto e = NewEngine("1n2k3/P7/8/8/8/2q5/1P6/4K2R w - - 0 1");
    // The capture list adds the target square's score to the value of the piece taken. A value of
    // 12 on c3 makes that share visible in the expected sum.
    e->square_score[Sq("c3")] = 12;
    const auto moves = Generate(*e, WHITE, 1, true);
    // b2xc3, then the promoting capture a7xb8 before the push a7-a8; only queens.
    const TreeEntry* bxc3 = Find(moves, "b2", "c3");
    ASSERT_NE(bxc3, nullptr);
    // Unlike the full list, the capture list has no -20000 offset.
    EXPECT_EQ(bxc3->score, 1100 + 12 - PAWN);
    EXPECT_EQ(bxc3->flags, FLAG_CAPTURE);
    int capture = -1, push = -1;
    for (size_t i = 0; i < moves.size(); ++i) {
        if (moves[i].to == Sq("b8")) capture = static_cast<int>(i);
        if (moves[i].to == Sq("a8")) push = static_cast<int>(i);
    }
    ASSERT_GE(capture, 0);
    // The two promotions must be neighbours, capture first, as both come from the same pawn.
    ASSERT_EQ(push, capture + 1);
    // Written as plain numbers, so that a change to the flag constants shows up here. The capture
    // differs from the push below only by the bit 0x0200.
    EXPECT_EQ(moves[capture].flags, 0x020D);
    EXPECT_EQ(moves[push].flags, 0x000D);
    EXPECT_EQ(moves[push].score, 1100);
    // Two captures and one quiet promotion. Quiet king and rook moves and promotions to lesser
    // pieces must be absent.
    EXPECT_EQ(moves.size(), 3u);
}

TEST(GenerateAllMoves, TreeNeverOverflows) {
    // Fifteen queens a side: a few hundred moves per list, so the lists of a few plies fill the
    // tree. The generator must stop at its end (the sanitizer build sees any write past it).
    auto e = NewEngine("QQQQQQQK/QQQQQQQQ/8/8/8/8/qqqqqqqq/qqqqqqqk w - - 0 1");
    e->tree_start[1] = 0;
    // Each list starts where the one before it ended, so the sides take turns until no room is
    // left. The last round writes tree_start[MAX_PLY - 1].
    for (int ply = 1; ply < MAX_PLY - 1; ++ply) {
        GenerateAllMoves(*e, ply % 2 ? WHITE : BLACK, ply);
        ASSERT_LE(e->tree_start[ply + 1], TREE_SIZE);
        GenerateCaptures(*e, ply % 2 ? WHITE : BLACK, ply);
        ASSERT_LE(e->tree_start[ply + 1], TREE_SIZE);
        // Writes the full list again over the shorter capture list, so that the next ply starts as
        // far up the tree as possible.
        GenerateAllMoves(*e, ply % 2 ? WHITE : BLACK, ply);
    }
    // The end index must stop at exactly TREE_SIZE. From then on each further list starts and ends
    // there and is empty.
    EXPECT_EQ(e->tree_start[MAX_PLY - 1], TREE_SIZE);
}

// The capture list finds a sliding piece's captures from the occupancy, the full list walks its
// rays. Piece by piece, the capture list holds the full list's captures in the same order (a
// pawn on the row before promotion has its own list of queen promotions and is left out).
TEST(GenerateCaptures, SameCapturesInTheSameOrderAsTheFullListThroughoutPerftTrees) {
    for (const std::string& fen : PerftFens()) {
        auto e = NewEngine(fen);
        e->tree_start[1] = 0;
        VisitTree(*e, e->side_to_move, 2, 1, [&fen](Engine& p, Side side, int ply) {
            GenerateAllMoves(p, side, ply);
            // Has to be copied before the next call, which writes the capture list from the same
            // start index.
            const std::vector<TreeEntry> all(p.tree + p.tree_start[ply],
                                             p.tree + p.tree_start[ply + 1]);
            GenerateCaptures(p, side, ply);
            const std::vector<TreeEntry> captures(p.tree + p.tree_start[ply],
                                                  p.tree + p.tree_start[ply + 1]);
            // piece_count is the index of the side's last piece, not the number of pieces, hence
            // the inclusive bound.
            for (int i = 0; i <= p.piece_count[side]; ++i) {
                const int sq = p.piece_list[side][i];
                if (p.piece_on[sq] == PAWN && (sq >> 3) == seventh_row[side]) continue;
                // En passant captures are left out of the wanted squares because the capture list
                // doesn't hold them. The other side takes everything listed for the square, so a
                // quiet move there would fail the comparison.
                std::vector<int> want, got;
                for (const TreeEntry& t : all)
                    if (t.from == sq && (t.flags & FLAG_CAPTURE) && !(t.flags & FLAG_EN_PASSANT))
                        want.push_back(t.to);
                for (const TreeEntry& t : captures)
                    if (t.from == sq) got.push_back(t.to);
                ASSERT_EQ(got, want) << fen << " piece on " << sq << BoardText(p);
            }
        });
        // A fatal assertion inside the lambda only leaves the lambda. This check is what ends the
        // test.
        if (HasFatalFailure()) return;
    }
}

// The first pick found without writing the list is the entry the written list brings to its
// front, and the list's length is the written one's: through perft trees, with histories of
// every size (their largest per square kept as the search keeps it), killers and recaptures.
TEST(FindFirstPick, SameAsTheWrittenListsFirstPickThroughoutPerftTrees) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated. The
    // generator returns the upper 16 bits because the low bits of such a sequence repeat after
    // short periods.
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    int visited = 0;
    for (const std::string& fen : PerftFens()) {
        auto e = NewEngine(fen);
        VisitTree(*e, e->side_to_move, 2, 1, [&](Engine& en, Side side, int ply) {
            // Working one ply further up keeps the index at - 2 from going negative when ply is 1.
            const int at = ply + 1;
            // History: none, sparse or dense, up to the limit and a little beyond.
            const unsigned density = next() % 3;
            // The maxima only grow in the loop below, so values from the previous position must be
            // cleared first.
            std::memset(en.history_max, 0, sizeof en.history_max);
            std::memset(en.history_top, 0, sizeof en.history_top);
            for (int s = 0; s < 2; ++s)
                for (int k = 0; k < HISTORY_SIZE; ++k) {
                    uint8_t v = 0;
                    if (density == 2 || (density == 1 && next() % 8 == 0))
                        v = static_cast<uint8_t>(next() % 170);
                    en.history[s][k] = v;
                    // k / 64 is the from-square of the history index. history_max holds the
                    // largest value per side and from-square, history_top the largest per side;
                    // FindFirstPick needs both to agree with the table.
                    uint8_t& most = en.history_max[s][k / 64];
                    if (v > most) most = v;
                    if (v > en.history_top[s]) en.history_top[s] = v;
                }
            // Killers and a last target square taken from the position's moves, or none.
            en.tree_start[at] = 1000;
            // This first list only supplies moves to choose from. Its scores don't matter, as it
            // is written again once the killers are set.
            GenerateOrderedMoves(en, side, at, 0);
            const int n = en.tree_start[at + 1] - en.tree_start[at];
            const auto some_entry = [&]() -> const TreeEntry* {
                // The test for an empty list comes first, because next() % n would otherwise
                // divide by zero. About one call in three also returns nothing, which leaves
                // killers unset.
                if (n == 0 || next() % 3 == 0) return nullptr;
                return &en.tree[en.tree_start[at] + next() % n];
            };
            const auto some_move = [&]() -> Move {
                const TreeEntry* t = some_entry();
                return t ? MakeMove(t->from, t->to) : 0;
            };
            en.prior_pv[at] = 0;
            en.killer1[at] = some_move();
            en.killer2[at] = some_move();
            en.killer3[at] = some_move();
            en.killer1[at - 2] = some_move();
            // Saved because the tree walk goes on with this engine after the visit; it is put back
            // at the end.
            const int16_t last_to = en.last_move_to;
            if (const TreeEntry* t = some_entry()) en.last_move_to = t->to;

            // Written again because killers and last_move_to now differ and change the scores.
            // Both this call and FindFirstPick must see the same state.
            GenerateOrderedMoves(en, side, at, 0);
            const int first = en.tree_start[at], end = en.tree_start[at + 1];
            TreeEntry pick{};
            // Starts at an impossible value, so the length check also shows that FindFirstPick
            // sets it when there are no moves.
            int length = -1;
            const bool found = FindFirstPick(en, side, at, pick, length);
            ASSERT_EQ(length, end - first) << fen << BoardText(en);
            ASSERT_EQ(found, end > first) << fen;
            if (found) {
                // PickBest takes the index of the last entry, not one past it. Where scores are
                // equal, the squares compared below show whether both ways settle the tie alike.
                PickBest(en, first, end - 1);
                const TreeEntry& want = en.tree[first];
                ASSERT_EQ(pick.from, want.from) << fen << BoardText(en);
                ASSERT_EQ(pick.to, want.to) << fen;
                ASSERT_EQ(pick.score, want.score) << fen;
                ASSERT_EQ(pick.flags, want.flags) << fen;
                ASSERT_EQ(pick.reply, 0) << fen;
            }
            en.last_move_to = last_to;
            ++visited;
        });
        if (HasFatalFailure()) return;
    }
    // Guards against a walk that visits few or no positions and so passes without testing
    // anything.
    EXPECT_GT(visited, 5000);
}

}  // namespace
}  // namespace brisane
