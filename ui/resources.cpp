// The menu bar, the accelerators and the string table.
#include "ui/resources.h"

#include "mechanics/notation.h"
#include "ui/ui_state.h"

namespace brisane {

namespace {

// Builds a plain command entry. Flags and child items keep their defaults, so the entry is told
// from a separator or popup by having neither flag set. In the text, & marks the Alt letter and a
// tab starts the key name shown at the right.
MenuTemplateItem Item(UINT id, const char* text) {
    MenuTemplateItem item;
    item.id = id;
    item.text = text;
    return item;
}

// Only the flag matters here: a separator has no command id and no text, so it can never send a
// command.
MenuTemplateItem Separator() {
    MenuTemplateItem item;
    item.flags = MF_SEPARATOR;
    return item;
}

// Takes the items by value and moves them in, so a braced list of Item and Separator calls can be
// nested straight into the menu. The popup gets no id, because opening it is not a command.
MenuTemplateItem Popup(const char* text, std::vector<MenuTemplateItem> items) {
    MenuTemplateItem item;
    item.flags = MF_POPUP;
    item.text = text;
    item.items = std::move(items);
    return item;
}

}  // namespace

// Appends one menu and one accelerator table, both under CHESS_RESOURCE. Calling it twice on the
// same tables would add both again. Hint sits directly on the bar without a popup, so clicking it
// sends CMD_HINT at once.
void AddMenuAndKeys(ResourceTables& tables) {
    MenuResource menu{CHESS_RESOURCE, {}};
    menu.items = {
        Popup("&File",
              {Item(CMD_NEW, "&New"), Item(CMD_OPEN, "&Open..."), Item(CMD_SAVE, "&Save..."),
               Item(CMD_LIST, "&List..."), Item(CMD_RESIGN, "Resi&gn"),
               Item(CMD_OFFER_DRAW, "Offer &Draw"), Separator(), Item(CMD_EXIT, "E&xit")}),
        Popup("&Edit",
              {Item(CMD_SETUP, "&Setup Board"), Item(CMD_REVIEW, "R&eview Game..."), Separator(),
               Item(CMD_UNDO, "&Undo\tBksp"), Item(CMD_REMOVE, "&Remove\tALT+Bksp"), Separator(),
               Item(CMD_FORCE, "&Force")}),
        Popup("&Options", {Item(CMD_TONE, "&Tone"), Item(CMD_COORDINATES, "C&oordinates"),
                           Item(CMD_SEARCH_STATS, "&Search Stats"), Item(CMD_MOVES, "&Moves"),
                           Item(CMD_MARK_MOVES, "Ma&rk Moves"), Item(CMD_TEST_SPEED, "T&est Speed"),
                           Separator(), Item(CMD_HASH, "&Hash"), Item(CMD_BOTH, "&Both"),
                           Item(CMD_BOOK, "Boo&k"), Separator(), Item(CMD_A_WINDOW, "&A Window..."),
                           Item(CMD_B_WINDOW, "&B Window..."), Item(CMD_CONTEMPT, "&Contemp...")}),
        Popup("&Skill", {Item(CMD_TIME, "&Time..."), Separator(), Item(CMD_RANDOM, "&Random"),
                         Item(CMD_EASY, "&Easy"), Item(CMD_DEPTH, "&Depth..."), Separator(),
                         Item(CMD_LEVEL, "&Level...")}),
        Popup("S&ide", {Item(CMD_REVERSE, "&Reverse"), Item(CMD_SWITCH, "&Switch"),
                        Item(CMD_BLACK, "&Black"), Item(CMD_WHITE, "&White")}),
        Popup("&Colors",
              {Item(CMD_WINDOW_BACKGROUND, "Window Background"),
               Item(CMD_BLACK_SQUARES, "Black Squares"), Item(CMD_WHITE_SQUARES, "White Squares"),
               Item(CMD_BLACK_PIECES, "Black Pieces"), Item(CMD_WHITE_PIECES, "White Pieces"),
               Item(CMD_TEXT_COLOR, "Text Color"), Separator(),
               Item(CMD_DEFAULT_COLORS, "Default Colors")}),
        Item(CMD_HINT, "Hi&nt"),
        Popup("&Help", {Item(CMD_HELP_INDEX, "&Index\tF1"), Item(CMD_USING_HELP, "Using &Help"),
                        Separator(), Item(CMD_ABOUT, "A&bout Chess...")}),
    };
    tables.menus.push_back(std::move(menu));

    // The key names in the menu texts are only display; these entries make the keys work, so the
    // two must change together. FVIRTKEY says the second field is a virtual key code, not a
    // character. FALT alone separates Remove (Alt+Backspace) from Undo (Backspace).
    AcceleratorResource keys{CHESS_RESOURCE, {}};
    keys.entries = {
        {FVIRTKEY, VK_BACK, CMD_UNDO},
        {FVIRTKEY | FALT, VK_BACK, CMD_REMOVE},
        {FVIRTKEY, VK_F1, CMD_HELP_INDEX},
    };
    tables.accelerators.push_back(std::move(keys));
}

// Assigns the whole table, unlike the menu code, which appends: strings put into these tables
// earlier would be lost.
void AddStringTable(ResourceTables& tables) {
    tables.strings = {
        {STR_ILLEGAL_MOVE, "Illegal move"},
        {STR_AMBIGUOUS_MOVE, "Ambiguous move"},
        {STR_BOOK_TOO_LARGE, "Warning: Opening book too large"},
        {STR_BOOK_NOT_FOUND, "Warning: Opening book not found"},
        {STR_CAPTION, "Chess"},
        {STR_DRAW_GAME, "Draw Game"},
        {STR_OPPONENT_MATES, "Opponent mates"},
        {STR_COMPUTER_MATES, "Computer mates"},
        {STR_OPPONENT_WILL_MATE, "Oppenent will soon mate"},
        {STR_COMPUTER_WILL_MATE, "Computer will soon mate"},
        {STR_LOAD_FAILED, "Loading saved game failed"},
        {STR_SET_A_WINDOW, "Set A Window"},
        {STR_SET_B_WINDOW, "Set B Window"},
        {STR_SET_CONTEMPT, "Set Contempt"},
        {STR_SET_DEPTH, "Set maximun search depth"},
        {STR_INIT_ERROR, "Initialization error"},
    };
}

// Starts from empty tables on each call, so the appending steps cannot double their entries. Each
// step fills its own lists, and the Level dialog gets one row per level counted during this call.
ResourceTables ChessResources() {
    ResourceTables tables;
    AddMenuAndKeys(tables);
    AddStringTable(tables);
    AddDialogTemplates(tables);
    AddPieceBitmaps(tables);
    AddChessIcon(tables);
    return tables;
}

// The tables are a temporary that ends with this statement, so RegisterResources has to copy or
// move whatever it keeps.
void RegisterChessResources(HINSTANCE instance) {
    RegisterResources(instance, ChessResources());
}

}  // namespace brisane
