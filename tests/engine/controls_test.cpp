// The engine's controls: the sides stay opposite through any sequence of changes, the clock of
// either side is read without touching the side to move, and each mode and option keeps its rule.
#include "state/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/board_text.h"
#include "../support/recorder.h"
#include "mechanics/notation.h"
#include "state/time_control.h"

namespace brisane {
namespace {

using testing::NewEngine;
using testing::Recorder;

// The sides -------------------------------------------------------------------------------------
enum class SideOp {
    ComputerWhite,
    ComputerBlack,
    UserWhite,
    UserBlack,
    // Swap and ForcedMove depend on the colours the previous step left, while ComputerWhite or
    // ChooseWhite name the outcome. The expected lists below must therefore be read as running
    // state, not step by step.
    Swap,
    ChooseWhite,
    ChooseBlack,
    ForceOn,
    ForceOff,
    ForcedMove,
    BothOn,
    BothOff
};

// Each case returns the call itself, so no case falls through. There is no default, which lets a
// compiler that checks enum switches point out a new SideOp with no case here.
void Apply(Engine& e, SideOp op) {
    switch (op) {
        case SideOp::ComputerWhite:
            return SetComputerSide(e, WHITE);
        case SideOp::ComputerBlack:
            return SetComputerSide(e, BLACK);
        case SideOp::UserWhite:
            return SetUserSide(e, WHITE);
        case SideOp::UserBlack:
            return SetUserSide(e, BLACK);
        case SideOp::Swap:
            return SwapSides(e);
        case SideOp::ChooseWhite:
            return ChooseComputerSide(e, WHITE);
        case SideOp::ChooseBlack:
            return ChooseComputerSide(e, BLACK);
        case SideOp::ForceOn:
            return SetForceMode(e, true);
        case SideOp::ForceOff:
            return SetForceMode(e, false);
        case SideOp::ForcedMove:
            return PassForcedMove(e);
        case SideOp::BothOn:
            return SetBothSides(e, true);
        case SideOp::BothOff:
            return SetBothSides(e, false);
    }
}

// One sequence of side changes. The two vectors run in parallel, one expected colour for each
// step, so adding a step means adding its colour as well.
struct SidesCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // characters GoogleTest accepts there: no spaces or punctuation.
    const char* name;
    Side side_to_move;  // before the first step (no move recorded: the side to play)
    std::vector<SideOp> steps;
    std::vector<Side> computer_after;  // the computer's colour after each step
};

class SidesTest : public ::testing::TestWithParam<SidesCase> {};

TEST_P(SidesTest, ComputerAndUserAlwaysOpposite) {
    const SidesCase& c = GetParam();
    auto e = NewEngine();
    e->side_to_move = c.side_to_move;
    // A fatal check, since the loop indexes computer_after by the step number and a shorter list
    // would be read past its end.
    ASSERT_EQ(c.steps.size(), c.computer_after.size()) << c.name;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        // All steps act on one engine, so each starts from the sides the step before left; a wrong
        // step can also make the later ones fail.
        Apply(*e, c.steps[i]);
        EXPECT_EQ(e->computer_side, c.computer_after[i]) << c.name << ", step " << i;
        // opponent_of maps WHITE to BLACK and back, so this holds only while the two fields name
        // different colours, whichever one the step changed.
        EXPECT_EQ(e->opponent_side, opponent_of[e->computer_side]) << c.name << ", step " << i;
        EXPECT_EQ(e->side_to_move, c.side_to_move) << "no side change moves the turn";
    }
}

