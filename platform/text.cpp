// Fonts through FreeType on the DejaVu families, and text output. Glyphs are rendered without
// hinting and with anti-aliasing, whole-pixel pen positions and rounded advances, so the same
// FreeType gives the same pixels everywhere.
// clang-format off
#include <ft2build.h>
#include FT_FREETYPE_H
// clang-format on

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"

namespace plat {

namespace {

// Opens DejaVu faces through FreeType, caches their glyph bitmaps, and measures and draws text
// with them. OpenFont picks a file, sets the size and fills the metrics; GetGlyph renders a
// character on first use. Text passes through DecodeText into code points, optionally through
// StripPrefix, then to LineWidth for measuring and DrawTextLine for drawing, which must agree on
// tabs and advances. TextOut, TabbedTextOut and DrawText are built on that path. The cached fonts
// share one FreeType library and live until ShutdownFonts.
FT_Library g_library = nullptr;
// Keyed by file path and requested height. The map holds a reference to every font opened, so a
// Font& stays valid after the GDI object that asked for it is gone.
std::map<std::pair<std::string, int>, std::shared_ptr<Font>> g_fonts;
std::shared_ptr<Font> g_system;

constexpr int kSystemFontHeight = 16;

std::string FontDir() {
    const char* env = std::getenv("BRISANE_FONT_DIR");
    // An empty variable counts as unset.
    return env && *env ? env : "/usr/share/fonts/truetype/dejavu";
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

constexpr const char* kFontFiles[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",
                                      "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
                                      "DejaVuSerif.ttf",    "DejaVuSerif-Bold.ttf"};

// Ends the process, so OpenFont never returns a null font.
[[noreturn]] void FontFailure(const std::string& what) {
    std::fprintf(stderr, "brisane: %s (the DejaVu fonts of fonts-dejavu-core are needed in %s)\n",
                 what.c_str(), FontDir().c_str());
    std::exit(1);
}

std::string Lower(const char* s) {
    std::string r = s ? s : "";
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

bool FontsAvailable() {
    bool ok = true;
    for (const char* f : kFontFiles)
        if (!FileExists(FontDir() + "/" + f)) {
            std::fprintf(stderr,
                         "brisane: font file %s/%s is missing (install fonts-dejavu-core)\n",
                         FontDir().c_str(), f);
            ok = false;
        }
    return ok;
}

// Maps a request onto a DejaVu face: fixed pitch or a typewriter face name gives the mono
// family, roman the serif family, everything else the sans family; weight 600 and up is bold.
std::shared_ptr<Font> OpenFont(int height, int weight, BYTE pitch_and_family, const char* face) {
    if (!g_library && FT_Init_FreeType(&g_library) != 0) FontFailure("FreeType cannot start");
    const std::string name = Lower(face);
    std::string family = "DejaVuSans";
    const int pitch = pitch_and_family & 0x03, fam = pitch_and_family & 0xF0;
    // The mono tests come first, so a fixed-pitch request for a roman face still gets the mono
    // family.
    if (pitch == FIXED_PITCH || fam == FF_MODERN || name.find("courier") != std::string::npos ||
        name == "terminal" || name == "fixedsys")
        family = "DejaVuSansMono";
    else if (fam == FF_ROMAN || name.find("tms") != std::string::npos ||
             name.find("times") != std::string::npos || name.find("roman") != std::string::npos)
        family = "DejaVuSerif";
    const bool bold = weight >= 600;
    const std::string file = FontDir() + "/" + family + (bold ? "-Bold" : "") + ".ttf";
    // Replaced before the key is made, so heights 0 and 16 share one cached font.
    if (height == 0) height = kSystemFontHeight;
    auto key = std::make_pair(file, height);
    if (auto it = g_fonts.find(key); it != g_fonts.end()) return it->second;

    auto font = std::make_shared<Font>();
    font->file = file;
    FT_Face ft = nullptr;
    if (!FileExists(file) || FT_New_Face(g_library, file.c_str(), 0, &ft) != 0)
        FontFailure("cannot open font " + file);
    font->face = ft;
    const int upem = ft->units_per_EM, asc = ft->ascender, desc = -ft->descender;
    // A positive height is the cell (ascent + descent), a negative one the em.
    const int cell = height > 0 ? height : (-height * (asc + desc) + upem / 2) / upem;
    // Em size in 1/64 pixel. For a face with 2048 units per em, ascent 1901 and descent 483,
    // height 16 gives (16*64*2048 + 1192) / 2384 = 880, an em of 13.75 pixels; height -12 gives
    // 768, and its cell comes to 14.
    const long size26 =
        height > 0 ? (static_cast<long>(height) * 64 * upem + (asc + desc) / 2) / (asc + desc)
                   : static_cast<long>(-height) * 64;
    // At 72 dpi a point is one pixel, so size26 acts as a pixel size. It must be set before
    // GetGlyph renders anything from this face.
    FT_Set_Char_Size(ft, 0, size26, 72, 72);
    font->pixel_height = cell;
    TEXTMETRIC& tm = font->tm;
    tm.tmHeight = cell;
    // Rounds to whole pixels. In the example of height 16: 1901 * 880 / 2048 = 816, and (816 + 32)
    // / 64 = 13. The descent takes the remaining 3, so the two add up to the cell exactly.
    tm.tmAscent = static_cast<int>((static_cast<long>(asc) * size26 / upem + 32) / 64);
    tm.tmDescent = cell - tm.tmAscent;
    // What the cell has beyond the rounded em: 16 - 14 = 2 in the same example.
    tm.tmInternalLeading = std::max(0, cell - static_cast<int>((size26 + 32) / 64));
    tm.tmExternalLeading = 0;
    tm.tmWeight = bold ? FW_BOLD : FW_NORMAL;
    tm.tmPitchAndFamily = static_cast<BYTE>(pitch_and_family);
    g_fonts[key] = font;
    int sum = 0, maxw = 0;
    for (uint32_t c = 'a'; c <= 'z'; ++c) sum += GetGlyph(*font, c).advance;
    for (uint32_t c = 'A'; c <= 'Z'; ++c) sum += GetGlyph(*font, c).advance;
    // Skips 0x7F to 0x9F, which are control codes in Latin-1.
    for (uint32_t c = 0x20; c <= 0xFF; ++c)
        if (c < 0x7F || c >= 0xA0) maxw = std::max(maxw, GetGlyph(*font, c).advance);
    // Rounded mean advance of the 52 letters; the default tab width is derived from it.
    tm.tmAveCharWidth = (sum + 26) / 52;
    tm.tmMaxCharWidth = maxw;
    return font;
}

const Glyph& GetGlyph(Font& font, uint32_t code) {
    auto it = font.glyphs.find(code);
    if (it != font.glyphs.end()) return it->second;
    Glyph g;
    auto ft = static_cast<FT_Face>(font.face);
    // Control codes and characters that fail to load or render leave g as constructed. That glyph
    // is cached too, so the attempt is not repeated.
    if (code >= 0x20 &&
        FT_Load_Char(ft, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) ==
            0 &&
        FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_GlyphSlot slot = ft->glyph;
        // The advance is in 1/64 pixel and rounds to the nearest whole: 544, which is 8.5 pixels,
        // gives (544 + 32) >> 6 = 9.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(slot->bitmap.width);
        g.rows = static_cast<int>(slot->bitmap.rows);
        g.coverage.resize(static_cast<size_t>(g.width) * g.rows);
        // FreeType's rows lie pitch bytes apart, which can exceed the width; coverage is packed
        // without gaps, so the rows are copied singly.
        for (int y = 0; y < g.rows; ++y)
            std::memcpy(&g.coverage[static_cast<size_t>(y) * g.width],
                        slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch,
                        g.width);
    }
    return font.glyphs.emplace(code, std::move(g)).first->second;
}

void ShutdownFonts() {
    g_system.reset();
    // Faces are closed before the library, because FT_Done_FreeType would destroy them and leave
    // the pointers here dangling.
    for (auto& [k, f] : g_fonts)
        if (f->face) FT_Done_Face(static_cast<FT_Face>(f->face));
    g_fonts.clear();
    if (g_library) FT_Done_FreeType(g_library);
    g_library = nullptr;
}

Font& SystemFont() {
    if (!g_system)
        g_system = OpenFont(kSystemFontHeight, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "System");
    return *g_system;
}

Font& FontOf(HGDIOBJ font) {
    GdiObject* o = GetObj(font, ObjKind::Font);
    // An unknown handle or one that is not a font falls back to the system font, so callers always
    // have a font to use.
    return o && o->font ? *o->font : SystemFont();
}

// UTF-8, with any byte that does not start a valid sequence taken as a Latin-1 character.
std::vector<uint32_t> DecodeText(const char* text, int length) {
    std::vector<uint32_t> out;
    if (!text) return out;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    // A negative length means the text ends at its terminator.
    const size_t n = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // Number of continuation bytes the lead byte asks for. 0xC0 and 0xC1 could only start
        // overlong forms, and 0xF5 and up would pass the last code point, so these count as
        // Latin-1.
        const int extra = c >= 0xC2 && c < 0xE0   ? 1
                          : c >= 0xE0 && c < 0xF0 ? 2
                          : c >= 0xF0 && c < 0xF5 ? 3
                                                  : 0;
        uint32_t cp = c;
        // A sequence cut off by the end of the text is not read past n; its bytes become Latin-1
        // characters.
        bool ok = extra > 0 && i + extra < n;
        if (ok) {
            // Keeps the payload bits of the lead byte. For C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) |
            // 0x29 = 0xE9.
            cp = c & (0x3F >> extra);
            for (int k = 1; k <= extra; ++k) {
                if ((s[i + k] & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (s[i + k] & 0x3F);
            }
        }
        if (ok) {
            out.push_back(cp);
            i += extra + 1;
        } else {
            // Moves on by one byte only, so a valid character right after a stray byte is still
            // found.
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

static int TabWidth(Font& font) {
    return 8 * std::max(1, font.tm.tmAveCharWidth);
}

int LineWidth(Font& font, const std::vector<uint32_t>& codes, const std::vector<int>* tabs) {
    int x = 0;
    for (uint32_t c : codes) {
        if (c == '\t') {
            int next = -1;
            if (tabs && !tabs->empty()) {
                // Takes the first listed stop beyond x, so the stops should ascend. They count
                // from the start of the line.
                for (int t : *tabs)
                    if (t > x) {
                        next = t;
                        break;
                    }
                // Past the last stop the default grid takes over. With a tab width of 56, x = 60
                // goes to 60 + 56 - 4 = 112, and x = 56 also to 112: a tab always moves forward.
                if (next < 0) next = x + TabWidth(font) - x % TabWidth(font);
            } else {
                next = x + TabWidth(font) - x % TabWidth(font);
            }
            x = next;
        } else if (c >= 0x20) {
            x += GetGlyph(font, c).advance;
        }
    }
    return x;
}

int TextWidth(Font& font, const std::vector<uint32_t>& codes) {
    return LineWidth(font, codes, nullptr);
}

std::vector<uint32_t> StripPrefix(const std::vector<uint32_t>& codes, int* underline) {
    std::vector<uint32_t> out;
    *underline = -1;
    for (size_t i = 0; i < codes.size(); ++i) {
        // "&&" yields one '&', and a lone '&' at the very end is kept as text.
        if (codes[i] == '&' && i + 1 < codes.size()) {
            ++i;
            // Records the index in the stripped text, which is what DrawTextLine expects. The
            // first marked character wins: "&Save &as" underlines the S.
            if (codes[i] != '&' && *underline < 0) *underline = static_cast<int>(out.size());
        }
        out.push_back(codes[i]);
    }
    return out;
}

static inline uint32_t Blend(uint32_t d, uint32_t c, unsigned a) {
    auto ch = [&](int shift) {
        const unsigned dv = (d >> shift) & 0xFF, cv = (c >> shift) & 0xFF;
        // Adding 127 rounds to nearest: 255 over 0 at a = 128 gives (32640 + 127) / 255 = 128.
        // Alpha 0 returns d and 255 returns c.
        return ((cv * a + dv * (255 - a) + 127) / 255) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

int DrawTextLine(HDC hdc, int x, int y, const std::vector<uint32_t>& codes, int underline,
                 const std::vector<int>* tabs) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return 0;
    Font& font = FontOf(dc->font);
    const int width = LineWidth(font, codes, tabs);
    // The background goes down before the glyphs, over the measured width and the full cell
    // height.
    if (dc->bk_mode == OPAQUE)
        FillRegionColor(*dc, Region::FromRect(x, y, x + width, y + font.tm.tmHeight), dc->bk_color);
    Target t = TargetOf(*dc);
    const Region& drawable = DrawableRegion(*dc);
    const uint32_t color = ToPixel(dc->text_color);
    // On a monochrome target the text colour becomes one bit, split at half brightness: RGB(128,
    // 128, 128) sums to 384 and gives 1.
    const uint8_t mono =
        (GetRValue(dc->text_color) + GetGValue(dc->text_color) + GetBValue(dc->text_color)) >= 384;
    const int baseline = dc->org_y + y + font.tm.tmAscent;
    int pen = 0;
    // Takes target coordinates and drops pixels outside the drawable region, so the glyph loops
    // below need no clipping of their own.
    auto plot = [&](int px, int py, unsigned a) {
        const std::vector<Span>* row = drawable.Row(py);
        if (!row) return;
        bool in = false;
        for (const Span& s : *row)
            if (px >= s.x0 && px < s.x1) {
                in = true;
                break;
            }
        if (!in) return;
        const size_t i = static_cast<size_t>(py) * t.width + px;
        if (t.mono()) {
            // One bit cannot hold a blend, so pixels covered at least by half are set and the
            // others are left as they were.
            if (a >= 128) t.bits[i] = mono;
        } else {
            t.pixels[i] = a == 255 ? color : Blend(t.pixels[i], color, a);
        }
    };
    for (size_t k = 0; k < codes.size(); ++k) {
        const uint32_t c = codes[k];
        if (c == '\t') {
            // Measures everything up to and including the tab with LineWidth, so the pen lands
            // exactly where the measured width put it.
            std::vector<uint32_t> prefix(codes.begin(), codes.begin() + k + 1);
            pen = LineWidth(font, prefix, tabs);
            continue;
        }
        if (c < 0x20) continue;
        const Glyph& g = GetGlyph(font, c);
        const int gx = dc->org_x + x + pen + g.left, gy = baseline - g.top;
        for (int row = 0; row < g.rows; ++row)
            for (int col = 0; col < g.width; ++col) {
                const unsigned a = g.coverage[static_cast<size_t>(row) * g.width + col];
                if (a) plot(gx + col, gy + row, a);
            }
        // The underline sits one row below the baseline and spans the whole advance, not just the
        // ink of the glyph.
        if (static_cast<int>(k) == underline)
            for (int col = 0; col < g.advance; ++col)
                plot(dc->org_x + x + pen + col, baseline + 1, 255);
        pen += g.advance;
    }
    MarkDirty(*dc);
    return width;
}

}  // namespace plat

using namespace plat;

HFONT CreateFont(int height, int, int, int, int weight, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE, BYTE,
                 BYTE pitch_and_family, LPCSTR face) {
    auto o = std::make_unique<GdiObject>();
    o->kind = ObjKind::Font;
    // The new object shares the cached font, so equal requests do not open the file again.
    o->font = OpenFont(height, weight, pitch_and_family, face);
    HGDIOBJ h = MakeHandle<HGDIOBJ>(NewHandle());
    S().objects[Key(h)] = std::move(o);
    return h;
}

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int length) {
    if (!GetDCObj(hdc) || !text) return FALSE;
    DrawTextLine(hdc, x, y, DecodeText(text, length), -1, nullptr);
    return TRUE;
}

LONG TabbedTextOut(HDC hdc, int x, int y, LPCSTR text, int length, int tab_count,
                   const int* tab_stops, int tab_origin) {
    DC* dc = GetDCObj(hdc);
    if (!dc || !text) return 0;
    std::vector<int> tabs;
    // The stops arrive relative to tab_origin but LineWidth counts from x: stop 100 with origin 10
    // and x 30 becomes 80.
    for (int i = 0; i < tab_count && tab_stops; ++i) tabs.push_back(tab_stops[i] + tab_origin - x);
    const int w =
        DrawTextLine(hdc, x, y, DecodeText(text, length), -1, tabs.empty() ? nullptr : &tabs);
    // Width in the low word, height in the high word; GetTextExtent packs its result the same way.
    return MAKELONG(w, FontOf(dc->font).tm.tmHeight);
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
    DC* dc = GetDCObj(hdc);
    if (!dc || !tm) return FALSE;
    *tm = FontOf(dc->font).tm;
    return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int length) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return 0;
    Font& f = FontOf(dc->font);
    return static_cast<DWORD>(MAKELONG(TextWidth(f, DecodeText(text, length)), f.tm.tmHeight));
}

// Lines split at '\n' and, with DT_WORDBREAK, at blanks to fit the rectangle (a word longer than
// the line where it reaches the edge).
int DrawText(HDC hdc, LPCSTR text, int length, RECT* rect, UINT fmt) {
    DC* dc = GetDCObj(hdc);
    if (!dc || !text || !rect) return 0;
    Font& font = FontOf(dc->font);
    std::vector<uint32_t> all = DecodeText(text, length);
    std::vector<std::vector<uint32_t>> lines;
    std::vector<uint32_t> cur;
    const int maxw = rect->right - rect->left;
    const std::vector<int>* tabs = nullptr;
    // Measures without the '&' marks unless DT_NOPREFIX is set, so that marks which are not drawn
    // cause no early break.
    auto width_of = [&](const std::vector<uint32_t>& l) {
        int u;
        return LineWidth(font, (fmt & DT_NOPREFIX) ? l : StripPrefix(l, &u), tabs);
    };
    // Runs one step past the end to flush the last line, so empty text still counts as one line
    // and "a\n" as two.
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || (all[i] == '\n' && !(fmt & DT_SINGLELINE))) {
            lines.push_back(cur);
            cur.clear();
            continue;
        }
        if (all[i] == '\r') continue;
        cur.push_back(all[i]);
        // Tested after each added character, so a line is broken as soon as it grows too wide.
        if ((fmt & DT_WORDBREAK) && !(fmt & DT_SINGLELINE) && width_of(cur) > maxw) {
            size_t cut = cur.size();
            while (cut > 0 && cur[cut - 1] != ' ') --cut;
            if (cut == 0) {
                // A word wider than the whole line (a FEN, a path) is broken where it reaches
                // the edge, so that none of it is cut off.
                if (cur.size() == 1) continue;
                // The character that went over the edge starts the next line. A single character
                // wider than the rectangle was kept above, so no empty lines come from this
                // branch.
                const uint32_t last = cur.back();
                cur.pop_back();
                lines.push_back(cur);
                cur.assign(1, last);
                continue;
            }
            std::vector<uint32_t> rest(cur.begin() + cut, cur.end());
            // Drops the blank at the break. When the m of "go home" overflows, cur is "go hom" and
            // cut is 3: the line becomes "go" and "hom" carries on.
            cur.resize(cut - 1);
            lines.push_back(cur);
            cur = rest;
        }
    }
    const int lh = font.tm.tmHeight;
    int y = rect->top;
    // Centres a single line only: a rectangle 30 high with a line of 16 starts 7 pixels down.
    if ((fmt & DT_SINGLELINE) && (fmt & DT_VCENTER))
        y = rect->top + (rect->bottom - rect->top - lh) / 2;
    // The clip set below is for this call alone; the copy is put back after drawing.
    std::optional<Region> saved = dc->clip;
    if (!(fmt & DT_NOCLIP)) {
        Region r = Region::FromRect(rect->left + dc->org_x, rect->top + dc->org_y,
                                    rect->right + dc->org_x, rect->bottom + dc->org_y);
        if (dc->clip)
            dc->clip->Intersect(r);
        else
            dc->clip = r;
        // Discards the region worked out from the former clip, so that DrawTextLine draws within
        // the new one. The same is needed after the clip is restored.
        dc->drawable.reset();
    }
    for (const auto& l : lines) {
        int underline = -1;
        std::vector<uint32_t> shown = (fmt & DT_NOPREFIX) ? l : StripPrefix(l, &underline);
        const int w = LineWidth(font, shown, tabs);
        int x = rect->left;
        if (fmt & DT_CENTER) x = rect->left + (maxw - w) / 2;
        // Tested after DT_CENTER, so it wins when both are set.
        if (fmt & DT_RIGHT) x = rect->right - w;
        DrawTextLine(hdc, x, y, shown, underline, tabs);
        y += lh;
    }
    dc->clip = saved;
    dc->drawable.reset();
    // Measured from the top of the rectangle, so it includes the vertical centring offset: 7 + 16
    // = 23 in the case above.
    return y - rect->top;
}
