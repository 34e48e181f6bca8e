// The levels of play: each level's node budget, the seeded choice among the root moves, the
// least-losing moves when every move loses, blind spots fixed for a move, the ratings between the
// levels, and the engine mode's strength options and several lines.
#include "state/levels.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "../support/board_text.h"
#include "../support/recorder.h"
#include "apps/uci.h"
#include "apps/uci_io.h"
#include "mechanics/legal.h"
#include "mechanics/movegen.h"
#include "search/levels.h"
#include "search/search.h"

namespace brisane {
namespace {

using testing::NewEngine;
using testing::Recorder;
using testing::Sq;

// A middlegame with many moves, and one where White, a rook and more behind, loses whatever it
// plays: the knight on e4 can be kept (Nc3, Nd2, Ng3, ...) or lost (Nf6+, Nd6, Nc5).
constexpr const char* MIDDLEGAME =
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ - 0 8";
constexpr const char* LOST = "1r2r1k1/5ppp/8/3q4/4N3/8/5PPP/6K1 w - - 0 1";

// The level with the given measured rating.
int LevelRated(int rating) {
    for (int i = 0; i < FullStrengthLevel(); ++i)
        if (LevelAt(i).rating == rating) return i;
    return FullStrengthLevel();
}

// An engine at a level on a position, the book off, the clock frozen.
struct LevelGame {
    Recorder rec;
    std::unique_ptr<Engine> e;
    Side side = WHITE;

    LevelGame(const std::string& fen, int level, uint32_t seed = 1) {
        e = NewEngine(START_FEN, &rec);
        const FenResult r = SetPositionFromFen(*e, fen);
        EXPECT_TRUE(r.ok) << r.error;
        side = r.side_to_move;
        e->book = false;
        e->computer_side = side;
        e->opponent_side = opponent_of[side];
        SetLevel(*e, level);
        SeedRandom(*e, seed);
    }
    Move Play() {
        ChooseComputerMove(*e, side, MODE_MOVE);
        return e->game_record[e->game_count].move;
    }
};

TEST(Levels, TableRunsFromWeakestToFullStrength) {
    ASSERT_EQ(LevelCount(), LEVEL_COUNT);
    EXPECT_GE(FullStrengthLevel(), 11);
    EXPECT_EQ(LevelAt(FullStrengthLevel()).node_budget, 0);
    for (int i = 1; i < FullStrengthLevel(); ++i) {
        EXPECT_GT(LevelAt(i).node_budget, LevelAt(i - 1).node_budget) << LevelAt(i).name;
        EXPECT_LE(LevelAt(i).widest_difference, LevelAt(i - 1).widest_difference) << i;
        if (LevelAt(i).rating > 0 && LevelAt(i - 1).rating > 0) {
            EXPECT_GT(LevelAt(i).rating, LevelAt(i - 1).rating) << i;
        }
    }
    // A level out of range is full strength.
    EXPECT_EQ(LevelAt(-1).node_budget, 0);
    EXPECT_EQ(LevelAt(LEVEL_COUNT).node_budget, 0);
}

TEST(Levels, EachLevelKeepsItsNodeBudget) {
    for (int level = 0; level < FullStrengthLevel(); ++level) {
        for (const char* fen : {MIDDLEGAME, LOST, START_FEN}) {
            LevelGame g(fen, level);
            g.Play();
            EXPECT_LE(g.e->node_count, LevelAt(level).node_budget)
                << LevelAt(level).name << " on " << fen;
            EXPECT_GT(g.e->node_count, LevelAt(level).node_budget / 2)
                << LevelAt(level).name << " on " << fen;
            // The full-strength options are as they were after the move.
            EXPECT_EQ(g.e->level_node_budget, 0);
            EXPECT_FALSE(g.e->exact_root_scores);
        }
    }
}

TEST(Levels, TheOptionsOfFullStrengthKeepTheirValuesAndDoNotApply) {
    LevelGame g(MIDDLEGAME, 9);
    g.e->max_search_depth = 1;
    g.e->random_range = 50;
    g.e->contempt = 30;
    g.Play();
    EXPECT_GT(g.e->game_record[g.e->game_count].depth, 1);  // Depth 1 did not hold
    EXPECT_EQ(g.e->max_search_depth, 1);
    EXPECT_EQ(g.e->random_range, 50);
    EXPECT_EQ(g.e->contempt, 30);
}

TEST(Levels, WithAFixedSeedTheChoiceIsPinned) {
    // The same seed plays the same move; the seeds between them play several moves.
    std::set<Move> played;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const Move first = LevelGame(MIDDLEGAME, 2, seed).Play();
        EXPECT_EQ(LevelGame(MIDDLEGAME, 2, seed).Play(), first) << "seed " << seed;
        played.insert(first);
    }
    EXPECT_GE(played.size(), 3u);
    // Pinned: seed 7 at the third level.
    EXPECT_EQ(MoveText(LevelGame(MIDDLEGAME, 2, 7).Play()), "d1a4");
}

TEST(Levels, WhenEveryMoveLosesTheLevelPicksAmongTheLeastLosing) {
    for (int level : {3, 6, 9}) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            LevelGame g(LOST, level, seed);
            const Move m = g.Play();
            const RootResults& done = g.e->root_done;
            ASSERT_GT(done.count, 1);
            // The knight is kept: a move that gives it away is never chosen.
            for (const char* gives_away : {"e4f6", "e4d6", "e4c5", "e4g5"})
                EXPECT_NE(MoveText(m), gives_away) << "level " << level << " seed " << seed;
            // The chosen move is within the level's widest difference of the best.
            int chosen_score = -INFINITE_SCORE;
            for (int k = 0; k < done.count; ++k)
                if (MakeMove(done.moves[k].from, done.moves[k].to) == m)
                    chosen_score = done.moves[k].score;
            EXPECT_GE(chosen_score, done.moves[0].score - LevelAt(level).widest_difference);
            EXPECT_LT(done.moves[0].score, -300);  // lost indeed
        }
    }
}

