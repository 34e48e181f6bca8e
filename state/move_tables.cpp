// The precomputed move and distance tables, built once at start-up.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "state/engine.h"

namespace brisane {

namespace {

// A 10 x 12 board with a two-square border: -1 off the board.
constexpr std::array<int8_t, 120> mailbox = [] {
    std::array<int8_t, 120> m{};
    for (auto& v : m) v = -1;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            m[21 + 10 * row + col] = static_cast<int8_t>(row * 8 + col);
    return m;
}();

// Longest walk along one ray, by move-table type.
constexpr std::array<int, 8> max_steps = {0, 2, 1, 7, 7, 7, 1, 2};

// Mailbox steps per type, in the order the targets are generated (+1 right, +10 towards Black).
constexpr int move_offsets[8][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},            // none
    {10, 9, 11, 0, 0, 0, 0, 0},          // White pawn
    {8, -8, 12, -12, 19, -19, 21, -21},  // knight
    {9, 11, -9, -11, 0, 0, 0, 0},        // bishop
    {1, 10, -1, -10, 0, 0, 0, 0},        // rook
    {1, 10, -1, -10, 9, 11, -9, -11},    // queen
    {1, 10, -1, -10, 9, 11, -9, -11},    // king
    {-10, -9, -11, 0, 0, 0, 0, 0},       // Black pawn
};

}  // namespace

void ComputeDistances(Engine& e) {
    for (int a = 0; a < 64; ++a) {
        for (int b = 0; b < 64; ++b) {
            const int dr = std::abs((a >> 3) - (b >> 3));
            const int dc = std::abs((a & 7) - (b & 7));
            e.taxicab_distance[a][b] = I16(dr + dc);
            e.distance[a][b] = I16(dr > dc ? dr : dc);
        }
    }
}

namespace {

// The move tables, the same for every engine.
struct MoveTables {
    uint8_t next_square[8][64][64];
    uint8_t next_direction[8][64][64];
};

void FillMoveTables(MoveTables& e) {
    // 1. Every entry that is not part of a chain holds its from-square.
    for (int t = 0; t < 8; ++t)
        for (int from = 0; from < 64; ++from)
            for (int sq = 0; sq < 64; ++sq) {
                e.next_square[t][from][sq] = static_cast<uint8_t>(from);
                e.next_direction[t][from][sq] = static_cast<uint8_t>(from);
            }

    for (int t = 1; t < 8; ++t) {
        const bool pawn = (t == 1 || t == 7);
        for (int m = 21; m <= 98; ++m) {
            if (mailbox[m] < 0) continue;
            const int from = mailbox[m];

            // 1. The ray lists; a placeholder `from` stays in an empty ray.
            int ray[8][7];
            int count[8];
            for (int d = 0; d < 8; ++d) {
                ray[d][0] = from;
                count[d] = 0;
                const int step = move_offsets[t][d];
                if (step == 0) continue;
                for (int n = 1;; ++n) {
                    const int target = mailbox[m + n * step];
                    if (target < 0 || n > max_steps[t]) break;
                    // A pawn takes its second step only forward and only from a starting row.
                    if (pawn && n == 2 && (d != 0 || initial_piece_on[from] != PAWN)) break;
                    ray[d][n - 1] = target;
                    count[d] = n;
                }
            }

            // 2. Non-empty directions first, each group in step order.
            int order[8];
            int k = 0;
            for (int d = 0; d < 8; ++d)
                if (count[d] > 0) order[k++] = d;
            for (int d = 0; d < 8; ++d)
                if (count[d] == 0) order[k++] = d;

            if (pawn) {
                // 3. Forward steps in next_square, the two captures in next_direction.
                int cur = from;
                for (int n = 0; n < count[0]; ++n) {
                    e.next_square[t][from][cur] = static_cast<uint8_t>(ray[0][n]);
                    cur = ray[0][n];
                }
                e.next_direction[t][from][from] = static_cast<uint8_t>(ray[1][0]);
                e.next_direction[t][from][ray[1][0]] = static_cast<uint8_t>(ray[2][0]);
            } else {
                // 4. One chain through every ray; next_direction jumps to the next ray.
                e.next_direction[t][from][from] = static_cast<uint8_t>(ray[order[0]][0]);
                int cur = from;
                for (int j = 0; j < 8; ++j) {
                    const int d = order[j];
                    if (count[d] == 0) continue;
                    for (int n = 0; n < count[d]; ++n) {
                        const int s = ray[d][n];
                        e.next_square[t][from][cur] = static_cast<uint8_t>(s);
                        cur = s;
                        if (j < 7)
                            e.next_direction[t][from][s] =
                                static_cast<uint8_t>(ray[order[j + 1]][0]);
                    }
                }
            }
        }
    }
}

}  // namespace

void BuildMoveTables(Engine& e) {
    // Built once for the whole program and copied into each engine: the engine mode and the
    // tests start many engines, and building the chains costs far more than copying them.
    static const std::unique_ptr<const MoveTables> tables = [] {
        auto t = std::make_unique<MoveTables>();
        FillMoveTables(*t);
        return t;
    }();
    std::memcpy(e.next_square, tables->next_square, sizeof tables->next_square);
    std::memcpy(e.next_direction, tables->next_direction, sizeof tables->next_direction);
}

}  // namespace brisane
