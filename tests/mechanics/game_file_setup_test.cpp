// Saved games of set-up positions, and the loaded game deciding its own end, turn and
// repetition counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/search.h"
#include "mechanics/game_file.h"
#include "mechanics/make.h"
#include "tests/mechanics/saved_game_support.h"
#include "tests/support/recorder.h"

namespace brisane::testing {
namespace {

// The position as setup's Done leaves it: no moves, the castling memory read from the home
// squares (an empty home square counts as moved), the repetition counts cleared, the user to
// move.
std::unique_ptr<Engine> SetUpPosition(const std::string& fen, Recorder* display) {
    auto e = NewEngine(fen, display);
    const Side to_move = fen.find(" b ") != std::string::npos ? BLACK : WHITE;
    auto home = [&](int q, Side side, PieceKind kind) {
        return e->side_on[q] == side && e->piece_on[q] == kind;
    };
    e->moved_count.fill(1);
    for (int q : {4, 0, 7})
        if (home(q, WHITE, q == 4 ? KING : ROOK)) e->moved_count[q] = 0;
    for (int q : {60, 56, 63})
        if (home(q, BLACK, q == 60 ? KING : ROOK)) e->moved_count[q] = 0;
    e->castled = {0, 0};
    e->game_count = 0;
    e->repetition_start = 1;
    ClearRepetitionCounts(*e);
    RecomputeIncrementalState(*e);
    e->game_over = 0;
    e->opponent_side = to_move;
    e->computer_side = opponent_of[to_move];
    e->side_to_move = to_move;
    return e;
}

// Some other game, finished, with counts of its own: what a load replaces.
void PlayAnotherGame(Engine& e) {
    StartNewGame(e);
    Play(e, WHITE, {"Nf3", "Nf6", "Ng1", "Ng8", "Nc3"});
    e.game_over = 1;
    e.knight_count = {7, 7};
    e.queen_count = {3, 0};
}

// Positions setup's Done accepts (one king a side, no pawn on the first or last row, the side
// not to move not in check), played on in force mode, saved and loaded back: the game is the
// same, and undo takes it back to the set-up position move by move, in the loaded game as in
// the played one.
TEST(SavedSetupGame, LoadsBackExactlyAndUndoesToTheSetUpPosition) {
    struct Case {
        const char* what;
        const char* fen;
        std::vector<const char*> moves;
    };
    const Case cases[] = {
        {"a pawn set up on its sixth row promotes",
         "k7/8/5P2/8/8/8/8/4K3 w - - 0 1",
         {"f7", "Kb8", "f8q"}},
        {"a pawn set up on its seventh row promotes at once, beside pawns one behind another",
         "4k3/7P/8/8/8/P7/P7/4K3 w - - 0 1",
         {"h8q", "Kd7", "a4", "Kc6", "a5"}},
        {"a Black pawn on its second row promotes by capture",
         "4k3/8/8/8/8/8/3p4/2R3K1 b - - 0 1",
         {"dc1n", "Kf2", "Nd3", "Ke3"}},
        {"a pawn on its home row promotes in the usual way",
         "7k/8/8/8/8/8/1P6/4K3 w - - 0 1",
         {"b4", "Kg8", "b5", "Kh8", "b6", "Kg8", "b7", "Kh8", "b8r"}},
        {"a rook walks like a pawn onto the last row",
         "7k/8/8/8/8/8/R7/4K3 w - - 0 1",
         {"Ra3", "Kh7", "Ra4", "Kh8", "Ra5", "Kh7", "Ra6", "Kh8", "Ra7", "Kg8", "Ra8"}},
        {"extra queens", "4k3/8/8/8/8/8/QQQQ4/4K3 b - - 0 1", {"Kf8", "Qh2", "Ke8"}},
        {"kings only, Black to move, a position repeated",
         "8/8/8/3k4/8/8/8/4K3 b - - 0 1",
         {"Kd6", "Kd2", "Kd5", "Ke1", "Kd6", "Kd2"}},
        {"both castlings, Black first",
         "r3k2r/8/8/8/8/8/8/R3K2R b - - 0 1",
         {"o-o-o", "O-O", "h8g8"}},
        {"no castling for White", "r3k3/8/8/8/8/8/8/4K1R1 w - - 0 1", {"Rg2", "o-o-o"}},
        {"en passant", "4k3/8/8/8/5p2/8/6P1/4K3 w - - 0 1", {"g4", "fg3", "Kd2"}},
        {"a double step last: the capture stays open", "4k3/8/8/8/5p2/8/6P1/4K3 w - - 0 1", {"g4"}},
        {"no moves, White to move", "4k3/8/8/8/8/8/3P4/4K3 w - - 0 1", {}},
        {"no moves, Black to move", "4k3/3p4/8/8/8/8/8/4K3 b - - 0 1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder display;
        auto e = SetUpPosition(c.fen, &display);
        std::vector<WholeGame> states;
        CountKindsOnBoard(*e);
        states.emplace_back(*e);
        for (const char* move : c.moves) {
            Play(*e, e->side_to_move, {move});
            CountKindsOnBoard(*e);
            states.emplace_back(*e);
        }
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const std::string path = TempPath("setup.chs");
        ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);

        Recorder other_display;
        auto loaded = NewEngine(START_FEN, &other_display);
        PlayAnotherGame(*loaded);
        std::string error;
        ASSERT_EQ(LoadGameFile(*loaded, path.c_str(), &error), 1) << error;
        ExpectSameGame(WholeGame(*loaded), states.back(), *loaded);
        // Saved again, the loaded game gives the same file.
        const std::string again = TempPath("setup again.chs");
        ASSERT_EQ(SaveGameFile(*loaded, again.c_str()), 1);
        EXPECT_EQ(ReadFile(again), ReadFile(path));

        for (Engine* game : {e.get(), loaded.get()}) {
            SCOPED_TRACE(game == e.get() ? "the played game" : "the loaded game");
            for (size_t i = c.moves.size(); i > 0; --i) {
                SCOPED_TRACE(std::string("taking back ") + c.moves[i - 1]);
                UndoLastMove(*game);
                WholeGame now(*game);
                WholeGame expected = states[i - 1];
                expected.repetition_start = now.repetition_start;
                ExpectSameGame(now.WithoutRepetitionCounts(), expected.WithoutRepetitionCounts(),
                               *game);
            }
        }
    }
}

// A game without moves whose turn is the computer's says so in its file; the user's turn, as
// in every file the program wrote before, needs nothing.
TEST(SavedSetupGame, GameWithoutMovesKeepsWhoseTurnItIs) {
    for (Side to_move : {WHITE, BLACK}) {
        for (Side user : {WHITE, BLACK}) {
            SCOPED_TRACE(std::to_string(to_move) + " to move, the user plays " +
                         std::to_string(user));
            Recorder display;
            auto e = SetUpPosition("4k3/8/8/8/8/8/8/R3K3 w - - 0 1", &display);
            e->opponent_side = user;
            e->computer_side = opponent_of[user];
            e->side_to_move = to_move;
            const std::string path = TempPath("no moves.chs");
            ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);
            const std::string text = ReadFile(path);
            const std::string marker = to_move == WHITE ? "\n-1\n" : "\n-2\n";
            EXPECT_EQ(text.find(marker) != std::string::npos, to_move != user) << text;

            Recorder other;
            auto loaded = NewEngine(START_FEN, &other);
            PlayAnotherGame(*loaded);
            std::string error;
            ASSERT_EQ(LoadGameFile(*loaded, path.c_str(), &error), 1) << error;
            EXPECT_EQ(loaded->side_to_move, to_move);
            EXPECT_EQ(loaded->opponent_side, user);
            EXPECT_EQ(loaded->game_count, 0);
        }
    }
}

// The side to move is a line of its own after the board, only in a game without moves.
TEST(SavedSetupGame, SideToMoveLineOnlyInAGameWithoutMoves) {
    Recorder display;
    auto e = NewEngine(START_FEN, &display);
    Play(*e, WHITE, {"e4"});
    const std::string path = TempPath("marker.chs");
    ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);
    const std::string text = ReadFile(path);
    const std::vector<std::string> damaged = {
        text + "-1\n", text.substr(0, text.rfind("3100")) + "-2\n3100 0 0 0 0 0 0\n"};
    for (const std::string& bad : damaged) {
        WriteFile(path, bad);
        Recorder other;
        auto loaded = NewEngine(START_FEN, &other);
        const WholeGame before(*loaded);
        std::string error;
        EXPECT_EQ(LoadGameFile(*loaded, path.c_str(), &error), 0);
        EXPECT_FALSE(error.empty());
        ASSERT_EQ(other.string_messages.size(), 1u);
        EXPECT_EQ(other.string_messages[0], std::make_pair(STR_LOAD_FAILED, STR_CAPTION));
        ExpectSameGame(WholeGame(*loaded), before, *loaded);
    }
}

