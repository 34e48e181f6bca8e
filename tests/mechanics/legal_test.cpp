// Legal moves: the check test, the probe of one move, whether a side can move, the legal list;
// and that probing leaves the position as it was.
#include "mechanics/legal.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/board_text.h"
#include "mechanics/movegen.h"

namespace brisane {
namespace {

using testing::BoardText;
using testing::NewEngine;
using testing::PerftFens;
using testing::Snapshot;
using testing::Sq;

TEST(InCheck, Cases) {
    const struct {
        const char* fen;
        bool white, black;
        const char* why;
    } cases[] = {
        {START_FEN, false, false, "the starting position"},
        {"4k3/8/8/8/8/8/8/4K2r w - - 0 1", true, false, "rook along the first rank"},
        {"4k3/8/8/8/8/8/8/4K1Nr w - - 0 1", false, false, "the rook blocked by a knight"},
        {"4k3/8/8/1B6/8/8/8/4K3 b - - 0 1", false, true, "bishop on the diagonal"},
        {"4k3/8/3N4/8/8/8/8/4K3 b - - 0 1", false, true, "knight"},
        {"4k3/3P4/8/8/8/8/8/4K3 b - - 0 1", false, true, "pawn"},
        {"4k3/4P3/8/8/8/8/8/4K3 b - - 0 1", false, false, "a pawn does not attack ahead"},
    };
    for (const auto& c : cases) {
        auto e = NewEngine(c.fen);
        EXPECT_EQ(InCheck(*e, WHITE), c.white) << c.why << BoardText(*e);
        EXPECT_EQ(InCheck(*e, BLACK), c.black) << c.why << BoardText(*e);
    }
}

// The generated move from-to of the side, or a failure.
TreeEntry Generated(Engine& e, Side side, const char* from, const char* to) {
    GenerateRootMoves(e, side);
    for (int i = e.tree_start[1]; i < e.tree_start[2]; ++i)
        if (e.tree[i].from == Sq(from) && e.tree[i].to == Sq(to)) return e.tree[i];
    ADD_FAILURE() << from << to << " is not generated" << BoardText(e);
    return {};
}

// What a probe must leave as it found it: everything a make and take-back restores (piece lists
// as sets), each piece where its list says, and the en passant square.
void ExpectUnchanged(Engine& e, const Snapshot& before, int16_t ep, const std::string& where) {
    EXPECT_TRUE(Snapshot(e) == before) << where << BoardText(e);
    EXPECT_EQ(e.ep_square, ep) << where;
    for (int q = 0; q < 64; ++q) {
        if (e.side_on[q] != NEUTRAL) {
            ASSERT_EQ(e.piece_list[e.side_on[q]][e.piece_index[q]], q) << where << BoardText(e);
        }
    }
}

TEST(IsLegalMove, Cases) {
    const struct {
        const char* fen;
        const char* from;
        const char* to;
        bool legal;
        const char* why;
    } cases[] = {
        {START_FEN, "e2", "e4", true, "an opening move"},
        {"4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2", "c3", false, "the knight is pinned"},
        {"4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e1", "d1", true, "the king steps aside"},
        {"4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2", "e7", true, "a pinned rook takes its pinner"},
        {"4k3/8/8/KPp4r/8/8/8/8 w - c6 0 1", "b5", "c6", false,
         "en passant empties the rank between king and rook"},
        {"4k3/8/8/KPp4r/8/8/8/8 w - c6 0 1", "b5", "b6", true, "the pawn's push keeps it shut"},
        {"4k3/8/8/1KPp3r/8/8/8/8 w - d6 0 1", "c5", "d6", false,
         "the capturing pawn leaves the rank, so does the one taken"},
        {"4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1", "f1", false, "the king into an attack"},
        {"4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1", "c1", true, "castling on the free wing"},
        {"4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", "e1", "d2", true, "the king takes its checker"},
        {"4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", "e1", "f2", false, "the queen covers f2"},
        {"4k3/8/8/8/8/5n2/8/R3K3 w Q - 0 1", "a1", "a2", false, "a knight's check stays"},
        {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7", "a8", true, "a promotion that captures"},
    };
    for (const auto& c : cases) {
        auto e = NewEngine(c.fen);
        const std::string where = std::string(c.fen) + " " + c.from + c.to + ": " + c.why;
        const Side side = e->side_to_move;
        const TreeEntry entry = Generated(*e, side, c.from, c.to);
        const Snapshot before(*e);
        const int16_t ep = e->ep_square;
        EXPECT_EQ(IsLegalMove(*e, side, entry), c.legal) << where << BoardText(*e);
        ExpectUnchanged(*e, before, ep, where);
    }
}

// Castling through an attacked square is never generated; the legal list has the other wing.
TEST(LegalMoves, NoCastlingThroughCheck) {
    auto e = NewEngine("4kr2/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    bool short_castle = false, long_castle = false;
    for (const TreeEntry& m : LegalMoves(*e, WHITE)) {
        if (!(m.flags & FLAG_CASTLE)) continue;
        short_castle |= m.to == Sq("g1");
        long_castle |= m.to == Sq("c1");
    }
    EXPECT_FALSE(short_castle);
    EXPECT_TRUE(long_castle);
}

// The legal list is the generated list less the moves that leave the king attacked, in order.
TEST(LegalMoves, GeneratedOrderLessIllegal) {
    auto e = NewEngine("4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1");
    GenerateRootMoves(*e, WHITE);
    std::vector<Move> expected;
    for (int i = e->tree_start[1]; i < e->tree_start[2]; ++i) {
        const TreeEntry& t = e->tree[i];
        if (t.from == Sq("e1") && t.to != Sq("e2")) expected.push_back(MakeMove(t.from, t.to));
    }
    std::vector<Move> got;
    for (const TreeEntry& m : LegalMoves(*e, WHITE)) got.push_back(MakeMove(m.from, m.to));
    EXPECT_EQ(got, expected) << BoardText(*e);
    EXPECT_EQ(got.size(), 4u);  // d1, d2, f1, f2: the knight may not leave the file
}

TEST(HasLegalMove, MateStalemateAndPlay) {
    const struct {
        const char* fen;
        bool can_move;
        bool in_check;
        const char* why;
    } cases[] = {
        {START_FEN, true, false, "the starting position"},
        {"7k/8/q7/1p6/K7/8/2n5/1r6 w - b6 0 1", false, true, "mated by a pawn's double step"},
        {"k7/8/1Q6/8/8/8/8/4K3 b - - 0 1", false, false, "stalemated"},
        {"k7/8/1Q6/8/8/8/7p/4K3 b - - 0 1", true, false, "only a pawn can move"},
        {"4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", true, true, "in check with a way out"},
    };
    for (const auto& c : cases) {
        auto e = NewEngine(c.fen);
        const Side side = e->side_to_move;
        const Snapshot before(*e);
        const int16_t ep = e->ep_square;
        EXPECT_EQ(HasLegalMove(*e, side, ROOT_PLY), c.can_move) << c.why << BoardText(*e);
        EXPECT_EQ(InCheck(*e, side), c.in_check) << c.why;
        ExpectUnchanged(*e, before, ep, c.why);
        EXPECT_EQ(LegalMoves(*e, side).empty(), !c.can_move) << c.why;
    }
}

// Above the root the probe's list goes behind the root list, which stays as it was.
TEST(HasLegalMove, ScratchPlyAboveTheRootLeavesTheRootList) {
    auto e = NewEngine("k7/8/1Q6/8/8/8/8/4K3 w - - 0 1");
    GenerateRootMoves(*e, WHITE);
    const std::vector<TreeEntry> root(e->tree + e->tree_start[1], e->tree + e->tree_start[2]);
    EXPECT_FALSE(HasLegalMove(*e, BLACK, 2));
    for (size_t i = 0; i < root.size(); ++i) {
        EXPECT_EQ(e->tree[i].from, root[i].from);
        EXPECT_EQ(e->tree[i].to, root[i].to);
        EXPECT_EQ(e->tree[i].score, root[i].score);
    }
}

// Every generated move of every perft position probed in turn: each probe leaves the position
// as it found it, and agrees with making the move and testing the king.
TEST(IsLegalMove, LeavesEveryPerftPositionAsItWas) {
    ASSERT_FALSE(PerftFens().empty());
    for (const std::string& fen : PerftFens()) {
        auto e = NewEngine(fen);
        const Side side = e->side_to_move;
        GenerateRootMoves(*e, side);
        const std::vector<TreeEntry> list(e->tree + e->tree_start[1], e->tree + e->tree_start[2]);
        const int16_t ep = e->ep_square;
        for (const TreeEntry& entry : list) {
            const std::string where =
                fen + " move " + std::to_string(entry.from) + "-" + std::to_string(entry.to);
            const Snapshot before(*e);
            const bool legal = IsLegalMove(*e, side, entry);
            ExpectUnchanged(*e, before, ep, where);
            if (::testing::Test::HasFatalFailure()) return;
            MoveUndoInfo undo;
            int16_t gain = 0;
            ApplyMove(*e, side, entry, undo, gain);
            EXPECT_EQ(legal, !InCheck(*e, side)) << where << BoardText(*e);
            RetractMove(*e, side, entry, undo);
        }
    }
}

}  // namespace
}  // namespace brisane
