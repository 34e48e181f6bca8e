// Square sets of 64 bits (bit q: square q) for the attack tests and the capture generator: the
// rays of the sliding pieces, knight jumps, king steps and pawn attacks, and the first occupied
// square of a ray. The board keeps one such set per side (occupied_by), move by move.
#pragma once

#include <array>
#include <cstdint>

#include "state/types.h"

namespace brisane {

constexpr uint64_t SquareBit(int sq) {
    return uint64_t{1} << sq;
}

// The squares of the a-file and of the h-file.
constexpr uint64_t FILE_A = 0x0101010101010101ULL;
constexpr uint64_t FILE_H = FILE_A << 7;

// The eight rays: 0-3 along rows and columns, 4-7 along diagonals. Even rays run to higher
// squares, odd rays to lower ones.
constexpr int RAY_ROW_STEP[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int RAY_COL_STEP[8] = {0, 0, 1, -1, 1, -1, -1, 1};
constexpr int FIRST_DIAGONAL_RAY = 4;

namespace detail {

constexpr bool OnBoard(int row, int col) {
    return row >= 0 && row < 8 && col >= 0 && col < 8;
}

// The squares a piece on each square reaches in one step of the given (row, column) steps.
template <int N>
constexpr std::array<uint64_t, 64> StepTargets(const int (&steps)[N][2]) {
    std::array<uint64_t, 64> t{};
    for (int sq = 0; sq < 64; ++sq)
        for (const auto& s : steps) {
            const int row = (sq >> 3) + s[0], col = (sq & 7) + s[1];
            if (OnBoard(row, col)) t[sq] |= SquareBit(row * 8 + col);
        }
    return t;
}

constexpr int KNIGHT_STEPS[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                    {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr int KING_STEPS[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                  {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int WHITE_PAWN_STEPS[2][2] = {{1, -1}, {1, 1}};
constexpr int BLACK_PAWN_STEPS[2][2] = {{-1, -1}, {-1, 1}};

}  // namespace detail

// rays[d][sq]: every square of ray d from sq, sq itself not included.
constexpr std::array<std::array<uint64_t, 64>, 8> rays = [] {
    std::array<std::array<uint64_t, 64>, 8> r{};
    for (int d = 0; d < 8; ++d)
        for (int sq = 0; sq < 64; ++sq)
            for (int row = (sq >> 3) + RAY_ROW_STEP[d], col = (sq & 7) + RAY_COL_STEP[d];
                 detail::OnBoard(row, col); row += RAY_ROW_STEP[d], col += RAY_COL_STEP[d])
                r[d][sq] |= SquareBit(row * 8 + col);
    return r;
}();

// The number of squares in a set, by halves, quarters and bytes (the baseline x86-64 has no
// population-count instruction).
constexpr int SetSize(uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Squares on ray d from sq to the edge of the board.
constexpr std::array<std::array<int8_t, 64>, 8> ray_length = [] {
    std::array<std::array<int8_t, 64>, 8> n{};
    for (int d = 0; d < 8; ++d)
        for (int sq = 0; sq < 64; ++sq) n[d][sq] = static_cast<int8_t>(SetSize(rays[d][sq]));
    return n;
}();

// The squares the pawns of `side` standing on `pawns` attack.
constexpr uint64_t PawnAttacks(Side side, uint64_t pawns) {
    return side == WHITE ? ((pawns & ~FILE_A) << 7) | ((pawns & ~FILE_H) << 9)
                         : ((pawns & ~FILE_H) >> 7) | ((pawns & ~FILE_A) >> 9);
}

// Every square on a line or diagonal through sq.
constexpr std::array<uint64_t, 64> queen_rays = [] {
    std::array<uint64_t, 64> q{};
    for (int sq = 0; sq < 64; ++sq)
        for (int d = 0; d < 8; ++d) q[sq] |= rays[d][sq];
    return q;
}();

constexpr std::array<uint64_t, 64> knight_jumps = detail::StepTargets(detail::KNIGHT_STEPS);
constexpr std::array<uint64_t, 64> king_steps = detail::StepTargets(detail::KING_STEPS);

// pawn_targets[side][sq]: the squares a pawn of the side on sq attacks.
constexpr std::array<std::array<uint64_t, 64>, 2> pawn_targets = {
    detail::StepTargets(detail::WHITE_PAWN_STEPS), detail::StepTargets(detail::BLACK_PAWN_STEPS)};

// Every square on a row or column through sq, and on a diagonal through it.
constexpr std::array<uint64_t, 64> line_rays = [] {
    std::array<uint64_t, 64> l{};
    for (int sq = 0; sq < 64; ++sq)
        for (int d = 0; d < FIRST_DIAGONAL_RAY; ++d) l[sq] |= rays[d][sq];
    return l;
}();
constexpr std::array<uint64_t, 64> diagonal_rays = [] {
    std::array<uint64_t, 64> g{};
    for (int sq = 0; sq < 64; ++sq)
        for (int d = FIRST_DIAGONAL_RAY; d < 8; ++d) g[sq] |= rays[d][sq];
    return g;
}();

// ray_through[from][to]: the ray from `from` that passes through `to`, or -1 off its lines.
constexpr std::array<std::array<int8_t, 64>, 64> ray_through = [] {
    std::array<std::array<int8_t, 64>, 64> t{};
    for (auto& row : t) row.fill(-1);
    for (int from = 0; from < 64; ++from)
        for (int d = 0; d < 8; ++d)
            for (int to = 0; to < 64; ++to)
                if (rays[d][from] & SquareBit(to)) t[from][to] = static_cast<int8_t>(d);
    return t;
}();

// The first square of ray d from sq that is in `occupied`, or -1 when the ray is empty.
inline int FirstOnRay(int d, int sq, uint64_t occupied) {
    const uint64_t hit = rays[d][sq] & occupied;
    if (hit == 0) return -1;
    return d & 1 ? 63 - __builtin_clzll(hit) : __builtin_ctzll(hit);
}

}  // namespace brisane
