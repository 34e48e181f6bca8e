// The dialog templates, positions and sizes in dialog units.
#include "state/levels.h"
#include "ui/level_dialog.h"
#include "ui/resources.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

using K = DlgItemKind;
constexpr DWORD CAPTIONED = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD PLAIN = WS_POPUP | WS_DLGFRAME;

// About: the credit and build lines are ours; the build date line is filled in at start.
DialogResource About() {
    return {DLG_ABOUT,
            CAPTIONED | DS_MODALFRAME,
            19,
            18,
            218,
            107,
            "Brisane 3.21 for Windows",
            {
                {K::DefPushButton, "OK", 1, 93, 89, 32, 14},
                {K::Icon, "CHESS", -1, 20, 12, 0, 0},
                {K::CText, "Brisane chess", 105, 57, 4, 107, 8},
                {K::CText, "", 106, 57, 13, 107, 8},
                {K::CText, "Built with GCC and CMake", 111, 57, 23, 107, 8},
                {K::CText, "on SDL2 and FreeType", 112, 57, 32, 107, 8},
                {K::Static, "", 110, 0, 42, 216, 1, SS_BLACKFRAME},
                {K::CText, "A chess program for the Linux desktop", 108, 0, 47, 218, 8},
                {K::LText, "Search: alpha-beta with iterative deepening,", 114, 4, 57, 215, 8},
                {K::LText, "aspiration windows, quiescence and a hash table.", 113, 4, 66, 215, 8},
                {K::LText, "The Brisane developers.", 109, 4, 75, 215, 8},
            }};
}

DialogResource OpenFile() {
    return {DLG_OPEN_FILE,
            PLAIN,
            6,
            9,
            219,
            106,
            "",
            {
                {K::LText, "Open File &Name:", -1, 7, 4, 61, 10},
                {K::EditText, "", 16, 70, 3, 83, 12, ES_AUTOHSCROLL},
                {K::LText, "&Files:", -1, 7, 24, 38, 10},
                {K::LText, "", 17, 70, 24, 143, 12},
                {K::ListBox, "", 18, 7, 36, 60, 65, LBS_NOTIFY | LBS_SORT},
                {K::DefPushButton, "&OK", 1, 160, 64, 50, 14},
                {K::PushButton, "&Cancel", 2, 160, 87, 50, 14},
                // The label comes before its list, so that Alt+D reaches the list.
                {K::LText, "&Directories:", -1, 73, 39, 53, 10},
                {K::ListBox, "", 19, 73, 52, 68, 49, LBS_NOTIFY | LBS_SORT},
            }};
}

// The directory line sits under the name, beside Cancel: a Linux path needs the width.
DialogResource SaveFile() {
    return {DLG_SAVE_FILE,
            PLAIN,
            10,
            10,
            180,
            54,
            "",
            {
                {K::LText, "Save File &Name As:", -1, 6, 4, 84, 12},
                {K::EditText, "", 16, 6, 20, 104, 12, ES_AUTOHSCROLL},
                {K::LText, "", 17, 6, 39, 112, 8},
                {K::DefPushButton, "OK", 1, 124, 20, 50, 14},
                {K::PushButton, "Cancel", 2, 124, 36, 50, 14},
            }};
}

DialogResource NumberEntry() {
    return {DLG_NUMBER,
            PLAIN,
            10,
            10,
            180,
            54,
            "",
            {
                {K::CText, "", 17, 9, 4, 162, 12},
                {K::EditText, "", 16, 6, 20, 104, 12, ES_AUTOHSCROLL},
                {K::DefPushButton, "OK", 1, 124, 20, 50, 14},
                {K::PushButton, "Cancel", 2, 124, 36, 50, 14},
            }};
}

DialogResource Review() {
    return {DLG_REVIEW,
            CAPTIONED,
            50,
            31,
            173,
            130,
            "Review game moves",
            {
                {K::LText, "\tmove\tscore\tdepth\ttime", 101, 5, 5, 164, 8},
                {K::ListBox, "", 100, 5, 15, 164, 113, LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOREDRAW},
            }};
}

