// Shared fixture of the turn-cycle tests: the game window open headless in a working directory of
// its own, with a display that keeps the clock still (tests move it), notes how each move
// selection began, acts for the user at chosen moments of a search (the way input arrives while
// the computer thinks) and checks at every pump that the window and the engine's memory are still
// there. Run() is the main loop with the checks after every message.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "mechanics/attacks.h"
#include "mechanics/book.h"
#include "mechanics/fen.h"
#include "mechanics/make.h"
#include "mechanics/movegen.h"
#include "tests/support/board_text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/board.h"
#include "ui/resources.h"
#include "ui/ui_state.h"

namespace turn_script {

using brisane::Engine;
using brisane::ui;

// A user's action while the computer thinks: in move selection number `selection` of the script
// (counted from 1), at the first pump where `when` holds (null: the first pump).
struct Cue {
    int selection;
    std::function<bool(const Engine&)> when;
    std::function<void()> act;
};

// How a move selection began and what it did.
struct Selection {
    int16_t search_depth = 0;  // the depth it went on from (0: a fresh search)
    int32_t ponder_time = 0;
    int32_t time_budget = 0;
    int first_iteration = 0;  // the depth of its first iteration (0: none ran)
    int pumps = 0;
    int pumps_when_cued = -1;  // pumps up to the last cue that acted in it
    bool move_shown = false;   // it played a move and showed it
};

// Whether a turn message waits. Like the program's own look when it posts a turn, this look
// takes any input still with the host into the queue, addressed as things stand now.
inline bool TurnWaiting(UINT turn) {
    MSG m;
    return PeekMessage(&m, nullptr, turn, turn, PM_NOREMOVE) != 0;
}

inline bool IsTurn(UINT message) {
    return message == brisane::MSG_USER_TURN || message == brisane::MSG_COMPUTER_TURN;
}

// A search nobody stops in this many pumps would hang the test: it is stopped and reported.
constexpr int RUNAWAY_PUMPS = 3000000;

class ScriptedDisplay : public brisane::WindowDisplay {
  public:
    int32_t Now() override { return clock; }
    void ShowTurn(const Engine& e) override {
        Selection s;
        s.search_depth = e.search_depth;
        s.ponder_time = e.ponder_time;
        s.time_budget = e.time_budget;
        selections.push_back(s);
        WindowDisplay::ShowTurn(e);
    }
    void ShowSearchDepth(const Engine& e, brisane::DepthMarker marker) override {
        if (!selections.empty() && selections.back().first_iteration == 0)
            selections.back().first_iteration = e.search_depth;
        WindowDisplay::ShowSearchDepth(e, marker);
    }
    void ShowComputerMove(const Engine& e) override {
        if (!selections.empty()) selections.back().move_shown = true;
        if (on_move_shown) on_move_shown();
        WindowDisplay::ShowComputerMove(e);
    }
    void PumpOneMessage(Engine& e) override {
        Selection& s = selections.back();
        ++s.pumps;
        CheckInsideSearch(e);
        for (size_t i = 0; i < cues.size(); ++i) {
            const Cue& c = cues[i];
            if (fired[i] || c.selection != static_cast<int>(selections.size())) continue;
            if (c.when && !c.when(e)) continue;
            fired[i] = true;
            s.pumps_when_cued = s.pumps;
            c.act();
        }
        if (s.pumps == RUNAWAY_PUMPS) {
            Fault("a search that nobody stopped (a cue never came), at depth " +
                  std::to_string(e.search_depth));
            e.stop_search = 1;
        }
        WindowDisplay::PumpOneMessage(e);
        CheckInsideSearch(e);
    }

    // A new script: its cues, and selections counted from 1 again.
    void Script(std::vector<Cue> c) {
        cues = std::move(c);
        fired.assign(cues.size(), false);
        selections.clear();
    }
    bool AllCuesActed() const {
        for (bool f : fired)
            if (!f) return false;
        return true;
    }
    // Each fault once: a broken search would otherwise report it at every pump.
    void Fault(const std::string& what) {
        if (faults.insert(what).second) ADD_FAILURE() << what;
    }

