// What the fuzz targets share: a check that stops the run with a message, a scratch directory
// for the files the readers take, and a digest of the engine's game state for "unchanged"
// comparisons.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mechanics/book.h"
#include "mechanics/fen.h"
#include "mechanics/notation.h"
#include "state/engine.h"

namespace brisane::fuzz {

// A broken property is a finding: say which, and abort so that the fuzzer keeps the input.
#define FUZZ_CHECK(condition, message)                                                 \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "fuzz check failed: %s (%s)\n", message, #condition); \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

// One engine for the whole run, started once (starting one is the slow part); each input
// begins from the same game through FreshGame or MiddleGame.
inline Engine& SharedEngine() {
    static Engine* e = [] {
        auto* engine = new Engine();
        if (StartEngine(*engine) != 0) std::abort();
        StartNewGame(*engine);
        return engine;
    }();
    return *e;
}

// The initial position with the new game's sides, clocks and an empty record, without the
// full new-game work (the tree and the transposition table do not matter to the readers).
inline Engine& FreshGame() {
    Engine& e = SharedEngine();
    if (e.book_block) FreeOpeningBook(e);
    if (!SetPositionFromFen(e, START_FEN).ok) std::abort();
    e.game_over = false;
    e.computer_side = BLACK;
    e.opponent_side = WHITE;
    e.time_control_on = 1;
    e.time_overhead = 1;
    for (int s = 0; s < 2; ++s) {
        e.clock_left[s] = 300;
        e.moves_left[s] = 60;
    }
    e.search_depth = 0;
    return e;
}

// The game a reader's input starts from when a refusal must leave it alone: a middle game
// reached by play (castled on one wing, a record and repetition counts), the user on Black to
// move, the clocks part spent and the options away from a new game's. A reader that fell back to
// a new game, or to anything but what it found, on a refused input is caught by it.
inline Engine& MiddleGame() {
    Engine& e = FreshGame();
    static constexpr const char* MOVES[] = {"e4",  "e5",  "Nf3", "Nc6", "Bb5", "a6",
                                            "Ba4", "Nf6", "O-O", "Be7", "Re1"};
    Side side = WHITE;
    for (const char* text : MOVES) {
        e.opponent_side = side;
        e.computer_side = opponent_of[side];
        if (!EnterUserMove(e, text, ENTER_PLAY)) std::abort();
        side = opponent_of[side];
    }
    // The record as a game played to a fixed clock (the moves above were timed by the calendar).
    for (int i = 1; i <= e.game_count; ++i) {
        GameRecordEntry& r = e.game_record[i];
        r.score = static_cast<int16_t>(10 * i - 40);
        r.depth = static_cast<int16_t>(i % 5);
        r.time = static_cast<int16_t>(2 * i + 1);
        r.nodes = 1000 * i;
    }
    e.side_to_move = BLACK;
    e.computer_side = WHITE;
    e.opponent_side = BLACK;
    e.game_over = false;
    e.time_control_on = 1;
    e.period_moves = 40;
    e.period_minutes = 9;
    e.time_overhead = 2;
    e.fixed_move_time = 0;
    e.clock_left = {431, 377};
    e.moves_left = {35, 34};
    e.elapsed_time = 0;
    e.force_mode = false;
    e.both_sides = false;
    e.easy_mode = false;
    e.hash_enabled = false;
    e.beep_enabled = false;
    e.reverse_board = true;
    e.random_range = 4;
    e.max_search_depth = 9;
    e.contempt = 12;
    e.hint_move = MakeMove(52, 36);
    return e;
}

// A directory of this process for the files handed to the readers; removed at exit.
inline const std::string& ScratchDir() {
    static const std::string dir = [] {
        char name[] = "/dev/shm/brisane_fuzz_XXXXXX";
        const char* made = mkdtemp(name);
        if (!made) std::abort();
        static std::string path;
        path = made;
        std::atexit([] { std::system(("rm -rf '" + path + "'").c_str()); });
        return path;
    }();
    return dir;
}

inline std::string ScratchFile(const char* name) {
    return ScratchDir() + "/" + name;
}

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

inline std::string ReadFile(const std::string& path) {
    std::string out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) out.append(chunk, n);
    std::fclose(f);
    return out;
}

// Everything a game is made of and the readers may change: board, piece lists and their
// derived sums, castling memory, en passant square, clocks and time control, sides, options,
// the record and the repetition counts.
struct GameDigest {
    std::array<PieceKind, 64> piece_on;
    std::array<Side, 64> side_on;
    std::array<int16_t, 64> moved_count;
    std::array<uint64_t, 2> occupied_by;
    std::array<uint64_t, 7> kind_set;
    int16_t piece_list[2][16];  // the king first, the others in ascending order
    std::array<int16_t, 2> castled, material, pawn_material, piece_count;
    int16_t pawn_count[2][8];
    int16_t rep_count[2][256];
    uint32_t hash_key, hash_check;
    int16_t ep_square, game_count, repetition_start, game_over;
    Side side_to_move, computer_side, opponent_side;
    int16_t time_control_on, time_overhead, period_moves, period_minutes;
    int32_t fixed_move_time;
    int16_t force_mode, both_sides, easy_mode, hash_enabled, beep_enabled, reverse_board;
    int16_t random_range, max_search_depth, contempt;
    Move hint_move;
    std::array<int32_t, 2> clock_left;
    std::array<int16_t, 2> moves_left;
    std::string record;

