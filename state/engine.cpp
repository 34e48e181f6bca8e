// The engine object, the shared random generator and the whole-state operations.
#include "state/engine.h"

#include <cstring>

namespace brisane {

namespace {
Display silent_display;
}

Engine::Engine() : display(&silent_display) {}

Engine::~Engine() {
    StopEngine(*this);
}

void SeedRandom(Engine& e, uint32_t seed) {
    e.random_state = seed;
}

int16_t NextRandom(Engine& e) {
    e.random_state = e.random_state * 214013u + 2531011u;
    return I16((e.random_state >> 16) & 0x7FFF);
}

void RecomputeIncrementalState(Engine& e) {
    e.ep_square = -1;
    std::memset(e.pawn_count, 0, sizeof(e.pawn_count));
    e.hash_key = 0;
    e.hash_check = 0;
    RebuildSquareSets(e);
    for (Side s = WHITE; s <= BLACK; ++s) {
        e.pawn_material[s] = 0;
        e.material[s] = 0;
        e.piece_count[s] = 0;
    }
    for (Square q = 0; q < 64; ++q) {
        const Side s = e.side_on[q];
        if (s == NEUTRAL) continue;
        const PieceKind k = e.piece_on[q];
        e.material[s] += piece_value[k];
        if (k == PAWN) {
            e.pawn_material[s] += 100;
            e.pawn_count[s][q % 8] += 1;
        }
        if (k == KING) {
            e.piece_index[q] = 0;
        } else {
            e.piece_count[s] += 1;
            e.piece_index[q] = e.piece_count[s];
        }
        e.piece_list[s][e.piece_index[q]] = q;
        e.hash_key ^= e.hash_keys[s][k][q].key;
        e.hash_check ^= e.hash_keys[s][k][q].check;
    }
}

void ClearRepetitionCounts(Engine& e) {
    std::memset(e.rep_count, 0, sizeof(e.rep_count));
}

void ClearTTable(Engine& e) {
    if (!e.hash_enabled) return;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < TTABLE_SLOTS; ++i) e.ttable[s][i].depth = 0;
}

}  // namespace brisane
