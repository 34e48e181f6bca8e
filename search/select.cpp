// The move selection: time budget, fresh or continued search, book move, iterative deepening
// with aspiration windows, the stop rules, and playing and recording the move.
#include <cstdlib>
#include <cstring>

#include "eval/evaluate.h"
#include "eval/examine.h"
#include "mechanics/attacks.h"
#include "mechanics/book.h"
#include "mechanics/legal.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"
#include "mechanics/notation.h"
#include "mechanics/pick_best.h"
#include "search/levels.h"
#include "search/move_picker.h"
#include "search/ordering.h"
#include "search/search.h"
#include "state/history.h"
#include "state/levels.h"
#include "state/scores.h"
#include "state/time_control.h"

namespace brisane {

namespace {

void CopyPvToPrior(Engine& e) {
    for (int p = 1; p <= e.search_depth && p < MAX_PLY; ++p) e.prior_pv[p] = e.pv[p];
}

// The root list has one entry when the second slot lies beyond it.
bool SingleRootMove(const Engine& e) {
    return e.tree_start[2] - e.tree_start[1] < 2;
}

// The move about to be played must be legal, and a legal move is always played. A search stopped
// before its first root move had a result leaves the root list in generation order, whose first
// entry may leave the king attacked: the first legal entry goes in front then, and a score that
// says "no move" is replaced by 0. With no legal move at all the side is mated when in check and
// stalemated (a draw) otherwise. A third repetition claimed at the root plays nothing.
void EnsureLegalChoice(Engine& e, Side side) {
    if (e.root_repetitions > 2) return;
    int legal = -1;
    for (int i = e.tree_start[1]; i < e.tree_start[2] && legal < 0; ++i)
        if (IsLegalMove(e, side, e.tree[i])) legal = i;
    if (legal < 0) {
        e.tree[0].score = MATED_SCORE;
        e.root_score = MATED_SCORE;
        if (InCheck(e, side))
            e.tree[0].flags &= static_cast<uint16_t>(~FLAG_DRAW);
        else
            e.tree[0].flags |= FLAG_DRAW;
        return;
    }
    if (legal > 0) {
        const TreeEntry chosen = e.tree[legal];
        for (int k = legal; k > 0; --k) e.tree[k] = e.tree[k - 1];
        e.tree[0] = chosen;
    }
    if (e.tree[0].score <= MATED_SCORE || e.root_score <= MATED_SCORE) {
        e.tree[0].score = 0;
        e.tree[0].flags &= static_cast<uint16_t>(~FLAG_DRAW);
    }
    e.root_score = e.tree[0].score;
}

// A fresh search: empty history, killers and lines, the window around the root's static score,
// the root list generated and sorted, a book move taken when the book has one, the counts reset.
void StartFreshSearch(Engine& e, Side side, SelectMode mode) {
    ClearHistory(e);
    e.last_move_to = -1;
    if (mode != MODE_PONDER) e.hint_move = 0;
    e.pv.fill(0);
    e.prior_pv.fill(0);
    ClearKillers(e);
    e.root_alpha = I16(e.root_score - 90);
    e.root_beta = I16(e.root_score + 90);
    e.root_repetitions = 0;
    GenerateOrderedRootMoves(e, side);
    e.display->ChooseRootMoves(e);
    // The root's record: its list at the start of the tree, nothing handed on from above.
    e.plies[1] = PlyRecord{};
    e.plies[1].list_start = e.tree_start[1];
    if (e.tree_start[2] == e.tree_start[1]) {
        // Not one move to try (every piece is blocked): no legal move, as when mated.
        e.tree[0] = TreeEntry{0, 0, MATED_SCORE, 0, 0};
        e.stop_search = true;
    }
    for (int i = e.tree_start[1]; i < e.tree_start[2]; ++i) PickBest(e, i, e.tree_start[2] - 1);
    if (e.book && BookInReach(e)) {
        ChooseBookMove(e, e.hint_move);
        if (e.book) e.stop_search = true;  // the book move is in tree[0]
    }
    e.eval_count = 0;
    e.sel_depth = 0;
    e.node_count = 0;
    e.next_time_check = 0;
    e.prior_score = 0;
    e.score_margin = 20;
}

// One iteration of the deepening: one ply deeper inside the aspiration window, searched again
// when it fails low or high; then the extra time, the stop rules and the next window.
void SearchIteration(Engine& e, Side side) {
    // 1. One ply deeper, searched inside the aspiration window.
    if (e.exact_root_scores) BeginExactRootIteration(e);
    e.search_depth += 1;
    e.display->ShowSearchDepth(e, DepthMarker::ITERATION_START);
    e.root_score = Search(e, side, 1, e.search_depth, e.root_alpha, e.root_beta, e.pv.data(),
                          e.root_repetitions);
    CopyPvToPrior(e);
    // 2. Fail low: open the window downwards and grant extra time.
    if (e.root_score < e.root_alpha) {
        e.display->ShowSearchDepth(e, DepthMarker::FAIL_LOW);
        e.bonus_time = FailLowBonusTime(e);
        e.root_score = Search(e, side, 1, e.search_depth, -MATE_BOUND, e.root_score, e.pv.data(),
                              e.root_repetitions);
    }
    // 3. Fail high.
    if (e.root_score > e.root_beta && !(e.tree[0].flags & FLAG_EXACT)) {
        e.display->ShowSearchDepth(e, DepthMarker::FAIL_HIGH);
        e.bonus_time = 0;
        e.root_score = Search(e, side, 1, e.search_depth, e.root_score, MATE_BOUND, e.pv.data(),
                              e.root_repetitions);
    }
    // 4. The iteration's score; re-sort the root moves and show the best line.
    e.root_score = e.tree[0].score;
    if (!e.stop_search) {
        for (int i = e.tree_start[1] + 1; i < e.tree_start[2]; ++i)
            PickBest(e, i, e.tree_start[2] - 1);
        if (e.exact_root_scores) CompleteRootIteration(e, side);
    }
    e.display->ShowBestLine(e, e.root_score, e.pv.data(), DepthMarker::ITERATION_DONE);
    CopyPvToPrior(e);
    // 5. Extra time after the iteration. With a single root move there is no second
    // entry to compare: it counts as clearly ahead.
    const int16_t second = SingleRootMove(e) ? I16(-INFINITE_SCORE) : e.tree[1].score;
    e.bonus_time = IterationBonusTime(e, second);
    // 6. Stop rules; a single legal move needs no second iteration.
    if ((e.tree[0].flags & FLAG_EXACT) || second < -MATE_BOUND || NoTimeForNextIteration(e))
        e.stop_search = true;
    // 7. Remember the score and set the next iteration's window around it.
    if (!e.stop_search) {
        e.plies[0].move_score = e.root_score;
        e.prior_score = e.prior_score == 0 ? e.root_score : I16((e.root_score + e.prior_score) / 2);
    }
    e.score_margin = I16(std::abs(e.prior_score / 12) + 20);
    e.root_beta = I16(e.root_score + e.b_window);
    e.root_alpha = I16((e.root_score < e.prior_score ? e.root_score : e.prior_score) - e.a_window -
                       e.score_margin);
}

// Plays the chosen move (or, with none, nothing), shows it, and records it in the game and on the
// computer's clock.
void PlayChosenMove(Engine& e, Side side) {
    // 1. A legal move to play, and the reply it predicts as the hint.
    EnsureLegalChoice(e, side);
    if (!e.book || !BookInReach(e)) e.hint_move = e.pv[2];
    UpdateClock(e, CLOCK_RESTART);
    // 2. Play the move.
    const TreeEntry best = e.tree[0];
    bool moved = false;
    if (e.root_score > MATED_SCORE && e.root_repetitions <= 2) {
        MoveUndoInfo undo;
        ApplyMove(e, side, best, undo, e.last_move_gain);
        FormatMove(e, best.from, best.to, best.flags);
        moved = true;
    } else {
        FormatMove(e, 0, 0, 0);
    }
    // 3. Show the move and its result; a mate ends the game.
    e.display->ShowComputerMove(e);
    if (e.root_score == MATED_SCORE || e.root_score == MATING_MOVE_SCORE) e.game_over = true;
    if (e.game_over) e.hint_move = 0;
    // 4. An irreversible move restarts the repetition window.
    RestartRepetitionCount(e, best);
    // 5. Record the move's score, nodes, time and depth.
    if (moved) {
        GameRecordEntry& r = e.game_record[e.game_count];
        r.score = e.root_score;
        r.nodes = e.node_count;
        r.time = I16(e.elapsed_time);
        r.depth = e.search_depth;
    }
    // 6. The clock, charged for a move played.
    if (moved) ChargeComputerMove(e, side);
}

}  // namespace

void ChooseComputerMove(Engine& e, Side side, SelectMode mode) {
    // 1. A new selection starts unstopped; the side shown to move is the side searched.
    e.stop_search = false;
    const Side opponent = opponent_of[side];
    if (mode != MODE_PONDER) e.side_to_move = side;

    // 2. The time budget of the move.
    ComputeTimeBudget(e, side, mode == MODE_PONDER);
    // Below full strength the level's own limits hold for the whole move.
    const LevelMove level_move(e);
    // 3. Examine and score the root position; show whose turn it is.
    e.bonus_time = 0;
    SurveyRootPosition(e);
    ScoreInFull(e, side, e.root_score);
    e.display->ShowTurn(e);

    // 4. A fresh search, unless the thinking on the user's time goes on.
    if (e.search_depth == 0) StartFreshSearch(e, side, mode);

    // 5. Iterative deepening.
    const int16_t max_depth =
        e.max_search_depth < MAX_SEARCH_DEPTH ? e.max_search_depth : MAX_SEARCH_DEPTH;
    while (!e.stop_search && e.search_depth < max_depth) SearchIteration(e, side);
    if (!AtFullStrength(e) && mode == MODE_MOVE) ChooseAmongRootMoves(e, side);

    // 6. A third repetition, or no search result at all: a draw.
    e.root_score = e.tree[0].score;
    if (e.root_repetitions >= 2 || e.root_score < -INFINITE_SCORE) e.tree[0].flags |= FLAG_DRAW;
    // 7. Thinking on the user's time plays nothing.
    if (mode == MODE_PONDER) return;
    // 8. Play the move, show it and record it.
    PlayChosenMove(e, side);
    // 9. A draw ends the game whoever plays which side.
    if (e.tree[0].flags & FLAG_DRAW) e.game_over = true;
    if (e.game_count > GAME_OVER_AFTER_MOVES) e.game_over = true;
    e.side_to_move = opponent;
    e.search_depth = 0;
}

void ThinkOnUsersTime(Engine& e) {
    // Below full strength the computer does not think on the user's time.
    if (!AtFullStrength(e)) {
        e.ponder_time = 0;
        return;
    }
    e.move_start_time = e.display->Now();
    FormatMove(e, MoveFrom(e.hint_move), MoveTo(e.hint_move), 0);
    char text[8];
    std::strcpy(text, e.move_text_long.data());
    Move move = 0;
    // The trial of the hint shows nothing.
    Display silent;
    Display* const shown = e.display;
    e.display = &silent;
    const int tried = EnterUserMove(e, text, ENTER_TRY, &move);
    e.display = shown;
    if (tried) {
        ChooseComputerMove(e, e.computer_side, MODE_PONDER);
        EnterUserMove(e, e.move_text_long.data(), ENTER_TAKE_BACK, &move);
        if (e.search_depth > 0) e.search_depth -= 1;
    }
    e.ponder_time = e.display->Now() - e.move_start_time;
}

}  // namespace brisane
