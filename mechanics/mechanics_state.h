// State of the move notation and of the opening book.
#pragma once

#include <cstdint>

namespace brisane {

struct NotationState {};

struct BookState {};

}  // namespace brisane
