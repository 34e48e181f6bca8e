// (stub: the dialogs land with their own change)
#include "ui/dialogs.h"

namespace brisane {

DialogExchange exchange;

}  // namespace brisane
