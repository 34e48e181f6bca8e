// The small modal dialogs driven headless: About, number entry, review, speed test, promotion
// and typed move; how each ends on OK, Cancel, Enter, Esc and the host's close box; and their
// reference images.
#include "ui/dialogs.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"

namespace dialog_test {

// The ways a user can end a modal dialog. Tests loop over these values or put them in case tables,
// Finish turns each into input, and EndName puts it into failure messages.
enum class End { Ok, Cancel, Esc, Enter, CloseBox };

const char* EndName(End how) {
    switch (how) {
        case End::Ok:
            return "OK";
        case End::Cancel:
            return "Cancel";
        case End::Esc:
            return "Esc";
        case End::Enter:
            return "Enter";
        case End::CloseBox:
            return "close box";
    }
    // Reached just for a value outside the enum, since each enumerator returns above.
    return "?";
}

// Ends (or tries to end) the dialog that has the input, the way the user would.
void Finish(End how) {
    // The target is looked up at the moment of the call, so Finish has to run inside a queued
    // step, while the dialog is the active window. Called with no dialog open, it would aim at
    // another window or at none.
    HWND dialog = GetActiveWindow();
    switch (how) {
        case End::Ok:
            headless::ClickCenter(GetDlgItem(dialog, IDOK));
            break;
        case End::Cancel:
            headless::ClickCenter(GetDlgItem(dialog, IDCANCEL));
            break;
        // Keys take no window handle, unlike the clicks and the close box, so they test the
        // dialog's own keyboard handling.
        case End::Esc:
            headless::Key(VK_ESCAPE);
            break;
        case End::Enter:
            headless::Key(VK_RETURN);
            break;
        case End::CloseBox:
            headless::CloseWindow(dialog);
            break;
    }
}

// A plain window to own the dialogs.
HWND MakeOwnerWindow() {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "DialogOwner";
    RegisterClass(&wc);
    HWND owner = CreateWindow("DialogOwner", "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, nullptr,
                              nullptr, headless::Instance(), nullptr);
    // The owner is shown and painted before any dialog opens, so it is a visible, enabled window
    // that the tests can check again afterwards.
    ShowWindow(owner, SW_SHOW);
    UpdateWindow(owner);
    return owner;
}

// Must be called while the dialog exists. Text beyond 255 characters would be cut to fit the
// buffer with its terminating null.
std::string ItemText(HWND dialog, int id) {
    char text[256];
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

}  // namespace dialog_test

namespace {

using brisane::exchange;
using dialog_test::End;
using dialog_test::EndName;
using dialog_test::Finish;
using dialog_test::ItemText;

// Base for the dialog tests: each one gets a fresh owner window, queues its user input with
// headless::Then, and then makes the modal call, which runs those steps before it returns.
class DialogTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        owner = dialog_test::MakeOwnerWindow();
    }
    // Gives the dialog only inside a queued step. Once a dialog has closed, the active window may
    // be the owner, which the number test relies on to tell the two apart.
    static HWND Dialog() { return GetActiveWindow(); }
    HINSTANCE Instance() const { return brisane::ui.app_instance; }
    HWND owner = nullptr;
};

// About ---------------------------------------------------------------------------------------