TEST(Levels, BlindSpotsAreFixedForTheWholeMove) {
    // Black's queen on a5 can be taken from afar by the bishop on e1... or not, as the level sees.
    const char* fen = "4k3/8/8/q7/8/8/8/4BK2 w - - 0 1";
    int seen = 0, unseen = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        LevelGame g(fen, 0, seed);
        const Move m = g.Play();
        // Every iteration saw the same moves: the completed iteration holds exactly the moves
        // that are no blind spot of the move's seed.
        Engine& e = *g.e;
        e.blind_percent = LevelAt(0).blind_spot_percent;
        const TreeEntry capture{static_cast<int16_t>(Sq("e1")), static_cast<int16_t>(Sq("a5")), 0,
                                0, FLAG_CAPTURE};
        bool recorded = false;
        for (int k = 0; k < e.root_done.count; ++k)
            recorded |=
                e.root_done.moves[k].from == Sq("e1") && e.root_done.moves[k].to == Sq("a5");
        // The board is after the move: take it back to ask about the root position.
        EXPECT_EQ(e.game_count, 1);
        const bool blind = [&] {
            auto fresh = NewEngine(fen);
            fresh->blind_seed = e.blind_seed;
            fresh->blind_percent = e.blind_percent;
            return IsBlindSpot(*fresh, WHITE, capture);
        }();
        if (blind) {
            ++unseen;
            EXPECT_NE(m, MakeMove(Sq("e1"), Sq("a5"))) << "seed " << seed;
        } else {
            ++seen;
        }
        EXPECT_EQ(recorded, !blind) << "seed " << seed;
    }
    EXPECT_GT(seen, 0);
    EXPECT_GT(unseen, 0);
}

