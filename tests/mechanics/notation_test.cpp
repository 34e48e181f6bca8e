// Moves as text: the four notation forms and the user's move input.
#include "mechanics/notation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mechanics/movegen.h"
#include "tests/mechanics/recording_display.h"

namespace brisane {
namespace {

constexpr const char* START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// White can take on d5 with the e-pawn. The en passant square d6 is set but no white pawn can use
// it.
constexpr const char* PAWNS_MET = "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2";
// The e7 pawn can promote by moving to e8 or by taking the rook on d8, so one position serves both
// kinds of promotion.
constexpr const char* PROMOTION = "k2r4/4P3/8/8/8/8/8/4K3 w - - 0 1";
constexpr const char* CASTLING = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1";

// Numbers squares from a1 = 0 to h8 = 63, row by row: e4 is 3 * 8 + 4 = 28. The name must be two
// valid characters, as nothing is checked.
int Sq(const char* name) {
    return (name[1] - '1') * 8 + (name[0] - 'a');
}

// FormatMove ------------------------------------------------------------------------------------

struct FormatCase {
    const char* fen;
    const char* from;
    const char* to;
    uint16_t flags;
    // The expected long, short, rank and file forms. The rank form adds the from-row and the file
    // form the from-file: N1f3 and Ngf3. Pawn moves have no file form, so an empty text is
    // expected.
    const char *lng, *shrt, *rank, *file;
};

// The flags, not the squares, decide on castling and promotion texts. The e7-e5 row shows that a
// Black move is formatted with White to play, and equal squares must empty all four buffers.
TEST(FormatMove, FillsTheFourForms) {
    const FormatCase cases[] = {
        {START, "g1", "f3", 0, "g1f3", "Nf3", "N1f3", "Ngf3"},
        {START, "e2", "e4", 0, "e2e4", "e4", "e4", ""},
        {PAWNS_MET, "e4", "d5", FLAG_CAPTURE, "e4d5", "ed", "ed5", ""},
        {PROMOTION, "e7", "e8", FLAG_PROMOTION | QUEEN, "e7e8q", "e8q", "e8q", ""},
        {PROMOTION, "e7", "d8", FLAG_CAPTURE | FLAG_PROMOTION | KNIGHT, "e7d8n", "edn", "ed8n", ""},
        {CASTLING, "e1", "g1", FLAG_CASTLE, "e1g1", "o-o", "O-O", "Keg1"},
        {CASTLING, "e1", "c1", FLAG_CASTLE, "e1c1", "o-o-o", "O-O-O", "Kec1"},
        {CASTLING, "e1", "d1", 0, "e1d1", "Kd1", "K1d1", "Ked1"},
        {START, "e7", "e5", 0, "e7e5", "e5", "e5", ""},
        {START, "e2", "e2", 0, "", "", "", ""},
    };
    for (const FormatCase& c : cases) {
        // A new engine for each case, so that no text left over from the case before can make an
        // empty result look right or wrong.
        TestEngine t;
        t.SetUp(c.fen);
        SCOPED_TRACE(std::string(c.fen) + " " + c.from + c.to);
        FormatMove(t.e, Sq(c.from), Sq(c.to), c.flags);
        EXPECT_STREQ(t.e.move_text_long.data(), c.lng);
        EXPECT_STREQ(t.e.move_text_short.data(), c.shrt);
        EXPECT_STREQ(t.e.move_text_rank.data(), c.rank);
        EXPECT_STREQ(t.e.move_text_file.data(), c.file);
    }
}

// EnterUserMove: accepted and refused texts -----------------------------------------------------

struct AcceptCase {
    const char* fen;
    const char* text;
    const char* from;
    const char* to;
    PieceKind lands;  // the kind standing on the to-square afterwards
};

// These texts are the ones FormatMove produces, with other promotion letters added. A short text
// such as "ed" is enough as long as only one move fits it.
TEST(EnterUserMove, AcceptsEveryNotationForm) {
    const AcceptCase cases[] = {
        {START, "e2e4", "e2", "e4", PAWN},        {START, "e4", "e2", "e4", PAWN},
        {PAWNS_MET, "e4d5", "e4", "d5", PAWN},    {PAWNS_MET, "ed5", "e4", "d5", PAWN},
        {PAWNS_MET, "ed", "e4", "d5", PAWN},      {PROMOTION, "e7e8q", "e7", "e8", QUEEN},
        {PROMOTION, "e8q", "e7", "e8", QUEEN},    {PROMOTION, "e8r", "e7", "e8", ROOK},
        {PROMOTION, "e7d8n", "e7", "d8", KNIGHT}, {PROMOTION, "ed8n", "e7", "d8", KNIGHT},
        {PROMOTION, "edn", "e7", "d8", KNIGHT},   {PROMOTION, "edb", "e7", "d8", BISHOP},
        {START, "g1f3", "g1", "f3", KNIGHT},      {START, "Nf3", "g1", "f3", KNIGHT},
        {START, "N1f3", "g1", "f3", KNIGHT},      {START, "Ngf3", "g1", "f3", KNIGHT},
        {CASTLING, "e1g1", "e1", "g1", KING},     {CASTLING, "o-o", "e1", "g1", KING},
        {CASTLING, "O-O", "e1", "g1", KING},      {CASTLING, "Keg1", "e1", "g1", KING},
        {CASTLING, "e1c1", "e1", "c1", KING},     {CASTLING, "o-o-o", "e1", "c1", KING},
        {CASTLING, "O-O-O", "e1", "c1", KING},
    };
    for (const AcceptCase& c : cases) {
        TestEngine t;
        t.SetUp(c.fen);
        SCOPED_TRACE(std::string(c.text) + " in " + c.fen);
        Move move = 0;
        ASSERT_EQ(EnterUserMove(t.e, c.text, ENTER_PLAY, &move), 1);
        // The packed move holds only the two squares. The promotion piece has to be checked on the
        // board, which the next line does.
        EXPECT_EQ(move, MakeMove(Sq(c.from), Sq(c.to)));
        EXPECT_EQ(t.e.piece_on[Sq(c.to)], c.lands);
        // The from-square must be left empty.
        EXPECT_EQ(t.e.side_on[Sq(c.from)], NEUTRAL);
        EXPECT_EQ(t.e.game_count, 1);
        // The record is filled from index 1: after the first move game_count is 1 and is itself
        // the index of the newest entry.
        EXPECT_EQ(t.e.game_record[1].move, move);
        EXPECT_TRUE(t.display.string_messages.empty());
        // The coordinate form of the move just played is left for the displays.
        EXPECT_EQ(std::string(t.e.move_text_long.data()).substr(0, 4), std::string(c.from) + c.to);
    }
    // Castling moved the rook as well.
    TestEngine t;
    t.SetUp(CASTLING);
    // The last argument may be left out when the caller doesn't need the packed move.
    ASSERT_EQ(EnterUserMove(t.e, "O-O", ENTER_PLAY), 1);
    EXPECT_EQ(t.e.piece_on[Sq("f1")], ROOK);
    EXPECT_EQ(t.e.castled[WHITE], 1);
}

// Standard algebraic notation as the program writes it (its PGN, its help) and as players type
// it, where no form matched.
TEST(EnterUserMove, AcceptsStandardAlgebraicNotation) {
    const char* f5 = "rnbqkbnr/ppppp1pp/8/5p2/4P3/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 2";
    const char* knight_takes = "r1bqkbnr/pppp1ppp/2n5/8/3pP3/5N2/PPP2PPP/RNBQKB1R w KQkq - 0 4";
    // Both knights reach d4, but moving the e2 knight would open the e-file to the rook on e8.
    // "Nxd4" is therefore not ambiguous: only legal moves count, and the c2 knight must be the one
    // that moves.
    const char* pinned = "4r1k1/8/8/8/3p4/8/2N1N3/4K3 w - - 0 1";  // the e2 knight is pinned
    const AcceptCase cases[] = {
        {f5, "exf5", "e4", "f5", PAWN},
        {f5, "e4xf5", "e4", "f5", PAWN},
        {f5, "Qh5+", "d1", "h5", QUEEN},
        {knight_takes, "Nxd4", "f3", "d4", KNIGHT},
        {knight_takes, "Qxd4", "d1", "d4", QUEEN},
        {pinned, "Nxd4", "c2", "d4", KNIGHT},  // the one legal knight move there
        {PAWNS_MET, "exd5", "e4", "d5", PAWN},
        {PROMOTION, "e8=Q", "e7", "e8", QUEEN},
        {PROMOTION, "e8=N+", "e7", "e8", KNIGHT},
        {PROMOTION, "e8Q", "e7", "e8", QUEEN},
        {PROMOTION, "exd8=Q+", "e7", "d8", QUEEN},
        {PROMOTION, "exd8Q", "e7", "d8", QUEEN},
        {PROMOTION, "exd8=R", "e7", "d8", ROOK},
        {PROMOTION, "e7-e8=Q", "e7", "e8", QUEEN},
        {CASTLING, "0-0", "e1", "g1", KING},
        {CASTLING, "0-0-0", "e1", "c1", KING},
        {START, "Ng1f3", "g1", "f3", KNIGHT},
        {START, "Ng1-f3", "g1", "f3", KNIGHT},
        {START, "e2-e4", "e2", "e4", PAWN},
        {START, "Pe4", "e2", "e4", PAWN},
    };
    for (const AcceptCase& c : cases) {
        TestEngine t;
        t.SetUp(c.fen);
        SCOPED_TRACE(std::string(c.text) + " in " + c.fen);
        Move move = 0;
        ASSERT_EQ(EnterUserMove(t.e, c.text, ENTER_PLAY, &move), 1);
        EXPECT_EQ(move, MakeMove(Sq(c.from), Sq(c.to)));
        EXPECT_EQ(t.e.piece_on[Sq(c.to)], c.lands);
        EXPECT_EQ(t.e.game_count, 1);
        EXPECT_TRUE(t.display.string_messages.empty());
    }
}

// A text in algebraic notation that names two legal moves is ambiguous; one that names only a
// move leaving the king attacked is illegal.
TEST(EnterUserMove, AlgebraicNotationAmbiguousOrIllegal) {
    const struct {
        const char *fen, *text;
        int message;
    } cases[] = {
        {"4k3/8/8/8/3p4/1N3N2/8/4K3 w - - 0 1", "Nxd4", STR_AMBIGUOUS_MOVE},
        {"4k3/8/8/8/8/8/4K3/R6R w - - 0 1", "Rd1+", STR_AMBIGUOUS_MOVE},
        {"4r1k1/8/8/8/3p4/8/2N1N3/4K3 w - - 0 1", "Nexd4", STR_ILLEGAL_MOVE},
    };
    for (const auto& c : cases) {
        TestEngine t;
        t.SetUp(c.fen);
        SCOPED_TRACE(std::string(c.text) + " in " + c.fen);
        const std::string before = t.Board();
        EXPECT_EQ(EnterUserMove(t.e, c.text, ENTER_PLAY), 0);
        // Exactly one message is expected. Being an ASSERT, it also protects the access to the
        // first element below.
        ASSERT_EQ(t.display.string_messages.size(), 1u);
        EXPECT_EQ(t.display.string_messages[0], std::make_pair(c.message, STR_CAPTION));
        EXPECT_EQ(t.Board(), before);
        EXPECT_EQ(t.e.game_count, 0);
    }
}

TEST(EnterUserMove, RefusesOtherTextsSilently) {
    // Case and spacing count: a lower-case knight letter or a trailing blank is refused. A
    // promotion without its piece is refused too, and so is "e7e8Q", although "e8Q" and "e7-e8=Q"
    // are accepted.
    const std::pair<const char*, const char*> cases[] = {
        {START, "E2E4"},        {START, "nf3"},        {START, ""},         {START, "e2e4 "},
        {START, "e2e5"},        {START, "Nf4"},        {PROMOTION, "e7e8"}, {PROMOTION, "e8"},
        {PROMOTION, "e7e8Q"},   {PROMOTION, "e7e8Q+"}, {PROMOTION, "ed8"},  {PROMOTION, "e7e8k"},
        {PROMOTION, "e8=K"},    {START, "exd5"},       {START, "e2-e5"},    {START, "e4e5e6e7e8"},
        {START, "e2e4e2e4e2e"},  // longer than any move text
        {START, "e7e5"},         // a Black move when White is to play
    };
    for (const auto& [fen, text] : cases) {
        TestEngine t;
        t.SetUp(fen);
        SCOPED_TRACE(std::string("\"") + text + "\" in " + fen);
        const uint32_t hash = t.e.hash_key;
        const std::string before = t.Board();
        // Starts at a value other than zero, so the check below shows that a refused text clears
        // the caller's move.
        Move move = 1;
        EXPECT_EQ(EnterUserMove(t.e, text, ENTER_PLAY, &move), 0);
        EXPECT_EQ(move, 0);
        EXPECT_EQ(t.e.game_count, 0);
        EXPECT_EQ(t.e.hash_key, hash);
        EXPECT_EQ(t.Board(), before);
        // Silent means neither a message nor a warning, unlike the ambiguous and illegal moves,
        // which are reported.
        EXPECT_TRUE(t.display.string_messages.empty());
        EXPECT_TRUE(t.display.warnings.empty());
    }
}

// Two candidates for one text: refused with "Ambiguous move"; the longer forms tell them apart.
TEST(EnterUserMove, AmbiguousTextsAreRefused) {
    struct Case {
        const char* fen;
        const char* text;
        bool ambiguous;
    };
    // The knights on b1 and f3 both reach d2. They differ in file and in row, so either one is
    // enough to tell them apart.
    const char* knights = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
    // "ed" fits both e4xd5 and e5xd6. Adding the row of the target square settles it.
    const char* pawns = "4k3/8/3p4/3pP3/4P3/8/8/4K3 w - - 0 1";
    const Case cases[] = {
        {knights, "Nd2", true},   {knights, "Nbd2", false}, {knights, "Nfd2", false},
        {knights, "N1d2", false}, {knights, "N3d2", false}, {pawns, "ed", true},
        {pawns, "ed5", false},    {pawns, "ed6", false},
    };
    for (const Case& c : cases) {
        TestEngine t;
        t.SetUp(c.fen);
        SCOPED_TRACE(std::string(c.text) + " in " + c.fen);
        const int accepted = EnterUserMove(t.e, c.text, ENTER_PLAY);
        // An ambiguous text must not play either move, so the game count stays at 0 along with the
        // message.
        if (c.ambiguous) {
            EXPECT_EQ(accepted, 0);
            ASSERT_EQ(t.display.string_messages.size(), 1u);
            EXPECT_EQ(t.display.string_messages[0],
                      std::make_pair(STR_AMBIGUOUS_MOVE, STR_CAPTION));
            EXPECT_EQ(t.e.game_count, 0);
        } else {
            EXPECT_EQ(accepted, 1);
            EXPECT_TRUE(t.display.string_messages.empty());
        }
    }
}

// A move that leaves the user's king attacked is taken back: "Illegal move", position unchanged.
TEST(EnterUserMove, IllegalMovesAreTakenBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "Nc3"},  // pinned knight
        {"4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", "Kd1"},    // into the rook's file
        {"4k3/4r3/8/8/8/8/8/4K2R w K - 0 1", "Rh2"},   // ignoring a check
    };
    for (const auto& [fen, text] : cases) {
        TestEngine t;
        t.SetUp(fen);
        SCOPED_TRACE(std::string(text) + " in " + fen);
        const std::string before = t.Board();
        const uint32_t hash = t.e.hash_key, check = t.e.hash_check;
        // A copy of the whole table, so that a count left raised on either square would be
        // noticed. Such a count matters for castling later.
        const auto moved = t.e.moved_count;
        EXPECT_EQ(EnterUserMove(t.e, text, ENTER_PLAY), 0);
        ASSERT_EQ(t.display.string_messages.size(), 1u);
        EXPECT_EQ(t.display.string_messages[0], std::make_pair(STR_ILLEGAL_MOVE, STR_CAPTION));
        EXPECT_EQ(t.Board(), before);
        EXPECT_EQ(t.e.hash_key, hash);
        EXPECT_EQ(t.e.hash_check, check);
        EXPECT_EQ(t.e.moved_count, moved);
        EXPECT_EQ(t.e.game_count, 0);
        // -1 stands for no en passant square, which is what all three positions start with.
        EXPECT_EQ(t.e.ep_square, -1);
    }
}