    int32_t clock = 1000000;
    // Runs as a move selection begins to show its move (before any result box).
    std::function<void()> on_move_shown;
    std::vector<Selection> selections;
    std::vector<Cue> cues;
    std::vector<bool> fired;
    std::set<std::string> faults;

  private:
    // While a search is on the stack: it is the only one, no other turn waits to run, and its
    // window and memory are there.
    void CheckInsideSearch(const Engine& e) {
        if (ui.selections_running != 1) Fault("a move selection ran inside another");
        if (TurnWaiting(brisane::MSG_USER_TURN) || TurnWaiting(brisane::MSG_COMPUTER_TURN))
            Fault("a turn message waited while a search ran");
        for (void* block : e.blocks)
            if (!block) Fault("the engine's memory was freed while a search was on the stack");
        if (!ui.main_window || !IsWindow(ui.main_window))
            Fault("the window was destroyed while a search was on the stack");
    }
};

// The centre of a display square in client coordinates.
inline POINT SquareCentre(int display_square) {
    const std::array<POINT, 4> q = brisane::SquareQuad(display_square % 8, display_square / 8);
    return POINT{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[2].y) / 2};
}

inline std::string MoveText(brisane::Move m) {
    const int f = m / 256, t = m % 256;
    return {static_cast<char>('a' + f % 8), static_cast<char>('1' + f / 8),
            static_cast<char>('a' + t % 8), static_cast<char>('1' + t / 8)};
}

// Plays the game record again from `fen`, each move by the side whose turn it is and legal there;
// empty when it replays to the board of the game, else what went wrong.
inline std::string ReplayFault(const Engine& game, const std::string& fen) {
    using namespace brisane;
    Engine e;
    if (StartEngine(e) != 0) return "no memory for the replay";
    const FenResult r = SetPositionFromFen(e, fen);
    if (!r.ok) return r.error;
    Side side = r.side_to_move;
    for (int i = 1; i <= game.game_count; ++i) {
        const Move m = game.game_record[i].move;
        GenerateRootMoves(e, side);
        bool played = false;
        for (int k = e.tree_start[1]; k < e.tree_start[2] && !played; ++k) {
            const TreeEntry entry = e.tree[k];
            if (entry.from != m / 256 || entry.to != m % 256) continue;
            // The record does not keep the promoted kind: the replay takes a queen.
            if ((entry.flags & FLAG_PROMOTION) && (entry.flags & PROMOTION_KIND_MASK) != QUEEN)
                continue;
            MoveUndoInfo undo;
            int16_t gain = 0;
            ApplyMove(e, side, entry, undo, gain);
            if (IsSquareAttacked(e, e.piece_list[side][0], opponent_of[side]))
                return "move " + std::to_string(i) + " " + MoveText(m) +
                       " leaves the king attacked";
            played = true;
        }
        if (!played)
            return "move " + std::to_string(i) + " " + MoveText(m) + " is not a move of " +
                   (side == WHITE ? "White" : "Black") + brisane::testing::BoardText(e);
        side = opponent_of[side];
    }
    if (e.piece_on != game.piece_on || e.side_on != game.side_on)
        return "the record replays to another board" + brisane::testing::BoardText(e);
    return "";
}

// The legal moves of `side` in the game's position, found on a second engine.
inline std::vector<brisane::Move> LegalMoves(Engine& scratch, const Engine& game,
                                             brisane::Side side) {
    using namespace brisane;
    std::vector<Move> moves;
    if (!SetPositionFromFen(scratch, PositionToFen(game, side)).ok) return moves;
    GenerateRootMoves(scratch, side);
    for (int i = scratch.tree_start[1]; i < scratch.tree_start[2]; ++i) {
        const TreeEntry entry = scratch.tree[i];
        MoveUndoInfo undo;
        int16_t gain = 0;
        ApplyMove(scratch, side, entry, undo, gain);
        if (!IsSquareAttacked(scratch, scratch.piece_list[side][0], opponent_of[side]))
            moves.push_back(static_cast<Move>(entry.from * 256 + entry.to));
        RetractMove(scratch, side, entry, undo);
    }
    return moves;
}

