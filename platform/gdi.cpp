// The software GDI: objects, device contexts, fills, lines, polygons, regions and blits.
// Index: objects and selection; memory DCs and bitmaps; colours and modes; pixel access;
// rectangles and lines; polygons and regions; blits and raster operations; rectangle helpers.
#include <algorithm>
#include <cstring>

#include "platform/internal.h"

namespace plat {

// The kind check makes a handle of the wrong kind look like an unknown one, so a pen passed as a
// brush gives nullptr. The pointer is borrowed from the table and dies when DeleteObject erases
// the entry.
GdiObject* GetObj(HGDIOBJ h, ObjKind kind) {
    auto it = S().objects.find(Key(h));
    if (it == S().objects.end() || it->second->kind != kind) return nullptr;
    return it->second.get();
}
// Looks an object up without a kind check, for calls such as SelectObject and DeleteObject that
// accept several kinds and decide from the object itself.
static GdiObject* AnyObj(HGDIOBJ h) {
    auto it = S().objects.find(Key(h));
    return it == S().objects.end() ? nullptr : it->second.get();
}
// The object table takes ownership here; callers hold just the handle, and DeleteObject is what
// frees the object.
static HGDIOBJ AddObj(std::unique_ptr<GdiObject> obj) {
    HGDIOBJ h = MakeHandle<HGDIOBJ>(NewHandle());
    S().objects[Key(h)] = std::move(obj);
    return h;
}
DC* GetDCObj(HDC hdc) {
    auto it = S().dcs.find(Key(hdc));
    return it == S().dcs.end() ? nullptr : it->second.get();
}

// A window DC draws into the framebuffer of its top-level window, so a child window shares those
// pixels and is placed by org_x and org_y. A memory DC draws into its selected bitmap, or into its
// default one. The result holds raw pointers into that storage, so fetch it for each drawing call
// and do not keep it.
Target TargetOf(DC& dc) {
    Target t;
    if (dc.hwnd) {
        Window* top = Win(TopLevelOf(dc.hwnd));
        if (!top) return t;
        t.width = top->fb.width;
        t.height = top->fb.height;
        t.pixels = top->fb.pixels.data();
        return t;
    }
    GdiObject* bo = GetObj(dc.bitmap, ObjKind::Bitmap);
    Bitmap* bm = bo ? bo->bitmap.get() : dc.default_bitmap.get();
    if (!bm) return t;
    t.width = bm->width;
    t.height = bm->height;
    if (bm->mono)
        t.bits = bm->bits.data();
    else
        t.pixels = bm->pixels.data();
    return t;
}

// Works out the area the DC may draw into, in target coordinates, and caches it in the DC. Code
// that changes the clip or the bitmap must reset dc.drawable, or drawing goes on with the old
// area. The returned reference points into that cache.
const Region& DrawableRegion(DC& dc) {
    if (!dc.drawable) {
        Target t = TargetOf(dc);
        Region r = Region::FromRect(0, 0, t.width, t.height);
        if (dc.clip) r.Intersect(*dc.clip);
        dc.drawable = std::move(r);
        dc.marked = -1;  // a new area: the next drawing marks it dirty
    }
    return *dc.drawable;
}

// The next present shows what the DC may draw into, worked out once per present.
void MarkDirty(DC& dc) {
    // A memory DC has no window to present, so there is nothing to mark.
    if (!dc.hwnd) return;
    Window* top = Win(TopLevelOf(dc.hwnd));
    // Skips the work when the window is still dirty and this DC has already marked it during the
    // same present. With presents at 7, the first fill sets marked to 7 and later fills return
    // here until the count moves on or the area is rebuilt.
    if (!top || (top->dirty && dc.marked == top->presents)) return;
    const RECT r = DrawableRegion(dc).Bounds();
    MarkTopDirty(*top, &r);
    // Must come after DrawableRegion, which sets marked to -1 when it rebuilds the area.
    dc.marked = top->presents;
}

// White when the channels average at least 128, that is when they sum to 384. RGB(255, 129, 0)
// sums to 384 and gives 1; RGB(255, 128, 0) sums to 383 and gives 0.
static uint8_t MonoOf(COLORREF c) {
    return (GetRValue(c) + GetGValue(c) + GetBValue(c)) >= 3 * 128 ? 1 : 0;
}

// The region comes in client coordinates; the span walk moves it by the DC's origin and cuts it to
// the drawable region. That cut is the bounds check for the raw writes below, which make none of
// their own.
void FillRegionColor(DC& dc, const Region& region_client, COLORREF color) {
    Target t = TargetOf(dc);
    const uint32_t p = ToPixel(color);
    const uint8_t m = MonoOf(color);
    region_client.ForEachSpanClipped(
        dc.org_x, dc.org_y, DrawableRegion(dc), [&](int y, int x0, int x1) {
            // A mono bitmap keeps one byte per pixel, so the span's length in pixels is also
            // memset's byte count. x1 is exclusive.
            if (t.mono())
                std::memset(t.bits + static_cast<size_t>(y) * t.width + x0, m, x1 - x0);
            else
                std::fill(t.pixels + static_cast<size_t>(y) * t.width + x0,
                          t.pixels + static_cast<size_t>(y) * t.width + x1, p);
        });
    MarkDirty(dc);
}

// Inverts by XOR, so inverting the same region twice restores the pixels. Only the low 24 bits of
// a colour pixel flip: 0x123456 becomes 0xEDCBA9 and the top byte stays.
static void InvertRegion(DC& dc, const Region& region_client) {
    Target t = TargetOf(dc);
    region_client.ForEachSpanClipped(dc.org_x, dc.org_y, DrawableRegion(dc),
                                     [&](int y, int x0, int x1) {
                                         for (int x = x0; x < x1; ++x) {
                                             const size_t i = static_cast<size_t>(y) * t.width + x;
                                             if (t.mono())
                                                 t.bits[i] ^= 1;
                                             else
                                                 t.pixels[i] ^= 0xFFFFFF;
                                         }
                                     });
    MarkDirty(dc);
}

}  // namespace plat