// A refused en passant capture (the pawn is pinned) keeps the en passant square: the other
// pawn's capture is still there to be played.
TEST(EnterUserMove, RefusedEnPassantCaptureKeepsTheSquare) {
    TestEngine t;
    // With the d4 pawn gone, the rook on d1 would attack the king on d8, so d4xe3 is illegal while
    // f4xe3 is legal.
    t.SetUp("3k4/8/8/8/3pPp2/8/8/3RK3 b - e3 0 1");
    EXPECT_EQ(EnterUserMove(t.e, "d4e3", ENTER_PLAY), 0);
    // Making the move uses up the en passant square, so taking it back has to restore it. Without
    // that, the second capture below would no longer be possible.
    EXPECT_EQ(t.e.ep_square, Sq("e3"));
    EXPECT_EQ(t.Board(), "3k4/8/8/8/3pPp2/8/8/3RK3 b - e3 0 1");
    EXPECT_EQ(EnterUserMove(t.e, "f4e3", ENTER_PLAY), 1);
    // The captured pawn stood on e4, not on the target square e3, so it is e4 that must be empty.
    EXPECT_EQ(t.e.side_on[Sq("e4")], NEUTRAL);
}

// ENTER_PLAY records the move with the captured piece and charges the user's clock.
TEST(EnterUserMove, PlayRecordsTheMoveAndChargesTheClock) {
    TestEngine t;
    t.SetUp("4k3/8/8/3p4/4P3/8/8/4K1N1 w - - 0 1");
    // Clock times are in seconds, one entry per side.
    t.e.clock_left = {300, 300};
    t.e.moves_left = {60, 60};
    t.e.game_count = 0;
    // Sets the starting point for measuring, so it has to come before the display's time is moved
    // on. The seven seconds are then the difference: 300 - 7 = 293.
    UpdateClock(t.e, CLOCK_RESTART);
    t.display.now += 7;  // the user thinks for seven seconds
    ASSERT_EQ(EnterUserMove(t.e, "ed5", ENTER_PLAY), 1);
    const GameRecordEntry& r = t.e.game_record[1];
    EXPECT_EQ(r.move, MakeMove(Sq("e4"), Sq("d5")));
    // The captured piece is kept in the record because the board no longer shows it after the
    // move.
    EXPECT_EQ(r.captured_kind, PAWN);
    EXPECT_EQ(r.captured_side, BLACK);
    // Score, depth and nodes stay at zero for a move the user entered, since no search produced
    // it.
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.depth, 0);
    EXPECT_EQ(r.nodes, 0);
    EXPECT_EQ(r.time, 7);
    EXPECT_EQ(t.e.clock_left[WHITE], 293);
    // Only the side that moved pays: Black's time and move count stay as they were.
    EXPECT_EQ(t.e.clock_left[BLACK], 300);
    EXPECT_EQ(t.e.moves_left[WHITE], 59);
    EXPECT_EQ(t.e.moves_left[BLACK], 60);
    // The capture is irreversible: repetitions count from here.
    EXPECT_EQ(t.e.repetition_start, 1);
    // Must hold before back() is called, which has no defined result on an empty list.
    ASSERT_FALSE(t.display.updates.empty());
    const auto& u = t.display.updates.back();
    EXPECT_EQ(u.from, Sq("e4"));
    EXPECT_EQ(u.to, Sq("d5"));
    EXPECT_EQ(u.redraw, Redraw::MoveSquares);
    // The mask tests the capture bit alone and lets other flags be set.
    EXPECT_EQ(u.flags & FLAG_CAPTURE, FLAG_CAPTURE);
}

