#include "ui/ui_state.h"

#include "ui/pgn_files.h"

namespace brisane {

UiState ui;

void ResetUiState() {
    ui = UiState{};
    ForgetComputerMoves();
}

}  // namespace brisane