using namespace plat;

// ---- Objects and selection
HGDIOBJ GetStockObject(int index) {
    if (index < 0 || index >= static_cast<int>(S().stock.size())) return nullptr;
    return S().stock[index];
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto o = std::make_unique<GdiObject>();
    o->kind = ObjKind::Brush;
    // Drops the top byte, so the stored colour holds just the three channel bytes.
    o->color = color & 0xFFFFFF;
    return AddObj(std::move(o));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    auto o = std::make_unique<GdiObject>();
    o->kind = ObjKind::Pen;
    o->color = color & 0xFFFFFF;
    // A null-style pen is still a real object that can be selected; PenColor refuses it, and the
    // line is then not drawn.
    o->null_style = style == PS_NULL;
    o->pen_width = std::max(1, width);
    return AddObj(std::move(o));
}

// The object's own kind picks the slot it goes into. For brushes, pens, fonts and bitmaps the
// previous handle comes back, so the caller can select it again later; nullptr means nothing was
// changed.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DC* dc = GetDCObj(hdc);
    GdiObject* o = AnyObj(object);
    if (!dc || !o) return nullptr;
    HGDIOBJ old = nullptr;
    switch (o->kind) {
        case ObjKind::Brush:
            old = dc->brush;
            dc->brush = object;
            break;
        case ObjKind::Pen:
            old = dc->pen;
            dc->pen = object;
            break;
        case ObjKind::Font:
            old = dc->font;
            dc->font = object;
            break;
        case ObjKind::Bitmap: {
            // Bitmaps go into memory DCs only, and into one at a time. Selecting one again into
            // the DC that already holds it is allowed.
            if (dc->hwnd || (o->selected_in && o->selected_in != hdc)) return nullptr;
            old = dc->bitmap;
            // The previous bitmap is released before the new one is marked. When both are the same
            // object, the opposite order would leave it selected but with selected_in empty.
            if (GdiObject* prev = GetObj(dc->bitmap, ObjKind::Bitmap)) prev->selected_in = nullptr;
            dc->bitmap = object;
            o->selected_in = hdc;
            // The clip and the cached area were worked out for the old bitmap, whose size may
            // differ, so both go.
            dc->clip.reset();
            dc->drawable.reset();
            if (!old) old = object;  // the default bitmap has no handle; give back something valid
            break;
        }
        case ObjKind::Region: {
            // The DC keeps a moved copy in target coordinates, so the region object may be deleted
            // right away; SelectedAnywhere therefore need not look at regions. A further region
            // narrows the clip already there.
            Region r = o->region;
            r.Offset(dc->org_x, dc->org_y);
            if (dc->clip)
                dc->clip->Intersect(r);
            else
                dc->clip = r;
            dc->drawable.reset();
            // This is a status code, not a handle to select back later.
            return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(2));  // SIMPLEREGION-ish
        }
    }
    return old;
}