// After a pawn move, a capture or castling no earlier position can come back, so the repetition
// start moves up to the current game count and the repetition counts are cleared.
TEST(EnterUserMove, OnlyIrreversibleMovesMoveTheRepetitionStart) {
    struct Case {
        const char* fen;
        const char* text;
        bool irreversible;
    };
    const Case cases[] = {
        {START, "Nf3", false},     {START, "e4", true},
        {CASTLING, "O-O", true},   {"4k3/8/8/3p4/8/8/8/3QK3 w - - 0 1", "Qd5", true},
        {PROMOTION, "e8q", false},  // the piece that lands is no pawn
    };
    for (const Case& c : cases) {
        TestEngine t;
        t.SetUp(c.fen);
        SCOPED_TRACE(std::string(c.text) + " in " + c.fen);
        t.e.game_count = 0;
        t.e.repetition_start = 0;
        // A marker in an arbitrary slot: it must be wiped by an irreversible move and survive any
        // other.
        t.e.rep_count[BLACK][7] = 3;
        ASSERT_EQ(EnterUserMove(t.e, c.text, ENTER_PLAY), 1);
        EXPECT_EQ(t.e.repetition_start, c.irreversible ? 1 : 0);
        EXPECT_EQ(t.e.rep_count[BLACK][7], c.irreversible ? 0 : 3);
    }
}

