// The program's resources as C++ data: menu bar, accelerators, string table, dialog templates,
// the 18 piece bitmaps and the icon. RegisterChessResources hands them all to the platform.
#pragma once

#include "platform/win.h"

namespace brisane {

// Menu command ids ----------------------------------------------------------------------------
enum CommandId : UINT {
    CMD_WINDOW_BACKGROUND = 300,
    CMD_BLACK_SQUARES = 301,
    CMD_WHITE_SQUARES = 302,
    CMD_BLACK_PIECES = 303,
    CMD_WHITE_PIECES = 304,
    CMD_DEFAULT_COLORS = 305,
    CMD_TIME = 306,
    CMD_TEXT_COLOR = 307,
    CMD_NEW = 1026,
    CMD_LIST = 1027,
    CMD_OPEN = 1028,
    CMD_SAVE = 1029,
    CMD_EXIT = 1030,
    CMD_HASH = 1031,
    CMD_TONE = 1032,
    CMD_BOTH = 1033,
    CMD_SEARCH_STATS = 1034,
    CMD_A_WINDOW = 1035,
    CMD_B_WINDOW = 1036,
    CMD_CONTEMPT = 1037,
    CMD_UNDO = 1038,
    CMD_ABOUT = 1039,
    CMD_COORDINATES = 1040,
    CMD_REVIEW = 1041,
    CMD_TEST_SPEED = 1042,
    CMD_BOOK = 1043,
    CMD_DONE = 1048,
    CMD_RANDOM = 1049,
    CMD_EASY = 1050,
    CMD_DEPTH = 1051,
    CMD_REVERSE = 1052,
    CMD_SWITCH = 1053,
    CMD_BLACK = 1054,
    CMD_WHITE = 1055,
    CMD_SETUP = 1058,
    CMD_HINT = 1062,
    CMD_REMOVE = 1063,
    CMD_FORCE = 1064,
    CMD_HELP_INDEX = 1074,
    CMD_USING_HELP = 1075,
    // The desk beside the board: the move list, the marks, the end of a game by the user.
    CMD_MOVES = 1100,
    CMD_MARK_MOVES = 1101,
    CMD_RESIGN = 1102,
    CMD_OFFER_DRAW = 1103,
    CMD_LEVEL = 1090,
};

// Piece bitmap numbers: the body of piece kind k (PAWN to KING, 1 to 6) is bitmap k, its mask
// bitmap k + PIECE_MASK_BITMAPS and its outline bitmap k + PIECE_OUTLINE_BITMAPS.
constexpr int PIECE_MASK_BITMAPS = 6;
constexpr int PIECE_OUTLINE_BITMAPS = 12;

// The pieces of the resource script, each in the file of its subject.
void AddMenuAndKeys(ResourceTables& tables);      // resources.cpp
void AddStringTable(ResourceTables& tables);      // resources.cpp
void AddDialogTemplates(ResourceTables& tables);  // resources_dialogs.cpp
void AddPieceBitmaps(ResourceTables& tables);     // resources_bitmaps.cpp: bitmaps 1 to 18
void AddChessIcon(ResourceTables& tables);        // resources_bitmaps.cpp: icon "Chess"

// All of the above.
ResourceTables ChessResources();
void RegisterChessResources(HINSTANCE instance);

}  // namespace brisane
