#include "ui/ui_state.h"

namespace brisane {

UiState ui;

void ResetUiState() {
    ui = UiState{};
}

}  // namespace brisane
