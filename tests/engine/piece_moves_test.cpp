// Putting, removing, moving and changing one piece: after every step the board, the piece lists
// and index, the square sets, the material, the pawns on each file and the hash words agree with
// a recomputation from the board, the list keeps its order, and a change that keeps the board
// alone leaves the hash and the material as they were.
#include "state/piece_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/board_text.h"

namespace brisane {
namespace {

using testing::BoardText;
using testing::ExpectIncrementalStateExact;
using testing::NewEngine;
using testing::Sq;

enum class Op { PUT, REMOVE, MOVE, CHANGE };

struct Step {
    Op op;
    Side side;
    PieceKind kind;  // the piece put, removed or moved; for a change, the kind it was
    const char* square;
    const char* to = nullptr;       // MOVE: the target square
    PieceKind new_kind = NO_PIECE;  // CHANGE: the kind it becomes
};

template <unsigned keep>
void Apply(Engine& e, const Step& s) {
    switch (s.op) {
        case Op::PUT:
            PutPiece<keep>(e, s.side, s.kind, Sq(s.square));
            break;
        case Op::REMOVE:
            RemovePiece<keep>(e, s.side, s.kind, Sq(s.square));
            break;
        case Op::MOVE:
            MovePiece<keep>(e, s.side, s.kind, Sq(s.square), Sq(s.to));
            break;
        case Op::CHANGE:
            ChangePieceKind<keep>(e, s.side, s.kind, s.new_kind, Sq(s.square));
            break;
    }
}

// A side's piece list, king first, as square names.
std::string ListText(const Engine& e, Side side) {
    std::string text;
    for (int i = 0; i <= e.piece_count[side]; ++i) {
        const int q = e.piece_list[side][i];
        if (i) text += ' ';
        text += static_cast<char>('a' + q % 8);
        text += static_cast<char>('1' + q / 8);
    }
    return text;
}

struct Case {
    const char* fen;
    std::vector<Step> steps;
    Side listed;
    const char* list_after;  // the listed side's list after the steps
};

const Case kCases[] = {
    // A piece removed closes its gap, a piece put goes last, a moved piece keeps its place.
    {"4k3/8/8/8/8/8/PP6/R3K2R w - - 0 1",
     {{Op::REMOVE, WHITE, ROOK, "a1"},
      {Op::PUT, WHITE, KNIGHT, "c3"},
      {Op::MOVE, WHITE, ROOK, "h1", "h5"},
      {Op::MOVE, WHITE, KING, "e1", "f1"}},
     WHITE,
     "f1 h5 a2 b2 c3"},
    // A pawn taking onto another file, then promoting in its place in the list, then back.
    {"4k3/3p4/8/8/8/8/2P1P3/4K3 b - - 0 1",
     {{Op::MOVE, BLACK, PAWN, "d7", "d5"},
      {Op::MOVE, WHITE, PAWN, "e2", "e4"},
      {Op::REMOVE, WHITE, PAWN, "e4"},
      {Op::MOVE, BLACK, PAWN, "d5", "e4"},
      {Op::MOVE, BLACK, PAWN, "e4", "e3"},
      {Op::MOVE, BLACK, PAWN, "e3", "e2"},
      {Op::MOVE, BLACK, PAWN, "e2", "d1"},
      {Op::CHANGE, BLACK, PAWN, "d1", nullptr, QUEEN},
      {Op::CHANGE, BLACK, QUEEN, "d1", nullptr, PAWN},
      {Op::CHANGE, BLACK, PAWN, "d1", nullptr, KNIGHT}},
     BLACK,
     "e8 d1"},
    // Pieces put back after captures go last, in the order they come back.
    {"r3k3/pp6/8/8/8/8/8/4K3 b - - 0 1",
     {{Op::REMOVE, BLACK, PAWN, "a7"},
      {Op::REMOVE, BLACK, ROOK, "a8"},
      {Op::PUT, BLACK, PAWN, "a7"},
      {Op::PUT, BLACK, ROOK, "a8"}},
     BLACK,
     "e8 b7 a7 a8"},
};

TEST(PieceMoves, EveryStepKeepsTheBoardListsSetsMaterialAndHashTogether) {
    for (const Case& c : kCases) {
        auto e = NewEngine(c.fen);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            Apply<KEEP_ALL>(*e, c.steps[i]);
            ExpectIncrementalStateExact(*e, std::string(c.fen) + " step " + std::to_string(i));
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(ListText(*e, c.listed), c.list_after) << c.fen << BoardText(*e);
    }
}

TEST(PieceMoves, KeepingTheBoardAloneLeavesHashAndMaterial) {
    for (const Case& c : kCases) {
        auto all = NewEngine(c.fen);
        auto board = NewEngine(c.fen);
        const uint32_t key = board->hash_key, check = board->hash_check;
        const auto material = board->material;
        const auto pawn_material = board->pawn_material;
        for (const Step& s : c.steps) {
            Apply<KEEP_ALL>(*all, s);
            Apply<KEEP_BOARD>(*board, s);
        }
        EXPECT_EQ(board->piece_on, all->piece_on) << c.fen << BoardText(*board);
        EXPECT_EQ(board->side_on, all->side_on) << c.fen;
        EXPECT_EQ(board->occupied_by, all->occupied_by) << c.fen;
        EXPECT_EQ(board->kind_set, all->kind_set) << c.fen;
        EXPECT_EQ(board->piece_count, all->piece_count) << c.fen;
        EXPECT_EQ(ListText(*board, WHITE), ListText(*all, WHITE)) << c.fen;
        EXPECT_EQ(ListText(*board, BLACK), ListText(*all, BLACK)) << c.fen;
        EXPECT_EQ(board->hash_key, key) << c.fen;
        EXPECT_EQ(board->hash_check, check) << c.fen;
        EXPECT_EQ(board->material, material) << c.fen;
        EXPECT_EQ(board->pawn_material, pawn_material) << c.fen;
    }
}

}  // namespace
}  // namespace brisane
