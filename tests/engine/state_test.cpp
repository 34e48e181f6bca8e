// Engine state: start-up, new game, random numbers, recomputation, clock.
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace brisane {
namespace {

TEST(Random, FirstValueAfterSeedOne) {
    Engine e;
    SeedRandom(e, 1);
    EXPECT_EQ(NextRandom(e), 41);
}

}  // namespace
}  // namespace brisane