DialogResource TestSpeed() {
    return {DLG_TEST_SPEED,
            CAPTIONED | WS_VISIBLE,
            9,
            26,
            148,
            51,
            "Test speed",
            {
                {K::LText, "Movelist Speed", 102, 8, 5, 59, 8},
                {K::LText, "Text", 100, 8, 13, 139, 8},
                {K::LText, "Capturelist Speed", 104, 8, 29, 73, 8},
                {K::LText, "Text", 101, 8, 38, 139, 8},
            }};
}

DialogResource Promote() {
    return {DLG_PROMOTE,
            CAPTIONED,
            24,
            23,
            164,
            55,
            "Promote Pawn",
            {
                {K::RadioButton, "Knight", 100, 4, 10, 38, 12, WS_GROUP},
                {K::RadioButton, "Bishop", 101, 44, 10, 36, 12},
                {K::RadioButton, "Rook", 102, 85, 10, 28, 12},
                {K::RadioButton, "Queen", 103, 123, 10, 35, 12},
                {K::DefPushButton, "Ok", 1, 63, 33, 38, 14, WS_GROUP},
            }};
}

DialogResource EnterMove() {
    return {DLG_ENTER_MOVE,
            CAPTIONED | WS_VISIBLE,
            73,
            53,
            133,
            48,
            "Enter Move",
            {
                {K::EditText, "", 100, 33, 9, 64, 12},
                {K::DefPushButton, "OK", 1, 20, 28, 28, 14},
                {K::PushButton, "Cancel", 2, 85, 28, 28, 14},
            }};
}

// The colour dialog has no caption: its title is the text of control 200. Sixteen colours in
// two columns of eight, OK and Cancel under them.
DialogResource ColorChoice() {
    static const char* const names[16] = {"Black",     "Blue",      "Green",      "Cyan",
                                          "Red",       "Pink",      "Yellow",     "Pale Gray",
                                          "Dark Gray", "Dark Blue", "Dark Green", "Dark Cyan",
                                          "Dark Red",  "Dark Pink", "Brown",      "White"};
    // Two columns of eight with equal margins; OK stands under the first column's buttons and
    // Cancel ends where the second column's longest caption does.
    constexpr int margin = 12, column_x[2] = {margin, 76}, top = 6, first_row = 22, pitch = 12;
    constexpr int buttons_y = first_row + 8 * pitch + 8, width = 130;
    DialogResource d{DLG_COLOR, PLAIN, 20, 20, width, buttons_y + 14 + top, "", {}};
    d.items.push_back({K::CText, "", 200, 0, top, width, 10});
    for (int i = 0; i < 16; ++i) {
        const int column = i / 8, row = i % 8;
        d.items.push_back({K::RadioButton, names[i], 100 + i, column_x[column],
                           first_row + pitch * row, 48, 10, i == 0 ? WS_GROUP : 0u});
    }
    d.items.push_back({K::DefPushButton, "OK", 201, margin, buttons_y, 44, 14, WS_GROUP});
    d.items.push_back({K::PushButton, "Cancel", 202, width - margin - 44, buttons_y, 44, 14});
    return d;
}

// The time-limit dialog: two framed groups of radio buttons side by side, moves per period and
// minutes per period, with OK and Cancel centred under them. Each group opens with WS_GROUP and
// so does the control after it, so the arrow keys stay within a group.
DialogResource TimeLimits() {
    static const int moves[5] = {1, 10, 20, 40, 60};
    static const int minutes[5] = {5, 15, 30, 60, 600};
    DialogResource d{DLG_TIME_LIMITS, CAPTIONED, 30, 30, 160, 112, "Set Time Limits", {}};
    d.items.push_back({K::GroupBox, "Number of moves", -1, 6, 4, 70, 78, WS_GROUP});
    for (int i = 0; i < 5; ++i)
        d.items.push_back({K::RadioButton, std::to_string(moves[i]), 100 + moves[i], 16,
                           17 + 12 * i, 40, 10, i == 0 ? WS_GROUP : 0u});
    d.items.push_back({K::GroupBox, "Time limit", -1, 84, 4, 70, 78, WS_GROUP});
    for (int i = 0; i < 5; ++i)
        d.items.push_back({K::RadioButton, std::to_string(minutes[i]), 300 + minutes[i], 94,
                           17 + 12 * i, 40, 10, i == 0 ? WS_GROUP : 0u});
    d.items.push_back({K::DefPushButton, "OK", 1, 19, 90, 44, 14, WS_GROUP});
    d.items.push_back({K::PushButton, "Cancel", 2, 97, 90, 44, 14});
    return d;
}

