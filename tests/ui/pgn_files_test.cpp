// PGN through the Save and Open dialogs: a name ending in ".pgn" (any case) saves the game as
// PGN and opens it again with the user to move; a PGN that cannot be read changes nothing.
#include "ui/pgn_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mechanics/fen.h"
#include "tests/ui/fixtures/game_window.h"

using namespace brisane;
using game_window::Active;
using game_window::BoardLetters;
using game_window::ReadFile;
using game_window::WriteFile;
using uitest::AnswerNextBox;
using uitest::Box;

namespace {

void TypeNameAndOk(const std::string& name) {
    headless::Then([name] {
        SetFocus(GetDlgItem(Active(), 16));
        SendDlgItemMessage(Active(), 16, EM_SETSEL, 0, MAKELONG(0, -1));
        headless::Type(name);
        headless::ClickCenter(GetDlgItem(Active(), IDOK));
    });
}

std::vector<Move> Record(const Engine& e) {
    std::vector<Move> moves;
    for (int i = 1; i <= e.game_count; ++i) moves.push_back(e.game_record[i].move);
    return moves;
}

class PgnFileTest : public GameWindowTest {
  public:
    std::vector<Box> boxes;
};

TEST(PgnNames, OnlyTheExtensionPgnInAnyCaseChoosesPgn) {
    for (const char* name : {"game.pgn", "GAME.PGN", "dir/x.Pgn", ".pgn"})
        EXPECT_TRUE(IsPgnName(name)) << name;
    for (const char* name :
         std::vector<const char*>{"game.chs", "pgn", "game.pgn.chs", "gamepgn", "", nullptr})
        EXPECT_FALSE(IsPgnName(name)) << (name ? name : "(null)");
}

TEST_F(PgnFileTest, SavedAsPgnTheGameComesBackAfterNewWithTheUserToMove) {
    ClickMove("e2", "e4");
    ClickMove("g1", "f3");
    ASSERT_EQ(engine->game_count, 4);
    const std::string board = BoardLetters(*engine);
    const std::vector<Move> record = Record(*engine);
    const std::string fen = PositionToFen(*engine, WHITE);

    TypeNameAndOk("game.PGN");
    Command(CMD_SAVE);
    const std::string text = ReadFile(work_dir / "game.PGN");
    EXPECT_EQ(text.rfind("[Event \"Casual game\"]\n[Site \"", 0), 0u) << text;
    EXPECT_NE(text.find("[Round \"-\"]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Black \"Brisane\"]\n[Result \"*\"]\n\n1. e4 "), std::string::npos)
        << text;
    // The computer's two replies carry their notes, the user's moves none.
    EXPECT_EQ(text.find("1. e4 {"), std::string::npos) << text;
    EXPECT_EQ(text.find("2. Nf3 {"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '{'), 2) << text;

    Command(CMD_NEW);
    ASSERT_EQ(engine->game_count, 0);
    TypeNameAndOk("game.PGN");
    Command(CMD_OPEN);
    EXPECT_EQ(BoardLetters(*engine), board);
    EXPECT_EQ(Record(*engine), record);
    EXPECT_EQ(PositionToFen(*engine, engine->side_to_move), fen);
    EXPECT_EQ(engine->side_to_move, WHITE);
    EXPECT_EQ(engine->opponent_side, WHITE);
    EXPECT_EQ(engine->computer_side, BLACK);
    EXPECT_EQ(ui.awaiting_user_move, 1);
    EXPECT_EQ(uitest::WindowText(ui.turn_label), "It is White's turn");
    // Nothing moves until the user does; then the game goes on.
    Pump();
    EXPECT_EQ(engine->game_count, 4);
    ClickMove("b1", "c3");
    EXPECT_EQ(engine->game_count, 6);
    // Saved again, the computer's notes are still there, old and new.
    TypeNameAndOk("again.pgn");
    Command(CMD_SAVE);
    const std::string again = ReadFile(work_dir / "again.pgn");
    EXPECT_EQ(std::count(again.begin(), again.end(), '{'), 3) << again;
    EXPECT_FALSE(headless::InputExhausted());
}

// The computer's notes belong to the game they were made in: after New, a user's move that
// happens to equal the old game's book move at the same place carries no note.
TEST_F(PgnFileTest, TheOldGamesNotesDoNotMarkTheUsersMovesOfTheNextGame) {
    Command(CMD_SWITCH);  // the computer takes White and answers from its book
    Pump();
    ASSERT_GE(engine->game_count, 1);
    const Move book_move = engine->game_record[1].move;
    const std::string text_move = RecordMove(1);

    Command(CMD_NEW);
    Command(CMD_BLACK);  // the user is White again
    ASSERT_EQ(engine->computer_side, BLACK);
    ClickMove(text_move.substr(0, 2).c_str(), text_move.substr(2, 2).c_str());
    ASSERT_EQ(engine->game_count, 2);
    ASSERT_EQ(engine->game_record[1].move, book_move);

    TypeNameAndOk("next.pgn");
    Command(CMD_SAVE);
    const std::string text = ReadFile(work_dir / "next.pgn");
    // One note: the computer's reply; the user's first move has none.
    EXPECT_EQ(std::count(text.begin(), text.end(), '{'), 1) << text;
    const size_t first = text.find("1. ");
    ASSERT_NE(first, std::string::npos) << text;
    const size_t after_san = text.find(' ', first + 3);
    EXPECT_NE(text.compare(after_san, 2, " {"), 0) << text;
}

// The computer's moves of a game before New are not the new game's: the user's own move at the
// same place of the record, the same in every field, is saved with no note.
TEST_F(PgnFileTest, TheComputersMovesOfTheOldGameAreForgottenWithNew) {
    display.frozen = 1000000;
    ResetTimeControl(*engine);
    ClickMove("e2", "e4");
    ASSERT_EQ(engine->game_count, 2);
    const std::string reply = game_window::MoveName(engine->game_record[2].move);
    Command(CMD_NEW);
    Command(CMD_FORCE);  // the user enters both moves, the computer's reply among them
    ClickMove("e2", "e4");
    ClickMove(reply.substr(0, 2).c_str(), reply.substr(2, 2).c_str());
    ASSERT_EQ(engine->game_count, 2);
    TypeNameAndOk("forced.pgn");
    Command(CMD_SAVE);
    const std::string text = ReadFile(work_dir / "forced.pgn");
    EXPECT_EQ(std::count(text.begin(), text.end(), '{'), 0) << text;
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(PgnFileTest, APgnThatCannotBeReadLeavesTheGameAsItWas) {
    ClickMove("e2", "e4");
    const std::string board = BoardLetters(*engine);
    const std::vector<Move> record = Record(*engine);
    WriteFile(work_dir / "bad.pgn", "[Event \"x\"]\n\n1. e4 e5 2. Ke3 *\n");
    TypeNameAndOk("bad.pgn");
    AnswerNextBox(&boxes);
    ::testing::internal::CaptureStderr();
    Command(CMD_OPEN);
    const std::string note = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Loading saved game failed\nline 3: move 2. Ke3 is not a legal move in its position "
              "(rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2)");
    EXPECT_NE(note.find("line 3: move 2. Ke3 is not a legal move"), std::string::npos) << note;
    EXPECT_EQ(BoardLetters(*engine), board);
    EXPECT_EQ(Record(*engine), record);
    EXPECT_FALSE(headless::InputExhausted());
}

// A file that holds no game says so under the box's first line.
TEST_F(PgnFileTest, APgnWithoutAGameSaysSo) {
    WriteFile(work_dir / "empty.pgn", "\n\n");
    TypeNameAndOk("empty.pgn");
    AnswerNextBox(&boxes);
    ::testing::internal::CaptureStderr();
    Command(CMD_OPEN);
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Loading saved game failed\nthe file holds no game");
    EXPECT_EQ(engine->game_count, 0);
}

// Open lists the program's saved games and PGN files together, and says so in its pattern.
TEST_F(PgnFileTest, OpenListsSavedGamesAndPgnTogether) {
    for (const char* name : {"a.chs", "b.pgn", "c.lst", "D.PGN"}) WriteFile(work_dir / name, "");
    std::string pattern;
    std::vector<std::string> listed;
    headless::Then([&] {
        pattern = dialog_test::ItemText(Active(), 16);
        const int n = static_cast<int>(SendDlgItemMessage(Active(), 18, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char text[128];
            SendDlgItemMessage(Active(), 18, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            listed.push_back(text);
        }
        headless::ClickCenter(GetDlgItem(Active(), IDCANCEL));
    });
    Command(CMD_OPEN);
    EXPECT_EQ(pattern, "*.chs;*.pgn");
    EXPECT_EQ(listed, (std::vector<std::string>{"a.chs", "b.pgn", "D.PGN"}));
    uitest::ExpectNoStepLeft();
}

}  // namespace