static bool SelectedAnywhere(HGDIOBJ h) {
    for (auto& [k, dc] : S().dcs)
        if (dc->brush == h || dc->pen == h || dc->font == h || dc->bitmap == h) return true;
    return false;
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* o = AnyObj(object);
    if (!o) return FALSE;
    // Stock objects are shared, so deleting one reports success and leaves it in place.
    if (o->stock) return TRUE;
    if (SelectedAnywhere(object)) return FALSE;  // still in use: keep it alive
    S().objects.erase(Key(object));
    return TRUE;
}

// Brushes here are solid and hold no state tied to an origin, so this only reports whether the
// handle exists.
BOOL UnrealizeObject(HGDIOBJ object) {
    return AnyObj(object) ? TRUE : FALSE;
}

DWORD SetBrushOrg(HDC hdc, int x, int y) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return 0;
    POINT old = dc->brush_org;
    dc->brush_org = {x, y};  // solid brushes look the same at any origin
    // The old origin is packed as x in the low 16 bits and y in the high 16: (3, 5) gives
    // 0x00050003.
    return static_cast<DWORD>(MAKELONG(old.x, old.y));
}

// ---- Memory DCs and bitmaps
HDC CreateCompatibleDC(HDC) {
    auto dc = std::make_unique<DC>();
    // Until a bitmap is selected, drawing goes to this private one-by-one bitmap, so TargetOf has
    // something to return for a new DC.
    dc->default_bitmap = std::make_shared<Bitmap>();
    dc->default_bitmap->width = dc->default_bitmap->height = 1;
    dc->default_bitmap->bits.assign(1, 1);
    dc->brush = GetStockObject(WHITE_BRUSH);
    dc->pen = GetStockObject(BLACK_PEN);
    dc->font = GetStockObject(SYSTEM_FONT);
    HDC h = MakeHandle<HDC>(NewHandle());
    S().dcs[Key(h)] = std::move(dc);
    return h;
}

BOOL DeleteDC(HDC hdc) {
    DC* dc = GetDCObj(hdc);
    // Window DCs are refused here; only memory DCs are erased.
    if (!dc || dc->hwnd) return FALSE;
    // The bitmap outlives the DC. Without clearing its mark, SelectObject would refuse it in every
    // other DC.
    if (GdiObject* b = GetObj(dc->bitmap, ObjKind::Bitmap)) b->selected_in = nullptr;
    S().dcs.erase(Key(hdc));
    return TRUE;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bpp, const void* bits) {
    // The limit of 8192 a side keeps a bitmap to at most 67,108,864 pixels.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
    auto bm = std::make_shared<Bitmap>();
    bm->width = width;
    bm->height = height;
    // One plane of one bit gives a mono bitmap; other combinations give a colour bitmap that
    // starts with its pixels at zero.
    bm->mono = planes * bpp == 1;
    if (bm->mono) {
        bm->bits.assign(static_cast<size_t>(width) * height, 0);
        if (bits) {  // rows padded to 16 bits, most significant bit first
            const auto* src = static_cast<const uint8_t*>(bits);
            // Bytes per source row, rounded up to whole 16-bit words: width 16 takes 2 bytes and
            // width 17 takes 4. Pixel 9 of a row is then in byte 1, shifted down by 6.
            const int stride = ((width + 15) / 16) * 2;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    bm->bits[static_cast<size_t>(y) * width + x] =
                        (src[y * stride + x / 8] >> (7 - x % 8)) & 1;
        }
    } else {
        bm->pixels.assign(static_cast<size_t>(width) * height, 0);
    }
    auto o = std::make_unique<GdiObject>();
    o->kind = ObjKind::Bitmap;
    o->bitmap = bm;
    return AddObj(std::move(o));
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return nullptr;
    bool mono = false;
    // A window DC yields a colour bitmap; a memory DC passes on the format of the bitmap it holds
    // at that moment.
    if (!dc->hwnd) {
        Target t = TargetOf(*dc);
        mono = t.mono();
    }
    return CreateBitmap(width, height, 1, mono ? 1 : 24, nullptr);
}

