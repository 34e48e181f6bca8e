// Shared fixture of the game window tests: the layer started headless with the program's
// resources, a fresh user-interface state, an engine started and shown through the window's
// display, and chess.ini kept in a private directory of each test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/win.h"
#include "state/engine.h"
#include "tests/support/golden.h"
#include "ui/board.h"
#include "ui/chess_window.h"
#include "ui/resources.h"
#include "ui/ui_state.h"

namespace uitest {

inline std::string WindowText(HWND h) {
    char text[512] = "";
    GetWindowText(h, text, sizeof text);
    return text;
}

// A message box as the user saw it.
struct Box {
    std::string caption, text, icon;
};

// Reads the next message box and answers it with the button `answer`. The box's text is its
// control 0xFFFF and its icon control 0xFFFE (named by the icon resource).
inline void AnswerNextBox(std::vector<Box>* boxes, std::function<void()> check = nullptr,
                          int answer = IDOK) {
    headless::Then([boxes, check, answer] {
        HWND box = GetActiveWindow();
        boxes->push_back({WindowText(box), WindowText(GetDlgItem(box, 0xFFFF)),
                          WindowText(GetDlgItem(box, 0xFFFE))});
        if (check) check();
        headless::ClickCenter(GetDlgItem(box, answer));
    });
}
constexpr const char* EXCLAMATION_ICON = "#32515";

// The centre of a display square, where a click or a drag lands on it.
inline POINT Centre(int display_square) {
    const std::array<POINT, 4> q = brisane::SquareQuad(display_square % 8, display_square / 8);
    return POINT{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[2].y) / 2};
}

// After a scripted dialog: every step queued for it ran (a step left over means the dialog never
// opened, and what the step checks was never checked).
inline void ExpectNoStepLeft() {
    EXPECT_EQ(headless::PendingSteps(), 0) << "a scripted step never ran";
}

}  // namespace uitest

// The window's display with a calendar clock a test can stop: while `frozen` is non-zero the
// clock reads it, so clock texts and budgets do not depend on how fast the machine runs.
class TestWindowDisplay : public brisane::WindowDisplay {
  public:
    int32_t frozen = 0;
    int32_t Now() override { return frozen ? frozen : brisane::WindowDisplay::Now(); }
};

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        config_dir = std::filesystem::temp_directory_path() /
                     ("brisane_ui_" + std::to_string(getpid()) + "_" + info->test_suite_name() +
                      "_" + info->name());
        std::filesystem::remove_all(config_dir);
        std::filesystem::create_directories(config_dir);
        setenv("BRISANE_CONFIG_DIR", config_dir.c_str(), 1);
        headless::Start();
        brisane::ResetUiState();
        brisane::ui.app_instance = headless::Instance();
        brisane::RegisterChessResources(headless::Instance());
        engine = std::make_unique<brisane::Engine>();
        engine->display = &display;
        brisane::ui.engine = engine.get();
    }
    void TearDown() override {
        headless::Stop();
        if (engine) brisane::StopEngine(*engine);
        brisane::ResetUiState();
        std::filesystem::remove_all(config_dir);
    }
    // Starts the engine (tables and a new game) without a window.
    void StartEngineOnly() { ASSERT_EQ(brisane::StartEngine(*engine), 0); }

    // The game window as the program opens it (class, window, engine, book, turn shown), with
    // everything it paints at start painted.
    HWND OpenWindow() {
        HWND hwnd = brisane::OpenGame(headless::Instance(), nullptr, *engine, display, SW_SHOW);
        Drain();
        return hwnd;
    }
    // Handles everything queued, as the main loop would, until the queue (and paint) is idle.
    static void Drain() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT) break;
            if (brisane::ui.main_window) {
                brisane::DeliverMessage(brisane::ui.main_window, &m);
            } else {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
        }
    }
    std::string IniPath() const { return (config_dir / "chess.ini").string(); }

    std::filesystem::path config_dir;
    TestWindowDisplay display;
    std::unique_ptr<brisane::Engine> engine;
};

// Compares a window with its reference image (rewritten only by the target ui_update_golden).
inline void ExpectMatchesGolden(HWND top, const std::string& name) {
    brisane::testing::ExpectWindowMatchesGolden(top, BRISANE_UI_GOLDEN, name, "ui_update_golden");
}