// ENTER_TRY makes the move without recording anything else; ENTER_TAKE_BACK restores the board.
TEST(EnterUserMove, TryAndTakeBack) {
    for (const char* text : {"Nf3", "e4", "O-O"}) {
        TestEngine t;
        // Castling needs a position with the squares between king and rook empty; the other two
        // texts are played from the starting position.
        t.SetUp(text[0] == 'O' ? CASTLING : START);
        SCOPED_TRACE(text);
        const std::string before = t.Board();
        const uint32_t hash = t.e.hash_key;
        const auto clocks = t.e.clock_left;
        const auto moves_left = t.e.moves_left;
        ASSERT_EQ(EnterUserMove(t.e, text, ENTER_TRY), 1);
        // The trial move still counts as a game move until it is taken back, but clocks and move
        // counts must not change.
        EXPECT_EQ(t.e.game_count, 1);
        EXPECT_NE(t.e.hash_key, hash);
        EXPECT_EQ(t.e.clock_left, clocks);
        EXPECT_EQ(t.e.moves_left, moves_left);
        // A display update is optional here, but if there is one the last must redraw the whole
        // board and not just the move's squares.
        EXPECT_TRUE(t.display.updates.empty() ||
                    t.display.updates.back().redraw == Redraw::WholeBoard);
        // Taking back needs no text, so a null pointer is passed. The result 0 is the normal one
        // here and doesn't mean a refusal.
        EXPECT_EQ(EnterUserMove(t.e, nullptr, ENTER_TAKE_BACK), 0);
        EXPECT_EQ(t.e.game_count, 0);
        EXPECT_EQ(t.e.hash_key, hash);
        // The text is written with opponent_side as the side to play. All the positions used have
        // White to move, so that field must be White again after the take-back.
        EXPECT_EQ(PositionToFen(t.e, t.e.opponent_side), before);
    }
}