TEST_F(DialogTest, AboutShowsTheBuildDateAndEndsEveryWay) {
    for (End how : {End::Ok, End::Enter, End::Esc, End::CloseBox}) {
        SCOPED_TRACE(EndName(how));
        std::string date;
        // Queued before the call because RunAboutDialog returns only after the dialog has ended.
        // The text is read before Finish, while the control still exists. Capturing by reference
        // works because the step runs within this loop pass.
        headless::Then([&] {
            date = ItemText(Dialog(), 106);
            Finish(how);
        });
        EXPECT_EQ(brisane::RunAboutDialog(owner, Instance()), 0);
        EXPECT_EQ(date, "Sun Jun 16 19:41:00 1991");
        // A modal dialog disables its owner while it is up; an ending that skipped re-enabling it
        // would leave the main window dead to input.
        EXPECT_TRUE(IsWindowEnabled(owner));
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(DialogTest, AboutGolden) {
    headless::Then([] {
        ExpectMatchesGolden(Dialog(), "DialogsGolden_About");
        Finish(End::Ok);
    });
    EXPECT_EQ(brisane::RunAboutDialog(owner, Instance()), 0);
    // The picture is compared inside the queued step, so a step that never ran would otherwise let
    // the test pass without comparing anything.
    uitest::ExpectNoStepLeft();
}

// Number entry --------------------------------------------------------------------------------

struct NumberCase {
    const char* typed;
    // Both bounds are inclusive: for 1 to 29 the cases accept 29 and refuse 0 and 30.
    int16_t min, max;
    bool refused;  // OK beeps and the dialog stays open; Esc ends it then
    End how;
    // The typed number when it is accepted, otherwise the old value passed in.
    int16_t want;
};

TEST_F(DialogTest, NumberEntryTakesValuesInRangeAndKeepsTheOldOneOtherwise) {
    // Lies inside every range used below and equals none of the typed numbers, so a result of 7
    // can only mean that the old value was kept.
    constexpr int16_t OLD = 7;
    const NumberCase cases[] = {
        {"15", -32768, 32767, false, End::Enter, 15},
        {"-1000", -1000, 1000, false, End::Ok, -1000},
        {" 1000 ", -1000, 1000, false, End::Ok, 1000},
        {"29", 1, 29, false, End::Ok, 29},
        {"1001", -1000, 1000, true, End::Ok, OLD},
        {"30", 1, 29, true, End::Ok, OLD},
        {"0", 1, 29, true, End::Enter, OLD},
        {"abc", -32768, 32767, true, End::Ok, OLD},
        {"12x", -32768, 32767, true, End::Ok, OLD},
        {"40000", -32768, 32767, true, End::Ok, OLD},
        {"", -32768, 32767, true, End::Ok, OLD},
        {"12", -32768, 32767, false, End::Cancel, OLD},
        {"12", -32768, 32767, false, End::Esc, OLD},
        {"12", -32768, 32767, false, End::CloseBox, OLD},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "' then " + EndName(c.how));
        // The beep count runs on across cases, so each case compares against its own starting
        // value.
        const int beeps = headless::Beeps();
        std::string prompt, shown;
        bool stayed_open = false;
        headless::Then([&] {
            prompt = ItemText(Dialog(), 17);
            shown = ItemText(Dialog(), 16);
            headless::Key(VK_BACK);  // the old value is selected: clear it
            headless::Type(c.typed);
            Finish(c.how);
        });
        // Queued only when OK is expected to be refused. After an accepted entry the dialog is
        // gone, and a leftover step would run in the next case's dialog.
        if (c.refused) {
            headless::Then([&] {
                // Recorded before Esc closes the dialog. In the cases that are not refused it
                // stays false, so the one comparison with c.refused below serves both kinds.
                stayed_open = IsWindowVisible(Dialog()) && Dialog() != owner;
                Finish(End::Esc);
            });
        }
        // The range check has to come before narrowing to 16 bits: 40000 would wrap to -25536,
        // which lies within -32768 to 32767 and would be wrongly accepted.
        EXPECT_EQ(brisane::AskNumber(Instance(), owner, "Set Contempt", OLD, c.min, c.max), c.want);
        EXPECT_EQ(prompt, "Set Contempt");
        EXPECT_EQ(shown, "7");
        EXPECT_EQ(stayed_open, c.refused);
        EXPECT_EQ(headless::Beeps() - beeps, c.refused ? 1 : 0);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(DialogTest, NumberGolden) {
    headless::Then([] {
        ExpectMatchesGolden(Dialog(), "DialogsGolden_Number");
        Finish(End::Ok);
    });
    // OK on the untouched field returns the offered value, here 29, which is also the upper limit.
    EXPECT_EQ(brisane::AskNumber(Instance(), owner, "Set maximun search depth", 29, 1, 29), 29);
    uitest::ExpectNoStepLeft();
}

// Review of the game --------------------------------------------------------------------------

class ReviewTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The engine must exist before its game record is filled in. Only the record and the count
        // are written below; the moves are not played on the board.
        StartEngineOnly();
        // Three moves of a game: e2e4 e7e5 g1f3, with score, depth and seconds.
        const brisane::GameRecordEntry moves[] = {
            {brisane::MakeMove(12, 28), 35, 3, 2, 0, 0, 0},
            {brisane::MakeMove(52, 36), -20, 12, 140, 0, 0, 0},
            {brisane::MakeMove(6, 21), 8, 5, 7, 0, 0, 0},
        };
        // The record counts from 1, so moves[0] goes to entry 1 and game_count is also the index
        // of the last move. Squares run from a1 = 0 by ranks of eight: 12 is e2 and 28 is e4.
        for (int i = 0; i < 3; ++i) engine->game_record[i + 1] = moves[i];
        engine->game_count = 3;
    }
};

TEST_F(ReviewTest, ListsEveryMoveWithNumberColourScoreDepthAndTime) {
    std::vector<std::string> lines;
    headless::Then([&] {
        HWND list = GetDlgItem(Dialog(), 100);
        // The count comes from the list itself, so a surplus or missing line shows up in the
        // comparison.
        const int n = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            // LB_GETTEXT is given no buffer size, so the array must be longer than any line of the
            // list; the expected ones are under 30 characters.
            char text[128];
            SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        }
        Finish(End::Enter);
    });
    EXPECT_EQ(brisane::RunReviewDialog(owner, Instance()), 1);
    // Two entries share a move number: entries 1 and 2 are 1-w and 1-b, entry 3 is 2-w. Score and
    // time are padded to five characters and depth to two, with tabs between the columns.
    const std::vector<std::string> want = {
        "   1-w\t e2e4\t35   \t3 \t2    ",
        "   1-b\t e7e5\t-20  \t12\t140  ",
        "   2-w\t g1f3\t8    \t5 \t7    ",
    };
    EXPECT_EQ(lines, want);
}

