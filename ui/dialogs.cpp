// The small modal dialogs: About, number entry, review of the game, the speed test of the move
// generators, the promotion choice and the typed move; the exchange state they share with the
// file dialogs.
#include "ui/dialogs.h"

#include <chrono>
#include <cstring>

#include "mechanics/movegen.h"
#include "mechanics/notation.h"
#include "ui/ui_state.h"

namespace brisane {

DialogExchange exchange;

void CopyText(char* dst, size_t size, const char* src) {
    if (size == 0) return;
    size_t n = std::strlen(src);
    if (n >= size) {
        n = size - 1;
        // Never leave half of a UTF-8 character behind.
        while (n > 0 && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

namespace {

constexpr const char* BUILD_DATE = "Sun Jun 16 19:41:00 1991";
constexpr int ABOUT_DATE_LINE = 106;

constexpr int NUMBER_EDIT = 16;
constexpr int NUMBER_PROMPT = 17;

constexpr int REVIEW_LIST = 100;

constexpr UINT MSG_RUN_SPEED_TEST = WM_USER + 1;
constexpr int SPEED_MOVES_TEXT = 100;
constexpr int SPEED_CAPTURES_TEXT = 101;
constexpr int SPEED_TEST_CALLS = 10000;
constexpr int SPEED_TEST_PLY = 2;  // a ply of the tree no search is using meanwhile

constexpr int PROMOTE_KNIGHT = 100;
constexpr int PROMOTE_QUEEN = 103;
constexpr int PROMOTE_ID_TO_KIND = 98;  // button id - 98 = KNIGHT .. QUEEN

constexpr int MOVE_EDIT = 100;
constexpr int MOVE_EDIT_LIMIT = MOVE_TEXT_MAX + 1;  // the text and its end

// Runs one dialog template modally with its procedure, as the house does it.
int RunModal(HINSTANCE instance, int resource, HWND owner, DLGPROC procedure, LPARAM param = 0) {
    DLGPROC instance_proc = MakeProcInstance(procedure, instance);
    const int result = DialogBoxParam(instance, resource, owner, instance_proc, param);
    FreeProcInstance(instance_proc);
    return result;
}

}  // namespace

// About ---------------------------------------------------------------------------------------

int RunAboutDialog(HWND owner, HINSTANCE instance) {
    return RunModal(instance, DLG_ABOUT, owner, ABOUT);
}

BOOL ABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemText(dialog, ABOUT_DATE_LINE, BUILD_DATE);
        return TRUE;
    }
    if (IsCloseRequest(message, wParam) ||
        (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL))) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

// Number entry --------------------------------------------------------------------------------

int16_t AskNumber(HINSTANCE instance, HWND owner, const char* prompt, int16_t value,
                  int16_t min_value, int16_t max_value) {
    CopyText(exchange.number_prompt, sizeof exchange.number_prompt, prompt);
    exchange.number_value = value;
    exchange.number_min = min_value;
    exchange.number_max = max_value;
    RunModal(instance, DLG_NUMBER, owner, NUMBERDLGDLGPROC);
    return exchange.number_value;
}

BOOL NUMBERDLGDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemText(dialog, NUMBER_PROMPT, exchange.number_prompt);
        SetDlgItemInt(dialog, NUMBER_EDIT, static_cast<UINT>(exchange.number_value), TRUE);
        return TRUE;
    }
    // Closing the box is its Cancel: the old value stays.
    if (IsCloseRequest(message, wParam) || (message == WM_COMMAND && wParam == IDCANCEL)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        // A text that is no number, or a number out of range, is refused alike.
        BOOL translated = FALSE;
        const int value =
            static_cast<int16_t>(GetDlgItemInt(dialog, NUMBER_EDIT, &translated, TRUE));
        if (!translated || value < exchange.number_min || value > exchange.number_max) {
            MessageBeep(0);
            return TRUE;
        }
        exchange.number_value = static_cast<int16_t>(value);
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

// Review of the game --------------------------------------------------------------------------

int RunReviewDialog(HWND owner, HINSTANCE instance) {
    return RunModal(instance, DLG_REVIEW, owner, REVIEWDLGPROC);
}

BOOL REVIEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // One line per move: number and colour, the move, its score, depth and time. The list
        // was created with redrawing off and shows itself once it is full.
        Engine& e = GameEngine();
        for (int i = 1; i <= e.game_count; ++i) {
            const GameRecordEntry& entry = e.game_record[i];
            FormatMove(e, entry.move / 256, entry.move % 256, 0);
            char line[64];
            wsprintf(line, "%4d-%c\t%5s\t%-5d\t%-2d\t%-5d", (i + 1) / 2, i % 2 ? 'w' : 'b',
                     e.move_text_long.data(), entry.score, entry.depth, entry.time);
            SendDlgItemMessage(dialog, REVIEW_LIST, LB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(line));
        }
        SendDlgItemMessage(dialog, REVIEW_LIST, WM_SETREDRAW, TRUE, 0);
        return TRUE;
    }
    // No buttons: Enter ends the review with 1, Esc and the close box with 0.
    if (message == WM_COMMAND && wParam == IDOK) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    if (IsCloseRequest(message, wParam) || (message == WM_COMMAND && wParam == IDCANCEL)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

// Speed test of the move generators -----------------------------------------------------------

int RunTestSpeedDialog(HWND owner, HINSTANCE instance) {
    return RunModal(instance, DLG_TEST_SPEED, owner, TESTDLGPROC);
}

void TimeGenerator(HWND dialog, int control, MoveGenerator generator) {
    Engine& e = GameEngine();
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < SPEED_TEST_CALLS; ++call)
        generator(e, e.opponent_side, SPEED_TEST_PLY);
    const auto end = std::chrono::steady_clock::now();
    e.node_count =
        static_cast<int32_t>(e.tree_start[SPEED_TEST_PLY + 1] - e.tree_start[SPEED_TEST_PLY]) *
        SPEED_TEST_CALLS;
    // A fast machine may finish within one tick of the clock: count it as one microsecond.
    long long micros = std::chrono::duration_cast<std::chrono::microseconds>(end - start).count();
    if (micros < 1) micros = 1;
    long long rate = static_cast<long long>(e.node_count) * 1000000 / micros;
    if (rate > INT32_MAX) rate = INT32_MAX;
    char text[64];
    wsprintf(text, "Nodes= %8ld, Nodes/Sec= %5ld", static_cast<LONG>(e.node_count),
             static_cast<LONG>(rate));
    SetDlgItemText(dialog, control, text);
    UpdateWindow(dialog);  // each rate shows as soon as it is known
}

BOOL TESTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemText(dialog, SPEED_MOVES_TEXT, " ");
        SetDlgItemText(dialog, SPEED_CAPTURES_TEXT, " ");
        PostMessage(dialog, MSG_RUN_SPEED_TEST, 0, 0);  // the dialog shows before the test runs
        return TRUE;
    }
    if (message == MSG_RUN_SPEED_TEST) {
        UpdateWindow(dialog);  // the posted message comes before the first paint
        HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
        ShowCursor(TRUE);
        TimeGenerator(dialog, SPEED_MOVES_TEXT, GenerateAllMoves);
        TimeGenerator(dialog, SPEED_CAPTURES_TEXT, GenerateCaptures);
        ShowCursor(FALSE);
        SetCursor(previous);
        return TRUE;
    }
    // No buttons: Esc and the close box end the test.
    if (IsCloseRequest(message, wParam) || (message == WM_COMMAND && wParam == IDCANCEL)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

// Promotion choice ----------------------------------------------------------------------------

PieceKind AskPromotionPiece(HWND owner, HINSTANCE instance) {
    // The dialog ends with the choice; a queen also when the program quits under it.
    exchange.promotion_choice = QUEEN;
    RunModal(instance, DLG_PROMOTE, owner, PROMOTEDLGPROC);
    return static_cast<PieceKind>(exchange.promotion_choice);
}

BOOL PROMOTEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // The queen is chosen and has the focus, so Enter promotes to a queen at once.
        exchange.promotion_choice = QUEEN;
        CheckRadioButton(dialog, PROMOTE_KNIGHT, PROMOTE_QUEEN, PROMOTE_QUEEN);
        SetFocus(GetDlgItem(dialog, PROMOTE_QUEEN));
        return FALSE;
    }
    // Every way out promotes: OK, Esc and the close box give the piece last chosen.
    if (IsCloseRequest(message, wParam) ||
        (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL))) {
        EndDialog(dialog, exchange.promotion_choice);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam >= PROMOTE_KNIGHT && wParam <= PROMOTE_QUEEN) {
        exchange.promotion_choice = static_cast<int16_t>(wParam - PROMOTE_ID_TO_KIND);
        CheckRadioButton(dialog, PROMOTE_KNIGHT, PROMOTE_QUEEN, static_cast<int>(wParam));
        return TRUE;
    }
    return FALSE;
}

// Typed move ----------------------------------------------------------------------------------

bool AskMoveText(HINSTANCE instance, HWND owner, char* text_out) {
    exchange.typed_move[0] = 0;
    const int result = RunModal(instance, DLG_ENTER_MOVE, owner, MANUALMOVEDLGPROC);
    CopyText(text_out, MOVE_EDIT_LIMIT, exchange.typed_move);
    return result == 1;
}

BOOL MANUALMOVEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SendDlgItemMessage(dialog, MOVE_EDIT, EM_LIMITTEXT, MOVE_TEXT_MAX, 0);
        SetDlgItemText(dialog, MOVE_EDIT, exchange.typed_move);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        // The buffer keeps at most MOVE_TEXT_MAX characters: the longest move text.
        GetDlgItemText(dialog, MOVE_EDIT, exchange.typed_move, MOVE_EDIT_LIMIT);
        EndDialog(dialog, 1);
        return TRUE;
    }
    if (IsCloseRequest(message, wParam) || (message == WM_COMMAND && wParam == IDCANCEL)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace brisane