// The window procedure hands over a typed move through move_text_long, which matching rewrites.
TEST(EnterUserMove, AcceptsTheTextOfTheMoveBuffer) {
    for (const char* text : {"Nf3", "e2e4", "g1f3"}) {
        TestEngine t;
        t.SetUp(START);
        SCOPED_TRACE(text);
        // The text and the buffer that FormatMove fills are the same memory. EnterUserMove has to
        // keep its own copy before it formats candidates, or the first one would overwrite what
        // the user typed.
        std::strcpy(t.e.move_text_long.data(), text);
        EXPECT_EQ(EnterUserMove(t.e, t.e.move_text_long.data(), ENTER_PLAY), 1);
        EXPECT_EQ(t.e.game_count, 1);
    }
    // Six characters fit the buffer and match nothing.
    TestEngine t;
    t.SetUp(START);
    // Six characters and the closing zero need seven bytes.
    std::strcpy(t.e.move_text_long.data(), "e2e4e5");
    EXPECT_EQ(EnterUserMove(t.e, t.e.move_text_long.data(), ENTER_PLAY), 0);
    EXPECT_TRUE(t.display.string_messages.empty());
}

// A game record with no room left for a search refuses further user moves.
TEST(EnterUserMove, FullGameRecordRefusesMoves) {
    TestEngine t;
    t.SetUp(START);
    // Only the count is set, the entries stay unused. The refusal must come before the move is
    // made, as a further entry would have no place.
    t.e.game_count = MAX_GAME_MOVES;
    EXPECT_EQ(EnterUserMove(t.e, "e4", ENTER_PLAY), 0);
    EXPECT_EQ(t.e.game_count, MAX_GAME_MOVES);
    EXPECT_EQ(t.e.piece_on[Sq("e2")], PAWN);
    // Unlike an unreadable text, a full record is reported, and by a warning instead of a message.
    EXPECT_EQ(t.display.warnings.size(), 1u);
}

}  // namespace
}  // namespace brisane
