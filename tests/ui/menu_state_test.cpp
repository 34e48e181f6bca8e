// The menu's greyed items and check marks as each popup opens, and the accelerators that reach
// Undo and Remove whatever the menu shows.
#include <string>
#include <vector>

#include "tests/ui/fixtures/game_window.h"
#include "ui/status.h"

using namespace brisane;
using game_window::BoardLetters;

namespace {

constexpr const char* START_BOARD =
    "RNBQKBNRPPPPPPPP................................pppppppprnbqkbnr";

// What a popup shows of one item: "grey", "checked", "grey checked" or "plain".
std::string Look(HMENU popup, UINT id) {
    const UINT state = GetMenuState(popup, id, MF_BYCOMMAND);
    if (state == UINT(-1)) return "missing";
    std::string s;
    if (state & MF_GRAYED) s += "grey";
    if (state & MF_CHECKED) s += s.empty() ? "checked" : " checked";
    return s.empty() ? "plain" : s;
}

class MenuStateTest : public GameWindowTest {
  public:
    HMENU Popup(int index) { return GetSubMenu(GetMenu(hwnd), index); }
    // WM_INITMENUPOPUP as the menu sends it when popup `index` opens.
    void OpenPopup(int index, bool system_menu = false) {
        SendMessage(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(Popup(index)),
                    MAKELONG(index, system_menu ? 1 : 0));
    }
    // The user's move, with the computer's reply unless force mode keeps it from playing.
    void UserMove(const char* from, const char* to) { ClickMove(from, to); }
};

struct ItemLook {
    int popup;
    UINT id;
    const char* look;
};

struct MenuCase {
    const char* state;
    void (*prepare)(MenuStateTest&, Engine&);
    std::vector<ItemLook> items;
};

// The rules per popup index: File and Edit grey what needs moves, Options, Skill and Side check
// what is on.
TEST_F(MenuStateTest, EachPopupShowsTheStateItFindsWhenItOpens) {
    const MenuCase cases[] = {
        {"no move played",
         nullptr,
         {{0, CMD_SAVE, "grey"},
          {0, CMD_LIST, "grey"},
          {0, CMD_NEW, "plain"},
          {1, CMD_REVIEW, "grey"},
          {1, CMD_UNDO, "grey"},
          {1, CMD_REMOVE, "grey"},
          {1, CMD_FORCE, "plain"},
          {1, CMD_SETUP, "plain"},
          {2, CMD_HASH, "checked"},
          {2, CMD_COORDINATES, "checked"},
          {2, CMD_TONE, "checked"},
          {2, CMD_BOTH, "plain"},
          {2, CMD_BOOK, "checked"},
          {2, CMD_SEARCH_STATS, "plain"},
          {3, CMD_RANDOM, "plain"},
          {3, CMD_EASY, "checked"},
          {4, CMD_REVERSE, "plain"},
          {4, CMD_BLACK, "checked"},
          {4, CMD_WHITE, "plain"}}},
        {"one move, in force mode",
         [](MenuStateTest& t, Engine&) {
             t.Command(CMD_FORCE);
             t.UserMove("e2", "e4");
         },
         {{0, CMD_SAVE, "plain"},
          {0, CMD_LIST, "plain"},
          {1, CMD_REVIEW, "plain"},
          {1, CMD_UNDO, "plain"},
          {1, CMD_REMOVE, "grey"},
          {1, CMD_FORCE, "checked"}}},
        {"three moves and every option turned the other way",
         [](MenuStateTest& t, Engine& e) {
             t.Command(CMD_FORCE);  // off again: the computer, now White, answers e7e5
             t.UserMove("e7", "e5");
             for (UINT id : {CMD_HASH, CMD_COORDINATES, CMD_TONE, CMD_BOOK, CMD_SEARCH_STATS,
                             CMD_RANDOM, CMD_EASY, CMD_REVERSE})
                 t.Command(id);
             e.both_sides = 1;  // what Both leaves while the computer plays on
             e.computer_side = WHITE;
             e.opponent_side = BLACK;
         },
         {{1, CMD_REVIEW, "plain"},
          {1, CMD_UNDO, "plain"},
          {1, CMD_REMOVE, "plain"},
          {2, CMD_HASH, "plain"},
          {2, CMD_COORDINATES, "plain"},
          {2, CMD_TONE, "plain"},
          {2, CMD_BOTH, "checked"},
          {2, CMD_BOOK, "plain"},
          {2, CMD_SEARCH_STATS, "checked"},
          {3, CMD_RANDOM, "checked"},
          {3, CMD_EASY, "plain"},
          {4, CMD_REVERSE, "checked"},
          {4, CMD_BLACK, "plain"},
          {4, CMD_WHITE, "checked"}}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.state);
        if (c.prepare) c.prepare(*this, *engine);
        for (int index = 0; index <= 4; ++index) OpenPopup(index);
        for (const ItemLook& item : c.items)
            EXPECT_EQ(Look(Popup(item.popup), item.id), item.look) << "item " << item.id;
    }
}

TEST_F(MenuStateTest, ColorsHelpTheSystemMenuAndSetupModeLeaveTheItemsAlone) {
    // Marks that no rule sets: opening Colors or Help keeps them.
    CheckMenuItem(Popup(5), CMD_TEXT_COLOR, MF_CHECKED);
    EnableMenuItem(Popup(7), CMD_ABOUT, MF_GRAYED);
    OpenPopup(5);
    OpenPopup(7);
    EXPECT_EQ(Look(Popup(5), CMD_TEXT_COLOR), "checked");
    EXPECT_EQ(Look(Popup(7), CMD_ABOUT), "grey");
    // With moves played, a system-menu popup of index 0 or 1 changes nothing.
    OpenPopup(0);
    OpenPopup(1);
    UserMove("e2", "e4");
    OpenPopup(0, true);
    OpenPopup(1, true);
    EXPECT_EQ(Look(Popup(0), CMD_SAVE), "grey");
    EXPECT_EQ(Look(Popup(1), CMD_UNDO), "grey");
    // In setup mode the window ignores the message (the normal bar is put away).
    HMENU normal = GetMenu(hwnd);
    Command(CMD_SETUP);
    SendMessage(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(normal, 1)),
                MAKELONG(1, 0));
    EXPECT_EQ(Look(GetSubMenu(normal, 1), CMD_UNDO), "grey");
}

