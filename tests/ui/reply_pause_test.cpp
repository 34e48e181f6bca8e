// The computer's reply below full strength, on a clock the test drives: a move found at once is
// shown when the second is up, the wait is paid for by the computer's clock, the window takes the
// user's commands meanwhile, and there is no wait at full strength, after a second of thinking or
// with less than a minute on the clock. Below full strength it does not think on the user's time.
#include "ui/reply_pause.h"

#include <functional>
#include <string>

#include "mechanics/book.h"
#include "state/levels.h"
#include "tests/ui/fixtures/game_window.h"

using namespace brisane;

namespace {

// The wait's clock: it moves only when the wait idles (by IDLE_STEP_MS) or, to stand for
// thinking, by `step_per_read` at every reading.
constexpr DWORD IDLE_STEP_MS = 100;
DWORD fake_ticks = 0;
DWORD step_per_read = 0;
int idles = 0;
std::function<void(int)> on_idle;

DWORD FakeTicks() {
    return fake_ticks += step_per_read;
}
void FakeIdle() {
    ++idles;
    fake_ticks += IDLE_STEP_MS;
    if (on_idle) on_idle(idles);
}

// Counts the move selections (each shows whose turn it is), thinking on the user's time
// included.
class CountingDisplay : public TestWindowDisplay {
  public:
    int selections = 0;
    void ShowTurn(const Engine& e) override {
        ++selections;
        TestWindowDisplay::ShowTurn(e);
    }
};

class ReplyPauseTest : public GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        fake_ticks = 1000;
        step_per_read = 0;
        idles = 0;
        on_idle = nullptr;
        ui.reply_pause.ticks = FakeTicks;
        ui.reply_pause.idle = FakeIdle;
        display.frozen = 1000000;
        StartMoveClock(*engine);
        if (engine->book_block) FreeOpeningBook(*engine);
        SetLevel(*engine, 0);
    }
    void TearDown() override {
        on_idle = nullptr;
        GameWindowTest::TearDown();
    }
};

TEST_F(ReplyPauseTest, AMoveFoundAtOnceIsShownWhenTheSecondIsUpOnTheComputersClock) {
    const int32_t clock_before = engine->clock_left[BLACK];
    bool shown_during_wait = true;
    std::string label_during_wait;
    on_idle = [&](int n) {
        if (n == 1) {
            // The user's move is on the board, the computer's not yet.
            shown_during_wait = ui.shown_piece_on[game_window::Sq("e4")] == PAWN &&
                                ui.shown_piece_on != engine->piece_on;
            label_during_wait = uitest::WindowText(ui.move_label);
        }
        if (n == 5) display.frozen += 1;  // a second of the calendar passes during the wait
    };
    ClickMove("e2", "e4");
    EXPECT_EQ(engine->game_count, 2);
    EXPECT_EQ(idles, static_cast<int>(REPLY_PAUSE_MS / IDLE_STEP_MS));
    EXPECT_TRUE(shown_during_wait);
    EXPECT_EQ(label_during_wait.find("My move is"), std::string::npos) << label_during_wait;
    EXPECT_EQ(ui.shown_piece_on, engine->piece_on);
    // The second the wait took is the computer's, and the user's time starts after it.
    EXPECT_EQ(engine->clock_left[BLACK], clock_before - engine->time_overhead - 1);
    EXPECT_EQ(engine->game_record[2].time, 1);
    EXPECT_EQ(engine->move_start_time, display.frozen);
}

TEST_F(ReplyPauseTest, NoWaitAtFullStrengthAfterASecondOfThinkingOrWithTheClockShort) {
    struct NoWaitCase {
        const char* what;
        std::function<void(Engine&)> prepare;
    };
    const NoWaitCase cases[] = {
        {"full strength", [](Engine& e) { SetLevel(e, FullStrengthLevel()); }},
        {"a second of thinking", [](Engine&) { step_per_read = REPLY_PAUSE_MS; }},
        {"59 seconds left", [](Engine& e) { e.clock_left[BLACK] = 59; }},
    };
    for (const NoWaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Command(CMD_NEW);
        engine->max_search_depth = 2;
        if (engine->book_block) FreeOpeningBook(*engine);
        SetLevel(*engine, 0);
        idles = 0;
        step_per_read = 0;
        c.prepare(*engine);
        ClickMove("d2", "d4");
        EXPECT_EQ(engine->game_count, 2);
        EXPECT_EQ(idles, 0);
    }
    // With a minute left the computer still waits.
    Command(CMD_NEW);
    engine->max_search_depth = 2;
    if (engine->book_block) FreeOpeningBook(*engine);
    SetLevel(*engine, 0);
    engine->clock_left[BLACK] = REPLY_PAUSE_CLOCK_FLOOR;
    idles = 0;
    ClickMove("d2", "d4");
    EXPECT_GT(idles, 0);
}

TEST_F(ReplyPauseTest, TheUsersCommandEndsTheWaitAndRunsAfterTheMove) {
    ASSERT_TRUE(engine->beep_enabled);
    on_idle = [this](int n) {
        if (n == 1) PostMessage(hwnd, WM_COMMAND, CMD_TONE, 0);
    };
    ClickMove("e2", "e4");
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(engine->game_count, 2);
    EXPECT_FALSE(engine->beep_enabled);
}

TEST_F(ReplyPauseTest, BelowFullStrengthTheComputerDoesNotThinkOnTheUsersTime) {
    CountingDisplay counting;
    counting.frozen = display.frozen;
    engine->display = &counting;
    for (int level : {0, FullStrengthLevel()}) {
        SCOPED_TRACE(LevelAt(level).name);
        SetLevel(*engine, level);
        SetEasyMode(*engine, false);
        counting.selections = 0;
        ClickMove(engine->game_count == 0 ? "e2" : "d2", engine->game_count == 0 ? "e4" : "d4");
        ASSERT_NE(engine->hint_move, 0);
        // The reply, and at full strength the thinking about the next one.
        EXPECT_EQ(counting.selections, level == 0 ? 1 : 2);
    }
    engine->display = &display;
}

}  // namespace
