// The time-limit dialog driven headless: the current values checked, a choice taken over only
// on OK, a value without a button kept, and its reference image.
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/dialogs.h"

namespace dialog_test {  // dialogs_test.cpp
enum class End { Ok, Cancel, Esc, Enter, CloseBox };
const char* EndName(End how);
void Finish(End how);
HWND MakeOwnerWindow();
}  // namespace dialog_test

namespace {

using dialog_test::End;
using dialog_test::EndName;
using dialog_test::Finish;

constexpr int MOVES_IDS[] = {101, 110, 120, 140, 160};
constexpr int MINUTES_IDS[] = {305, 315, 330, 360, 900};

class TimeDialogTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        StartEngineOnly();  // 60 moves in 5 minutes
        owner = dialog_test::MakeOwnerWindow();
    }
    int Run() { return brisane::RunTimeLimitDialog(owner, brisane::ui.app_instance, 306); }
    // The ids of the checked buttons, moves first.
    static std::vector<int> Checked() {
        std::vector<int> ids;
        for (int id : MOVES_IDS)
            if (IsDlgButtonChecked(GetActiveWindow(), id)) ids.push_back(id);
        for (int id : MINUTES_IDS)
            if (IsDlgButtonChecked(GetActiveWindow(), id)) ids.push_back(id);
        return ids;
    }
    HWND owner = nullptr;
};

struct TimeCase {
    int16_t moves, minutes;   // before
    std::vector<int> clicks;  // buttons clicked in turn
    End how;
    int want;
    std::vector<int> checked_at_start, checked_at_end;
    int16_t want_moves, want_minutes;
};

TEST_F(TimeDialogTest, ChoicesReachTheEngineOnlyOnOk) {
    const TimeCase cases[] = {
        // The defaults are checked; OK without a change keeps them.
        {60, 5, {}, End::Ok, 1, {160, 305}, {160, 305}, 60, 5},
        // One move in 30 minutes.
        {60, 5, {101, 330}, End::Ok, 1, {160, 305}, {101, 330}, 1, 30},
        {60, 5, {120, 315, 140}, End::Enter, 1, {160, 305}, {140, 315}, 40, 15},
        // Cancel, Esc and the close box change nothing.
        {60, 5, {101, 330}, End::Cancel, 0, {160, 305}, {101, 330}, 60, 5},
        {60, 5, {110, 900}, End::Esc, 0, {160, 305}, {110, 900}, 60, 5},
        {60, 5, {140, 360}, End::CloseBox, 0, {160, 305}, {140, 360}, 60, 5},
        // A value without a button marks nothing in its group and stays on OK.
        {35, 600, {}, End::Ok, 1, {900}, {900}, 35, 600},
        {35, 600, {315}, End::Ok, 1, {900}, {315}, 35, 15},
        {35, 7, {}, End::Ok, 1, {}, {}, 35, 7},
        {35, 7, {110}, End::Ok, 1, {}, {110}, 10, 7},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.moves) + "/" + std::to_string(c.minutes) + ", " +
                     std::to_string(c.clicks.size()) + " clicks, " + EndName(c.how));
        engine->period_moves = c.moves;
        engine->period_minutes = c.minutes;
        std::vector<int> at_start, at_end;
        headless::Then([&] {
            at_start = Checked();
            for (int id : c.clicks) headless::ClickCenter(GetDlgItem(GetActiveWindow(), id));
        });
        headless::Then([&] {
            at_end = Checked();
            Finish(c.how);
        });
        EXPECT_EQ(Run(), c.want);
        EXPECT_EQ(at_start, c.checked_at_start);
        EXPECT_EQ(at_end, c.checked_at_end);
        EXPECT_EQ(engine->period_moves, c.want_moves);
        EXPECT_EQ(engine->period_minutes, c.want_minutes);
    }
    EXPECT_FALSE(headless::InputExhausted());
}

TEST_F(TimeDialogTest, ArrowKeysChooseWithinOneGroup) {
    engine->period_moves = 35;
    engine->period_minutes = 7;
    std::vector<int> checked;
    headless::Then([] {
        // From "1" past the last button: the arrows wrap round within the group to "10" and
        // never reach the minutes.
        for (int i = 0; i < 6; ++i) headless::Key(VK_DOWN);
    });
    headless::Then([&] {
        checked = Checked();
        Finish(End::Ok);
    });
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(checked, (std::vector<int>{110}));
    EXPECT_EQ(engine->period_moves, 10);
    EXPECT_EQ(engine->period_minutes, 7);
}

TEST_F(TimeDialogTest, TimeLimitsGolden) {
    headless::Then([] {
        ExpectMatchesGolden(GetActiveWindow(), "TimeDialogGolden_Defaults");
        Finish(End::Cancel);
    });
    EXPECT_EQ(Run(), 0);
    uitest::ExpectNoStepLeft();
}

}  // namespace
