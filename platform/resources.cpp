// The program's resources (registered as C++ data) and the layer's own stock icons.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/internal.h"

namespace plat {

namespace {

constexpr uint32_t kClear = 0xFF000000;  // transparent icon pixel

ResourceTables* TablesOf(HINSTANCE h) {
    // With several sets registered, an unknown handle finds none and the loaders fail.
    auto it = S().resources.find(Key(h));
    if (it != S().resources.end()) return &it->second;
    // One program, one set of tables: any instance handle finds them.
    if (S().resources.size() == 1) return &S().resources.begin()->second;
    return nullptr;
}

HICON AddIcon(std::shared_ptr<Bitmap> img) {
    HICON h = MakeHandle<HICON>(NewHandle());
    S().icons[Key(h)] = std::move(img);
    return h;
}

HMENU BuildMenu(const std::vector<MenuTemplateItem>& items, MenuKind kind) {
    HMENU m = NewMenu(kind);
    for (const MenuTemplateItem& it : items) {
        // A popup item passes the handle of its submenu where other items pass their command id,
        // so the submenu is built first, to any depth.
        if (it.flags & MF_POPUP)
            AppendMenu(m, it.flags,
                       reinterpret_cast<uintptr_t>(BuildMenu(it.items, MenuKind::Popup)),
                       it.text.c_str());
        else
            AppendMenu(m, it.flags, it.id, it.text.c_str());
    }
    return m;
}

// The stock icons of message boxes: a disc with a sign, drawn from the bold font.
std::shared_ptr<Bitmap> MakeStockIcon(uint32_t fill, uint32_t ink, uint32_t sign) {
    auto img = std::make_shared<Bitmap>();
    img->mono = false;
    img->width = img->height = 32;
    img->pixels.assign(32 * 32, kClear);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Distances run from pixel centres to the middle of the icon. Along row 16, x = 28 is
            // 12.5 away and filled, x = 29 is 13.5 away and black, and x = 30 lies just beyond
            // 14.5 and stays transparent.
            const double dx = x + 0.5 - 16, dy = y + 0.5 - 16, d = std::sqrt(dx * dx + dy * dy);
            if (d <= 13.0)
                img->pixels[y * 32 + x] = fill;
            else if (d <= 14.5)
                img->pixels[y * 32 + x] = 0x000000;
        }
    if (sign) {
        auto font = OpenFont(-24, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "Helv");
        const Glyph& g = GetGlyph(*font, sign);
        const int ox = 16 - g.width / 2, oy = 16 - g.rows / 2;
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.width; ++c)
                if (g.coverage[r * g.width + c] >= 128) {
                    const int x = ox + c, y = oy + r;
                    if (x >= 0 && x < 32 && y >= 0 && y < 32) img->pixels[y * 32 + x] = ink;
                }
    }
    return img;
}

}  // namespace

const DialogResource* FindDialog(HINSTANCE hInstance, const ResId& id) {
    ResourceTables* t = TablesOf(hInstance);
    if (!t) return nullptr;
    // The result points into the registered tables and must not be kept across another
    // RegisterResources for the same instance.
    for (const DialogResource& d : t->dialogs)
        if (d.id.Matches(id)) return &d;
    return nullptr;
}

std::shared_ptr<Bitmap> IconImage(HICON icon) {
    auto it = S().icons.find(Key(icon));
    return it == S().icons.end() ? nullptr : it->second;
}

HICON StockIcon(int number) {
    static const std::pair<int, std::tuple<uint32_t, uint32_t, uint32_t>> kinds[] = {
        {32512, {0xFFFFFF, 0x000000, 0}},       // application
        {32513, {0xE00000, 0xFFFFFF, 0x2716}},  // hand: a white cross on red
        {32514, {0xFFFFFF, 0x000000, '?'}},     // question
        {32515, {0xFFFF00, 0x000000, '!'}},     // exclamation
        {32516, {0x0000C0, 0xFFFFFF, 'i'}},     // asterisk
    };
    for (const auto& [n, look] : kinds) {
        if (n != number) continue;
        // Number 32513 gets key 0xFF01. The image is drawn on first use and found under that key
        // afterwards, so repeated calls return the same handle.
        const uintptr_t key = 0xFF00 + (n - 32512);  // fixed handles for the stock icons
        if (!S().icons.count(key)) {
            auto [fill, ink, sign] = look;
            S().icons[key] = MakeStockIcon(fill, ink, sign);
        }
        return MakeHandle<HICON>(static_cast<uint32_t>(key));
    }
    return nullptr;
}

}  // namespace plat

using namespace plat;

void RegisterResources(HINSTANCE hInstance, const ResourceTables& tables) {
    // The tables are copied, and registering the same instance again replaces its earlier set.
    S().resources[Key(hInstance)] = tables;
}

HMENU LoadMenu(HINSTANCE hInstance, ResId name) {
    ResourceTables* t = TablesOf(hInstance);
    if (!t) return nullptr;
    // Every successful call builds a new menu, so changes to one do not show in another loaded
    // from the same resource.
    for (const MenuResource& m : t->menus)
        if (m.id.Matches(name)) return BuildMenu(m.items, MenuKind::Bar);
    return nullptr;
}

