/*
 * Checks that the menu resource named "Chess" can be loaded.
 */
#include "tests/ui/ui_fixture.h"

TEST_F(UiTest, ResourcesRegister) {
    EXPECT_NE(LoadMenu(headless::Instance(), "Chess"), nullptr);
}