TEST_F(ReviewTest, EnterEndsWithOneEscAndTheCloseBoxWithZero) {
    const std::pair<End, int> cases[] = {{End::Enter, 1}, {End::Esc, 0}, {End::CloseBox, 0}};
    for (const auto& [how, want] : cases) {
        SCOPED_TRACE(EndName(how));
        // The init capture is needed because how is a structured binding, which a lambda cannot
        // capture directly before C++20.
        headless::Then([how = how] { Finish(how); });
        EXPECT_EQ(brisane::RunReviewDialog(owner, Instance()), want);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(ReviewTest, ReviewGolden) {
    headless::Then([] {
        ExpectMatchesGolden(Dialog(), "DialogsGolden_Review");
        Finish(End::Enter);
    });
    EXPECT_EQ(brisane::RunReviewDialog(owner, Instance()), 1);
    uitest::ExpectNoStepLeft();
}

// Speed test of the move generators -----------------------------------------------------------

// "Nodes= %8ld, Nodes/Sec= %5ld" read back.
bool ReadRate(const std::string& text, long* nodes, long* rate) {
    char rest = 0;
    // The trailing %c catches anything after the second number: with extra text sscanf returns 3,
    // with a missing number less than 2. The blanks that pad the numbers are skipped by %ld.
    return std::sscanf(text.c_str(), "Nodes= %ld, Nodes/Sec= %ld%c", nodes, rate, &rest) == 2;
}

TEST_F(DialogTest, SpeedTestShowsBothRatesAndLeavesTheNodeCount) {
    StartEngineOnly();  // the opening position: White has 20 moves and no capture
    std::string moves, captures;
    headless::Then([&] {
        // Both results must already be on display when the dialog first takes input.
        moves = ItemText(Dialog(), 100);
        captures = ItemText(Dialog(), 101);
        Finish(End::Esc);
    });
    EXPECT_EQ(brisane::RunTestSpeedDialog(owner, Instance()), 0);
    // Start values that no correct result can equal.
    long nodes = -1, rate = -1;
    ASSERT_TRUE(ReadRate(moves, &nodes, &rate)) << moves;
    // Only the first 15 characters are fixed, "Nodes= " and a number eight wide; the rate after
    // them depends on the machine.
    EXPECT_EQ(moves.substr(0, 15), "Nodes=   200000");
    EXPECT_EQ(nodes, 200000);
    EXPECT_GT(rate, 0);
    ASSERT_TRUE(ReadRate(captures, &nodes, &rate)) << captures;
    EXPECT_EQ(captures, "Nodes=        0, Nodes/Sec=     0");  // no capture, no division by 0
    // The dialog's own counting must not leak into the engine's count of searched nodes.
    EXPECT_EQ(engine->node_count, 0);
}

TEST_F(DialogTest, SpeedTestEndsOnEscAndTheCloseBox) {
    StartEngineOnly();
    for (End how : {End::Esc, End::CloseBox}) {
        SCOPED_TRACE(EndName(how));
        headless::Then([how] { Finish(how); });
        EXPECT_EQ(brisane::RunTestSpeedDialog(owner, Instance()), 0);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(DialogTest, SpeedTestGolden) {
    StartEngineOnly();
    headless::Then([] {
        // The measured rates differ from run to run: the picture shows fixed ones.
        SetDlgItemText(Dialog(), 100, "Nodes=   200000, Nodes/Sec= 48309178");
        SetDlgItemText(Dialog(), 101, "Nodes=        0, Nodes/Sec=     0");
        ExpectMatchesGolden(Dialog(), "DialogsGolden_TestSpeed");
        Finish(End::CloseBox);
    });
    EXPECT_EQ(brisane::RunTestSpeedDialog(owner, Instance()), 0);
    uitest::ExpectNoStepLeft();
}

// Promotion choice ----------------------------------------------------------------------------

struct PromoteCase {
    // Ids 100 to 103 are knight, bishop, rook and queen. An empty list leaves the initial choice
    // alone.
    std::vector<int> clicks;  // radio buttons clicked in turn
    End how;
    brisane::PieceKind want;
};

TEST_F(DialogTest, PromotionStartsOnQueenAndEveryEndGivesTheLastChoice) {
    using brisane::BISHOP, brisane::KNIGHT, brisane::QUEEN, brisane::ROOK;
    const PromoteCase cases[] = {
        {{}, End::Ok, QUEEN},
        {{}, End::Enter, QUEEN},
        {{}, End::CloseBox, QUEEN},
        {{100}, End::CloseBox, KNIGHT},
        {{101}, End::Ok, BISHOP},
        {{102}, End::Esc, ROOK},
        {{100, 102, 103}, End::Enter, QUEEN},
    };
    for (const PromoteCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.clicks.size()) + " clicks, " + EndName(c.how));
        std::vector<UINT> checked;
        int focus = 0;
        // The starting state is read before the first click changes it.
        headless::Then([&] {
            for (int id = 100; id <= 103; ++id) checked.push_back(IsDlgButtonChecked(Dialog(), id));
            focus = GetDlgCtrlID(GetFocus());
            for (int id : c.clicks) headless::ClickCenter(GetDlgItem(Dialog(), id));
        });
        // A second step, so that the dialog has its turn between the clicks and the check of the
        // button.
        headless::Then([&] {
            // back() on an empty vector is undefined, hence the guard.
            if (!c.clicks.empty()) {
                EXPECT_EQ(IsDlgButtonChecked(Dialog(), c.clicks.back()), 1u);
            }
            Finish(c.how);
        });
        // This dialog has no way to decline: Esc after clicking 102 still returns the rook, and
        // the close box with no click gives the queen.
        EXPECT_EQ(brisane::AskPromotionPiece(owner, Instance()), c.want);
        EXPECT_EQ(checked, (std::vector<UINT>{0, 0, 0, 1}));
        EXPECT_EQ(focus, 103);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(DialogTest, PromoteGolden) {
    headless::Then([] {
        ExpectMatchesGolden(Dialog(), "DialogsGolden_Promote");
        Finish(End::Ok);
    });
    EXPECT_EQ(brisane::AskPromotionPiece(owner, Instance()), brisane::QUEEN);
    uitest::ExpectNoStepLeft();
}

// Typed move ----------------------------------------------------------------------------------

struct MoveTextCase {
    const char* typed;
    End how;
    // 1 for OK or Enter, 0 for the other endings. An empty text confirmed with OK also gives 1, so
    // only this value tells it from a cancelled entry.
    int want;
    const char* text;
    int beeps;  // the edit refuses what passes its limit of ten
};

TEST_F(DialogTest, EnterMoveKeepsTenCharactersOnOkAndNothingOtherwise) {
    const MoveTextCase cases[] = {
        {"e2e4", End::Enter, 1, "e2e4", 0},
        {"e7e8=Q", End::Ok, 1, "e7e8=Q", 0},
        {"exd8=Q+", End::Ok, 1, "exd8=Q+", 0},
        {"Ng1-f3+abc", End::Ok, 1, "Ng1-f3+abc", 0},
        {"Ng1-f3+abcd", End::Ok, 1, "Ng1-f3+abc", 1},
        {"", End::Ok, 1, "", 0},
        {"e2e4", End::Cancel, 0, "", 0},
        {"e2e4", End::Esc, 0, "", 0},
        {"e2e4", End::CloseBox, 0, "", 0},
    };
    for (const MoveTextCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "' then " + EndName(c.how));
        const int beeps = headless::Beeps();
        headless::Then([&] {
            headless::Type(c.typed);
            Finish(c.how);
        });
        // Filled beforehand so that the empty string expected after Cancel, Esc or the close box
        // proves that the call cleared the buffer. The extra element holds the terminating null.
        char text[brisane::MOVE_TEXT_MAX + 1] = "junk";
        EXPECT_EQ(brisane::AskMoveText(Instance(), owner, text), c.want);
        EXPECT_STREQ(text, c.text);
        // "Ng1-f3+abc" is exactly ten characters and silent; the d after it is refused with one
        // beep and the first ten are kept.
        EXPECT_EQ(headless::Beeps() - beeps, c.beeps);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(DialogTest, EnterMoveGolden) {
    headless::Then([] {
        headless::Type("Nf3");
        // Queued from inside the first step, so the picture is taken in a later step than the
        // typing and shows the typed text.
        headless::Then([] {
            ExpectMatchesGolden(Dialog(), "DialogsGolden_EnterMove");
            Finish(End::Ok);
        });
    });
    char text[brisane::MOVE_TEXT_MAX + 1];
    EXPECT_EQ(brisane::AskMoveText(Instance(), owner, text), 1);
    EXPECT_STREQ(text, "Nf3");
    uitest::ExpectNoStepLeft();
}

}  // namespace