// A dialog's Cancel button (the colour dialog numbers its own), or null.
inline HWND CancelButton(HWND dialog) {
    if (HWND cancel = GetDlgItem(dialog, IDCANCEL)) return cancel;
    return GetDlgItem(dialog, 202);
}

// Answers whatever modal loop waits for input: a dialog or box by one of its ways out, an open
// menu by Esc. It arms itself again each time, so one is always waiting.
class Closer {
  public:
    explicit Closer(uint32_t seed) : rng(seed) {}
    void Arm() {
        headless::Then([this] { Step(); });
    }

    bool cancel_only = false;                // only the ways out that change nothing
    std::function<std::string()> move_text;  // what to type into "Enter Move"
    std::function<void()> while_open;        // done once while the next dialog is open
    int answered = 0;

  private:
    void Step() {
        Arm();
        HWND a = GetActiveWindow();
        const bool dialog =
            a && a != ui.main_window && a != ui.stats_window && headless::HostOwner(a) != nullptr;
        if (a == last) {
            ++tries;
        } else {
            last = a;
            tries = 0;
        }
        if (tries > 200) {
            ADD_FAILURE() << "a modal loop that never ends, \"" << uitest::WindowText(a)
                          << "\" in front";
            PostQuitMessage(0);
            return;
        }
        if (!dialog) {
            headless::Key(VK_ESCAPE);  // a menu: the popup closes, then the bar lets go
            return;
        }
        ++answered;
        if (while_open) {
            auto act = while_open;
            while_open = nullptr;
            act();
        }
        if (tries > 20) {  // the hard way out
            headless::CloseWindow(a);
            return;
        }
        const int way = static_cast<int>(rng() % (cancel_only ? 3 : 7));
        switch (way) {
            case 0:
                headless::Key(VK_ESCAPE);
                break;
            case 1:
                headless::CloseWindow(a);
                break;
            case 2:
                if (HWND cancel = CancelButton(a)) {
                    headless::ClickCenter(cancel);
                } else if (HWND no = GetDlgItem(a, IDNO)) {
                    headless::ClickCenter(no);
                } else {
                    headless::Key(VK_RETURN);  // a box with OK alone
                }
                break;
            case 3:
                headless::Key(VK_RETURN);
                break;
            case 4:
                if (HWND ok = GetDlgItem(a, IDOK)) headless::ClickCenter(ok);
                break;
            case 5:
                ClickSomeControl(a);
                break;
            default:
                TypeSomething(a);
                break;
        }
    }
    // Any control but the file dialogs' lists (a directory there would lead out of the test's
    // working directory).
    void ClickSomeControl(HWND dialog) {
        std::vector<HWND> controls;
        for (int id = 1; id < 320; ++id)
            if (id != 18 && id != 19)
                if (HWND c = GetDlgItem(dialog, id)) controls.push_back(c);
        if (!controls.empty()) headless::ClickCenter(controls[rng() % controls.size()]);
    }
    void TypeSomething(HWND dialog) {
        static const char* const texts[] = {"e4", "Nf3",  "exd5",     "O-O",       "e7e8q", "xyz",
                                            "",   "game", "game.chs", "chess.lst", "b",     "-"};
        std::string text = texts[rng() % (sizeof texts / sizeof *texts)];
        if (uitest::WindowText(dialog) == "Enter Move" && move_text && rng() % 2)
            text = move_text();
        if (HWND edit = GetDlgItem(dialog, 16)) SendMessage(edit, EM_SETSEL, 0, MAKELONG(0, -1));
        headless::Type(text);
        headless::Key(VK_RETURN);
    }

    std::mt19937 rng;
    HWND last = nullptr;
    int tries = 0;
};

}  // namespace turn_script