// ---- Colours and modes
COLORREF SetBkColor(HDC hdc, COLORREF c) {
    DC* dc = GetDCObj(hdc);
    // Cannot be mistaken for a colour set here, since those are masked to 24 bits.
    if (!dc) return 0x80000000;
    COLORREF old = dc->bk_color;
    dc->bk_color = c & 0xFFFFFF;
    return old;
}
COLORREF GetBkColor(HDC hdc) {
    DC* dc = GetDCObj(hdc);
    return dc ? dc->bk_color : 0;
}
int SetBkMode(HDC hdc, int mode) {
    DC* dc = GetDCObj(hdc);
    // Neither valid mode is 0, so 0 as a result always means that nothing was changed.
    if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    int old = dc->bk_mode;
    dc->bk_mode = mode;
    return old;
}
// BitBlt uses this colour too: it is what the 0 bits of a mono source become on a colour
// destination.
COLORREF SetTextColor(HDC hdc, COLORREF c) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return 0x80000000;
    COLORREF old = dc->text_color;
    dc->text_color = c & 0xFFFFFF;
    return old;
}
COLORREF GetTextColor(HDC hdc) {
    DC* dc = GetDCObj(hdc);
    return dc ? dc->text_color : 0;
}
int SetPolyFillMode(HDC hdc, int mode) {
    DC* dc = GetDCObj(hdc);
    if (!dc || (mode != WINDING && mode != ALTERNATE)) return 0;
    int old = dc->fill_mode;
    dc->fill_mode = mode;
    return old;
}

// ---- Pixel access
static void PutPixel(DC& dc, Target& t, const Region& drawable, int x, int y, COLORREF c) {
    // Moves client coordinates to target coordinates before the clip test, which is also the
    // bounds check for the write. Marking the window dirty is left to the callers, so a line does
    // it once and not per pixel.
    x += dc.org_x;
    y += dc.org_y;
    if (!drawable.Contains(x, y)) return;
    const size_t i = static_cast<size_t>(y) * t.width + x;
    if (t.mono())
        t.bits[i] = MonoOf(c);
    else
        t.pixels[i] = ToPixel(c);
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return static_cast<COLORREF>(-1);
    Target t = TargetOf(*dc);
    PutPixel(*dc, t, DrawableRegion(*dc), x, y, color);
    MarkDirty(*dc);
    return color;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return static_cast<COLORREF>(-1);
    Target t = TargetOf(*dc);
    x += dc->org_x;
    y += dc->org_y;
    // Tests against the buffer and not the drawable region, so a pixel outside the clip can still
    // be read.
    if (x < 0 || y < 0 || x >= t.width || y >= t.height) return static_cast<COLORREF>(-1);
    const size_t i = static_cast<size_t>(y) * t.width + x;
    if (t.mono()) return t.bits[i] ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return ToColor(t.pixels[i]);
}

// ---- Rectangles and lines
static bool BrushColor(HGDIOBJ brush, COLORREF* color) {
    GdiObject* b = GetObj(brush, ObjKind::Brush);
    // On false the colour is left unset, and each caller decides what that means: FillRect fails,
    // Rectangle and Polygon leave the inside alone, and BitBlt falls back to white.
    if (!b || b->null_style) return false;
    *color = b->color;
    return true;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DC* dc = GetDCObj(hdc);
    COLORREF c;
    if (!dc || !rect || !BrushColor(brush, &c)) return 0;
    FillRegionColor(*dc, Region::FromRect(rect->left, rect->top, rect->right, rect->bottom), c);
    return 1;
}

int FrameRect(HDC hdc, const RECT* r, HBRUSH brush) {
    DC* dc = GetDCObj(hdc);
    COLORREF c;
    if (!dc || !r || !BrushColor(brush, &c)) return 0;
    Region outer = Region::FromRect(r->left, r->top, r->right, r->bottom);
    // Taking out the rectangle shrunk by one on each side leaves a border one pixel thick. For a
    // 10 by 6 rectangle that is 60 - 32 = 28 pixels.
    outer.Subtract(Region::FromRect(r->left + 1, r->top + 1, r->right - 1, r->bottom - 1));
    FillRegionColor(*dc, outer, c);
    return 1;
}