TEST_F(MenuStateTest, OpeningThePopupWithTheMouseUpdatesIt) {
    UserMove("e2", "e4");
    std::string undo, remove;
    headless::ClickMenuBar(hwnd, 1);
    headless::Then([&] {
        undo = Look(Popup(1), CMD_UNDO);
        remove = Look(Popup(1), CMD_REMOVE);
        headless::Key(VK_ESCAPE);  // the popup closes
        headless::Key(VK_ESCAPE);  // and the bar lets go
    });
    Pump();
    EXPECT_EQ(undo, "plain");
    EXPECT_EQ(remove, "plain");
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_FALSE(headless::InputExhausted());
}

// Backspace and Alt+Backspace --------------------------------------------------------------------

struct KeyStep {
    const char* what;
    void (*act)(MenuStateTest&);
    int game_count;  // after the step
};

TEST_F(MenuStateTest, BackspaceKeysReachUndoAndRemoveEvenWhenTheItemsAreGrey) {
    // Edit opened with no move played: Review, Undo and Remove are greyed, and stay so, since
    // the popup is not opened again.
    OpenPopup(1);
    const KeyStep steps[] = {
        {"Backspace without a move does nothing", [](MenuStateTest&) { headless::Key(VK_BACK); },
         0},
        {"force mode, e2e4",
         [](MenuStateTest& t) {
             t.Command(CMD_FORCE);
             t.UserMove("e2", "e4");
         },
         1},
        {"Alt+Backspace with one move does nothing",
         [](MenuStateTest&) { headless::Key(VK_BACK, false, false, true); }, 1},
        {"Backspace takes it back", [](MenuStateTest&) { headless::Key(VK_BACK); }, 0},
        {"e2e4 and e7e5 by hand",
         [](MenuStateTest& t) {
             t.UserMove("e2", "e4");
             t.UserMove("e7", "e5");
         },
         2},
        {"Alt+Backspace takes both back",
         [](MenuStateTest&) { headless::Key(VK_BACK, false, false, true); }, 0},
    };
    for (const KeyStep& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(*this);
        Pump();
        EXPECT_EQ(engine->game_count, s.game_count);
        EXPECT_EQ(Look(Popup(1), CMD_UNDO), "grey");
        EXPECT_EQ(Look(Popup(1), CMD_REMOVE), "grey");
    }
    EXPECT_EQ(BoardLetters(*engine), START_BOARD);
    EXPECT_FALSE(headless::InputExhausted()) << "a key opened a box";
}

}  // namespace
