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

void ClearTTable(Engine& e) {
    if (!e.hash_enabled) return;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < TTABLE_SLOTS; ++i) e.ttable[s][i].depth = 0;
}

}  // namespace brisane
