// Showing, hiding and minimising windows, owned windows that follow their owner, UpdateWindow,
// and presenting the framebuffers of top-level windows.
#include <algorithm>

#include "platform/internal.h"

namespace plat {

// Carries visibility changes and drawn pixels of windows to the backend. ShowWindow tells the
// window procedure first, then updates the flags and invalidates, and last changes the surface of
// a top-level window and of the windows it owns. Damage gathers as one bounding rectangle per
// top-level window, which Present sends and clears; UpdateWindow paints at once and presents
// without waiting for PresentDirty. A window procedure can destroy windows, so Window pointers are
// looked up again from the handle after a message.
void MarkTopDirty(Window& top, const RECT* r) {
    PixelRect a{0, 0, top.fb.width, top.fb.height};
    // Null means the whole framebuffer. Otherwise r is clipped to it: with 640x480, (-5, 10, 700,
    // 50) becomes (0, 10, 640, 50).
    if (r) {
        a.left = std::max(a.left, static_cast<int>(r->left));
        a.top = std::max(a.top, static_cast<int>(r->top));
        a.right = std::min(a.right, static_cast<int>(r->right));
        a.bottom = std::min(a.bottom, static_cast<int>(r->bottom));
        if (a.Empty()) return;
    }
    // The union is a bounding box: (0,0,10,10) and (90,90,100,100) give (0,0,100,100).
    if (top.dirty && !top.dirty_area.Empty()) {
        a.left = std::min(a.left, top.dirty_area.left);
        a.top = std::min(a.top, top.dirty_area.top);
        a.right = std::max(a.right, top.dirty_area.right);
        a.bottom = std::max(a.bottom, top.dirty_area.bottom);
    }
    top.dirty_area = a;
    top.dirty = true;
}

void Present(Window& w) {
    // A hidden window keeps its flag and area, so the damage is sent once it is visible again.
    if (!w.dirty || !w.visible || !w.surface) return;
    S().backend->Present(w.surface, w.fb, w.dirty_area);
    w.dirty = false;
    w.dirty_area = PixelRect{};
    ++w.presents;
}

void PresentDirty() {
    for (HWND h : S().top_levels)
        if (Window* w = Win(h)) Present(*w);
}

bool IsOwnedBy(HWND top, HWND owner) {
    // Climbs the whole owner chain, so an indirect owner counts too; owner links must not form a
    // ring.
    for (Window* w = Win(top); w && w->owner; w = Win(w->owner))
        if (w->owner == owner) return true;
    return false;
}

// Owned windows leave the screen with their minimised owner and come back with it.
enum class OwnerIs { Minimized, Restored };
static void FollowOwner(HWND owner, OwnerIs state) {
    const bool show = state == OwnerIs::Restored;
    for (HWND h : S().top_levels) {
        Window* w = Win(h);
        if (!w || !w->surface || !IsOwnedBy(h, owner)) continue;
        // visible stays true here; hidden_with_owner marks just the windows hidden by this call,
        // so one the program hid itself does not reappear on restore.
        if (!show && w->visible && !w->hidden_with_owner) {
            w->hidden_with_owner = true;
            S().backend->Show(w->surface, SurfaceShow::Hide);
        } else if (show && w->hidden_with_owner) {
            w->hidden_with_owner = false;
            w->minimized = false;
            // The program may have hidden the window while its owner was minimised; then it stays
            // hidden.
            if (w->visible) {
                S().backend->Show(w->surface, SurfaceShow::ShowWithoutRaising);
                MarkTopDirty(*w, nullptr);
            }
        }
    }
}

void MinimizedByHost(HWND top, bool minimized) {
    Window* w = Win(top);
    // ShowWindow sets minimized before it calls the backend, so a host report of that same change
    // ends here.
    if (!w || !w->visible || w->minimized == minimized) return;
    w->minimized = minimized;
    FollowOwner(top, minimized ? OwnerIs::Minimized : OwnerIs::Restored);
}

}  // namespace plat

using namespace plat;

BOOL ShowWindow(HWND h, int how) {
    Window* w = Win(h);
    if (!w) return FALSE;
    // Read before any message, because the window procedure may change it.
    const BOOL was = w->visible;
    const bool show = how != SW_HIDE;
    const bool minimize =
        how == SW_MINIMIZE || how == SW_SHOWMINIMIZED || how == SW_SHOWMINNOACTIVE;
    if (show && !w->visible) CallWindowProc(h, WM_SHOWWINDOW, TRUE, 0);
    if (!show && w->visible) CallWindowProc(h, WM_SHOWWINDOW, FALSE, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window.
    w = Win(h);
    if (!w) return was;
    const bool was_minimized = w->minimized;
    w->minimized = minimize;
    if (show && !w->visible) {
        S().paint_pending = true;
        w->visible = true;
        if ((w->style & WS_VISIBLE) == 0) w->style |= WS_VISIBLE;
        InvalidateRect(h, nullptr, TRUE);
        for (HWND c : w->children)
            if (Window* cw = Win(c); cw && cw->visible) InvalidateRect(c, nullptr, TRUE);
        if (IsTopLevel(*w)) DrawMenuBarInto(h);
    } else if (!show && w->visible) {
        w->visible = false;
        w->style &= ~WS_VISIBLE;
        if (!IsTopLevel(*w)) {
            // The parent has to repaint the area the child covered.
            InvalidateRect(w->parent, &w->rect, TRUE);
            if (S().focus == h) S().focus = nullptr;
        }
    }
    if (IsTopLevel(*w) && w->surface) {
        const bool activate = how != SW_SHOWNA && how != SW_SHOWNOACTIVATE;
        S().backend->Show(w->surface, !show      ? SurfaceShow::Hide
                                      : minimize ? SurfaceShow::Minimize
                                      : activate ? SurfaceShow::ShowAndRaise
                                                 : SurfaceShow::ShowWithoutRaising);
        if (show && !minimize && was_minimized) MarkTopDirty(*w, nullptr);
        if (minimize && !was_minimized) FollowOwner(h, OwnerIs::Minimized);
        // Harmless when nothing was minimised: FollowOwner restores just the windows marked
        // hidden_with_owner.
        if (show && !minimize) FollowOwner(h, OwnerIs::Restored);
        if (show && !minimize && activate && w->enabled) SetActiveWindow(h);
    }
    return was;
}

BOOL IsWindowVisible(HWND h) {
    return ShownWithAncestors(Win(h)) ? TRUE : FALSE;
}
BOOL IsIconic(HWND h) {
    Window* w = Win(h);
    return w && w->minimized ? TRUE : FALSE;
}

// Paints a window and then its children when they have something to paint; true when any did.
static bool PaintNow(HWND h) {
    Window* w = Win(h);
    if (!w) return false;
    bool painted = false;
    if (w->update && w->visible) {
        CallWindowProc(h, WM_PAINT, 0, 0);
        painted = true;
    }
    w = Win(h);
    if (!w) return painted;
    // Iterates over a copy, since paint handlers may change the child list; |= does not
    // short-circuit, so later children are still painted.
    for (HWND c : std::vector<HWND>(w->children)) painted |= PaintNow(c);
    return painted;
}

// What UpdateWindow paints is shown at once, also in the middle of long work; so is what was
// drawn before into a top-level window it is called for.
void UpdateWindow(HWND h) {
    Window* w = Win(h);
    if (!w) return;
    // Read before PaintNow, after which w may no longer exist.
    const bool top = IsTopLevel(*w);
    const bool painted = PaintNow(h);
    if (top || painted)
        if (Window* t = Win(TopLevelOf(h))) Present(*t);
}
