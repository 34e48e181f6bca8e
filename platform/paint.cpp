// Invalidation, the paint cycle (update regions, BeginPaint and EndPaint, erasing) and the
// device contexts of windows.
#include <algorithm>
#include <cstring>

#include "platform/internal.h"

using namespace plat;

// ---- Invalidation and painting
static void AddUpdate(HWND h, Region r, BOOL erase) {
    Window* w = Win(h);
    if (!w || !w->visible) return;
    // The update region is kept in client coordinates and cut to the client area, so a request
    // wholly outside it leaves no update and causes no paint.
    r.Intersect(
        Region::FromRect(0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top));
    if (r.Empty()) return;
    if (w->update)
        w->update->Union(r);
    else
        w->update = std::move(r);
    // The erase request is sticky: a later invalidation without erase does not cancel it.
    // BeginPaint or a full ValidateRect clears it.
    if (erase) w->erase = true;
    // NextMessage looks for windows to paint only while this flag is set, so an update stored
    // without it could wait unseen.
    S().paint_pending = true;
}

void InvalidateRect(HWND h, const RECT* rect, BOOL erase) {
    if (!h) {
        for (HWND t : S().top_levels) InvalidateRect(t, nullptr, erase);
        return;
    }
    Window* w = Win(h);
    if (!w) return;
    RECT r = rect ? *rect
                  : RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    AddUpdate(h, Region::FromRect(r.left, r.top, r.right, r.bottom), erase);
}

void InvalidateRgn(HWND h, HRGN region, BOOL erase) {
    if (!region) {
        InvalidateRect(h, nullptr, erase);
        return;
    }
    GdiObject* o = GetObj(region, ObjKind::Region);
    if (!o) return;
    AddUpdate(h, o->region, erase);
}

void ValidateRect(HWND h, const RECT* rect) {
    Window* w = Win(h);
    if (!w || !w->update) return;
    if (!rect) {
        w->update.reset();
        w->erase = false;
        return;
    }
    w->update->Subtract(Region::FromRect(rect->left, rect->top, rect->right, rect->bottom));
    // FindPaint takes the mere presence of an update as work to do, so an empty region must not
    // stay behind.
    if (w->update->Empty()) w->update.reset();
}

BOOL GetUpdateRgn(HWND h, HRGN region, BOOL) {
    Window* w = Win(h);
    GdiObject* o = GetObj(region, ObjKind::Region);
    if (!w || !o) return FALSE;
    o->region = w->update ? *w->update : Region{};
    return w->update && !w->update->Empty();
}

static HDC NewWindowDC(HWND h, std::optional<Region> clip) {
    auto dc = std::make_unique<DC>();
    dc->hwnd = h;
    // The origin turns client coordinates into framebuffer ones, and clip must already be in
    // framebuffer coordinates.
    POINT o = FramebufferOrigin(h);
    dc->org_x = o.x;
    dc->org_y = o.y;
    dc->clip = std::move(clip);
    dc->brush = GetStockObject(WHITE_BRUSH);
    dc->pen = GetStockObject(BLACK_PEN);
    dc->font = GetStockObject(SYSTEM_FONT);
    HDC hdc = MakeHandle<HDC>(NewHandle());
    S().dcs[Key(hdc)] = std::move(dc);
    return hdc;
}

HDC GetDC(HWND h) {
    if (!h) return CreateCompatibleDC(nullptr);
    if (!Win(h)) return nullptr;
    return NewWindowDC(h, VisibleClientRegion(h, ChildWindows::ClippedOut));
}

int ReleaseDC(HWND, HDC hdc) {
    DC* dc = GetDCObj(hdc);
    if (!dc) return 0;
    // A DC without a window is not a window DC and goes to DeleteDC instead.
    if (!dc->hwnd) return DeleteDC(hdc);
    S().dcs.erase(Key(hdc));
    return 1;
}

HDC BeginPaint(HWND h, PAINTSTRUCT* ps) {
    Window* w = Win(h);
    if (!w || !ps) return nullptr;
    Region update = w->update ? *w->update : Region();
    const bool erase = w->erase;
    // The update is taken before any window procedure runs, so an invalidation made while erasing
    // or painting is kept for the next WM_PAINT.
    w->update.reset();
    w->erase = false;
    POINT o = FramebufferOrigin(h);
    Region clip = update;
    // With the client origin at (10, 30), an update of (0, 0, 5, 5) becomes a clip of (10, 30, 15,
    // 35).
    clip.Offset(o.x, o.y);
    const RECT bounds = clip.Bounds();
    clip.Intersect(VisibleClientRegion(h, ChildWindows::ClippedOut, &bounds));
    // DispatchMessage compares this count around WM_PAINT; if it has not changed, it validates the
    // window itself, or the same message would come back endlessly.
    ++w->paint_serial;
    if (!IsTopLevel(*w) && (w->style & WS_BORDER)) {
        // The one-pixel border is the window's frame, outside its client area.
        HDC pdc = NewWindowDC(w->parent, VisibleClientRegion(w->parent, ChildWindows::Included));
        FrameRect(pdc, &w->rect, GetStockObject(BLACK_BRUSH));
        ReleaseDC(w->parent, pdc);
    }
    HDC hdc = NewWindowDC(h, clip);
    GetDCObj(hdc)->paint_dc = true;
    ps->hdc = hdc;
    // These bounds are in client coordinates and come from the update before visibility and
    // children cut it, so they can be larger than what the DC paints.
    ps->rcPaint = update.Bounds();
    ps->fErase = FALSE;
    // The procedure draws through hdc, so the DC must exist first. A zero result means it did not
    // erase, and fErase passes that duty to the painter.
    if (erase)
        ps->fErase =
            CallWindowProc(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
    return hdc;
}

void EndPaint(HWND h, const PAINTSTRUCT* ps) {
    if (ps) ReleaseDC(h, ps->hdc);
}