    explicit GameDigest(const Engine& e)
        : piece_on(e.piece_on),
          side_on(e.side_on),
          moved_count(e.moved_count),
          occupied_by(e.occupied_by),
          kind_set(e.kind_set),
          castled(e.castled),
          material(e.material),
          pawn_material(e.pawn_material),
          piece_count(e.piece_count),
          hash_key(e.hash_key),
          hash_check(e.hash_check),
          ep_square(e.ep_square),
          game_count(e.game_count),
          repetition_start(e.repetition_start),
          game_over(e.game_over),
          side_to_move(e.side_to_move),
          computer_side(e.computer_side),
          opponent_side(e.opponent_side),
          time_control_on(e.time_control_on),
          time_overhead(e.time_overhead),
          period_moves(e.period_moves),
          period_minutes(e.period_minutes),
          fixed_move_time(e.fixed_move_time),
          force_mode(e.force_mode),
          both_sides(e.both_sides),
          easy_mode(e.easy_mode),
          hash_enabled(e.hash_enabled),
          beep_enabled(e.beep_enabled),
          reverse_board(e.reverse_board),
          random_range(e.random_range),
          max_search_depth(e.max_search_depth),
          contempt(e.contempt),
          hint_move(e.hint_move),
          clock_left{e.clock_left[0], e.clock_left[1]},
          moves_left{e.moves_left[0], e.moves_left[1]} {
        // The lists as sets: the order of the pieces after the king is not part of the game.
        std::memset(piece_list, 0, sizeof piece_list);
        for (int s = 0; s < 2; ++s) {
            const int n = e.piece_count[s] >= 0 && e.piece_count[s] < 16 ? e.piece_count[s] : 15;
            std::memcpy(piece_list[s], e.piece_list[s], sizeof(int16_t) * (n + 1));
            std::sort(piece_list[s] + 1, piece_list[s] + n + 1);
        }
        std::memcpy(pawn_count, e.pawn_count, sizeof pawn_count);
        std::memcpy(rep_count, e.rep_count, sizeof rep_count);
        for (int i = 1; i <= e.game_count && i < 512; ++i) {
            const GameRecordEntry& r = e.game_record[i];
            record += std::to_string(r.move) + ' ' + std::to_string(r.score) + ' ' +
                      std::to_string(r.depth) + ' ' + std::to_string(r.time) + ' ' +
                      std::to_string(r.captured_kind) + ' ' + std::to_string(r.captured_side) +
                      ' ' + std::to_string(r.nodes) + '\n';
        }
    }

    bool operator==(const GameDigest& o) const {
        return piece_on == o.piece_on && side_on == o.side_on && moved_count == o.moved_count &&
               occupied_by == o.occupied_by && kind_set == o.kind_set &&
               !std::memcmp(piece_list, o.piece_list, sizeof piece_list) && castled == o.castled &&
               material == o.material && pawn_material == o.pawn_material &&
               piece_count == o.piece_count &&
               !std::memcmp(pawn_count, o.pawn_count, sizeof pawn_count) &&
               !std::memcmp(rep_count, o.rep_count, sizeof rep_count) && hash_key == o.hash_key &&
               hash_check == o.hash_check && ep_square == o.ep_square &&
               game_count == o.game_count && repetition_start == o.repetition_start &&
               game_over == o.game_over && side_to_move == o.side_to_move &&
               computer_side == o.computer_side && opponent_side == o.opponent_side &&
               time_control_on == o.time_control_on && time_overhead == o.time_overhead &&
               period_moves == o.period_moves && period_minutes == o.period_minutes &&
               fixed_move_time == o.fixed_move_time && force_mode == o.force_mode &&
               both_sides == o.both_sides && easy_mode == o.easy_mode &&
               hash_enabled == o.hash_enabled && beep_enabled == o.beep_enabled &&
               reverse_board == o.reverse_board && random_range == o.random_range &&
               max_search_depth == o.max_search_depth && contempt == o.contempt &&
               hint_move == o.hint_move && clock_left == o.clock_left &&
               moves_left == o.moves_left && record == o.record;
    }
};

// The incremental state (piece lists, square sets, material, pawn counts, hash words) equals what
// the full recomputation builds from the board. The piece lists are compared as sets: the king
// first, the others in any order, each found through piece_index.
inline bool IncrementalStateMatchesBoard(Engine& e) {
    for (int q = 0; q < 64; ++q) {
        if (e.side_on[q] == NEUTRAL) continue;
        const int i = e.piece_index[q];
        if (i < 0 || i > e.piece_count[e.side_on[q]] || e.piece_list[e.side_on[q]][i] != q)
            return false;
    }
    for (int s = 0; s < 2; ++s) {
        if (e.piece_count[s] < 0 || e.piece_count[s] > 15) return false;
        for (int i = 0; i <= e.piece_count[s]; ++i) {
            const int q = e.piece_list[s][i];
            if (q < 0 || q > 63 || e.side_on[q] != s) return false;
        }
    }
    const GameDigest before(e);
    int16_t lists[2][16];
    std::memcpy(lists, e.piece_list, sizeof lists);
    const auto index = e.piece_index;
    const int16_t ep = e.ep_square;
    RecomputeIncrementalState(e);
    GameDigest full(e);
    std::memcpy(e.piece_list, lists, sizeof lists);
    e.piece_index = index;
    e.ep_square = ep;
    full.ep_square = before.ep_square;  // the recomputation does not know it
    for (int s = 0; s < 2; ++s)
        if (e.piece_list[s][0] < 0 || e.piece_list[s][0] > 63 ||
            e.piece_on[e.piece_list[s][0]] != KING || e.side_on[e.piece_list[s][0]] != s)
            return false;
    return before == full;
}

}  // namespace brisane::fuzz