// The Level dialog: a framed column of the levels, weakest first, each a radio button with its
// rating beside it; under it the player's rating, "Match my rating" and the note on rating, then
// OK and Cancel. The ratings and the note are filled in when the dialog opens.
DialogResource LevelChoice() {
    constexpr int width = 176, margin = 6, pitch = 9, first_row = 15;
    const int count = LevelCount();
    const int group_height = first_row - 4 + pitch * count + 5;
    const int below = 4 + group_height + 5;
    DialogResource d{DLG_LEVEL, CAPTIONED, 24, 12, width, below + 44 + 14 + margin, "Level", {}};
    d.items.push_back(
        {K::GroupBox, "Play against", -1, margin, 4, width - 2 * margin, group_height, WS_GROUP});
    for (int i = 0; i < count; ++i) {
        const int y = first_row + pitch * i;
        d.items.push_back({K::RadioButton, LevelAt(i).name, LEVEL_BUTTON_FIRST + i, 14, y, 100,
                           pitch, i == 0 ? WS_GROUP : 0u});
        d.items.push_back({K::RText, "", LEVEL_RATING_FIRST + i, 116, y, 46, pitch});
    }
    d.items.push_back({K::LText, "", ID_LEVEL_PLAYER_RATING, 8, below, width - 16, 8, WS_GROUP});
    d.items.push_back({K::CheckBox, "&Match my rating", ID_LEVEL_MATCH, 8, below + 11, 120, 10});
    d.items.push_back({K::LText, "", ID_LEVEL_NOTE, 8, below + 24, width - 16, 16});
    d.items.push_back({K::DefPushButton, "OK", IDOK, 34, below + 44, 44, 14, WS_GROUP});
    d.items.push_back({K::PushButton, "Cancel", IDCANCEL, width - 34 - 44, below + 44, 44, 14});
    return d;
}

// The modeless search statistics window.
DialogResource Statistics() {
    return {DLG_STATS,
            WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
            16,
            28,
            94,
            133,
            "Search statistics",
            {
                {K::LText, "Depth:", 100, 4, 5, 32, 8},
                {K::LText, "Text", 105, 46, 5, 48, 8},
                {K::LText, "Position:", 101, 4, 16, 32, 8},
                {K::LText, "Text", 106, 46, 16, 48, 8},
                {K::LText, "Score:", 109, 4, 27, 32, 8},
                {K::LText, "Text", 108, 46, 27, 48, 8},
                {K::LText, "Nodes:", 104, 4, 38, 32, 8},
                {K::LText, "Text", 107, 46, 38, 48, 8},
                {K::LText, "Nodes/Sec:", 110, 4, 49, 40, 8},
                {K::LText, "Text", 112, 46, 49, 48, 8},
                {K::GroupBox, "Best line", 102, 4, 60, 85, 68},
                {K::LText, "", 103, 6, 70, 82, 57},
            }};
}

}  // namespace

void AddDialogTemplates(ResourceTables& tables) {
    tables.dialogs = {About(),       OpenFile(),   SaveFile(),   NumberEntry(),
                      Review(),      TestSpeed(),  Promote(),    EnterMove(),
                      ColorChoice(), TimeLimits(), Statistics(), LevelChoice()};
}

}  // namespace brisane
