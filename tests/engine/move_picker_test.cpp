// The move picker: the moves it hands out, their order and their places in the tree are those a
// written list picked over by PickBest gives, whether or not it found its first pick alone.
#include "search/move_picker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../support/board_text.h"
#include "mechanics/make.h"
#include "state/scores.h"

namespace brisane {
namespace {

using testing::BoardText;
using testing::NewEngine;
using testing::Sq;

constexpr int PLY = 3;             // a ply with killers of its own and two plies up
constexpr int LIST_START = 100;    // where the node's list starts in the tree
constexpr int16_t REFUTED = -500;  // the score the search gives a refuted first move

Move Mv(const char* from, const char* to) {
    return MakeMove(Sq(from), Sq(to));
}

// The entry at place i of the tree, as text: a failure shows the two sequences side by side.
std::string Describe(int i, const TreeEntry& t) {
    char text[80];
    std::snprintf(text, sizeof text, "#%d %d-%d score %d flags %d", i, t.from, t.to, t.score,
                  t.flags);
    return text;
}

struct PickerCase {
    const char* name;
    const char* fen;
    int depth;  // 1: the last full-width ply, where a first pick may be found alone
    void (*setup)(Engine& e);
    // The first move is searched and refuted before the second is asked for, and meanwhile the
    // side's history of this move rises (0: no first move searched that way).
    Move raised_meanwhile;
};

void NoSetup(Engine&) {}

void TableMove(Engine& e) {
    e.plies[PLY].table_move = Mv("g1", "f3");
    e.killer1[PLY] = Mv("d2", "d4");
}

// A quiet killer whose history and bonus beat the only capture: no bound below the largest
// killer's bonus may pass it over.
void KillerAboveCapture(Engine& e) {
    RaiseHistory(e, e.side_to_move, Sq("g1"), Sq("f3"), 22);
    e.killer1[PLY] = Mv("g1", "f3");
    e.killer2[PLY] = Mv("e1", "d2");
    e.killer3[PLY] = Mv("e4", "e5");
    e.killer1[PLY - 2] = Mv("g1", "h3");
}

void FilledHistory(Engine& e) {
    const char* moves[][2] = {{"g1", "f3"}, {"e2", "e4"}, {"d2", "d4"}, {"b1", "c3"},
                              {"c2", "c4"}, {"g2", "g3"}, {"f2", "f4"}};
    int depth = 1;
    for (const auto& m : moves) RaiseHistory(e, WHITE, Sq(m[0]), Sq(m[1]), depth++);
    e.killer3[PLY] = Mv("a2", "a3");
}

void NearPromotion(Engine& e) {
    RaiseHistory(e, WHITE, Sq("h1"), Sq("h7"), 5);
    e.killer1[PLY] = Mv("e1", "f2");
}

void LastMoveToQueen(Engine& e) {
    e.last_move_to = static_cast<int16_t>(Sq("a3"));
    RaiseHistory(e, WHITE, Sq("b1"), Sq("c3"), 3);
}

const PickerCase kCases[] = {
    {"table move", START_FEN, 1, TableMove, 0},
    {"killers", "4k3/8/8/3p4/4P3/8/8/4K1N1 w - - 0 1", 1, KillerAboveCapture, 0},
    {"history", START_FEN, 1, FilledHistory, 0},
    {"pawn near promotion", "r3k3/1P5p/8/8/8/8/8/4K2R w K - 0 1", 1, NearPromotion, 0},
    {"quiescence", "r3k3/1P5p/8/8/8/8/8/4K2R w K - 0 1", 0, NoSetup, 0},
    // En passant and the last target square are gone after the first move's take-back, and the
    // history has changed: the rest of the list must still be the one written beforehand.
    {"fail low", "4k3/8/8/3pP3/8/q7/8/1N2K3 w - d6 0 1", 1, LastMoveToQueen, Mv("e1", "f1")},
    {"fail low, history filled", START_FEN, 1, FilledHistory, Mv("h2", "h3")},
};

// The reference: the whole list written, PickBest before each move.
std::vector<std::string> WrittenListOrder(const PickerCase& c) {
    auto e = NewEngine(c.fen);
    c.setup(*e);
    const Side side = e->side_to_move;
    e->tree_start[PLY] = LIST_START;
    const Move table_move = e->plies[PLY].table_move;
    if (c.depth > 0)
        GenerateOrderedMoves(*e, side, PLY, table_move != 0 ? table_move : e->prior_pv[PLY]);
    else
        GenerateOrderedCaptures(*e, side, PLY);
    std::vector<std::string> order;
    const int end = e->tree_start[PLY + 1];
    for (int i = LIST_START; i < end; ++i) {
        PickBest(*e, i, end - 1);
        if (c.raised_meanwhile != 0 && i == LIST_START) e->tree[i].score = REFUTED;
        order.push_back(Describe(i, e->tree[i]));
    }
    return order;
}

// The picker, asked for every move of the node in turn.
std::vector<std::string> PickerOrder(const PickerCase& c) {
    auto e = NewEngine(c.fen);
    c.setup(*e);
    const Side side = e->side_to_move;
    e->plies[PLY].list_start = LIST_START;
    MovePicker picker(*e, side, e->plies[PLY], PLY, c.depth, -INFINITE_SCORE, 0);
    EXPECT_EQ(picker.Begin(), LIST_START) << c.name;
    std::vector<std::string> order;
    for (int i = picker.Begin(); i < picker.End(); ++i) {
        TreeEntry& entry = picker.Next(i);
        if (c.raised_meanwhile != 0 && i == LIST_START) {
            // The first move made, the side's history changed below it, the move taken back.
            picker.MoveSearchStarts();
            MoveUndoInfo undo;
            int16_t gain = 0;
            ApplyMove(*e, side, entry, undo, gain);
            RaiseWatchedHistory(*e, side, MoveFrom(c.raised_meanwhile), MoveTo(c.raised_meanwhile),
                                30);
            RetractMove(*e, side, entry, undo);
            picker.MoveSearchEnds();
            entry.score = REFUTED;
        }
        order.push_back(Describe(i, entry));
    }
    EXPECT_FALSE(HistoryWatched(*e, side)) << c.name;
    return order;
}

TEST(MovePicker, HandsOutTheWrittenListsMovesInPickBestOrder) {
    for (const PickerCase& c : kCases) {
        const std::vector<std::string> want = WrittenListOrder(c);
        ASSERT_GT(want.size(), 1u) << c.name;
        EXPECT_EQ(PickerOrder(c), want) << c.name << BoardText(*NewEngine(c.fen));
    }
}

// The history's change while a first pick is searched does not reach the list written later,
// but it is kept: the next list sees it.
TEST(MovePicker, HistoryRaisedUnderTheFirstPickIsKept) {
    auto e = NewEngine();
    e->plies[PLY].list_start = LIST_START;
    MovePicker picker(*e, WHITE, e->plies[PLY], PLY, 1, -INFINITE_SCORE, 0);
    picker.Next(LIST_START);
    picker.MoveSearchStarts();
    RaiseWatchedHistory(*e, WHITE, Sq("h2"), Sq("h3"), 4);
    picker.MoveSearchEnds();
    EXPECT_EQ(e->history[WHITE][HistoryIndex(Sq("h2"), Sq("h3"))], 8);
    EXPECT_EQ(e->history_max[WHITE][Sq("h2")], 8);
    EXPECT_EQ(e->history_top[WHITE], 8);
    EXPECT_EQ(e->history_at_first_pick[WHITE][HistoryIndex(Sq("h2"), Sq("h3"))], 0);
}

}  // namespace
}  // namespace brisane
