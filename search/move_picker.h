// The move picker: a node's list of moves, handed out best-ordered one at a time; and the killers
// that order the lists of a ply.
#pragma once

#include <cstring>

#include "mechanics/pick_best.h"
#include "search/first_pick.h"
#include "search/ordering.h"
#include "state/engine.h"
#include "state/history.h"

namespace brisane {

// Killers ---------------------------------------------------------------------------------------
// Every killer forgotten (a fresh search).
inline void ClearKillers(Engine& e) {
    e.killer1.fill(0);
    e.killer2.fill(0);
    e.killer3.fill(0);
}

// The best move of a full-width node among the killers of its ply: a move that refuted the line
// becomes the first killer (the first the second), any other the third. A recapture on the square
// just moved to is no killer.
[[gnu::always_inline]] inline void RecordKiller(Engine& e, int ply, Move mv, bool refuted) {
    if (MoveTo(mv) == MoveTo(e.game_record[e.game_count].move)) return;
    if (refuted) {
        if (e.killer1[ply] != mv) {
            e.killer2[ply] = e.killer1[ply];
            e.killer1[ply] = mv;
        }
    } else {
        e.killer3[ply] = mv;
    }
}

// The picker -------------------------------------------------------------------------------------
// Lists a node's moves where its record says its list starts (tree[node.list_start] up to
// tree_start[ply + 1], where its children's lists start) and hands them out best first: each Next
// brings the best-ordered remaining entry to the place asked for, as PickBest does. The record's
// table move is the list's first ordering candidate, else the ply's earlier principal move.
//
// Most lists of the last full-width ply end at their first move: when no table or principal move
// is known, the first pick is found alone and the rest of the list written only if a second move
// is wanted, in the place and the order it would have had. The history that orders it is the
// history as it stood: while the first pick is searched the side's history is watched.
class MovePicker {
  public:
    // The moves of the node at ply: all of them at full width, the captures in the quiescence
    // search; the root's list is generated and sorted by the move selection. Not below alpha is
    // the first pick found alone: such a node mostly tries every move.
    [[gnu::always_inline]] MovePicker(Engine& e, Side side, const PlyRecord& node, int ply,
                                      int depth, int16_t alpha, int16_t score)
        : e_(e), side_(side), ply_(ply) {
        if (ply <= 1) return;
        const int start = node.list_start;
        e.tree_start[ply] = I16(start);
        const Move first = node.table_move != 0 ? node.table_move : e.prior_pv[ply];
        if (depth == 1 && score >= alpha && first == 0 && !HistoryWatched(e, side) &&
            TREE_SIZE - start >= LONGEST_LIST) {
            int length = 0;
            pending_ = FindFirstPick(e, side, ply, e.tree[start], length);
            e.tree_start[ply + 1] = I16(start + length);
            RememberPosition();
        } else if (depth > 0) {
            GenerateOrderedMoves(e, side, ply, first);
        } else {
            GenerateOrderedCaptures(e, side, ply);
        }
    }

    // The list's bounds in the tree: its first entry, and one past its last.
    [[gnu::always_inline]] int Begin() const { return e_.tree_start[ply_]; }
    [[gnu::always_inline]] int End() const { return e_.tree_start[ply_ + 1]; }
    [[gnu::always_inline]] bool Empty() const { return Begin() == End(); }

    // The next move, brought to place i (Begin() first, then each following place in turn).
    [[gnu::always_inline]] TreeEntry& Next(int i) {
        if (ply_ > 1) {
            if (pending_ && i > Begin()) WriteRestOfList();
            // (The last entry of a list is its own best.)
            if (!pending_ && i + 1 < End()) PickBest(e_, i, End() - 1);
        }
        return e_.tree[i];
    }

    // Around the search of the move handed out last: a first pick searched before its list is
    // written watches the side's history meanwhile.
    [[gnu::always_inline]] void MoveSearchStarts() {
        if (pending_) StartHistoryWatch(e_, side_);
    }
    [[gnu::always_inline]] void MoveSearchEnds() {
        if (pending_) history_saved_ = EndHistoryWatch(e_, side_);
    }

  private:
    // What the list is written from once the first pick is searched (the history as it is, unless
    // a change is seen while the first pick is searched): the take-backs below give the position
    // back but for the order of the side's piece list, where a piece taken and given back returns
    // at the end.
    [[gnu::always_inline]] void RememberPosition() {
        history_saved_ = false;
        std::memcpy(pieces_, e_.piece_list[side_], sizeof pieces_);
    }

    // The list of a node whose first pick was searched alone, written as it would have been
    // before that search and ordered by PickBest; the searched entry keeps its place in front.
    [[gnu::always_inline]] void WriteRestOfList() {
        Engine& e = e_;
        TreeEntry& front = e.tree[Begin()];
        const TreeEntry searched = front;
        int16_t pieces[16];
        std::memcpy(pieces, e.piece_list[side_], sizeof pieces);
        std::memcpy(e.piece_list[side_], pieces_, sizeof pieces);
        GenerateOrderedMoves(e, side_, ply_, 0, HistoryAtWatchStart(e, side_, history_saved_));
        std::memcpy(e.piece_list[side_], pieces, sizeof pieces);
        PickBest(e, Begin(), End() - 1);
        assert(front.from == searched.from && front.to == searched.to &&
               front.flags == (searched.flags & ~(FLAG_EXACT | FLAG_DRAW)));
        front = searched;
        pending_ = false;
    }

    Engine& e_;
    const Side side_;
    const int ply_;
    // Only `pending_` is set at every node; the rest is written before it is read.
    bool pending_ = false;  // the first pick found alone, the rest of the list unwritten
    bool history_saved_;    // the history changed while the first pick was searched
    int16_t pieces_[16];
};

}  // namespace brisane
