// Who plays which colour through sequences of menu commands and moves: the computer and the user
// always play opposite colours, the status line names the computer's colour after every command,
// and whenever the user has the turn it is the turn of the side to play.
#include <string>
#include <vector>

#include "mechanics/legal.h"
#include "state/controls.h"
#include "tests/ui/fixtures/game_window.h"

using namespace brisane;

namespace {

// A step: a menu command, or USER_MOVE for the user's first legal move, clicked.
constexpr UINT USER_MOVE = 0;

struct SidesCase {
    const char* name;
    std::vector<UINT> steps;
};

class MenuSidesTest : public GameWindowTest, public ::testing::WithParamInterface<SidesCase> {
  public:
    void UserMove() {
        const std::vector<TreeEntry> moves = LegalMoves(*engine, engine->opponent_side);
        ASSERT_FALSE(moves.empty());
        ClickSquare(moves.front().from);
        ClickSquare(moves.front().to);
        Pump();
    }
};

TEST_P(MenuSidesTest, ComputerAndUserStayOpposite) {
    const SidesCase& c = GetParam();
    const Engine& e = *engine;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const UINT step = c.steps[i];
        if (step == USER_MOVE)
            UserMove();
        else
            Command(step);
        const std::string where = std::string(c.name) + ", step " + std::to_string(i);
        ASSERT_EQ(e.opponent_side, opponent_of[e.computer_side]) << where;
        // Every command here rewrites the line naming the computer's colour.
        if (step != USER_MOVE) {
            EXPECT_EQ(uitest::WindowText(ui.computer_side_label),
                      e.computer_side == BLACK ? "Computer is black" : "Computer is white")
                << where;
        }
        if (ui.awaiting_user_move && !e.game_over) {
            EXPECT_EQ(e.side_to_move, e.opponent_side) << where;
            EXPECT_EQ(SideToPlay(e), e.opponent_side) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, MenuSidesTest,
    ::testing::Values(
        SidesCase{"SwitchesAndChoices",
                  {CMD_SWITCH, CMD_SWITCH, CMD_WHITE, CMD_BLACK, CMD_BLACK, CMD_WHITE}},
        SidesCase{"ForcedMovesThenUndo",
                  {CMD_FORCE, USER_MOVE, USER_MOVE, USER_MOVE, CMD_UNDO, CMD_FORCE, USER_MOVE}},
        SidesCase{"TakeBacksAfterASwitch",
                  {USER_MOVE, CMD_SWITCH, CMD_UNDO, CMD_REMOVE, USER_MOVE, CMD_REMOVE}},
        SidesCase{"ForceAndSwitchInterleaved",
                  {USER_MOVE, CMD_FORCE, USER_MOVE, CMD_SWITCH, CMD_FORCE, USER_MOVE, CMD_REMOVE,
                   CMD_BLACK}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