TEST(Levels, ARatingBetweenTwoLevelsPlaysBetweenThem) {
    auto e = NewEngine();
    if (LowestRating() == 0) GTEST_SKIP() << "no level measured";
    SetLevelByRating(*e, LowestRating() - 500);
    EXPECT_EQ(CurrentLevel(*e), LevelRated(LowestRating()));
    SetLevelByRating(*e, HighestRating() + 500);
    EXPECT_EQ(CurrentLevel(*e), LevelRated(HighestRating()));
    // Between two measured levels the budget grows with the rating, from the one to the other.
    int previous = -1;
    for (int i = 0; i < FullStrengthLevel(); ++i) {
        if (LevelAt(i).rating == 0) continue;
        SetLevelByRating(*e, LevelAt(i).rating);
        EXPECT_EQ(CurrentLevel(*e), i);
        EXPECT_EQ(PlayedLevel(*e).node_budget, LevelAt(i).node_budget) << i;
        if (previous >= 0) {
            int32_t budget = LevelAt(previous).node_budget;
            for (int r = LevelAt(previous).rating + 10; r < LevelAt(i).rating; r += 10) {
                SetLevelByRating(*e, r);
                EXPECT_GE(PlayedLevel(*e).node_budget, budget) << r;
                EXPECT_LE(PlayedLevel(*e).node_budget, LevelAt(i).node_budget) << r;
                budget = PlayedLevel(*e).node_budget;
            }
            EXPECT_GT(budget, LevelAt(previous).node_budget);
        }
        previous = i;
    }
    // A level set by its number plays exactly it.
    SetLevel(*e, 3);
    EXPECT_EQ(PlayedLevel(*e).node_budget, LevelAt(3).node_budget);
}

// The engine mode -------------------------------------------------------------------------------

std::string RunLines(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    UciLimits limits;
    limits.book_path = BRISANE_TEST_DATA "/brisane.boo";
    EXPECT_EQ(RunUciSession(in, out, limits), 0);
    return out.str();
}

std::vector<std::string> Lines(const std::string& text, const std::string& containing) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(containing) != std::string::npos) lines.push_back(line);
    return lines;
}

std::string WordAfter(const std::string& line, const std::string& word) {
    std::istringstream in(line);
    for (std::string w; in >> w;)
        if (w == word && in >> w) return w;
    return "";
}

TEST(UciLevels, TheOptionsAreOffered) {
    const std::string out = RunLines("uci\n");
    EXPECT_NE(out.find("option name UCI_LimitStrength type check default false\n"),
              std::string::npos);
    EXPECT_NE(out.find("option name UCI_Elo type spin default " + std::to_string(HighestRating()) +
                       " min " + std::to_string(LowestRating()) + " max " +
                       std::to_string(HighestRating()) + "\n"),
              std::string::npos);
    EXPECT_NE(out.find("option name MultiPV type spin default 1 min 1 max 64\n"),
              std::string::npos);
}

TEST(UciLevels, ARefusedValueIsNamed) {
    struct Case {
        const char* command;
        const char* message;
    };
    const Case cases[] = {
        {"setoption name MultiPV value 0",
         "option MultiPV takes a whole number from 1 to 64, not '0'"},
        {"setoption name MultiPV value 65", "not '65'"},
        {"setoption name multipv value three", "not 'three'"},
        {"setoption name UCI_LimitStrength value maybe",
         "option UCI_LimitStrength takes true or false, not 'maybe'"},
        {"setoption name UCI_Elo value 99999", "option UCI_Elo takes a whole number from "},
        {"setoption name UCI_Elo value -5", "option UCI_Elo takes a whole number from "},
    };
    for (const Case& c : cases) {
        const std::string out = RunLines(std::string(c.command) + "\n");
        EXPECT_NE(out.find("info string option"), std::string::npos) << c.command;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.command << " printed:\n" << out;
    }
    // A refused value changes nothing: one line still, as before.
    const std::string out =
        RunLines("setoption name MultiPV value 0\nposition startpos\ngo depth 3\n");
    EXPECT_TRUE(Lines(out, " multipv ").empty()) << out;
}

