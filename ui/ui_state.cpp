#include "ui/ui_state.h"

namespace brisane {

UiState ui;

void ResetUiState() {
    ui = UiState{};  // the computer's noted moves with the rest
}

}  // namespace brisane
