// Test helpers for saved games and undo: files in a directory of the test process's own, moves
// played as the user, and the whole state of a game for comparison.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "mechanics/notation.h"
#include "tests/support/board_text.h"

namespace brisane::testing {

inline std::string TempPath(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("brisane_game_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return (dir / name).string();
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Plays the texts as user moves, each side in turn from `side`; afterwards the side to move is
// the user's and the other side the computer's, as after the computer's reply or in force mode.
inline void Play(Engine& e, Side side, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        e.opponent_side = side;
        e.computer_side = opponent_of[side];
        ASSERT_EQ(EnterUserMove(e, text, ENTER_PLAY), 1) << text << BoardText(e);
        side = opponent_of[side];
    }
    e.opponent_side = side;
    e.computer_side = opponent_of[side];
    e.side_to_move = side;
}

// The counts of knights to queens as the evaluation sets them before a move selection: counted
// on the board.
inline void CountKindsOnBoard(Engine& e) {
    std::array<int16_t, 2>* counts[7] = {
        nullptr, nullptr, &e.knight_count, &e.bishop_count, &e.rook_count, &e.queen_count, nullptr};
    for (auto* c : counts)
        if (c) *c = {0, 0};
    for (int q = 0; q < 64; ++q)
        if (e.side_on[q] != NEUTRAL && counts[e.piece_on[q]])
            ++(*counts[e.piece_on[q]])[e.side_on[q]];
}

// Everything a game holds that loading (and, without the repetition counts, undo) must give
// back.
struct WholeGame {
    explicit WholeGame(const Engine& e) : position(e) {
        ep_square = e.ep_square;
        sides[0] = e.computer_side;
        sides[1] = e.opponent_side;
        side_to_move = e.side_to_move;
        repetition_start = e.repetition_start;
        time_control_on = e.time_control_on;
        time_overhead = e.time_overhead;
        clock_left = e.clock_left;
        moves_left = e.moves_left;
        game_over = e.game_over;
        record.assign(e.game_record + 1, e.game_record + 1 + e.game_count);
    }
    // Undo leaves the repetition counts as they are.
    WholeGame& WithoutRepetitionCounts() {
        std::memset(position.rep_count, 0, sizeof position.rep_count);
        return *this;
    }
    Snapshot position;
    int16_t ep_square;
    Side sides[2];
    Side side_to_move;
    int16_t repetition_start, time_control_on, time_overhead, game_over;
    std::array<int32_t, 2> clock_left;
    std::array<int16_t, 2> moves_left;
    std::vector<GameRecordEntry> record;
};

inline void ExpectSameGame(const WholeGame& a, const WholeGame& b, const Engine& e) {
    const Snapshot& p = a.position;
    const Snapshot& q = b.position;
    EXPECT_EQ(p.piece_on, q.piece_on) << BoardText(e);
    EXPECT_EQ(p.side_on, q.side_on) << BoardText(e);
    EXPECT_EQ(p.moved_count, q.moved_count);
    EXPECT_EQ(p.castled, q.castled);
    EXPECT_EQ(p.material, q.material);
    EXPECT_EQ(p.pawn_material, q.pawn_material);
    EXPECT_EQ(p.piece_count, q.piece_count);
    EXPECT_EQ(p.lists[0], q.lists[0]);
    EXPECT_EQ(p.lists[1], q.lists[1]);
    EXPECT_EQ(p.knights, q.knights);
    EXPECT_EQ(p.bishops, q.bishops);
    EXPECT_EQ(p.rooks, q.rooks);
    EXPECT_EQ(p.queens, q.queens);
    EXPECT_EQ(std::memcmp(p.pawn_count, q.pawn_count, sizeof p.pawn_count), 0);
    EXPECT_EQ(std::memcmp(p.rep_count, q.rep_count, sizeof p.rep_count), 0) << "repetition counts";
    EXPECT_EQ(p.hash_key, q.hash_key);
    EXPECT_EQ(p.hash_check, q.hash_check);
    EXPECT_EQ(a.ep_square, b.ep_square);
    EXPECT_EQ(a.sides[0], b.sides[0]);
    EXPECT_EQ(a.sides[1], b.sides[1]);
    EXPECT_EQ(a.side_to_move, b.side_to_move);
    EXPECT_EQ(a.repetition_start, b.repetition_start);
    EXPECT_EQ(a.time_control_on, b.time_control_on);
    EXPECT_EQ(a.time_overhead, b.time_overhead);
    EXPECT_EQ(a.clock_left, b.clock_left);
    EXPECT_EQ(a.moves_left, b.moves_left);
    EXPECT_EQ(a.game_over, b.game_over);
    ASSERT_EQ(a.record.size(), b.record.size());
    for (size_t i = 0; i < a.record.size(); ++i) {
        SCOPED_TRACE("record entry " + std::to_string(i + 1));
        EXPECT_EQ(a.record[i].move, b.record[i].move);
        EXPECT_EQ(a.record[i].score, b.record[i].score);
        EXPECT_EQ(a.record[i].depth, b.record[i].depth);
        EXPECT_EQ(a.record[i].time, b.record[i].time);
        EXPECT_EQ(a.record[i].nodes, b.record[i].nodes);
        EXPECT_EQ(a.record[i].captured_kind, b.record[i].captured_kind);
        EXPECT_EQ(a.record[i].captured_side, b.record[i].captured_side);
    }
}

}  // namespace brisane::testing
