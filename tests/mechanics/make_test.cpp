// Making and taking back moves: whole perft trees restore every quantity, every make agrees
// with a full recomputation, and the documented special cases.
#include "mechanics/make.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "../support/board_text.h"
#include "eval/examine.h"
#include "mechanics/attacks.h"
#include "mechanics/movegen.h"
#include "search/search.h"

namespace brisane {
namespace {

using testing::BoardText;
using testing::ExpectIncrementalStateExact;
using testing::NewEngine;
using testing::Play;
using testing::Played;
using testing::Snapshot;
using testing::Sq;

std::vector<std::string> PerftPositions() {
    std::vector<std::string> fens;
    std::ifstream in(std::string(BRISANE_TEST_DATA) + "/perft.epd");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) fens.push_back(line.substr(0, line.find(" ;")));
    return fens;
}

// The piece lists a take-back must leave: those of before the make, except that a captured piece
// comes back last in its side's list, and an en passant capture rebuilds both in board order.
void ExpectedListsAfterTakeBack(const Position& before, Side side, const TreeEntry& entry,
                                Position& lists) {
    lists = before;
    if (entry.flags & FLAG_EN_PASSANT) {
        RecomputeIncrementalState(lists);
        return;
    }
    const Side victim = before.side_on[entry.to];
    if ((entry.flags & FLAG_CASTLE) || victim == NEUTRAL) return;
    ASSERT_EQ(victim, opponent_of[side]);
    int16_t* list = lists.piece_list[victim];
    const int count = lists.piece_count[victim];
    for (int i = before.piece_index[entry.to]; i < count; ++i) {
        list[i] = list[i + 1];
        lists.piece_index[list[i]] = I16(i);
    }
    list[count] = entry.to;
    lists.piece_index[entry.to] = I16(count);
}

// A side's list as a set: its squares sorted, the king first.
std::vector<int16_t> ListAsSet(const Position& p, Side s) {
    std::vector<int16_t> squares(p.piece_list[s], p.piece_list[s] + p.piece_count[s] + 1);
    std::sort(squares.begin() + 1, squares.end());
    return squares;
}

// A make then its take-back leaves every byte of the position as it was, but the piece lists'
// order (and the list index of the pieces they hold), which follows the rule above. Entries of a
// list past its count and the index of an empty square are scratch, as the make leaves them.
void ExpectTakeBackExact(const Position& before, const Position& after, Side side,
                         const TreeEntry& entry, const std::string& where) {
    for (Side s = WHITE; s <= BLACK; ++s)
        ASSERT_EQ(ListAsSet(after, s), ListAsSet(before, s)) << where << " side " << s;
    Position lists;
    ExpectedListsAfterTakeBack(before, side, entry, lists);
    if (::testing::Test::HasFatalFailure()) return;
    for (Side s = WHITE; s <= BLACK; ++s)
        for (int i = 0; i <= after.piece_count[s]; ++i) {
            const int16_t q = after.piece_list[s][i];
            ASSERT_EQ(q, lists.piece_list[s][i]) << where << " side " << s << " entry " << i;
            ASSERT_EQ(after.piece_index[q], i) << where << " square " << q;
        }
    // Everything else, byte for byte: the lists and indexes checked above are copied over.
    Position rest = after;
    std::memcpy(rest.piece_list, before.piece_list, sizeof rest.piece_list);
    rest.piece_index = before.piece_index;
    ASSERT_EQ(std::memcmp(&rest, &before, sizeof before), 0)
        << "take back of " << where << ": ep " << after.ep_square << " (was " << before.ep_square
        << "), last target " << after.last_move_to << " (was " << before.last_move_to << ")";
}

void Walk(Engine& e, Side side, int depth, int ply, const std::string& fen) {
    if (ply == 1)
        GenerateRootMoves(e, side);
    else
        GenerateAllMoves(e, side, ply);
    const int first = e.tree_start[ply], last = e.tree_start[ply + 1];
    for (int i = first; i < last; ++i) {
        const TreeEntry entry = e.tree[i];
        const std::string where = fen + " move " + std::to_string(entry.from) + "-" +
                                  std::to_string(entry.to) + " ply " + std::to_string(ply);
        // The make agrees with a full recomputation; its take-back gives the position back.
        const Position before = e;
        const Snapshot snapshot(e);
        MoveUndoInfo undo;
        int16_t gain;
        ApplyMove(e, side, entry, undo, gain);
        ExpectIncrementalStateExact(e, where, 0);
        if (::testing::Test::HasFatalFailure()) return;
        RetractMove(e, side, entry, undo);
        ExpectTakeBackExact(before, e, side, entry, where);
        if (::testing::Test::HasFatalFailure()) return;
        // The tree below it: the lists' order may change below, their contents not.
        if (depth == 1) continue;
        ApplyMove(e, side, entry, undo, gain);
        if (!IsSquareAttacked(e, e.piece_list[side][0], opponent_of[side]))
            Walk(e, opponent_of[side], depth - 1, ply + 1, fen);
        if (::testing::Test::HasFatalFailure()) return;
        RetractMove(e, side, entry, undo);
        ASSERT_TRUE(Snapshot(e) == snapshot) << "take back of " << where << BoardText(e);
    }
}

// Depth 3 in the unit run; the slow label runs depth 4 (BRISANE_DEEP=1).
TEST(MakeTakeBack, WholeTreesRestoreEverything) {
    const int depth = std::getenv("BRISANE_DEEP") ? 4 : 3;
    for (const std::string& fen : PerftPositions()) {
        auto e = NewEngine(fen);
        const FenResult r = SetPositionFromFen(*e, fen);
        ASSERT_TRUE(r.ok);
        SurveyRootPosition(*e);  // counts the piece kinds, as every move selection does
        Walk(*e, r.side_to_move, depth, 1, fen);
        if (HasFatalFailure()) return;
    }
}

TEST(ApplyMove, DoubleStepSetsEnPassantSquare) {
    auto e = NewEngine();
    Play(*e, WHITE, "e2", "e4");
    EXPECT_EQ(e->ep_square, 20);
    Play(*e, BLACK, "e7", "e5");
    EXPECT_EQ(e->ep_square, 44);
    Play(*e, WHITE, "g1", "f3");
    EXPECT_EQ(e->ep_square, -1);
}

struct GainCase {
    const char* fen;
    const char* from;
    const char* to;
    int square_score_of_victim;
    int expected_gain;
};

TEST(ApplyMove, PawnCaptureStructureGain) {
    const GainCase cases[] = {
        // e4xd5, no other White pawns on d/e, none on c: A + 1 = B and the c-file is empty.
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4", "d5", 7, -15 + 7},
        // the same with a White pawn on c2 next to the to-file: no cost.
        {"4k3/8/8/3p4/4P3/8/2P5/4K3 w - - 0 1", "e4", "d5", 0, 0},
        // onto the a-file A + 1 = B always costs 15.
        {"4k3/8/8/p7/1P6/8/8/4K3 w - - 0 1", "b4", "a5", 0, -15},
        // doubling on the to-file: A + 1 < B.
        {"4k3/8/8/3p4/4P3/8/3P4/4K3 w - - 0 1", "e4", "d5", 0, -15},
        // leaving a doubled file for an empty one: A + 1 > B.
        {"4k3/8/8/3p4/4P3/4P3/8/4K3 w - - 0 1", "e4", "d5", 0, 15},
    };
    for (const GainCase& c : cases) {
        auto e = NewEngine(c.fen);
        e->square_score[Sq(c.to)] = static_cast<int16_t>(c.square_score_of_victim);
        EXPECT_EQ(Play(*e, WHITE, c.from, c.to).gain, c.expected_gain) << c.fen;
    }
}

TEST(ApplyMove, PromotionToQueenAndBack) {
    auto e = NewEngine("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    e->square_score[Sq("b7")] = 40;
    const Snapshot before(*e);
    const int16_t material = e->material[WHITE];
    Played p = Play(*e, WHITE, "b7", "b8", QUEEN);
    EXPECT_EQ(e->material[WHITE], material + 1000);
    EXPECT_EQ(e->pawn_material[WHITE], 0);
    EXPECT_EQ(p.gain, -40);
    EXPECT_EQ(e->queen_count[WHITE], before.queens[WHITE] + 1);
    EXPECT_EQ(e->piece_on[Sq("b8")], QUEEN);
    RetractMove(*e, WHITE, p.entry, p.undo);
    EXPECT_TRUE(Snapshot(*e) == before) << BoardText(*e);
}

TEST(ApplyMove, CastlingRecordAndCounts) {
    const struct {
        const char* fen;
        Side side;
        const char* king_to;
        const char* rook_from;
        const char* rook_to;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", WHITE, "g1", "h1", "f1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", WHITE, "c1", "a1", "d1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", BLACK, "g8", "h8", "f8"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", BLACK, "c8", "a8", "d8"},
    };
    for (const auto& c : cases) {
        auto e = NewEngine(c.fen);
        const Snapshot before(*e);
        const char* king_from = c.side == WHITE ? "e1" : "e8";
        Played p = Play(*e, c.side, king_from, c.king_to);
        ASSERT_TRUE(p.entry.flags & FLAG_CASTLE);
        EXPECT_EQ(e->game_record[1].captured_kind, NO_PIECE);
        EXPECT_EQ(e->game_record[1].captured_side, c.side);
        EXPECT_EQ(e->moved_count[Sq(king_from)], 1);
        EXPECT_EQ(e->moved_count[Sq(c.rook_from)], 1);
        EXPECT_EQ(e->piece_on[Sq(c.rook_to)], ROOK);
        EXPECT_EQ(e->castled[c.side], 1);
        EXPECT_EQ(std::memcmp(e->rep_count, before.rep_count, sizeof(before.rep_count)), 0);
        RetractMove(*e, c.side, p.entry, p.undo);
        EXPECT_TRUE(Snapshot(*e) == before) << c.fen << BoardText(*e);
    }
}

TEST(ApplyMove, EnPassantRemovesPawnAndRebuildsLists) {
    auto e = NewEngine("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    const Snapshot before(*e);
    Played p = Play(*e, WHITE, "e5", "d6");
    EXPECT_EQ(p.entry.flags, FLAG_CAPTURE | FLAG_EN_PASSANT);
    EXPECT_EQ(e->side_on[Sq("d5")], NEUTRAL);
    EXPECT_EQ(e->moved_count[Sq("d6")], 0);
    EXPECT_EQ(e->material[BLACK], 1200);
    EXPECT_EQ(e->game_record[1].captured_kind, NO_PIECE);
    RetractMove(*e, WHITE, p.entry, p.undo);
    EXPECT_TRUE(Snapshot(*e) == before) << BoardText(*e);
}

TEST(ApplyMove, RepetitionCountsOnlyQuietPieceMoves) {
    auto e = NewEngine("r3k3/8/8/3p4/4P3/8/8/R3K1N1 w - - 0 1");
    const struct {
        const char* from;
        const char* to;
        bool counts;
    } cases[] = {{"g1", "f3", true}, {"e4", "e5", false}, {"e4", "d5", false}, {"a1", "a8", false}};
    for (const auto& c : cases) {
        const int key = RepetitionSlot(e->hash_key);
        const int16_t before = e->rep_count[WHITE][key];
        Played p = Play(*e, WHITE, c.from, c.to);
        EXPECT_EQ(e->rep_count[WHITE][key], before + (c.counts ? 1 : 0)) << c.from << c.to;
        RetractMove(*e, WHITE, p.entry, p.undo);
        EXPECT_EQ(e->rep_count[WHITE][key], before);
    }
}

TEST(ApplyMove, HashAgreesWithRecomputationWhateverTheOrder) {
    auto a = NewEngine();
    auto b = NewEngine();
    Play(*a, WHITE, "g1", "f3");
    Play(*a, BLACK, "g8", "f6");
    Play(*a, WHITE, "b1", "c3");
    Play(*b, WHITE, "b1", "c3");
    Play(*b, BLACK, "g8", "f6");
    Play(*b, WHITE, "g1", "f3");
    EXPECT_EQ(a->hash_key, b->hash_key);
    EXPECT_EQ(a->hash_check, b->hash_check);
    const uint32_t key = a->hash_key, check = a->hash_check;
    RecomputeIncrementalState(*a);
    EXPECT_EQ(a->hash_key, key);
    EXPECT_EQ(a->hash_check, check);
}

// The null move passes: the board, the hash words and the repetition counts stay, en passant and
// the last target square are gone, the pass is recorded as move 0 and the repetition window starts
// behind it; every move of the other side then makes and takes back exactly, and taking the pass
// back gives back every byte of the position.
TEST(NullMove, PassAndTakeBackAreExact) {
    const struct {
        const char* fen;
        std::vector<std::pair<const char*, const char*>> moves;  // played first, White first
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {{"e2", "e4"}}},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
         {{"e1", "g1"}, {"c7", "c5"}}},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {{"e2", "e4"}}},
    };
    for (const auto& c : cases) {
        auto e = NewEngine(c.fen);
        Side side = WHITE;
        for (const auto& [from, to] : c.moves) {
            Play(*e, side, from, to);
            side = opponent_of[side];
        }
        const Position before = *e;
        NullMoveUndo undo;
        ApplyNullMove(*e, undo);
        EXPECT_EQ(e->ep_square, -1) << c.fen;
        EXPECT_EQ(e->last_move_to, -1) << c.fen;
        EXPECT_EQ(e->game_count, before.game_count + 1) << c.fen;
        EXPECT_EQ(e->game_record[e->game_count].move, NULL_MOVE) << c.fen;
        EXPECT_EQ(e->repetition_start, e->game_count) << c.fen;
        // The board and what it derives, the hash words included, are the same bytes.
        Position board = *e;
        board.ep_square = before.ep_square;
        board.last_move_to = before.last_move_to;
        board.game_count = before.game_count;
        board.repetition_start = before.repetition_start;
        EXPECT_EQ(std::memcmp(&board, &before, sizeof before), 0) << c.fen;
        // The other side's moves after the pass, each made and taken back.
        const Side other = opponent_of[side];
        GenerateRootMoves(*e, other);
        for (int i = 0; i < e->tree_start[2]; ++i) {
            const TreeEntry entry = e->tree[i];
            const Position passed = *e;
            MoveUndoInfo move_undo;
            int16_t gain;
            ApplyMove(*e, other, entry, move_undo, gain);
            RetractMove(*e, other, entry, move_undo);
            ExpectTakeBackExact(passed, *e, other, entry, std::string(c.fen) + " after the pass");
            if (HasFatalFailure()) return;
            static_cast<Position&>(*e) = passed;  // the lists' order too
        }
        RetractNullMove(*e, undo);
        EXPECT_EQ(std::memcmp(static_cast<const Position*>(e.get()), &before, sizeof before), 0)
            << c.fen;
    }
}

// Four moves after a pass that come back to its placement repeat the position just after it and
// nothing before it: the repetition window starts at the pass.
TEST(NullMove, RepetitionsDoNotReachAcrossThePass) {
    auto e = NewEngine();
    const auto mover = [&e] { return e->game_count % 2 ? BLACK : WHITE; };
    for (const auto& [from, to] : {std::pair{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}})
        Play(*e, mover(), from, to);
    NullMoveUndo undo;
    ApplyNullMove(*e, undo);
    EXPECT_EQ(RepetitionCount(*e), 0);
    for (const auto& [from, to] : {std::pair{"g8", "f6"}, {"g1", "f3"}, {"f6", "g8"}, {"f3", "g1"}})
        Play(*e, mover(), from, to);
    EXPECT_EQ(RepetitionCount(*e), 1);  // only the position just after the pass
}

}  // namespace
}  // namespace brisane
