// The 18 piece bitmaps and the icon, drawn as rows of text.
// (Placeholder figures until the drawn pieces land.)
#include "ui/resources.h"

#include <string>
#include <vector>

namespace brisane {

void AddPieceBitmaps(ResourceTables& tables) {
    for (int id = 1; id <= 18; ++id) {
        std::vector<std::string> rows(32, std::string(32, '.'));
        for (int y = 8; y < 30; ++y)
            for (int x = 8; x < 24; ++x) rows[y][x] = '#';
        tables.bitmaps.push_back({id, rows});
    }
}

void AddChessIcon(ResourceTables& tables) {
    std::vector<std::string> rows(32, std::string(32, 'k'));
    tables.icons.push_back({"Chess", rows, {{'k', 0x000000}}});
}

}  // namespace brisane