void InvertRect(HDC hdc, const RECT* r) {
    DC* dc = GetDCObj(hdc);
    if (!dc || !r) return;
    InvertRegion(*dc, Region::FromRect(r->left, r->top, r->right, r->bottom));
}

static bool PenColor(DC& dc, COLORREF* color) {
    GdiObject* p = GetObj(dc.pen, ObjKind::Pen);
    if (!p || p->null_style) return false;
    *color = p->color;
    return true;
}

// Bresenham from a to b, the last point left out (as LineTo does).
static void DrawLine(DC& dc, Target& t, const Region& drawable, POINT a, POINT b, COLORREF c) {
    // dy is kept negative so that one error term serves both axes. From (0, 0) to (4, 2), err
    // starts at 4 - 2 = 2 and the pixels drawn are (0, 0), (1, 1), (2, 1) and (3, 2).
    int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    // When both points are equal the loop does not run and nothing is drawn.
    while (x != b.x || y != b.y) {
        PutPixel(dc, t, drawable, x, y, c);
        // Taken once, before err changes, so both tests judge the same error and a diagonal step
        // can move x and y together.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Draws nothing; it sets where the next LineTo starts and returns the old position packed like
// SetBrushOrg's result.
DWORD MoveTo(HDC hdc, int x, int y) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return 0;
    POINT old = dc->pos;
    dc->pos = {x, y};
    return static_cast<DWORD>(MAKELONG(old.x, old.y));
}

BOOL LineTo(HDC hdc, int x, int y) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return FALSE;
    COLORREF c;
    if (PenColor(*dc, &c)) {
        Target t = TargetOf(*dc);
        DrawLine(*dc, t, DrawableRegion(*dc), dc->pos, POINT{x, y}, c);
        MarkDirty(*dc);
    }
    // The position moves even when the pen draws nothing, so a chain of LineTo calls keeps its
    // shape.
    dc->pos = {x, y};
    return TRUE;
}

static void Outline(DC& dc, const POINT* pts, int n) {
    COLORREF c;
    if (!PenColor(dc, &c)) return;
    Target t = TargetOf(dc);
    const Region& drawable = DrawableRegion(dc);
    // The modulo closes the figure by joining the last point to the first. DrawLine leaves out its
    // end point, which the next edge draws as its start, so no corner is missed.
    for (int i = 0; i < n; ++i) DrawLine(dc, t, drawable, pts[i], pts[(i + 1) % n], c);
    MarkDirty(dc);
}

BOOL Rectangle(HDC hdc, int l, int t, int r, int b) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return FALSE;
    COLORREF c;
    // The inside is filled first, so the outline drawn afterwards lies on top of it.
    if (BrushColor(dc->brush, &c)) FillRegionColor(*dc, Region::FromRect(l, t, r, b), c);
    // The right and bottom edges are exclusive: Rectangle(0, 0, 10, 6) has its far corner at (9,
    // 5).
    const POINT pts[4] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
    Outline(*dc, pts, 4);
    return TRUE;
}

// ---- Polygons and regions
BOOL Polygon(HDC hdc, const POINT* pts, int n) {
    DC* dc = GetDCObj(hdc);
    // Two points are enough here because the outline can still be drawn; CreatePolygonRgn asks for
    // three.
    if (!dc || !pts || n < 2) return FALSE;
    COLORREF c;
    if (BrushColor(dc->brush, &c))
        FillRegionColor(*dc, Region::FromPolygon(pts, n, dc->fill_mode), c);
    Outline(*dc, pts, n);
    return TRUE;
}

static HRGN AddRegion(Region r) {
    auto o = std::make_unique<GdiObject>();
    o->kind = ObjKind::Region;
    o->region = std::move(r);
    return AddObj(std::move(o));
}

HRGN CreateRectRgn(int l, int t, int r, int b) {
    return AddRegion(Region::FromRect(l, t, r, b));
}

