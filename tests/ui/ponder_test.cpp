// Thinking on the user's time: with Easy off and no book the computer, having moved, makes the
// reply it expects (the hint) and thinks on until the user acts. The user's click or F2 ends that
// thinking at once; a move equal to the hint lets the computer go on from the depth it reached
// and count the time spent, any other move throws the thinking away. The clock is the display's,
// moved by the test while the computer thinks.
#include <string>

#include "tests/ui/turn_script.h"

using namespace brisane;
using brisane::testing::BoardText;
using brisane::testing::Sq;
using turn_script::Cue;

namespace {

constexpr int32_t THOUGHT_SECONDS = 7;  // the user's time the computer thinks on

// The user's move while the computer thinks on the user's time.
enum class Entry { ClickHint, TypeHint, ClickOther };

struct PonderCase {
    const char* name;
    Entry entry;
    bool continues;  // the computer goes on from the thinking
};

void PrintTo(const PonderCase& c, std::ostream* os) {
    *os << c.name;
}

class PonderTest : public TurnTest {
  public:
    void SetUp() override {
        TurnTest::SetUp();
        engine->easy_mode = 0;
    }
    // The user plays e2e4; the computer answers after depth 4 and starts thinking on the user's
    // time, where `during_thinking` acts once depth `depth` is reached. `reached` gets the
    // iteration the thinking was in when the user acted.
    void PlayIntoThinking(int depth, std::function<void()> during_thinking,
                          std::vector<Cue> later = {}) {
        std::vector<Cue> cues = {{1, [](const Engine& e) { return e.search_depth >= 4; }, CtrlC},
                                 {2, [depth](const Engine& e) { return e.search_depth >= depth; },
                                  [this, during_thinking] {
                                      reached = engine->search_depth;
                                      hint = engine->hint_move;
                                      scripted.clock += THOUGHT_SECONDS;
                                      during_thinking();
                                  }}};
        cues.insert(cues.end(), later.begin(), later.end());
        scripted.Script(cues);
        ClickMove("e2", "e4");
        Run();
    }
    void ClickBoardSquare(int q) {
        const POINT p = turn_script::SquareCentre(q);
        headless::Click(hwnd, p.x, p.y);
    }

