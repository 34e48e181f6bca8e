// The menu bar's commands: what each one does, the check marks and greyed items of a popup about
// to open, and setup mode.
#pragma once

#include <string>

#include "platform/win.h"
#include "state/controls.h"

namespace brisane {

// Carries out menu command id (an id not on the menu does nothing). Runs from the queue, never
// inside a search.
void RunCommand(HWND hwnd, UINT id);

// Sets the check marks and greyed items of popup `index` of the menu bar (nothing for the
// system menu).
void UpdateMenuItems(HWND hwnd, HMENU popup, int index, bool system_menu);

// The fault that keeps the engine from playing the edited position ("" when it can play it):
// each side needs exactly one king, no pawn may stand on the first or last row, and the side
// that is not to move may not be in check. Rebuilds the piece lists from the board on the way.
std::string SetupPositionFault(const Engine& e, Side to_move);

// Loads the saved game the open dialog chose (name as the dialog returned it, info with its full
// path) and gives the user the turn. A file that cannot be opened any more is named in a box; a
// file that cannot be read leaves the game as it was. True when the game was loaded.
bool OpenChosenGame(HWND hwnd, const char* name, OFSTRUCT* info);

// Writes a file through a temporary file beside it, so that a failed write leaves the old file
// whole. write(e, temporary path) returns 1 when it wrote everything (it reports its own
// failures); `failure` is shown when the finished file cannot take the old one's place. True
// when the file was written.
bool WriteReplacing(Engine& e, const char* path, int (*write)(Engine&, const char*),
                    const char* failure);

}  // namespace brisane