HRGN CreatePolygonRgn(const POINT* pts, int n, int mode) {
    if (!pts || n < 3) return nullptr;
    // A mode other than WINDING counts as ALTERNATE, whereas SetPolyFillMode refuses unknown
    // modes.
    return AddRegion(Region::FromPolygon(pts, n, mode == WINDING ? WINDING : ALTERNATE));
}

BOOL PtInRegion(HRGN region, int x, int y) {
    GdiObject* o = GetObj(region, ObjKind::Region);
    // The point is compared in the region's own coordinates; no DC origin is involved.
    return o && o->region.Contains(x, y) ? TRUE : FALSE;
}

BOOL InvertRgn(HDC hdc, HRGN region) {
    DC* dc = GetDCObj(hdc);
    GdiObject* o = GetObj(region, ObjKind::Region);
    if (!dc || !o) return FALSE;
    // The region is read as client coordinates and the object itself stays unmoved, so it can be
    // used again with another DC.
    InvertRegion(*dc, o->region);
    return TRUE;
}

BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush) {
    DC* dc = GetDCObj(hdc);
    GdiObject* o = GetObj(region, ObjKind::Region);
    COLORREF c;
    if (!dc || !o || !BrushColor(brush, &c)) return FALSE;
    FillRegionColor(*dc, o->region, c);
    return TRUE;
}

int GetRgnBox(HRGN region, RECT* rect) {
    GdiObject* o = GetObj(region, ObjKind::Region);
    if (!o || !rect) return 0;
    *rect = o->region.Bounds();
    // 1 means empty and 2 means it covers something, whatever its shape; 0 above means failure,
    // with rect untouched.
    return o->region.Empty() ? 1 : 2;
}

// ---- Blits and raster operations
static uint32_t Rop3(uint8_t rop, uint32_t p, uint32_t s, uint32_t d) {
    // These cases are shortcuts for common codes and give the same result as the loop below.
    switch (rop) {
        case 0x00:
            return 0;
        case 0xFF:
            return 0xFFFFFF;
        case 0xCC:
            return s;
        case 0x88:
            return s & d;
        case 0xB8:
            return (p & ~s) | (d & s);
        case 0xEE:
            return s | d;
        case 0x66:
            return s ^ d;
        case 0x33:
            return ~s & 0xFFFFFF;
        case 0xF0:
            return p;
        case 0x55:
            return ~d & 0xFFFFFF;
        case 0x5A:
            return p ^ d;
        default:
            break;
    }
    // The code is a truth table: bit i is the result for pattern, source and destination bits
    // equal to bits 2, 1 and 0 of i. 0xCC has bits 2, 3, 6 and 7 set, exactly those with a source
    // bit of 1, so it yields the source.
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!((rop >> i) & 1)) continue;
        r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    // The complements also set the top byte, which is cut off here.
    return r & 0xFFFFFF;
}

static uint8_t RopCode(DWORD rop) {
    return rop > 0xFF ? static_cast<uint8_t>((rop >> 16) & 0xFF) : static_cast<uint8_t>(rop);
}

// Compares the table's half for source 1 with its half for source 0; if they match, the source
// does not matter. For 0x5A both sides are 0x12, so no source is needed; for 0xCC they are 0x33
// and 0.
static bool UsesSource(uint8_t rop) {
    return ((rop >> 2) & 0x33) != (rop & 0x33);
}
// The high four bits are the results for pattern 1, the low four those for pattern 0. 0xF0
// differs, so it needs the brush; 0xCC does not.
static bool UsesPattern(uint8_t rop) {
    return ((rop >> 4) & 0x0F) != (rop & 0x0F);
}