    int reached = 0;
    Move hint = 0;
};

class PonderEntryTest : public PonderTest, public ::testing::WithParamInterface<PonderCase> {};

TEST_P(PonderEntryTest, TheHintGoesOnFromTheThinkingAnyOtherMoveStartsAfresh) {
    const PonderCase& c = GetParam();
    PlayIntoThinking(5,
                     [this, &c] {
                         const Move hint_now = engine->hint_move;
                         switch (c.entry) {
                             case Entry::ClickHint:
                                 ClickBoardSquare(hint_now / 256);
                                 ClickBoardSquare(hint_now % 256);
                                 break;
                             case Entry::TypeHint:
                                 TypeMove(turn_script::MoveText(hint_now));
                                 break;
                             case Entry::ClickOther: {
                                 // a2a3 fits any first reply of Black; h2h3 when a2a3 is the hint.
                                 const Move other = hint_now == Sq("a2") * 256 + Sq("a3")
                                                        ? Sq("h2") * 256 + Sq("h3")
                                                        : Sq("a2") * 256 + Sq("a3");
                                 ClickBoardSquare(other / 256);
                                 ClickBoardSquare(other % 256);
                                 break;
                             }
                         }
                     },
                     // Easy chosen during the answer stops it and any thinking after it.
                     {{3, nullptr, [this] { PostMessage(hwnd, WM_COMMAND, CMD_EASY, 0); }}});
    ASSERT_TRUE(scripted.AllCuesActed());
    ASSERT_NE(hint, 0);
    ASSERT_EQ(scripted.selections.size(), 3u);
    const turn_script::Selection& thinking = scripted.selections[1];
    const turn_script::Selection& answer = scripted.selections[2];
    // The user's act ended the thinking at once (F2 stops it before its dialog opens).
    EXPECT_EQ(thinking.pumps, thinking.pumps_when_cued);
    EXPECT_FALSE(thinking.move_shown);
    ASSERT_EQ(engine->game_count, 4) << BoardText(*engine);
    EXPECT_EQ(engine->game_record[3].move == hint, c.continues);
    if (c.continues) {
        // The iteration under way when the user moved is done again; the time counts.
        EXPECT_EQ(answer.search_depth, reached - 1);
        EXPECT_EQ(answer.first_iteration, reached);
        EXPECT_EQ(answer.ponder_time, THOUGHT_SECONDS);
        EXPECT_EQ(answer.time_budget, engine->fixed_move_time - THOUGHT_SECONDS);
    } else {
        EXPECT_EQ(answer.search_depth, 0);
        EXPECT_EQ(answer.first_iteration, 1);
        EXPECT_EQ(answer.ponder_time, 0);
        EXPECT_EQ(answer.time_budget, engine->fixed_move_time);
    }
    EXPECT_EQ(turn_script::ReplayFault(*engine, START_FEN), "");
}

const PonderCase kPonderCases[] = {
    {"HintByClicks", Entry::ClickHint, true},
    {"HintTypedWithF2", Entry::TypeHint, true},
    {"AnotherMove", Entry::ClickOther, false},
};
INSTANTIATE_TEST_SUITE_P(UsersMove, PonderEntryTest, ::testing::ValuesIn(kPonderCases),
                         [](const ::testing::TestParamInfo<PonderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PonderTest, AClickEndsTheThinkingAtOnceAndTakesThePredictedMoveBack) {
    PlayIntoThinking(4, [this] { ClickBoardSquare(Sq("a4")); });
    ASSERT_TRUE(scripted.AllCuesActed());
    ASSERT_EQ(scripted.selections.size(), 2u);
    const turn_script::Selection& thinking = scripted.selections[1];
    EXPECT_EQ(thinking.pumps, thinking.pumps_when_cued) << "no move was tried after the click";
    // The game waits for the user's second click, the predicted move taken back.
    EXPECT_EQ(engine->game_count, 2);
    EXPECT_EQ(ui.awaiting_user_move, 1);
    EXPECT_EQ(ui.square_selected, 1);
    EXPECT_EQ(ui.selected_square, Sq("a4"));
    EXPECT_EQ(ui.shown_piece_on, engine->piece_on) << BoardText(*engine);
    EXPECT_EQ(ui.shown_side_on, engine->side_on) << BoardText(*engine);
    brisane::testing::ExpectIncrementalStateExact(*engine, "after the thinking");
    // What the thinking reached is kept for the hint, with the time it took.
    EXPECT_EQ(engine->search_depth, reached - 1);
    EXPECT_EQ(engine->ponder_time, THOUGHT_SECONDS);
    EXPECT_EQ(engine->hint_move, hint);
}

TEST_F(PonderTest, ThinksOnlyWithEasyOffNoBookAndAHint) {
    struct Case {
        const char* what;
        int16_t easy, book;
        Move hint;
        bool thinks;
    } cases[] = {
        {"Easy off, no book, a hint", 0, 0, static_cast<Move>(Sq("e2") * 256 + Sq("e4")), true},
        {"Easy on", 1, 0, static_cast<Move>(Sq("e2") * 256 + Sq("e4")), false},
        {"a book", 0, 1, static_cast<Move>(Sq("e2") * 256 + Sq("e4")), false},
        {"no hint", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine->easy_mode = c.easy;
        engine->book = c.book;
        engine->hint_move = c.hint;
        scripted.Script({{1, nullptr, CtrlC}});
        PostMessage(hwnd, MSG_USER_TURN, 0, 0);
        Run();
        EXPECT_EQ(scripted.selections.size(), c.thinks ? 1u : 0u);
        EXPECT_EQ(ui.awaiting_user_move, 1);
        EXPECT_EQ(engine->game_count, 0);
    }
    engine->book = 0;  // no book was loaded: nothing to free
}

}  // namespace
