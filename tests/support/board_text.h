// Test helpers: an engine set up from a FEN, the board as text for failure messages, and a
// snapshot of every quantity that making and taking back a move must restore.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mechanics/attacks.h"
#include "mechanics/fen.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"
#include "state/engine.h"

namespace brisane::testing {

inline std::unique_ptr<Engine> NewEngine(const std::string& fen = START_FEN,
                                         Display* display = nullptr) {
    auto e = std::make_unique<Engine>();
    if (display) e->display = display;
    EXPECT_EQ(StartEngine(*e), 0);
    if (fen != START_FEN) {
        const FenResult r = SetPositionFromFen(*e, fen);
        EXPECT_TRUE(r.ok) << fen << ": " << r.error;
    }
    return e;
}

inline std::string BoardText(const Engine& e) {
    std::string s = "\n";
    for (int row = 7; row >= 0; --row) {
        s += static_cast<char>('1' + row);
        s += ' ';
        for (int col = 0; col < 8; ++col) {
            const int q = row * 8 + col;
            char c = " pnbrqk"[e.piece_on[q]];
            if (e.side_on[q] == WHITE) c = static_cast<char>(c - 32);
            if (e.side_on[q] == NEUTRAL) c = '.';
            s += c;
        }
        s += '\n';
    }
    s += "  abcdefgh\n";
    return s;
}

inline int Sq(const char* name) {
    return (name[1] - '1') * 8 + (name[0] - 'a');
}

// A move played by the tests, with what its take-back needs.
struct Played {
    TreeEntry entry;
    MoveUndoInfo undo;
    int16_t gain;
};

// Plays the generated move from-to (of the given promotion kind) without a legality test.
inline Played Play(Engine& e, Side side, const char* from, const char* to,
                   PieceKind promote = NO_PIECE) {
    GenerateRootMoves(e, side);
    for (int i = 0; i < e.tree_start[2]; ++i) {
        const TreeEntry& t = e.tree[i];
        if (t.from == Sq(from) && t.to == Sq(to) &&
            (promote == NO_PIECE || (t.flags & PROMOTION_KIND_MASK) == promote)) {
            Played p{t, {}, 0};
            ApplyMove(e, side, p.entry, p.undo, p.gain);
            return p;
        }
    }
    ADD_FAILURE() << from << to << " is not generated" << BoardText(e);
    return {};
}

// Everything making and taking back must restore (piece lists compared as sets).
struct Snapshot {
    std::array<PieceKind, 64> piece_on;
    std::array<Side, 64> side_on;
    std::array<int16_t, 64> moved_count;
    std::array<int16_t, 2> castled, material, pawn_material, piece_count;
    std::array<int16_t, 2> knights, bishops, rooks, queens;
    int16_t pawn_count[2][8];
    int16_t rep_count[2][256];
    std::vector<int16_t> lists[2];
    uint32_t hash_key, hash_check;
    int16_t game_count;
    std::array<uint64_t, 2> occupied_by;
    std::array<uint64_t, 7> kind_set;

    explicit Snapshot(const Engine& e)
        : piece_on(e.piece_on),
          side_on(e.side_on),
          moved_count(e.moved_count),
          castled(e.castled),
          material(e.material),
          pawn_material(e.pawn_material),
          piece_count(e.piece_count),
          knights(e.knight_count),
          bishops(e.bishop_count),
          rooks(e.rook_count),
          queens(e.queen_count),
          hash_key(e.hash_key),
          hash_check(e.hash_check),
          game_count(e.game_count),
          occupied_by(e.occupied_by),
          kind_set(e.kind_set) {
        std::memcpy(pawn_count, e.pawn_count, sizeof(pawn_count));
        std::memcpy(rep_count, e.rep_count, sizeof(rep_count));
        for (int s = 0; s < 2; ++s) {
            lists[s].assign(e.piece_list[s], e.piece_list[s] + e.piece_count[s] + 1);
            std::sort(lists[s].begin() + 1, lists[s].end());  // the king stays first
        }
    }