// After a finished game, a saved middle game opens ready to play: not over, and the repetition
// counts are those of its own record.
TEST(LoadGameFile, GameAfterAFinishedOneGoesOn) {
    Recorder display;
    auto middle = NewEngine(START_FEN, &display);
    Play(*middle, WHITE, {"e4", "e5", "Nf3", "Nc6", "Bc4", "Nf6", "Ng1", "Ng8"});
    CountKindsOnBoard(*middle);
    const WholeGame saved(*middle);
    const std::string path = TempPath("middle.chs");
    ASSERT_EQ(SaveGameFile(*middle, path.c_str()), 1);

    // The computer mates, and the game is over.
    auto e = NewEngine("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", &display);
    e->max_search_depth = 2;
    ChooseComputerMove(*e, WHITE, MODE_MOVE);
    ASSERT_EQ(e->game_over, 1);

    std::string error;
    ASSERT_EQ(LoadGameFile(*e, path.c_str(), &error), 1) << error;
    EXPECT_EQ(e->game_over, 0);
    ExpectSameGame(WholeGame(*e), saved, *e);
    const int count = e->game_count;
    ChooseComputerMove(*e, e->computer_side, MODE_MOVE);
    EXPECT_EQ(e->game_count, count + 1);
}

// A saved game that ended loads as over, with its result where a move selection keeps it: a mate
// of either side, or a stalemate. Undo opens it again.
TEST(LoadGameFile, FinishedGameLoadsAsOver) {
    const struct {
        const char* what;
        const char* fen;
        const char* move;
        bool users_turn;  // else the computer's side is to move (its side changed after the end)
        int over;
        int16_t score;
        bool draw;
    } cases[] = {
        {"the user mated", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "Ra8", true, 1, 9998, false},
        {"the computer mated", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "Ra8", false, 1, -9999, false},
        {"stalemate", "7k/8/5K2/8/8/8/8/6Q1 w - - 0 1", "Qg6", true, 1, 0, true},
        {"a check that is no mate", "6k1/8/8/8/8/8/8/R5K1 w - - 0 1", "Ra8", true, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder display;
        auto e = SetUpPosition(c.fen, &display);
        Play(*e, e->side_to_move, {c.move});
        if (!c.users_turn) std::swap(e->computer_side, e->opponent_side);
        const std::string path = TempPath("finished.chs");
        ASSERT_EQ(SaveGameFile(*e, path.c_str()), 1);
        auto loaded = NewEngine(START_FEN, &display);
        std::string error;
        ASSERT_EQ(LoadGameFile(*loaded, path.c_str(), &error), 1) << error;
        EXPECT_EQ(loaded->game_over, c.over);
        if (c.over) {
            EXPECT_EQ(loaded->root_best().score, c.score);
            EXPECT_EQ((loaded->root_best().flags & FLAG_DRAW) != 0, c.draw);
        }
        UndoLastMove(*loaded);
        EXPECT_EQ(loaded->game_over, 0);
    }
}

}  // namespace
}  // namespace brisane::testing
