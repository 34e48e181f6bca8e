#include "apps/uci.h"

namespace brisane {

int UciMain(int, char**) { return 0; }

}  // namespace brisane