// Colour rules of a blit between formats: a mono source becomes the destination's text colour
// (bit 0) and background colour (bit 1); a colour source becomes 1 where it equals the source
// DC's background colour when the destination is mono.
BOOL BitBlt(HDC hdest, int x, int y, int w, int h, HDC hsrc, int sx, int sy, DWORD rop_code) {
    DC* dst = GetDCObj(hdest);
    // An empty area counts as success as long as the destination DC exists.
    if (!dst || w <= 0 || h <= 0) return dst ? TRUE : FALSE;
    const uint8_t rop = RopCode(rop_code);
    // The source DC is looked up only when the operation reads it, which lets PatBlt pass a null
    // one.
    DC* src = UsesSource(rop) ? GetDCObj(hsrc) : nullptr;
    if (UsesSource(rop) && !src) return FALSE;
    Target td = TargetOf(*dst);
    Target ts = src ? TargetOf(*src) : Target{};
    uint32_t pat = 0xFFFFFF;
    if (UsesPattern(rop)) {
        COLORREF c;
        if (!BrushColor(dst->brush, &c)) c = RGB(255, 255, 255);
        // Mono values are widened to all zeros or all ones, so the same bitwise operations serve
        // both formats.
        pat = td.mono() ? (MonoOf(c) ? 0xFFFFFF : 0) : ToPixel(c);
    }
    const uint32_t text_px = ToPixel(dst->text_color), bk_px = ToPixel(dst->bk_color);
    const uint32_t src_bk = src ? ToPixel(src->bk_color) : 0;
    const int ox = dst->org_x + x, oy = dst->org_y + y;
    const int sox = src ? src->org_x + sx : 0, soy = src ? src->org_y + sy : 0;
    // Source pixel at (px, py) of the destination, in the destination's format.
    auto source = [&](int px, int syy) -> uint32_t {
        const size_t si = static_cast<size_t>(syy) * ts.width + (px - ox + sox);
        if (ts.mono())
            return td.mono() ? (ts.bits[si] ? 0xFFFFFF : 0) : (ts.bits[si] ? bk_px : text_px);
        return td.mono() ? (ts.pixels[si] == src_bk ? 0xFFFFFF : 0) : ts.pixels[si];
    };
    // Built once per operation passed in, so the common codes below run without going through
    // Rop3's switch for each pixel.
    auto run = [&](auto op) {
        Region::ForEachRectSpanClipped(
            ox, oy, ox + w, oy + h, DrawableRegion(*dst), [&](int py, int x0, int x1) {
                const int syy = py - oy + soy;
                if (src) {  // only where the source has pixels
                    // Leaves just this span; the other rows are still drawn.
                    if (syy < 0 || syy >= ts.height) return;
                    // ox - sox is the destination column of the source's column 0. With ox 10, sox
                    // 3 and a source 8 wide, the span is cut to columns 7 up to but not including
                    // 15.
                    x0 = std::max(x0, ox - sox);
                    x1 = std::min(x1, ox - sox + ts.width);
                }
                for (int px = x0; px < x1; ++px) {
                    const uint32_t s = src ? source(px, syy) : 0;
                    const size_t di = static_cast<size_t>(py) * td.width + px;
                    if (td.mono())
                        td.bits[di] = (op(pat, s, td.bits[di] ? 0xFFFFFFu : 0u) & 1) ? 1 : 0;
                    else
                        td.pixels[di] = op(pat, s, td.pixels[di]);
                }
            });
    };
    switch (rop) {
        case 0xCC:
            run([](uint32_t, uint32_t s, uint32_t) { return s; });
            break;
        case 0x88:
            run([](uint32_t, uint32_t s, uint32_t d) { return s & d; });
            break;
        case 0xB8:
            run([](uint32_t p, uint32_t s, uint32_t d) { return (p & ~s) | (d & s); });
            break;
        default:
            run([rop](uint32_t p, uint32_t s, uint32_t d) { return Rop3(rop, p, s, d); });
            break;
    }
    MarkDirty(*dst);
    return TRUE;
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    // There is no source DC here, so operations that read one are refused.
    if (UsesSource(RopCode(rop))) return FALSE;
    return BitBlt(hdc, x, y, w, h, nullptr, 0, 0, rop);
}

// ---- Rectangle helpers
BOOL SetRect(RECT* r, int l, int t, int rr, int b) {
    if (!r) return FALSE;
    *r = RECT{l, t, rr, b};
    return TRUE;
}
BOOL PtInRect(const RECT* r, POINT p) {
    // Left and top are inside, right and bottom outside, so two rectangles that share an edge
    // never both contain a point.
    return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
    // Built in a local first, so out may be the same rectangle as a or b.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    // Rectangles that only touch count as disjoint: 0 to 10 and 10 to 20 meet at left 10, right
    // 10, and the result is all zeros. The width alone then decides the return value.
    if (r.right <= r.left || r.bottom <= r.top) r = RECT{0, 0, 0, 0};
    *out = r;
    return r.right > r.left;
}
