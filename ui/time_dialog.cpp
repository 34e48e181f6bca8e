// The time-limit dialog: moves per period and minutes per period, chosen with two groups of
// radio buttons and taken over only on OK.
#include "state/time_control.h"
#include "ui/dialogs.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// A button's id is 100 + the number of moves or 300 + the number of minutes.
constexpr int MOVES_ID_BASE = 100;
constexpr int FIRST_MOVES_ID = 101;
constexpr int LAST_MOVES_ID = 160;
constexpr int MINUTES_ID_BASE = 300;
constexpr int FIRST_MINUTES_ID = 305;
constexpr int LAST_MINUTES_ID = 900;

constexpr int MOVES_IDS[] = {101, 110, 120, 140, 160};
constexpr int MINUTES_IDS[] = {305, 315, 330, 360, 900};

// The values chosen in the open dialog; they reach the engine only on OK.
int16_t pending_period_moves = 0;
int16_t pending_period_minutes = 0;

bool IsOneOf(WPARAM id, const int (&ids)[5]) {
    for (int i : ids)
        if (static_cast<WPARAM>(i) == id) return true;
    return false;
}

}  // namespace

bool RunTimeLimitDialog(HWND owner, HINSTANCE instance, int command) {
    DLGPROC procedure = MakeProcInstance(TIMECONTROLDLGPROC, instance);
    const int result = DialogBoxParam(instance, DLG_TIME_LIMITS, owner, procedure, command);
    FreeProcInstance(procedure);
    return result == 1;
}

BOOL TIMECONTROLDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    Engine& e = GameEngine();
    if (message == WM_INITDIALOG) {
        // A value without a button of its own leaves its group unmarked.
        CheckRadioButton(dialog, FIRST_MOVES_ID, LAST_MOVES_ID, e.period_moves + MOVES_ID_BASE);
        CheckRadioButton(dialog, FIRST_MINUTES_ID, LAST_MINUTES_ID,
                         e.period_minutes + MINUTES_ID_BASE);
        pending_period_minutes = e.period_minutes;
        pending_period_moves = e.period_moves;
        return TRUE;
    }
    if (IsCloseRequest(message, wParam)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    if (IsOneOf(wParam, MOVES_IDS)) {
        pending_period_moves = static_cast<int16_t>(wParam - MOVES_ID_BASE);
        CheckRadioButton(dialog, FIRST_MOVES_ID, LAST_MOVES_ID, static_cast<int>(wParam));
        return FALSE;
    }
    if (IsOneOf(wParam, MINUTES_IDS)) {
        pending_period_minutes = static_cast<int16_t>(wParam - MINUTES_ID_BASE);
        CheckRadioButton(dialog, FIRST_MINUTES_ID, LAST_MINUTES_ID, static_cast<int>(wParam));
        return FALSE;
    }
    if (wParam == IDOK) {
        SetTimeControl(e, pending_period_moves, pending_period_minutes);
        EndDialog(dialog, 1);
        return TRUE;
    }
    if (wParam == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace brisane
