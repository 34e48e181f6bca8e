// Square-set tables for the attack tests and the generators: the rays of the sliding pieces,
// knight jumps, king steps and pawn attacks, and the first occupied square of a ray.
#pragma once

#include <array>
#include <cstdint>

#include "state/square_set.h"
#include "state/types.h"

namespace brisane {

// The eight rays: first along columns and rows, then along diagonals. Each ray and its opposite
// are a pair (ray ^ 1); the first of a pair runs to higher squares, the second to lower ones.
enum Ray : int {
    RAY_NORTH = 0,  // up the board, towards rank 8
    RAY_SOUTH = 1,
    RAY_EAST = 2,  // towards the h-file
    RAY_WEST = 3,
    RAY_NORTH_EAST = 4,
    RAY_SOUTH_WEST = 5,
    RAY_NORTH_WEST = 6,
    RAY_SOUTH_EAST = 7,
};
constexpr int RAY_COUNT = 8;
constexpr int FIRST_DIAGONAL_RAY = RAY_NORTH_EAST;
constexpr int RAY_ROW_STEP[RAY_COUNT] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int RAY_COL_STEP[RAY_COUNT] = {0, 0, 1, -1, 1, -1, -1, 1};

// Whether the ray runs to lower square numbers, where its first square is a set's highest.
constexpr bool RunsToLowerSquares(int ray) {
    return (ray & 1) != 0;
}
// The ray in the other direction along the same line.
constexpr int OppositeRay(int ray) {
    return ray ^ 1;
}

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
constexpr std::array<std::array<uint64_t, 64>, RAY_COUNT> rays = [] {
    std::array<std::array<uint64_t, 64>, RAY_COUNT> r{};
    for (int d = 0; d < RAY_COUNT; ++d)
        for (int sq = 0; sq < 64; ++sq)
            for (int row = (sq >> 3) + RAY_ROW_STEP[d], col = (sq & 7) + RAY_COL_STEP[d];
                 detail::OnBoard(row, col); row += RAY_ROW_STEP[d], col += RAY_COL_STEP[d])
                r[d][sq] |= SquareBit(row * 8 + col);
    return r;
}();

// Squares on ray d from sq to the edge of the board.
constexpr std::array<std::array<int8_t, 64>, RAY_COUNT> ray_length = [] {
    std::array<std::array<int8_t, 64>, RAY_COUNT> n{};
    for (int d = 0; d < RAY_COUNT; ++d)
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
        for (int d = 0; d < RAY_COUNT; ++d) q[sq] |= rays[d][sq];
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
        for (int d = FIRST_DIAGONAL_RAY; d < RAY_COUNT; ++d) g[sq] |= rays[d][sq];
    return g;
}();

// ray_through[from][to]: the ray from `from` that passes through `to`, or -1 off its lines.
constexpr std::array<std::array<int8_t, 64>, 64> ray_through = [] {
    std::array<std::array<int8_t, 64>, 64> t{};
    for (auto& row : t) row.fill(-1);
    for (int from = 0; from < 64; ++from)
        for (int d = 0; d < RAY_COUNT; ++d)
            for (int to = 0; to < 64; ++to)
                if (rays[d][from] & SquareBit(to)) t[from][to] = static_cast<int8_t>(d);
    return t;
}();

// The square of `hit` (squares of ray d, not empty) that the ray meets first.
constexpr int NearestOnRay(int d, uint64_t hit) {
    return RunsToLowerSquares(d) ? HighestSquare(hit) : LowestSquare(hit);
}

// The first square of ray d from sq that is in `occupied`, or -1 when the ray is empty.
inline int FirstOnRay(int d, int sq, uint64_t occupied) {
    const uint64_t hit = rays[d][sq] & occupied;
    if (hit == 0) return -1;
    return NearestOnRay(d, hit);
}

}  // namespace brisane
