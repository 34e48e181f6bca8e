// The position on its own: a copy probed for legality leaves the engine's position as it was, the
// king test on a bare board, the board-fit check, and setting up a fresh position.
#include "state/position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "../support/board_text.h"
#include "mechanics/attacks.h"
#include "mechanics/fen.h"
#include "mechanics/legal.h"
#include "mechanics/movegen.h"

namespace brisane {
namespace {

using testing::BoardText;
using testing::NewEngine;
using testing::PerftFens;

// The bytes of a position (it has no padding, so equal positions have equal bytes).
std::vector<unsigned char> Bytes(const Position& p) {
    const auto* b = reinterpret_cast<const unsigned char*>(&p);
    return {b, b + sizeof(Position)};
}

// The first field whose bytes differ, for failure messages.
std::string FirstDifference(const Position& a, const Position& b) {
    const struct {
        const char* name;
        size_t offset, size;
    } fields[] = {
#define FIELD(f) {#f, offsetof(Position, f), sizeof(Position::f)}
        FIELD(piece_on),     FIELD(side_on),      FIELD(occupied_by),      FIELD(kind_set),
        FIELD(ep_square),    FIELD(last_move_to), FIELD(castled),          FIELD(piece_list),
        FIELD(piece_index),  FIELD(piece_count),  FIELD(material),         FIELD(pawn_material),
        FIELD(pawn_count),   FIELD(knight_count), FIELD(bishop_count),     FIELD(rook_count),
        FIELD(queen_count),  FIELD(game_count),   FIELD(repetition_start), FIELD(hash_keys),
        FIELD(hash_key),     FIELD(hash_check),   FIELD(game_record),      FIELD(moved_count),
        FIELD(square_score), FIELD(rep_count),
#undef FIELD
    };
    size_t covered = 0;
    for (const auto& f : fields) {
        covered += f.size;
        const auto* pa = reinterpret_cast<const unsigned char*>(&a) + f.offset;
        const auto* pb = reinterpret_cast<const unsigned char*>(&b) + f.offset;
        if (std::memcmp(pa, pb, f.size) != 0) return std::string(" (") + f.name + " differs)";
    }
    return covered == sizeof(Position) ? " (no field differs)" : " (a field is missing here)";
}

// A probed copy may differ from its original in two ways the probe documents: the order of the
// piece lists (a piece taken and given back returns last; en passant rebuilds both lists) and
// the last move's target square. Both are brought to the original's here.
Position WithOrderOf(Position copy, const Position& original) {
    for (Side s = WHITE; s <= BLACK; ++s) {
        int16_t* list = copy.piece_list[s];
        const int count = copy.piece_count[s];
        EXPECT_EQ(count, original.piece_count[s]);
        // The same pieces (the king first), then the original's order and indexes.
        std::vector<int16_t> mine(list + 1, list + count + 1);
        std::vector<int16_t> theirs(original.piece_list[s] + 1, original.piece_list[s] + count + 1);
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
        EXPECT_EQ(mine, theirs);
        EXPECT_EQ(list[0], original.piece_list[s][0]);
        std::memcpy(copy.piece_list[s], original.piece_list[s], sizeof copy.piece_list[s]);
    }
    copy.piece_index = original.piece_index;
    copy.last_move_to = original.last_move_to;
    return copy;
}

// The record entries 1 .. game_count, as bytes.
std::vector<unsigned char> RecordBytes(const Position& p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p.game_record + 1);
    return {b, b + p.game_count * sizeof(GameRecordEntry)};
}

// Every pseudo-legal move of the side to move probed on a copy: the engine's position (and its
// record) keeps every byte, the copy answers as a probe on the engine itself does, and the copy
// ends as its original but for the documented order.
void ProbeEveryMoveOnCopies(Engine& e, const std::string& where) {
    const Side side = e.side_to_move;
    GenerateRootMoves(e, side);
    const std::vector<TreeEntry> list(e.tree + e.tree_start[ROOT_PLY],
                                      e.tree + e.tree_start[ROOT_PLY + 1]);
    ASSERT_FALSE(list.empty()) << where;
    const Position& original = e;
    for (const TreeEntry& entry : list) {
        const std::string move = where + " move " + std::to_string(entry.from) + "-" +
                                 std::to_string(entry.to) + " flags " + std::to_string(entry.flags);
        const std::vector<unsigned char> before = Bytes(original);
        const std::vector<unsigned char> record = RecordBytes(original);
        Position copy = original;
        const bool legal = IsLegalMove(copy, side, entry);
        ASSERT_TRUE(Bytes(original) == before) << move << BoardText(e);
        ASSERT_TRUE(RecordBytes(original) == record) << move;
        const Position normal = WithOrderOf(copy, original);
        ASSERT_TRUE(Bytes(normal) == before)
            << move << FirstDifference(normal, original) << BoardText(e);
        // The same probe on the engine itself gives the same answer.
        const int16_t ep = e.ep_square;
        EXPECT_EQ(IsLegalMove(e, side, entry), legal) << move;
        RecomputeIncrementalState(e);  // the engine's lists back in board order
        e.ep_square = ep;
    }
}

// Positions with castling both ways, en passant (one legal, one pinned), promotions with and
// without capture, and a king in check, and each again after two moves (so the record is not
// empty), and every perft position.
TEST(PositionCopy, LegalityProbesLeaveTheOriginalUntouched) {
    const struct {
        const char* fen;
        const char* moves;  // played first, in coordinates: the record gets entries
    } cases[] = {
        {"r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1", ""},
        {"r3k2r/p6p/8/8/8/8/P6P/R3K2R w KQkq - 0 1", "a2a3 a7a6"},
        {"4k3/8/8/KPp4r/8/8/8/8 w - c6 0 1", ""},
        {"4k3/8/8/8/2p5/8/1P1P4/4K3 w - - 0 1", "d2d4"},
        {"r3k3/1P6/8/8/8/8/6p1/4K2R w K - 0 1", ""},
        {"r3k3/1P6/8/8/8/8/6p1/4K2R b K - 0 1", "a8a7 e1d1"},
        {"4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", ""},
        {"4k3/8/8/8/8/8/8/4K2r w - - 0 1", "e1d2 h1h2"},
    };
    for (const auto& c : cases) {
        auto e = NewEngine(c.fen);
        const std::string moves = c.moves;
        for (size_t i = 0; i + 4 <= moves.size(); i += 5) {
            const std::string from = moves.substr(i, 2), to = moves.substr(i + 2, 2);
            testing::Play(*e, e->side_to_move, from.c_str(), to.c_str());
            e->side_to_move = opponent_of[e->side_to_move];
        }
        ASSERT_EQ(e->game_count, static_cast<int16_t>((moves.size() + 1) / 5)) << c.fen;
        ProbeEveryMoveOnCopies(*e, std::string(c.fen) + " after '" + moves + "'");
    }
    ASSERT_FALSE(PerftFens().empty());
    for (const std::string& fen : PerftFens()) {
        auto e = NewEngine(fen);
        ProbeEveryMoveOnCopies(*e, fen);
    }
}

// A board from the placement field of a FEN (no checks: boards no FEN would pass are wanted).
struct Board {
    std::array<PieceKind, 64> piece_on{};
    std::array<Side, 64> side_on;
    explicit Board(const std::string& placement) {
        side_on.fill(NEUTRAL);
        int row = 7, col = 0;
        for (const char c : placement) {
            if (c == '/') {
                --row;
                col = 0;
            } else if (c >= '1' && c <= '8') {
                col += c - '0';
            } else {
                const int q = row * 8 + col++;
                piece_on[q] = static_cast<PieceKind>(std::string(" pnbrqk").find(
                    static_cast<char>(std::tolower(static_cast<unsigned char>(c)))));
                side_on[q] = std::isupper(static_cast<unsigned char>(c)) ? WHITE : BLACK;
            }
        }
    }
};

// The king test on a bare board: the board's own answer; the engine's position is not involved.
TEST(KingAttackedOnBoard, Boards) {
    const struct {
        const char* placement;
        Side king_side;
        bool attacked;
        const char* why;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K2r", WHITE, true, "a rook along the rank"},
        {"4k3/8/8/8/8/8/8/4KN1r", WHITE, false, "the rook blocked"},
        {"4k3/8/8/1B6/8/8/8/4K3", BLACK, true, "a bishop on the diagonal"},
        {"4k3/8/3N4/8/8/8/8/4K3", BLACK, true, "a knight"},
        {"4k3/3P4/8/8/8/8/8/4K3", BLACK, true, "a pawn"},
        {"4k3/4P3/8/8/8/8/8/4K3", BLACK, false, "a pawn ahead attacks nothing"},
        {"8/8/8/8/8/8/8/3kK3", WHITE, true, "the kings side by side: White's attacked"},
        {"8/8/8/8/8/8/8/3kK3", BLACK, true, "the kings side by side: Black's attacked"},
        {"4k3/8/8/8/8/8/4q3/4K3", BLACK, false, "the other king is the one attacked"},
        {"4k3/8/8/8/8/8/4Q3/8", WHITE, false, "no White king: nothing to attack"},
    };
    for (const auto& c : cases) {
        const Board board(c.placement);
        EXPECT_EQ(KingAttackedOnBoard(board.piece_on.data(), board.side_on.data(), c.king_side),
                  c.attacked)
            << c.placement << ": " << c.why;
    }
}

// The board-fit check both readers use: the first misfit, White's before Black's and a side's
// kings before its count.
TEST(CheckKingsAndCounts, FirstMisfit) {
    const struct {
        const char* placement;
        BoardFit::Fault fault;
        Side side;
        int count;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3", BoardFit::FITS, NEUTRAL, 0},
        {"4k3/8/8/8/8/8/8/8", BoardFit::KING_COUNT, WHITE, 0},
        {"4k3/8/8/8/8/8/8/K3K3", BoardFit::KING_COUNT, WHITE, 2},
        {"4k2k/8/8/8/8/8/8/4K3", BoardFit::KING_COUNT, BLACK, 2},
        {"4k3/8/8/8/8/PPPPPPPP/PPPPPPPP/4K3", BoardFit::PIECE_COUNT, WHITE, 17},
        {"4k3/pppppppp/pppppppp/8/8/8/8/4K3", BoardFit::PIECE_COUNT, BLACK, 17},
        {"4k3/pppppppp/ppppppp1/8/8/PPPPPPP1/PPPPPPPP/4K3", BoardFit::FITS, NEUTRAL, 0},
        {"k6k/8/8/8/8/8/8/8", BoardFit::KING_COUNT, WHITE, 0},
        {"8/8/8/8/8/PPPPPPPP/PPPPPPPP/4K3", BoardFit::PIECE_COUNT, WHITE, 17},
    };
    for (const auto& c : cases) {
        const Board board(c.placement);
        const BoardFit fit = CheckKingsAndCounts(board.piece_on.data(), board.side_on.data());
        EXPECT_EQ(fit.fault, c.fault) << c.placement;
        EXPECT_EQ(fit.side, c.side) << c.placement;
        EXPECT_EQ(fit.count, c.count) << c.placement;
    }
}

// A fresh position on a board: no record, no repetitions, nothing castled, no en passant, the
// derived state from the board; the castling marks the caller set stay.
TEST(SetUpFreshPosition, ForgetsTheGameAndKeepsTheBoard) {
    auto e = NewEngine("r3k2r/p6p/8/8/8/8/P6P/R3K2R w KQkq - 0 1");
    testing::Play(*e, WHITE, "a2", "a4");
    testing::Play(*e, BLACK, "e8", "g8");
    e->rep_count[WHITE][7] = 3;
    e->repetition_start = 2;
    const auto moved = e->moved_count;
    const auto pieces = e->piece_on;
    SetUpFreshPosition(*e);
    EXPECT_EQ(e->game_count, 0);
    EXPECT_EQ(e->repetition_start, 1);
    EXPECT_EQ(e->castled[WHITE], 0);
    EXPECT_EQ(e->castled[BLACK], 0);
    EXPECT_EQ(e->ep_square, -1);
    EXPECT_EQ(e->moved_count, moved);
    EXPECT_EQ(e->piece_on, pieces);
    for (Side s = WHITE; s <= BLACK; ++s)
        for (int slot = 0; slot < 256; ++slot) ASSERT_EQ(e->rep_count[s][slot], 0);
    testing::ExpectIncrementalStateExact(*e, "fresh position");
}

// A board set up by hand: only a king or rook on its home square may castle later.
TEST(SetCastlingFromHomeSquares, HomeSquaresDecide) {
    const struct {
        const char* fen;
        std::vector<int> unmoved;  // squares whose moved_count is 0 afterwards
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", {0, 4, 7, 56, 60, 63}},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", {0, 4, 7, 60}},
        {"r3k2r/8/8/8/8/8/8/R4K1R w - - 0 1", {0, 7, 56, 60, 63}},  // white king off home
        {"R6r/4k3/8/8/8/8/8/r3K2R w - - 0 1", {4, 7, 63}},          // rooks on the other colour's
        {"4k3/8/8/8/8/8/8/N3K2B w - - 0 1", {4, 60}},               // home squares, not rooks
    };
    for (const auto& c : cases) {
        auto e = NewEngine(c.fen);
        e->castled[WHITE] = 1;
        e->moved_count.fill(0);
        SetCastlingFromHomeSquares(*e);
        for (int q = 0; q < 64; ++q) {
            const bool unmoved =
                std::find(c.unmoved.begin(), c.unmoved.end(), q) != c.unmoved.end();
            EXPECT_EQ(e->moved_count[q], unmoved ? 0 : 1) << c.fen << " square " << q;
        }
        EXPECT_EQ(e->castled[WHITE], 0) << c.fen;
    }
}

// Moving a piece about in setup mode changes the board alone; a piece moved onto another replaces
// it.
TEST(MoveSetupPiece, MovesOnTheBoardOnly) {
    auto e = NewEngine("4k3/8/8/8/8/8/8/R3K2R w - - 0 1");
    const auto lists_before = e->piece_index;
    MoveSetupPiece(*e, 0, 7);  // the a1 rook onto the h1 rook
    EXPECT_EQ(e->piece_on[7], ROOK);
    EXPECT_EQ(e->side_on[7], WHITE);
    EXPECT_EQ(e->piece_on[0], NO_PIECE);
    EXPECT_EQ(e->side_on[0], NEUTRAL);
    EXPECT_EQ(e->piece_index, lists_before);
    SetUpFreshPosition(*e);
    EXPECT_EQ(e->piece_count[WHITE], 1);
    testing::ExpectIncrementalStateExact(*e, "after setup moves");
}

}  // namespace
}  // namespace brisane