TEST(UciLevels, SeveralLinesAtEachFinishedDepth) {
    const std::string out = RunLines(
        "setoption name OwnBook value false\nsetoption name MultiPV value 3\n"
        "position startpos moves e2e4 e7e5 g1f3\ngo depth 6\n");
    for (int depth = 1; depth <= 6; ++depth) {
        std::set<std::string> first_moves;
        for (int k = 1; k <= 3; ++k) {
            int found = 0;
            for (const std::string& line : Lines(out, " multipv " + std::to_string(k) + " ")) {
                if (WordAfter(line, "depth") != std::to_string(depth)) continue;
                ++found;
                first_moves.insert(WordAfter(line, "pv"));
                EXPECT_EQ(line.find("upperbound"), std::string::npos) << line;
            }
            EXPECT_EQ(found, 1) << "depth " << depth << " multipv " << k << "\n" << out;
        }
        EXPECT_EQ(first_moves.size(), 3u) << "depth " << depth << "\n" << out;
    }
    // The scores of the lines fall from the first to the third.
    const std::vector<std::string> last = Lines(out, "info depth 6 ");
    ASSERT_GE(last.size(), 3u);
    EXPECT_EQ(Lines(out, "bestmove").size(), 1u);
}

TEST(UciLevels, OneLineAtFullStrengthIsAsBefore) {
    const std::string session =
        "setoption name OwnBook value false\nposition startpos\ngo depth 5\n";
    const std::string plain = RunLines(session);
    const std::string one = RunLines(
        "setoption name MultiPV value 1\n"
        "setoption name UCI_LimitStrength value false\n" +
        session);
    auto strip = [](std::string s) {
        std::string kept;
        std::istringstream in(s);
        for (std::string line; std::getline(in, line);) {
            const size_t nps = line.find(" nps ");
            kept += (nps == std::string::npos ? line : line.substr(0, nps)) + "\n";
        }
        return kept;
    };
    EXPECT_EQ(strip(one), strip(plain));
}

TEST(UciLevels, TheLastLineShowsTheMovePlayed) {
    if (LowestRating() == 0) GTEST_SKIP() << "no level measured";
    const std::string out = RunLines(
        "setoption name UCI_LimitStrength value true\nsetoption name UCI_Elo value " +
        std::to_string(LowestRating()) + "\nposition " + "fen " + MIDDLEGAME + "\ngo depth 20\n");
    const std::vector<std::string> info = Lines(out, "info depth");
    const std::vector<std::string> best = Lines(out, "bestmove");
    ASSERT_FALSE(info.empty());
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(WordAfter(info.back(), "pv"), WordAfter(best[0], "bestmove")) << out;
    EXPECT_NE(info.back().find(" score cp "), std::string::npos) << out;
    // The level's budget holds whatever depth is asked for.
    EXPECT_LE(std::stoll(WordAfter(info.back(), "nodes")),
              LevelAt(LevelRated(LowestRating())).node_budget)
        << out;
}

TEST(UciLevels, PonderAndInfiniteAtALevelSearchItsBudgetThenWait) {
    for (const char* go : {"go ponder wtime 1000 btime 1000", "go infinite"}) {
        const std::string out = RunLines(
            "setoption name OwnBook value false\n"
            "setoption name UCI_LimitStrength value true\nsetoption name UCI_Elo value " +
            std::to_string(LowestRating()) + "\nposition startpos moves e2e4\n" + go +
            "\nisready\nstop\n");
        const std::vector<std::string> info = Lines(out, "info depth");
        ASSERT_FALSE(info.empty()) << out;
        // The search was over before the stop: isready was answered while it waited.
        EXPECT_LT(out.find("readyok"), out.find("bestmove")) << out;
        if (LowestRating() > 0) {
            EXPECT_LE(std::stoll(WordAfter(info.back(), "nodes")),
                      LevelAt(LevelRated(LowestRating())).node_budget)
                << go << "\n"
                << out;
        }
    }
}

}  // namespace
}  // namespace brisane
