// The 18 piece bitmaps and the icon, drawn as rows of text: one picture per piece, from which
// its body, mask and outline bitmaps are read.
#include <string>
#include <vector>

#include "ui/resources.h"

namespace brisane {

namespace {

// One drawing per piece; the three bitmaps of the piece are read from it:
//   '#'  black contour and inner lines         -> outline
//   'o'  filled with the piece's colour         -> body
//   '+'  opening inside the figure, left black -> neither (the mask covers it)
//   '.'  outside the figure
// Every figure stands on row 29; rows 30 and 31 stay empty. The symmetric pieces mirror about
// the middle of their base (the queen's base is 23 wide, so her middle is column 15).
// clang-format off

// Pawn: a ball head resting on a collar bar, a thin stem, a flared base 24 wide.
constexpr const char* PAWN_DRAWING[32] = {
    "................................",  //  0
    "................................",
    "................................",
    "................................",
    "................................",
    "..............####..............",  //  5
    "............##oooo##............",
    "...........#oooooooo#...........",
    "...........#oooooooo#...........",
    "..........#oooooooooo#..........",
    "..........#oooooooooo#..........",  // 10
    "..........#oooooooooo#..........",
    "..........#oooooooooo#..........",
    "...........#oooooooo#...........",
    "...........##oooooo##...........",
    ".........##############.........",  // 15
    ".........#oooooooooooo#.........",
    ".........##############.........",
    "............#oooooo#............",
    "............#oooooo#............",
    "...........#oooooooo#...........",  // 20
    "..........#oooooooooo#..........",
    ".........#oooooooooooo#.........",
    "........#oooooooooooooo#........",
    "......##oooooooooooooooo##......",
    ".....#oooooooooooooooooooo#.....",  // 25
    "....########################....",
    "....#oooooooooooooooooooooo#....",
    "....#oooooooooooooooooooooo#....",
    "....########################....",
    "................................",  // 30
    "................................",
};

// Knight: a horse's head facing left, eye and nostril open, the mane as short strokes down
// the back, on a base 22 wide.
constexpr const char* KNIGHT_DRAWING[32] = {
    "................................",  //  0
    "................................",
    "...............#................",
    "..............#o#.#.............",
    ".............#ooo#o#............",
    "............#ooooooo##..........",  //  5
    "...........#ooooooooo##.........",
    "..........#ooooooooo#oo#........",
    ".........#oo++ooooo#oooo#.......",
    "........#ooo++oooooooooo##......",
    ".......#ooooooooooooooo#oo#.....",  // 10
    "......#ooooooooooooooo#oooo#....",
    ".....#ooooooooooooooooooooo##...",
    "....#ooooooooooooooooooooo#o#...",
    "...#ooooooooooooooooooooo#ooo#..",
    "..#ooooooooooooooooooooooooo##..",  // 15
    "..#o+oooooooooooooooooooooo#o#..",
    "..##oooooo###ooooooooooooo#oo#..",
    "...#oooo##...#oooooooooooooo##..",
    "....####....#oooooooooooooo#o#..",
    "...........#oooooooooooooo#oo#..",  // 20
    "..........#ooooooooooooooooo##..",
    ".........#ooooooooooooooooo#o#..",
    ".........#oooooooooooooooo#oo#..",
    "........#oooooooooooooooooo##...",
    ".......####################.....",  // 25
    ".......#oooooooooooooooooo#.....",
    ".....######################.....",
    ".....#oooooooooooooooooooo#.....",
    ".....######################.....",
    "................................",  // 30
    "................................",
};

// Bishop: a ball on a mitre with a slanting slit, a collar, a tall body, a base 22 wide.
constexpr const char* BISHOP_DRAWING[32] = {
    "................................",  //  0
    "...............##...............",
    "..............#oo#..............",
    "..............#oo#..............",
    "...............##...............",
    "..............#oo#..............",  //  5
    ".............#oooo#.............",
    "............#oooooo#............",
    "...........#oooooo++#...........",
    "..........#oooooo++oo#..........",
    "..........#ooooo++ooo#..........",  // 10
    ".........#ooooo++ooooo#.........",
    ".........#oooo++oooooo#.........",
    ".........#oooooooooooo#.........",
    ".........#oooooooooooo#.........",
    "..........#oooooooooo#..........",  // 15
    "..........#oooooooooo#..........",
    "...........#oooooooo#...........",
    ".........##############.........",
    ".........#oooooooooooo#.........",
    ".........##############.........",  // 20
    "...........#oooooooo#...........",
    "...........#oooooooo#...........",
    "..........#oooooooooo#..........",
    ".........#oooooooooooo#.........",
    ".......##oooooooooooooo##.......",  // 25
    ".....######################.....",
    ".....#oooooooooooooooooooo#.....",
    ".....#oooooooooooooooooooo#.....",
    ".....######################.....",
    "................................",  // 30
    "................................",
};

// Rook: four battlements on a tower 16 wide, a base 22 wide.
constexpr const char* ROOK_DRAWING[32] = {
    "................................",  //  0
    "................................",
    "................................",
    "................................",
    "................................",
    "......####..###..###..####......",  //  5
    "......#oo#..#o#..#o#..#oo#......",
    "......#oo####o####o####oo#......",
    "......#oooooooooooooooooo#......",
    "......#oooooooooooooooooo#......",
    "......####################......",  // 10
    "........#oooooooooooooo#........",
    "........#oooooooooooooo#........",
    "........#oooooooooooooo#........",
    "........#oooooooooooooo#........",
    "........#oooooooooooooo#........",  // 15
    "........#oooooooooooooo#........",
    "........#oooooooooooooo#........",
    "........#oooooooooooooo#........",
    "........#oooooooooooooo#........",
    "........#oooooooooooooo#........",  // 20
    "........#oooooooooooooo#........",
    "........#oooooooooooooo#........",
    ".......##################.......",
    ".......#oooooooooooooooo#.......",
    "......#oooooooooooooooooo#......",  // 25
    ".....######################.....",
    ".....#oooooooooooooooooooo#.....",
    ".....#oooooooooooooooooooo#.....",
    ".....######################.....",
    "................................",  // 30
    "................................",
};

// Queen: a crown of five spikes with balls, a body narrowing under the collar, a base 23 wide.
constexpr const char* QUEEN_DRAWING[32] = {
    "................................",  //  0
    "................................",
    "...............#................",
    "..............#o#...............",
    ".........#.....#.....#..........",
    "........#o#...#o#...#o#.........",  //  5
    "...#.....#....#o#....#.....#....",
    "..#o#...#o#...#o#...#o#...#o#...",
    "...#....#o#..#ooo#..#o#....#....",
    "..#o#...#oo#.#ooo#.#oo#...#o#...",
    "...#o#..#ooo#ooooo#ooo#..#o#....",  // 10
    "...#oo#.#ooo#ooooo#ooo#.#oo#....",
    "....#oo##ooooooooooooo##oo#.....",
    "....#ooooooooooooooooooooo#.....",
    ".....#ooooooooooooooooooo#......",
    "......#ooooooooooooooooo#.......",  // 15
    ".......#ooooooooooooooo#........",
    "........###############.........",
    "........#ooooooooooooo#.........",
    "........###############.........",
    "..........#ooooooooo#...........",  // 20
    "..........#ooooooooo#...........",
    ".........#ooooooooooo#..........",
    "........#ooooooooooooo#.........",
    ".......#ooooooooooooooo#........",
    ".....##ooooooooooooooooo##......",  // 25
    "....#######################.....",
    "....#ooooooooooooooooooooo#.....",
    "....#ooooooooooooooooooooo#.....",
    "....#######################.....",
    "................................",  // 30
    "................................",
};

// King: a cross over a broad crown of two lobes (closed where they meet the middle), a
// collar, a base 20 wide.
constexpr const char* KING_DRAWING[32] = {
    "..............####..............",  //  0
    "..............#oo#..............",
    "...........####oo####...........",
    "...........#oooooooo#...........",
    "...........####oo####...........",
    "..............#oo#..............",  //  5
    "..............#oo#..............",
    ".....######.##oooo##.######.....",
    "....#oooooo#+#oooo#+#oooooo#....",
    "...#oooooooo#oooooo#oooooooo#...",
    "..#ooooooooo#oooooo#ooooooooo#..",  // 10
    "..#oooooooooo#oooo#oooooooooo#..",
    "..#oooooooooo#oooo#oooooooooo#..",
    "...#ooooooooo#oooo#ooooooooo#...",
    "...#oooooooooo#oo#oooooooooo#...",
    "....#ooooooooo#oo#ooooooooo#....",  // 15
    ".....#oooooooo#oo#oooooooo#.....",
    ".....######################.....",
    ".....#oooooooooooooooooooo#.....",
    ".....######################.....",
    ".......#oooooooooooooooo#.......",  // 20
    "........#oooooooooooooo#........",
    "........#oooooooooooooo#........",
    ".......#oooooooooooooooo#.......",
    "......####################......",
    "......#oooooooooooooooooo#......",  // 25
    "......####################......",
    "......#oooooooooooooooooo#......",
    "......#oooooooooooooooooo#......",
    "......####################......",
    "................................",  // 30
    "................................",
};

// The icon: a black frame around a board of 6 x 6 cells of 5 x 5 pixels, green and white, the
// dark blue pieces on the top two rows of cells and the dark red ones on the bottom two.
//   'k' black  'g' green  'w' white  'b' dark blue  'r' dark red
constexpr const char* CHESS_ICON[32] = {
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kwwwwwgggggwwwwwgggggwwwwwgggggk",
    "kwbwbwgbbggwbwbwggbggwbbwwgbgbgk",
    "kwbbbwggbbgwwbwwgbbbgwwbbwgbbbgk",
    "kwwbwwggbbgwbbbwggbggwwbbwggbggk",
    "kwbbbwgbbbgwbbbwgbbbgwbbbwgbbbgk",
    "kgggggwwwwwgggggwwwwwgggggwwwwwk",
    "kgggggwwwwwgggggwwwwwgggggwwwwwk",
    "kggbggwwbwwggbggwwbwwggbggwwbwwk",
    "kggbggwwbwwggbggwwbwwggbggwwbwwk",
    "kgbbbgwbbbwgbbbgwbbbwgbbbgwbbbwk",
    "kwwwwwgggggwwwwwgggggwwwwwgggggk",
    "kwwwwwgggggwwwwwgggggwwwwwgggggk",
    "kwwwwwgggggwwwwwgggggwwwwwgggggk",
    "kwwwwwgggggwwwwwgggggwwwwwgggggk",
    "kwwwwwgggggwwwwwgggggwwwwwgggggk",
    "kgggggwwwwwgggggwwwwwgggggwwwwwk",
    "kgggggwwwwwgggggwwwwwgggggwwwwwk",
    "kgggggwwwwwgggggwwwwwgggggwwwwwk",
    "kgggggwwwwwgggggwwwwwgggggwwwwwk",
    "kgggggwwwwwgggggwwwwwgggggwwwwwk",
    "kwwwwwgggggwwwwwgggggwwwwwgggggk",
    "kwwwwwgggggwwwwwgggggwwwwwgggggk",
    "kwwrwwggrggwwrwwggrggwwrwwggrggk",
    "kwwrwwggrggwwrwwggrggwwrwwggrggk",
    "kwrrrwgrrrgwrrrwgrrrgwrrrwgrrrgk",
    "kgggggwwwwwgggggwwwwwgggggwwwwwk",
    "kgrgrgwrrwwgrgrgwwrwwgrrggwrwrwk",
    "kgrrrgwwrrwggrggwrrrwggrrgwrrrwk",
    "kggrggwwrrwgrrrgwwrwwggrrgwwrwwk",
    "kgrrrgwrrrwgrrrgwrrrwgrrrgwrrrwk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
};
// clang-format on

enum class PieceLayer { Body, Mask, Outline };

// One of the three bitmaps of a drawing, in the bitmap rows' own terms: '#' figure, '.' white.
std::vector<std::string> Layer(const char* const* drawing, PieceLayer layer) {
    std::vector<std::string> rows(drawing, drawing + 32);
    for (std::string& row : rows)
        for (char& c : row) {
            const bool figure = layer == PieceLayer::Body      ? c == 'o'
                                : layer == PieceLayer::Outline ? c == '#'
                                                               : c != '.';
            c = figure ? '#' : '.';
        }
    return rows;
}

}  // namespace

void AddPieceBitmaps(ResourceTables& tables) {
    // Bitmaps 1 to 6 are the bodies, 7 to 12 the masks, 13 to 18 the outlines, each in the
    // order pawn, knight, bishop, rook, queen, king.
    constexpr const char* const* DRAWINGS[6] = {PAWN_DRAWING, KNIGHT_DRAWING, BISHOP_DRAWING,
                                                ROOK_DRAWING, QUEEN_DRAWING,  KING_DRAWING};
    for (int i = 0; i < 6; ++i) {
        const int kind = i + 1;
        tables.bitmaps.push_back({kind, Layer(DRAWINGS[i], PieceLayer::Body)});
        tables.bitmaps.push_back({kind + PIECE_MASK_BITMAPS, Layer(DRAWINGS[i], PieceLayer::Mask)});
        tables.bitmaps.push_back(
            {kind + PIECE_OUTLINE_BITMAPS, Layer(DRAWINGS[i], PieceLayer::Outline)});
    }
}

void AddChessIcon(ResourceTables& tables) {
    std::vector<std::string> rows(CHESS_ICON, CHESS_ICON + 32);
    tables.icons.push_back({"Chess",
                            rows,
                            {{'k', RGB(0, 0, 0)},
                             {'g', RGB(0, 128, 0)},
                             {'w', RGB(255, 255, 255)},
                             {'b', RGB(0, 0, 128)},
                             {'r', RGB(128, 0, 0)}}});
}

}  // namespace brisane