class TurnTest : public UiTest {
  public:
    using UiTest::config_dir;
    using UiTest::engine;
    void SetUp() override {
        UiTest::SetUp();
        // The file dialogs list and write in the working directory.
        work_dir = config_dir / "work";
        std::filesystem::create_directories(work_dir);
        saved_cwd = std::filesystem::current_path();
        std::filesystem::current_path(work_dir);
        OpenGameWindow();
        // A computer that thinks until the user acts.
        engine->max_search_depth = brisane::MAX_SEARCH_DEPTH;
        engine->time_control_on = 0;
        engine->fixed_move_time = 3600;
        engine->random_range = 0;
        BookOff();
    }
    void TearDown() override {
        std::filesystem::current_path(saved_cwd);
        UiTest::TearDown();
    }

    void OpenGameWindow() {
        hwnd = brisane::OpenGame(headless::Instance(),
                                 class_registered ? headless::Instance() : nullptr, *engine,
                                 scripted, SW_SHOW);
        ASSERT_NE(hwnd, nullptr);
        class_registered = true;
        Run();
    }
    void BookOff() {
        if (engine->book_block) brisane::FreeOpeningBook(*engine);
        engine->book = 0;
    }

    // The main loop until the queue is idle, WM_QUIT comes or `limit` messages were handled, with
    // the checks after every message. Returns the number handled.
    int Run(int limit = -1) {
        int handled = 0;
        MSG m;
        while (limit < 0 || handled < limit) {
            if (HasFailure() && stop_on_failure) break;
            if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) break;
            if (m.message == WM_QUIT) {
                quit_seen = true;
                break;
            }
            if (turn_script::IsTurn(m.message) &&
                (turn_script::TurnWaiting(brisane::MSG_USER_TURN) ||
                 turn_script::TurnWaiting(brisane::MSG_COMPUTER_TURN)))
                scripted.Fault("a second turn message was waiting when one was taken");
            if (brisane::ui.main_window)
                brisane::DeliverMessage(brisane::ui.main_window, &m);
            else
                DispatchMessage(&m);
            ++handled;
            CheckBetweenMessages();
        }
        return handled;
    }

    // What holds whenever the main loop has handled a message.
    virtual void CheckBetweenMessages() {
        using brisane::ui;
        if (ui.selections_running != 0) scripted.Fault("a move selection outlived its message");
        if (ui.most_selections_nested > 1) scripted.Fault("a move selection ran inside another");
        if (ui.most_turns_waiting > 1) scripted.Fault("two turn messages were waiting at once");
        if (turn_script::TurnWaiting(brisane::MSG_USER_TURN) &&
            turn_script::TurnWaiting(brisane::MSG_COMPUTER_TURN))
            scripted.Fault("the user's and the computer's turn were both waiting");
    }

    // Input, queued behind what is queued (a click or key is taken by the next look).
    void ClickSquare(const char* name) {
        const int s = brisane::testing::Sq(name);
        const POINT p = turn_script::SquareCentre(engine->reverse_board ? 63 - s : s);
        headless::Click(hwnd, p.x, p.y);
    }
    void ClickMove(const char* from, const char* to) {
        ClickSquare(from);
        ClickSquare(to);
    }
    void Command(UINT id) { PostMessage(hwnd, WM_COMMAND, id, 0); }
    static void CtrlC() { headless::Key('C', false, true); }
    // F2, and the move typed into "Enter Move" when it opens.
    static void TypeMove(const std::string& text) {
        headless::Then([text] {
            headless::Type(text);
            headless::Key(VK_RETURN);
        });
        headless::Key(VK_F2);
    }

    // The position as if set up, with the user (White unless said) to move.
    void Position(const char* fen) {
        const brisane::FenResult r = brisane::SetPositionFromFen(*engine, fen);
        ASSERT_TRUE(r.ok) << r.error;
        engine->game_count = 0;
        engine->side_to_move = engine->opponent_side;
        brisane::UpdateBoardDisplay(hwnd, 0, 0, brisane::Redraw::WholeBoard, 0);
        Run();
    }

    bool BlocksHeld() const {
        for (void* block : engine->blocks)
            if (!block) return false;
        return true;
    }

    turn_script::ScriptedDisplay scripted;
    std::filesystem::path work_dir, saved_cwd;
    HWND hwnd = nullptr;
    bool quit_seen = false;
    bool class_registered = false;
    bool stop_on_failure = true;
};
