// The search and the move selection: mates, draws and contempt, repetitions, pondering, the
// time budget, the single-move rule and the abort protocol.
#include "search/search.h"

#include <gtest/gtest.h>

#include "../support/board_text.h"
#include "../support/recorder.h"
#include "eval/examine.h"
#include "mechanics/attacks.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"

namespace brisane {
namespace {

using testing::BoardText;
using testing::NewEngine;
using testing::Recorder;
using testing::Snapshot;
using testing::Sq;

// An engine on a position with the clock frozen, the book off and the given depth limit.
struct Game {
    Recorder rec;
    std::unique_ptr<Engine> e;
    Side side = WHITE;

    explicit Game(const std::string& fen, int depth) {
        e = NewEngine(START_FEN, &rec);
        const FenResult r = SetPositionFromFen(*e, fen);
        EXPECT_TRUE(r.ok) << r.error;
        side = r.side_to_move;
        e->book = 0;
        e->max_search_depth = static_cast<int16_t>(depth);
        e->computer_side = side;
        e->opponent_side = opponent_of[side];
    }
};

Move Played(const Engine& e) {
    return e.game_record[e.game_count].move;
}

TEST(ChooseComputerMove, MateInOne) {
    Game s("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 4);
    ChooseComputerMove(*s.e, WHITE, MODE_MOVE);
    EXPECT_EQ(Played(*s.e), MakeMove(Sq("a1"), Sq("a8")));
    EXPECT_EQ(s.e->root_score, 9998);
    EXPECT_EQ(s.e->game_over, 1);
    EXPECT_EQ(s.e->hint_move, 0);
    EXPECT_EQ(s.e->side_to_move, BLACK);
    EXPECT_EQ(s.e->search_depth, 0);
}

TEST(ChooseComputerMove, MateInTwo) {
    // 1 Ra6: bxa6 2 b7 mate, anything else 2 Rxa7 mate.
    Game s("kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1", 5);
    ChooseComputerMove(*s.e, WHITE, MODE_MOVE);
    EXPECT_EQ(Played(*s.e), MakeMove(Sq("a1"), Sq("a6")));
    EXPECT_GT(s.e->root_score, 9990);  // mate scores carry no distance correction in the table
    EXPECT_EQ(s.e->game_over, 0);
}

TEST(ChooseComputerMove, MatedSideMakesNoMove) {
    for (const char* fen :
         {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "k7/2Q5/1K6/8/8/8/8/8 b - - 0 1"}) {
        Game s(fen, 3);
        ChooseComputerMove(*s.e, BLACK, MODE_MOVE);
        EXPECT_EQ(s.e->root_score, -9999) << fen;
        EXPECT_EQ(s.e->game_count, 0) << fen;
        EXPECT_EQ(s.e->game_over, 1) << fen;
    }
}

TEST(Search, StalemateGetsDrawFlagAndContempt) {
    for (int contempt : {0, 25}) {
        // Qg1-b6 stalemates; no move mates at once.
        Game s("k7/8/2K5/8/8/8/8/6Q1 w - - 0 1", 3);
        s.e->contempt = static_cast<int16_t>(contempt);
        ChooseComputerMove(*s.e, WHITE, MODE_PONDER);
        bool found = false;
        for (int i = s.e->tree_start[1]; i < s.e->tree_start[2]; ++i) {
            const TreeEntry& t = s.e->tree[i];
            if (t.from == Sq("g1") && t.to == Sq("b6")) {
                found = true;
                EXPECT_EQ(t.flags & (FLAG_DRAW | FLAG_EXACT), FLAG_DRAW | FLAG_EXACT);
                EXPECT_EQ(t.score, contempt);
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST(RepetitionCount, CountsEarlierPlacements) {
    auto e = NewEngine();
    const char* moves[][2] = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}, {"g1", "f3"},
                              {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}, {"g1", "f3"}};
    // Nothing within four moves of the window's start; the window's first entry is not compared.
    const int expected[] = {0, 0, 0, 0, 1, 1, 1, 1, 2};
    Side side = WHITE;
    for (int i = 0; i < 9; ++i) {
        testing::Play(*e, side, moves[i][0], moves[i][1]);
        side = opponent_of[side];
        EXPECT_EQ(RepetitionCount(*e), expected[i]) << "after move " << i + 1;
    }
}

// Plays the knights out and back from `fen` until the position before the last move has
// occurred before, then lets the computer choose at depth 3.
TEST(Search, RepetitionDrawScoresContemptForTheComputerOnly) {
    for (Side computer : {WHITE, BLACK}) {
        Game s("7k/8/8/8/8/8/8/N6K w - - 0 1", 3);
        s.e->contempt = 25;
        s.e->computer_side = computer;
        // a1-b3, h8-g8, b3-a1, g8-h8: back to the start, twice over; then once more but for
        // Black's last move. (The first entry is the window's start and is not compared.)
        const char* moves[][2] = {{"a1", "b3"}, {"h8", "g8"}, {"b3", "a1"}, {"g8", "h8"},
                                  {"a1", "b3"}, {"h8", "g8"}, {"b3", "a1"}, {"g8", "h8"},
                                  {"a1", "b3"}, {"h8", "g8"}, {"b3", "a1"}};
        Side side = WHITE;
        for (auto& m : moves) {
            testing::Play(*s.e, side, m[0], m[1]);
            side = opponent_of[side];
        }
        // Black to move: g8-h8 brings back a placement seen twice since the window's start.
        ChooseComputerMove(*s.e, BLACK, MODE_PONDER);
        bool found = false;
        for (int i = s.e->tree_start[1]; i < s.e->tree_start[2]; ++i) {
            const TreeEntry& t = s.e->tree[i];
            if (t.from == Sq("g8") && t.to == Sq("h8")) {
                found = true;
                EXPECT_TRUE(t.flags & FLAG_DRAW);
                EXPECT_EQ(t.score, computer == BLACK ? 25 : -25);
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST(ChooseComputerMove, PonderNeverMoves) {
    Game s(START_FEN, 3);
    s.e->side_to_move = WHITE;
    SurveyRootPosition(*s.e);  // counts the piece kinds, as every move selection does
    const Snapshot before(*s.e);
    ChooseComputerMove(*s.e, BLACK, MODE_PONDER);
    EXPECT_TRUE(Snapshot(*s.e) == before);
    EXPECT_EQ(s.e->side_to_move, WHITE);
    EXPECT_GT(s.e->search_depth, 0);
    EXPECT_EQ(s.rec.computer_moves, 0);
}

TEST(ChooseComputerMove, TimeBudget) {
    const struct {
        int moves_left, clock_left, period_moves, expected;
    } cases[] = {{60, 300, 60, 4}, {1, 10, 60, 1}, {-3, 100, 60, 1}, {30, 40, 40, 1}};
    for (const auto& c : cases) {
        Game s(START_FEN, 1);
        s.e->time_control_on = 1;
        s.e->time_overhead = 1;
        s.e->period_moves = static_cast<int16_t>(c.period_moves);
        s.e->moves_left[WHITE] = static_cast<int16_t>(c.moves_left);
        s.e->clock_left[WHITE] = c.clock_left;
        ChooseComputerMove(*s.e, WHITE, MODE_MOVE);
        EXPECT_EQ(s.e->time_budget, c.expected)
            << c.moves_left << " moves, " << c.clock_left << " s";
    }
}

TEST(ChooseComputerMove, SingleLegalMoveStopsAfterTheFirstIteration) {
    Game s("k7/8/8/8/8/7P/5q2/7K w - - 0 1", 10);  // only h3-h4: every king step is attacked
    ChooseComputerMove(*s.e, WHITE, MODE_MOVE);
    EXPECT_EQ(s.e->game_record[s.e->game_count].depth, 1) << BoardText(*s.e);
}

TEST(ChooseComputerMove, LastMoveOfThePeriodResetsBothClocks) {
    Game s(START_FEN, 2);
    s.e->time_control_on = 1;
    s.e->period_moves = 40;
    s.e->period_minutes = 2;
    s.e->moves_left[WHITE] = 1;
    s.e->moves_left[BLACK] = 7;
    s.e->clock_left[WHITE] = 30;
    ChooseComputerMove(*s.e, WHITE, MODE_MOVE);
    EXPECT_EQ(s.e->moves_left[WHITE], 40);
    EXPECT_EQ(s.e->moves_left[BLACK], 40);
    EXPECT_EQ(s.e->clock_left[BLACK], 120);
    EXPECT_EQ(s.e->elapsed_time, 0);
}

// The computer's move costs its own clock the time it thought plus the overhead, and one move
// of the period; the other side's clock and moves stay as they were. The calendar clock jumps
// by the thinking time once the search is under way.
TEST(ChooseComputerMove, ChargesItsThinkingToItsOwnClock) {
    struct ThinkingClock : Recorder {
        int32_t think = 0;
        void PumpOneMessage(Engine& e) override {
            if (pumps == 0) now += think;
            Recorder::PumpOneMessage(e);
        }
    };
    const struct {
        const char* fen;
        int overhead, think;
    } cases[] = {
        {START_FEN, 1, 3},
        {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 0, 3},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 1, 3},
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 2, 0},
    };
    for (const auto& c : cases) {
        ThinkingClock clock;
        clock.think = c.think;
        auto e = testing::NewEngine(c.fen, &clock);
        const Side side = c.fen[std::string(c.fen).find(' ') + 1] == 'w' ? WHITE : BLACK;
        const Side other = opponent_of[side];
        e->book = 0;
        e->max_search_depth = 2;
        e->computer_side = side;
        e->opponent_side = other;
        e->time_control_on = 1;
        e->period_moves = 40;
        e->time_overhead = static_cast<int16_t>(c.overhead);
        e->clock_left = {200, 150};
        e->moves_left = {20, 25};
        UpdateClock(*e, CLOCK_RESTART);  // the computer's move starts now
        const int16_t count = e->game_count;
        ChooseComputerMove(*e, side, MODE_MOVE);
        ASSERT_EQ(e->game_count, count + 1) << c.fen;
        const int32_t clock_before = side == WHITE ? 200 : 150;
        const int16_t moves_before = side == WHITE ? 20 : 25;
        EXPECT_EQ(e->clock_left[side], clock_before - c.think - c.overhead) << c.fen;
        EXPECT_EQ(e->moves_left[side], moves_before - 1) << c.fen;
        EXPECT_EQ(e->clock_left[other], side == WHITE ? 150 : 200) << c.fen;
        EXPECT_EQ(e->moves_left[other], side == WHITE ? 25 : 20) << c.fen;
        EXPECT_EQ(e->game_record[e->game_count].time, c.think) << c.fen;
    }
}

// Stops the search after k pump calls for many k: the position is exactly as before, and the
// move kept is the best of the last completed work, the last best line reported.
TEST(Search, AbortRestoresEverythingAndKeepsTheLastBest) {
    for (int k = 0; k < 3000; k += 37) {
        Game s("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 8);
        s.rec.stop_after_pumps = k;
        SurveyRootPosition(*s.e);
        const Snapshot before(*s.e);
        ChooseComputerMove(*s.e, WHITE, MODE_PONDER);
        ASSERT_TRUE(Snapshot(*s.e) == before) << "stopped after " << k << BoardText(*s.e);
    }
    for (int k = 0; k < 3000; k += 37) {
        struct Tracking : Recorder {
            Move last_reported = 0;
            void ShowBestLine(const Engine& e, int score, const Move* line,
                              DepthMarker marker) override {
                Recorder::ShowBestLine(e, score, line, marker);
                last_reported = line[1];
            }
        };
        Tracking rec;
        auto e =
            NewEngine("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", &rec);
        e->book = 0;
        e->max_search_depth = 8;
        rec.stop_after_pumps = k;
        const int16_t count = e->game_count;
        ChooseComputerMove(*e, WHITE, MODE_MOVE);
        const int depth = e->game_record[e->game_count].depth;
        if (e->game_count == count) continue;  // stopped before any result: no move
        const Move played = e->game_record[e->game_count].move;
        if (depth >= 3) {
            EXPECT_EQ(played, rec.last_reported) << "stopped after " << k;
        }
        // Every move played is legal.
        EXPECT_FALSE(IsSquareAttacked(*e, e->piece_list[WHITE][0], BLACK));
    }
}

// A think long enough to run the node count past 2^31 still checks the clock every 50 nodes:
// a budget that runs out after the count has wrapped stops the search.
TEST(Search, ClockChecksGoOnWhenTheNodeCountWraps) {
    struct TickingClock : Recorder {
        int32_t Now() override { return ++now; }  // a second passes at every look
    };
    TickingClock clock;
    auto e =
        NewEngine("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", &clock);
    e->book = 0;
    SurveyRootPosition(*e);
    GenerateRootMoves(*e, WHITE);
    e->search_depth = 4;
    e->time_budget = 5;
    e->bonus_time = 0;
    e->move_start_time = clock.now;
    e->last_elapsed_time = 0;
    // The first check comes 50 nodes before the wrap and sets the next one to 2^31 - 1.
    const int32_t start = INT32_MAX - 60;
    e->node_count = start;
    e->next_time_check = INT32_MAX - 51;
    int16_t repetitions = 0;
    Search(*e, WHITE, 1, 4, -12000, 12000, e->pv.data(), repetitions);
    const uint32_t searched = static_cast<uint32_t>(e->node_count) - static_cast<uint32_t>(start);
    EXPECT_EQ(e->stop_search, 1);
    EXPECT_LT(searched, 2000u);
}

}  // namespace
}  // namespace brisane

namespace brisane {
namespace {

// A computer without a legal move is mated in check and stalemated (a draw) otherwise; a draw
// ends the game whoever plays which side; no clock is charged for a move not played.
TEST(ChooseComputerMove, NoLegalMoveIsMateInCheckAndADrawOtherwise) {
    struct Case {
        const char* fen;
        bool draw;
    } cases[] = {
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", true},   // stalemate
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", false},  // mate
    };
    for (const Case& c : cases) {
        Game s(c.fen, 3);
        s.e->time_control_on = 1;
        s.e->moves_left[BLACK] = 10;
        s.e->clock_left[BLACK] = 100;
        const int16_t count = s.e->game_count;
        ChooseComputerMove(*s.e, BLACK, MODE_MOVE);
        EXPECT_EQ(s.e->game_count, count) << c.fen;
        EXPECT_EQ(s.e->game_over, 1) << c.fen;
        EXPECT_EQ(s.e->root_best().score, -9999) << c.fen;
        EXPECT_EQ((s.e->root_best().flags & FLAG_DRAW) != 0, c.draw) << c.fen;
        EXPECT_EQ(s.e->moves_left[BLACK], 10) << c.fen;
        EXPECT_EQ(s.e->clock_left[BLACK], 100) << c.fen;
    }
}

// Stopped at its very first message-pump call, before any root move has a result, the search
// still plays a legal move. In this position most moves leave the king in check.
TEST(ChooseComputerMove, StoppedBeforeAnyResultStillPlaysALegalMove) {
    for (int stop = 0; stop < 3; ++stop) {
        Game s("4k3/8/8/8/8/8/3r1r2/R3K3 w - - 0 1", 6);
        s.rec.stop_after_pumps = stop;
        ChooseComputerMove(*s.e, WHITE, MODE_MOVE);
        ASSERT_EQ(s.e->game_count, 1) << "stop after " << stop << BoardText(*s.e);
        EXPECT_EQ(s.e->game_over, 0);
        EXPECT_FALSE(IsSquareAttacked(*s.e, s.e->piece_list[WHITE][0], BLACK))
            << "stop after " << stop << BoardText(*s.e);
    }
}

// The fifty-move rule draws a move once the plies since the last irreversible move reach 100
// with it, counted as the engine mode counts them: repetition_start stands the FEN's halfmove
// clock before the record. The free queen wins with 99 plies counted after Qxd5; with 100 or
// 101 every move draws.
TEST(Search, TheFiftyMoveRuleDrawsAtExactlyAHundredPlies) {
    const struct {
        int plies_after_the_move;
        bool drawn;
    } cases[] = {{99, false}, {100, true}, {101, true}};
    for (const auto& c : cases) {
        Game s("7k/8/8/3q4/8/8/8/3QK3 w - - 0 1", 1);
        s.e->repetition_start = static_cast<int16_t>(1 - c.plies_after_the_move);
        ChooseComputerMove(*s.e, WHITE, MODE_PONDER);
        const TreeEntry& best = s.e->tree[0];
        if (c.drawn) {
            EXPECT_EQ(s.e->root_score, 0) << c.plies_after_the_move;
            EXPECT_TRUE(best.flags & FLAG_DRAW) << c.plies_after_the_move;
        } else {
            EXPECT_GT(s.e->root_score, 800) << c.plies_after_the_move;
            EXPECT_EQ(MakeMove(best.from, best.to), MakeMove(Sq("d1"), Sq("d5")));
        }
    }
}

// A mate given on the hundredth ply is a mate, and a move that leaves the king to be taken stays
// illegal however long the count: the mated side finds no escape in the rule.
TEST(Search, AMateOnTheHundredthPlyIsAMate) {
    for (int counted : {100, 150}) {
        Game s("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 2);
        s.e->repetition_start = static_cast<int16_t>(1 - counted);
        ChooseComputerMove(*s.e, WHITE, MODE_PONDER);
        EXPECT_EQ(s.e->root_score, MATING_MOVE_SCORE) << counted;
        EXPECT_EQ(MakeMove(s.e->tree[0].from, s.e->tree[0].to), MakeMove(Sq("a1"), Sq("a8")));
    }
}

// A root move back into a position seen before scores as a draw at once, even where the search
// goes no deeper (here one ply and the captures). White's knight is attacked on h1: Nf2 is the
// only move that keeps it, and wins (a bishop, a knight and a pawn against a rook and a pawn),
// but the game has played Nf2 from this very position already (Nf2 Kd8 Nh1 Kc8): it draws, and
// every other move loses the knight.
TEST(Search, ARootMoveBackIntoASeenPositionIsADraw) {
    const char* fen = "2k4r/8/8/8/5p2/B7/P7/4K2N w - - 0 1";
    for (const bool played_before : {false, true}) {
        Game s(fen, 1);
        if (played_before) {
            const char* moves[][2] = {{"h1", "f2"}, {"c8", "d8"}, {"f2", "h1"}, {"d8", "c8"}};
            Side side = WHITE;
            for (auto& m : moves) {
                testing::Play(*s.e, side, m[0], m[1]);
                side = opponent_of[side];
            }
        }
        ChooseComputerMove(*s.e, WHITE, MODE_PONDER);
        EXPECT_EQ(MakeMove(s.e->tree[0].from, s.e->tree[0].to), MakeMove(Sq("h1"), Sq("f2")));
        // The draw's 0, and a point for a score inside the window found at depth 1.
        if (played_before) {
            EXPECT_EQ(s.e->root_score, 1) << BoardText(*s.e);
        } else {
            EXPECT_GT(s.e->root_score, 100) << BoardText(*s.e);
        }
    }
}

}  // namespace
}  // namespace brisane