    bool operator==(const Snapshot& o) const {
        return piece_on == o.piece_on && side_on == o.side_on && moved_count == o.moved_count &&
               castled == o.castled && material == o.material && pawn_material == o.pawn_material &&
               piece_count == o.piece_count && knights == o.knights && bishops == o.bishops &&
               rooks == o.rooks && queens == o.queens &&
               !std::memcmp(pawn_count, o.pawn_count, sizeof(pawn_count)) &&
               !std::memcmp(rep_count, o.rep_count, sizeof(rep_count)) && lists[0] == o.lists[0] &&
               lists[1] == o.lists[1] && hash_key == o.hash_key && hash_check == o.hash_check &&
               game_count == o.game_count && occupied_by == o.occupied_by && kind_set == o.kind_set;
    }
};

// The knights, bishops, rooks and queens the engine's counts must show, counted from the board:
// a move selection counts them (at record entry counted_at), a promotion raises them, and a
// capture leaves them alone until the next count, so the pieces captured since are counted too.
inline void CountKindsFromBoard(const Engine& e, int counted_at, Snapshot& s) {
    s.knights = s.bishops = s.rooks = s.queens = {};
    auto count = [&](Side side, PieceKind kind) {
        switch (kind) {
            case KNIGHT:
                ++s.knights[side];
                break;
            case BISHOP:
                ++s.bishops[side];
                break;
            case ROOK:
                ++s.rooks[side];
                break;
            case QUEEN:
                ++s.queens[side];
                break;
            default:
                break;
        }
    };
    for (int q = 0; q < 64; ++q)
        if (e.side_on[q] != NEUTRAL) count(e.side_on[q], e.piece_on[q]);
    for (int i = counted_at + 1; i <= e.game_count; ++i) {
        const GameRecordEntry& r = e.game_record[i];
        const auto taken = static_cast<PieceKind>(r.captured_kind &
                                                  RECORD_KIND_MASK);  // without the promotion mark
        if (taken != NO_PIECE) count(static_cast<Side>(r.captured_side), taken);
    }
}

// After a make: the incremental state equals what the full recomputation builds from the board.
// The engine's own lists, hash and ep square are put back afterwards so the walk goes on as is.
// The piece kinds are counted by each move selection and kept up only by promotions: they are
// compared when the caller names the record entry at which they were last counted (counted_at),
// and left out with KINDS_NOT_COUNTED (a position set up or loaded, not yet searched from).
constexpr int KINDS_NOT_COUNTED = -1;
inline void ExpectIncrementalStateExact(Engine& e, const std::string& where,
                                        int counted_at = KINDS_NOT_COUNTED) {
    for (int q = 0; q < 64; ++q) {
        if (e.side_on[q] != NEUTRAL) {
            ASSERT_EQ(e.piece_list[e.side_on[q]][e.piece_index[q]], q) << where << BoardText(e);
        }
    }
    const Snapshot incremental(e);
    int16_t lists[2][16];
    std::memcpy(lists, e.piece_list, sizeof(lists));
    const auto index = e.piece_index;
    const int16_t ep = e.ep_square;
    RecomputeIncrementalState(e);
    Snapshot full(e);
    if (counted_at != KINDS_NOT_COUNTED) CountKindsFromBoard(e, counted_at, full);
    std::memcpy(e.piece_list, lists, sizeof(lists));
    e.piece_index = index;
    e.ep_square = ep;
    ASSERT_TRUE(incremental == full) << where << BoardText(e);
}

// The positions of the perft table (tests/data/perft.epd), as FENs.
inline std::vector<std::string> PerftFens() {
    std::vector<std::string> fens;
    std::ifstream in(std::string(BRISANE_TEST_DATA) + "/perft.epd");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) fens.push_back(line.substr(0, line.find(" ;")));
    return fens;
}

// Calls `visit` at every position of the legal-move tree below the engine's position, to the
// given depth (the root included), and leaves the engine as it found it. The visitor may
// generate at the ply it is given: the tree above tree_start[ply] is free there.
inline void VisitTree(Engine& e, Side side, int depth, int ply,
                      const std::function<void(Engine&, Side, int)>& visit) {
    visit(e, side, ply);
    if (depth == 0) return;
    GenerateAllMoves(e, side, ply);
    for (int i = e.tree_start[ply]; i < e.tree_start[ply + 1]; ++i) {
        const TreeEntry entry = e.tree[i];
        MoveUndoInfo undo;
        int16_t gain;
        ApplyMove(e, side, entry, undo, gain);
        if (!IsSquareAttacked(e, e.piece_list[side][0], opponent_of[side]))
            VisitTree(e, opponent_of[side], depth - 1, ply + 1, visit);
        RetractMove(e, side, entry, undo);
    }
}

}  // namespace brisane::testing