HACCEL LoadAccelerators(HINSTANCE hInstance, ResId name) {
    ResourceTables* t = TablesOf(hInstance);
    if (!t) return nullptr;
    for (const AcceleratorResource& a : t->accelerators)
        if (a.id.Matches(name)) {
            HACCEL h = MakeHandle<HACCEL>(NewHandle());
            // The entries are copied under a new handle, by which TranslateAccelerator finds them.
            S().accelerators[Key(h)] = a.entries;
            return h;
        }
    return nullptr;
}

int LoadString(HINSTANCE hInstance, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // The buffer is ended at once, so a caller that ignores the result reads an empty string when
    // the id is not found.
    buffer[0] = 0;
    ResourceTables* t = TablesOf(hInstance);
    if (!t) return 0;
    for (const StringResource& s : t->strings)
        if (s.id == id) {
            // One byte is kept for the terminator: "Hello" in a buffer of 4 becomes "Hel" and
            // returns 3.
            const int n = std::min<int>(size - 1, static_cast<int>(s.text.size()));
            std::memcpy(buffer, s.text.data(), n);
            buffer[n] = 0;
            return n;
        }
    return 0;
}

HBITMAP LoadBitmap(HINSTANCE hInstance, ResId name) {
    ResourceTables* t = TablesOf(hInstance);
    if (!t) return nullptr;
    for (const BitmapResource& b : t->bitmaps) {
        if (!b.id.Matches(name)) continue;
        int width = 0;
        // Rows may differ in length: the longest sets the width, and shorter ones are filled up
        // below as if with dots.
        for (const std::string& r : b.rows)
            width = std::max<int>(width, static_cast<int>(r.size()));
        const int height = static_cast<int>(b.rows.size());
        HBITMAP h = CreateBitmap(width, height, 1, 1, nullptr);
        GdiObject* o = GetObj(h, ObjKind::Bitmap);
        if (!o) return nullptr;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const char c = x < static_cast<int>(b.rows[y].size()) ? b.rows[y][x] : '.';
                // Dots and spaces become 1 and any other character 0, so the row "X.X" is stored
                // as 0, 1, 0.
                o->bitmap->bits[static_cast<size_t>(y) * width + x] =
                    (c == '.' || c == ' ') ? 1 : 0;
            }
        return h;
    }
    return nullptr;
}

HICON LoadIcon(HINSTANCE hInstance, ResId name) {
    // Numbers from 32512 up belong to the stock icons, so a program's own icon with such a number
    // would not be found here.
    if (!hInstance || name.number >= 32512) return StockIcon(name.number);
    ResourceTables* t = TablesOf(hInstance);
    if (!t) return nullptr;
    for (const IconResource& ic : t->icons) {
        if (!ic.id.Matches(name)) continue;
        auto img = std::make_shared<Bitmap>();
        img->mono = false;
        img->height = static_cast<int>(ic.rows.size());
        for (const std::string& r : ic.rows)
            img->width = std::max<int>(img->width, static_cast<int>(r.size()));
        // Starting transparent covers the ends of short rows and characters missing from the
        // palette. If a character is listed twice, its last colour wins.
        img->pixels.assign(static_cast<size_t>(img->width) * img->height, kClear);
        for (int y = 0; y < img->height; ++y)
            for (int x = 0; x < static_cast<int>(ic.rows[y].size()); ++x)
                for (const auto& [ch, color] : ic.palette)
                    if (ch == ic.rows[y][x])
                        img->pixels[static_cast<size_t>(y) * img->width + x] = ToPixel(color);
        return AddIcon(img);
    }
    return nullptr;
}

HCURSOR LoadCursor(HINSTANCE, ResId name) {
    // No object is made: the handle carries the cursor's number itself, and a number other than
    // these three gives null.
    const auto n = static_cast<uintptr_t>(name.number);
    if (n == Key(IDC_ARROW) || n == Key(IDC_WAIT) || n == Key(IDC_IBEAM))
        return MakeHandle<HCURSOR>(static_cast<uint32_t>(name.number));
    return nullptr;
}

void DrawIcon(HDC hdc, int x, int y, HICON icon) {
    DC* dc = GetDCObj(hdc);
    auto img = IconImage(icon);
    if (!dc || !img) return;
    Target t = TargetOf(*dc);
    // The icon holds colour pixels, and a monochrome target is left unchanged.
    if (t.mono()) return;
    const Region& drawable = DrawableRegion(*dc);
    for (int r = 0; r < img->height; ++r)
        for (int c = 0; c < img->width; ++c) {
            const uint32_t p = img->pixels[static_cast<size_t>(r) * img->width + c];
            // The position is relative to the DC, while the target and the drawable region count
            // from the target's corner.
            const int px = dc->org_x + x + c, py = dc->org_y + y + r;
            // Transparency is told by the top byte, since black is 0 and must be drawn. The region
            // test has to come before the write, because px and py index the pixels without any
            // other check.
            if (p & kClear || !drawable.Contains(px, py)) continue;
            t.pixels[static_cast<size_t>(py) * t.width + px] = p;
        }
    MarkDirty(*dc);
}
