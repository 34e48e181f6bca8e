// FEN: every fault is named and leaves the engine as it was; the writer round-trips.
#include "mechanics/fen.h"

#include <gtest/gtest.h>

#include "../support/board_text.h"

namespace brisane {
namespace {

using testing::NewEngine;
using testing::Snapshot;

// Runs a table of refused FENs through SetPositionFromFen on one shared engine. The cases follow
// the fields of a FEN: field count, board, side to move, castling, en passant and counters, then
// rules that need the whole position, such as check against the side not to move or 17 pieces of
// one colour.
TEST(Fen, BadInputIsRefusedAndChangesNothing) {
    const struct {
        const char* fen;
        // A fragment that must occur in the message, so the wording around it may change but the
        // named square, letter or count may not.
        const char* error_part;
    } cases[] = {
        {"", "0 fields"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq", "3 fields"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra", "7 fields"},
        {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "rank 7 has 7 squares"},
        {"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "more than 8 squares"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", "8 ranks"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq - 0 1", "more than 8 ranks"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1", "unknown letter 'X'"},
        {"rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQ - 0 1", "0 Black kings"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBKKBNR w kq - 0 1", "2 White kings"},
        {"rnbqkbnp/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQq - 0 1", "pawn on h8"},
        {"4k3/8/8/8/8/8/8/P3K3 w - - 0 1", "pawn on a1"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", "side to move 'x'"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkX - 0 1",
         "castling field has an unknown letter 'X'"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w KQkq - 0 1", "castling right 'K'"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KKkq - 0 1", "repeats 'K'"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1", "'e9' is not a square"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1",
         "does not follow a double pawn step"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1", "'x' is not a number"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1000000", "'1000000' is not a number from 0 to 999999"},
        {"4k3/8/8/8/8/8/8/4K3 w - - -1 1", "'-1' is not a number"},
        {"4k3/8/8/8/8/8/8/r3K3 b - - 0 1", "side not to move (White) is in check"},
        {"QQQQQQQK/QQQQQQQQ/Q7/8/8/8/8/7k w - - 0 1", "17 White pieces"},
        // The castling rights by the rooks' files: only the corner rooks castle.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w HBha - 0 1",
         "castling letter 'B' names a rook on b1; only the rooks in the corners castle"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Hg - 0 1", "'g' names a rook on g8"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KH - 0 1", "repeats 'H'"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN1 w H - 0 1", "castling right 'H' needs"},
        // Bytes a message must not pass on as they are.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR \x1b[2J KQkq - 0 1",
         "side to move '\\x1B[2J' is not w or b"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN\x07 w KQkq - 0 1", "unknown letter '\\x07'"},
    };
    // The starting position differs from an empty or initial one in what a half-done parse could
    // lose: four castling rights and an open en passant square, d6. The engine is made once and
    // never reset, so a change made by one bad FEN would also show in the cases after it.
    auto e = NewEngine("r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1");
    const Snapshot before(*e);
    const int16_t ep = e->ep_square;
    for (const auto& c : cases) {
        const FenResult r = SetPositionFromFen(*e, c.fen);
        EXPECT_FALSE(r.ok) << c.fen;
        // Being refused is not enough: a FEN turned down for another reason than the one listed
        // fails here, and the output shows the message it really got.
        EXPECT_NE(r.error.find(c.error_part), std::string::npos) << c.fen << " -> " << r.error;
        EXPECT_TRUE(Snapshot(*e) == before) << c.fen;
        EXPECT_EQ(e->ep_square, ep) << c.fen;
    }
}

// A castling right has no field of its own here; it is read from moved_count, indexed by square
// from a1 = 0 to h8 = 63. A missing right marks its rook's home square with 1, and the king's
// square gets 1 when its side has neither right. For "Qk" h1 and a8 are marked, while e1 and e8
// stay 0.
TEST(Fen, CastlingRightsBecomeMovedMarks) {
    const struct {
        const char* rights;
        int e1, h1, a1, e8, h8, a8;
    } cases[] = {
        {"KQkq", 0, 0, 0, 0, 0, 0},
        {"-", 1, 1, 1, 1, 1, 1},
        {"K", 0, 0, 1, 1, 1, 1},
        {"Qk", 0, 1, 0, 0, 0, 1},
        // The rooks' files, as Shredder-FEN and X-FEN write them, name the same rights.
        {"HAha", 0, 0, 0, 0, 0, 0},
        {"H", 0, 0, 1, 1, 1, 1},
        {"Ah", 0, 1, 0, 0, 0, 1},
        {"Kq", 0, 0, 1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        // Both kings and all four rooks stand at home in every case, so each right named has its
        // pieces and the rights field is all that differs.
        auto e = NewEngine(std::string("r3k2r/8/8/8/8/8/8/R3K2R w ") + c.rights + " - 0 1");
        EXPECT_EQ(e->moved_count[4], c.e1) << c.rights;
        EXPECT_EQ(e->moved_count[7], c.h1) << c.rights;
        EXPECT_EQ(e->moved_count[0], c.a1) << c.rights;
        EXPECT_EQ(e->moved_count[60], c.e8) << c.rights;
        EXPECT_EQ(e->moved_count[63], c.h8) << c.rights;
        EXPECT_EQ(e->moved_count[56], c.a8) << c.rights;
    }
}

// The en passant square lies behind the pawn that has just made its double step: on the sixth
// rank with White to move, on the third with Black to move. Each case has the pawn in front of
// the square and both squares behind it empty, so only the rank can refuse it.
TEST(Fen, EnPassantSquareIsOnTheRankBehindADoubleStep) {
    const struct {
        const char* fen;
        bool ok;
    } cases[] = {
        {"k7/8/8/8/8/8/8/K7 w - e1 0 1", false},      {"k7/8/8/8/8/8/8/K7 w - e2 0 1", false},
        {"k7/8/8/8/8/8/4p3/K7 w - e3 0 1", false},    {"k7/8/8/8/8/4p3/8/K7 w - e4 0 1", false},
        {"4k3/8/8/8/3Pp3/8/8/4K3 w - e5 0 1", false}, {"k7/8/8/4p3/8/8/8/K7 w - e6 0 1", true},
        {"k7/8/4p3/8/8/8/8/K7 w - e7 0 1", false},    {"k7/4p3/8/8/8/8/8/K7 w - e8 0 1", false},
        {"k7/8/8/8/8/8/4P3/K7 b - e1 0 1", false},    {"k7/8/8/8/8/4P3/8/K7 b - e2 0 1", false},
        {"k7/8/8/8/4P3/8/8/K7 b - e3 0 1", true},     {"k7/8/8/4P3/8/8/8/K7 b - e4 0 1", false},
        {"k7/8/4P3/8/8/8/8/K7 b - e5 0 1", false},    {"k7/4P3/8/8/8/8/8/K7 b - e6 0 1", false},
        {"k7/8/8/8/8/8/8/K7 b - e7 0 1", false},      {"k7/8/8/8/8/8/8/K7 b - e8 0 1", false},
    };
    for (const auto& c : cases) {
        // A fresh engine for each case, because an accepted FEN replaces the position.
        auto e = NewEngine();
        const FenResult r = SetPositionFromFen(*e, c.fen);
        EXPECT_EQ(r.ok, c.ok) << c.fen << " -> " << r.error;
        // The refusal must be the en passant one; a case refused for its kings, its pawns or a
        // check would otherwise pass without testing the rank.
        if (!c.ok) {
            EXPECT_NE(r.error.find("does not follow a double pawn step"), std::string::npos)
                << c.fen << " -> " << r.error;
        }
    }
}

// A message quotes at most the first 80 bytes of what it echoes, printable ones as they are.
TEST(Fen, QuotedInputIsPrintableAndShort) {
    EXPECT_EQ(QuotedInput("e2e4"), "e2e4");
    // The explicit length of 11 is needed because the text holds a zero byte, at which a plain C
    // string would end. Space and ~ are the first and last printable ASCII characters and come
    // through unchanged; the bytes outside that range become \x and two upper-case hex digits.
    EXPECT_EQ(QuotedInput(std::string("a\0b\xff\x1b[2J\x07 ~", 11)), "a\\x00b\\xFF\\x1B[2J\\x07 ~");
    EXPECT_EQ(QuotedInput(std::string(80, 'x')), std::string(80, 'x'));
    // One byte past the limit: 80 bytes are kept and three dots added, while the 80 bytes of the
    // line above get no dots.
    EXPECT_EQ(QuotedInput(std::string(81, 'x')), std::string(80, 'x') + "...");
}

TEST(Fen, WriterRoundTrips) {
    // The list covers full, partial and no castling rights, an open en passant square, either side
    // to move, and counters away from 0 and 1, up to the largest accepted, 999999.
    const char* fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 1",
        "4k3/8/8/8/8/8/8/4K3 b - - 37 8",
        "4k3/8/8/8/8/8/8/4K3 w - - 999999 0",
    };
    for (const char* fen : fens) {
        auto e = NewEngine(fen);
        // The position is set a second time to get the FenResult: the side to move and the two
        // counters are handed to the writer from there. With r.ok false they would mean nothing,
        // hence the ASSERT, which ends the test.
        const FenResult r = SetPositionFromFen(*e, fen);
        ASSERT_TRUE(r.ok);
        // Equal text also fixes the writer's spelling: rights in the order KQkq, and "-" for an
        // empty field.
        EXPECT_EQ(PositionToFen(*e, r.side_to_move, r.counters), fen);
    }
}

}  // namespace
}  // namespace brisane