using enum SideOp;
// The expectations rely on a new engine giving the computer Black: in SwapTwiceIsNoChange the
// first Swap yields White and the second Black again. In MenuChoices a repeated ChooseWhite stays
// White, so a choice sets the side and does not toggle it. With Black to move, ForceOn makes the
// user Black and the computer White, then each ForcedMove exchanges them.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SidesTest,
    ::testing::Values(SidesCase{"SetEachWay",
                                WHITE,
                                {ComputerWhite, ComputerWhite, ComputerBlack, UserBlack, UserWhite},
                                {WHITE, WHITE, BLACK, WHITE, BLACK}},
                      SidesCase{"SwapTwiceIsNoChange",
                                WHITE,
                                {Swap, Swap, ComputerWhite, Swap},
                                {WHITE, BLACK, WHITE, BLACK}},
                      SidesCase{"MenuChoices",
                                WHITE,
                                {ChooseWhite, ChooseWhite, ChooseBlack, Swap, ChooseBlack},
                                {WHITE, WHITE, BLACK, WHITE, BLACK}},
                      // The user takes the side to play: Black's, when Black is to move.
                      SidesCase{"ForceOnGivesTheUserTheSideToPlay",
                                BLACK,
                                {ForceOn, ForcedMove, ForcedMove},
                                {WHITE, BLACK, WHITE}},
                      SidesCase{"ForceOnWhenTheUserIsToPlayKeepsTheSides",
                                WHITE,
                                {ForceOn, ForceOff, ForceOn},
                                {BLACK, BLACK, BLACK}},
                      SidesCase{"ForcedMovesThenAChoiceThenAutoPlay",
                                WHITE,
                                {ForceOn, ForcedMove, ChooseWhite, BothOn, Swap, BothOff, ForceOn},
                                {BLACK, WHITE, WHITE, WHITE, BLACK, BLACK, BLACK}}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers both sources of the answer: side_to_move while the game record is empty, and the last
// recorded move once there is one.
TEST(Sides, SideToPlayIsTheOneThatDidNotMakeTheLastMove) {
    auto e = NewEngine();
    e->side_to_move = BLACK;
    EXPECT_EQ(SideToPlay(*e), BLACK) << "no move recorded: the side to move";
    Recorder rec;
    e->display = &rec;
    char text[] = "e2e4";
    ASSERT_EQ(EnterUserMove(*e, text, ENTER_PLAY), 1);
    e->side_to_move = WHITE;  // as a front end may leave it
    // White made the recorded move, so Black is to play even though side_to_move was just set to
    // White; the record outweighs the field.
    EXPECT_EQ(SideToPlay(*e), BLACK);
    // Unlike the side changes tested above, this one does move the turn: side_to_move ends up as
    // the user's colour.
    GiveUserTheMove(*e);
    EXPECT_EQ(e->side_to_move, e->opponent_side);
}

// The clocks ------------------------------------------------------------------------------------
struct ClockCase {
    // Shown only in failure messages, so spaces and commas are fine; the suite passes no name
    // generator and GoogleTest numbers the cases.
    const char* what;
    int16_t time_control_on;
    Side side_to_move;
    int32_t elapsed;
    // With a time control, each value is that side's clock less the elapsed time: 300 - 20 = 280
    // and 200 - 20 = 180. Without one, both sides show the elapsed time itself, such as 75.
    int32_t want_white, want_black;
};

class ClockSecondsTest : public ::testing::TestWithParam<ClockCase> {};

// The clocks are set directly and ClockSeconds takes the side as an argument, so the answers must
// not vary with side_to_move.
TEST_P(ClockSecondsTest, EachSidesClockWithTheSideToMoveUnchanged) {
    const ClockCase& c = GetParam();
    auto e = NewEngine();
    e->time_control_on = c.time_control_on;
    e->clock_left = {300, 200};
    e->elapsed_time = c.elapsed;
    e->side_to_move = c.side_to_move;
    EXPECT_EQ(ClockSeconds(*e, WHITE), c.want_white) << c.what;
    EXPECT_EQ(ClockSeconds(*e, BLACK), c.want_black) << c.what;
    EXPECT_EQ(e->side_to_move, c.side_to_move) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockSecondsTest,
    ::testing::Values(ClockCase{"a period, White to move", 1, WHITE, 0, 300, 200},
                      ClockCase{"a period, Black to move", 1, BLACK, 0, 300, 200},
                      ClockCase{"a period, the move under way counts", 1, BLACK, 20, 280, 180},
                      ClockCase{"no time control: the move's time", 0, WHITE, 75, 75, 75},
                      ClockCase{"no time control, Black to move", 0, BLACK, 0, 0, 0}));

TEST(Clocks, SetTimeControlStartsANewPeriodForBoth) {
    // SetTimeControl restarts the clock through UpdateClock, which reads the time from the display
    // and shows the clock on it. The recorder is that display, declared before the engine so that
    // it is destroyed after it.
    Recorder rec;
    auto e = NewEngine(START_FEN, &rec);
    SetTimeControl(*e, 40, 10);
    EXPECT_EQ(e->time_control_on, 1);
    EXPECT_EQ(e->moves_left[WHITE], 40);
    EXPECT_EQ(e->moves_left[BLACK], 40);
    // Clocks count seconds: 60 * 10 minutes = 600, the full period for each side and not a share
    // of it.
    EXPECT_EQ(e->clock_left[WHITE], 600);
    EXPECT_EQ(e->clock_left[BLACK], 600);
    // A period of one move is a fixed time a move.
    SetTimeControl(*e, 1, 5);
    EXPECT_EQ(e->time_control_on, 0);
    // One move is not more than 1, so the control goes off and the 5 minutes become 60 * 5 = 300
    // seconds for every move, with the move counters at 0.
    EXPECT_EQ(e->fixed_move_time, 300);
    EXPECT_EQ(e->moves_left[WHITE], 0);
}

// Modes and options ----------------------------------------------------------------------------
TEST(Modes, ForceOnEndsAutoPlayAndForceOffRestartsAUsedUpPeriod) {
    Recorder rec;
    auto e = NewEngine(START_FEN, &rec);
    // The checks at the end need a time control: with it off, ResetTimeControl fills the counters
    // and clocks with 0 instead of a new period.
    ASSERT_EQ(e->time_control_on, 1);
    SetBothSides(*e, true);
    SetForceMode(*e, true);
    EXPECT_TRUE(e->force_mode);
    EXPECT_FALSE(e->both_sides);
    // Black, the computer's colour, has used up its moves. ChargeComputerMove starts a period only
    // when its decrement lands on 0, so a counter left at 0 would go to -1 and miss it.
    e->moves_left[BLACK] = 0;
    e->clock_left[BLACK] = 3;
    SetForceMode(*e, false);
    EXPECT_FALSE(e->force_mode);
    EXPECT_EQ(e->moves_left[BLACK], e->period_moves);
    EXPECT_EQ(e->clock_left[BLACK], 60 * e->period_minutes);
}

TEST(Modes, ForcedMoveRestartsThePeriodOnlyWhenTheMoversMovesAreUsedUp) {
    Recorder rec;
    auto e = NewEngine(START_FEN, &rec);
    e->moves_left = {5, 0};  // the user (White) has moves left
    PassForcedMove(*e);
    // ResetTimeControl fills both sides, so a restart on White's move would have changed Black's 0
    // too. That it is still 0 shows that no restart took place.
    EXPECT_EQ(e->moves_left[BLACK], 0);
    PassForcedMove(*e);  // now the user is Black, whose moves are used up
    EXPECT_EQ(e->moves_left[BLACK], e->period_moves);
}

TEST(Modes, BothSidesPlaysEasyFromAFreshSearchWithNoForceMode) {
    auto e = NewEngine();
    // These three fields start opposite to what auto-play needs, so the checks below can pass only
    // if SetBothSides changes them.
    e->easy_mode = false;
    e->force_mode = true;
    e->search_depth = 5;
    SetBothSides(*e, true);
    EXPECT_TRUE(e->both_sides);
    EXPECT_TRUE(e->easy_mode);
    EXPECT_FALSE(e->force_mode);
    // A depth above 0 would let ComputeTimeBudget treat the next search as continued from the
    // user's time and take ponder_time off its budget.
    EXPECT_EQ(e->search_depth, 0);
    SetBothSides(*e, false);
    EXPECT_FALSE(e->both_sides);
}

// UpdateClock raises the same stop_search at the hard limit but leaves both_sides alone; an
// interrupt has to clear that as well.
TEST(Modes, InterruptStopsTheSearchAndAutoPlay) {
    auto e = NewEngine();
    e->both_sides = true;
    InterruptComputer(*e);
    EXPECT_TRUE(e->stop_search);
    EXPECT_FALSE(e->both_sides);
}

TEST(Modes, HintGoesWithTheThinkingAndWithTheGame) {
    auto e = NewEngine();
    e->search_depth = 4;
    e->ponder_time = 7;
    ForgetHint(*e);
    EXPECT_EQ(e->hint_move, 0);
    EXPECT_EQ(e->search_depth, 0);
    // Depth and ponder time go together: ComputeTimeBudget subtracts the ponder time when a search
    // is continued, so neither may outlive the thinking it came from.
    EXPECT_EQ(e->ponder_time, 0);
    // Squares 12 and 28 are e2 and e4, giving 12 * 256 + 28 = 3100. Any nonzero move would do, as
    // 0 means no move.
    e->hint_move = MakeMove(12, 28);
    EndGame(*e);
    EXPECT_TRUE(e->game_over);
    EXPECT_EQ(e->hint_move, 0);
}

TEST(Options, NumbersStayWithinWhatTheSearchCanWorkWith) {
    struct Case {
        void (*set)(Engine&, int16_t);
        int16_t Engine::*field;
        int16_t given, want;
    };
    // Each row names a setter, the field it writes, the value given and the value expected. Values
    // in range, such as 50 and -20, are kept; those outside move to the nearer limit, so 9001
    // becomes WINDOW_MAX and a depth of 0 becomes DEPTH_MIN.
    const Case cases[] = {
        {SetAWindow, &Engine::a_window, 50, 50},
        {SetAWindow, &Engine::a_window, 0, WINDOW_MIN},
        {SetBWindow, &Engine::b_window, 9001, WINDOW_MAX},
        {SetContempt, &Engine::contempt, -1001, CONTEMPT_MIN},
        {SetContempt, &Engine::contempt, -20, -20},
        {SetMaxSearchDepth, &Engine::max_search_depth, 0, DEPTH_MIN},
        {SetMaxSearchDepth, &Engine::max_search_depth, MAX_SEARCH_DEPTH + 1, MAX_SEARCH_DEPTH},
    };
    for (const Case& c : cases) {
        // A new engine for each row keeps one setter's result from hiding another's on the same
        // field.
        auto e = NewEngine();
        c.set(*e, c.given);
        EXPECT_EQ((*e).*c.field, c.want) << "given " << c.given;
    }
}

TEST(Options, RandomPlayAddsItsRangeOrNothing) {
    auto e = NewEngine();
    EXPECT_FALSE(RandomPlay(*e));
    SetRandomPlay(*e, true);
    EXPECT_EQ(e->random_range, RANDOM_SCORE_RANGE);
    EXPECT_TRUE(RandomPlay(*e));
    SetRandomPlay(*e, false);
    // Switching off must bring the range back to 0, the state in which a new engine reports no
    // random play.
    EXPECT_EQ(e->random_range, 0);
}

}  // namespace
}  // namespace brisane
