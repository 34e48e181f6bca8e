// Window classes, windows and their geometry, focus and activation.
// Index: lookup and geometry; classes; creation; destruction; placing; text and state; focus,
// activation, capture and cursor. Showing, minimising and presenting are in show.cpp, painting
// in paint.cpp, DefWindowProc in defwindow.cpp.
#include <algorithm>
#include <cstring>

#include "platform/internal.h"

namespace plat {

// Keeps windows in one map from handle to object, together with the classes they are made from,
// the list of top-level windows and the current focus, activation and capture. A top-level
// window's rectangles are in screen coordinates, a child's in its parent's client coordinates, and
// the whole tree is drawn into the top-level window's single framebuffer. A change of rectangle
// goes through ComputeClient, then for a top-level window ResizeFramebuffer, then invalidation,
// and WM_SIZE comes last. Window procedures may destroy windows, so code that goes on after a
// message looks its handle up again with Win. Destruction sends its messages while the tree is
// still in the map, and then takes it out.
Window::~Window() = default;

// Gives null for a null handle and for one that Remove has taken out of the map, so a null result
// is how the code here learns that a window is gone.
Window* Win(HWND h) {
    if (!h) return nullptr;
    auto it = S().windows.find(Key(h));
    return it == S().windows.end() ? nullptr : it->second.get();
}

bool IsTopLevel(const Window& w) {
    return !(w.style & WS_CHILD);
}

// Climbs the parent links, so a top-level window yields itself. A chain broken by a missing parent
// yields null.
HWND TopLevelOf(HWND h) {
    Window* w = Win(h);
    while (w && !IsTopLevel(*w)) w = Win(w->parent);
    return w ? w->handle : nullptr;
}

// The order of the tests matters. WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so it is
// compared as a whole mask and before either of its parts: a plain captioned window gets the
// border's 1, where the WS_DLGFRAME test would have given it 4.
static int FrameOf(DWORD style) {
    if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
    if ((style & WS_CAPTION) == WS_CAPTION) return GetSystemMetrics(SM_CXBORDER);
    if (style & WS_DLGFRAME) return GetSystemMetrics(SM_CXDLGFRAME);
    if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
    return 0;
}

// Client rectangle from the window rectangle: the frame and caption are the host's, the menu
// bar and the client area are ours.
static void ComputeClient(Window& w) {
    if (IsTopLevel(w)) {
        const int f = FrameOf(w.style);
        const int cap = (w.style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
        const int menu = w.menu ? MenuBarHeight() : 0;
        // With a caption, no thick frame and no menu, f is 1 and cap is 20, so a window rectangle
        // of 100,100 to 300,250 gives a client rectangle of 101,121 to 299,249.
        w.client =
            RECT{w.rect.left + f, w.rect.top + f + cap + menu, w.rect.right - f, w.rect.bottom - f};
    } else {
        const int b = (w.style & WS_BORDER) ? 1 : 0;
        w.client = RECT{w.rect.left + b, w.rect.top + b, w.rect.right - b, w.rect.bottom - b};
    }
    // A window smaller than its own frame gets an empty client area. A negative width or height
    // would otherwise reach ResizeFramebuffer, whose pixel count is a size_t.
    if (w.client.right < w.client.left) w.client.right = w.client.left;
    if (w.client.bottom < w.client.top) w.client.bottom = w.client.top;
}

static int MenuHeightOf(const Window& w) {
    return w.menu ? MenuBarHeight() : 0;
}

// The framebuffer holds the menu bar with the client area below it. Its old content is lost, so
// the menu bar has to be drawn again and the windows invalidated afterwards. During CreateWindow
// there is no surface yet, and just the size and pixels are set.
static void ResizeFramebuffer(Window& w) {
    const int width = w.client.right - w.client.left;
    const int height = w.client.bottom - w.client.top + MenuHeightOf(w);
    w.fb.width = width;
    w.fb.height = height;
    w.fb.pixels.assign(static_cast<size_t>(width) * height, 0xFFFFFF);
    MarkTopDirty(w, nullptr);
    if (w.surface)
        S().backend->SetGeometry(w.surface, w.client.left, w.client.top - MenuHeightOf(w), width,
                                 height);
}

// Finds where a window's client area starts in its top-level window's framebuffer. A child adds
// its client offset to its parent's origin: under a menu bar 18 high, a child whose client starts
// at 10,30 lies at 10,48. The top-level client rectangle is left out of the sum because it is in
// screen coordinates.
POINT FramebufferOrigin(HWND h) {
    Window* w = Win(h);
    if (!w) return POINT{0, 0};
    if (IsTopLevel(*w)) return POINT{0, MenuHeightOf(*w)};
    POINT p = FramebufferOrigin(w->parent);
    return POINT{p.x + w->client.left, p.y + w->client.top};
}

// For child windows: the rectangle includes the border, and is placed from the parent's origin
// because rect is in the parent's client coordinates.
static RECT WindowRectInFb(const Window& w) {
    POINT p = FramebufferOrigin(w.parent);
    return RECT{p.x + w.rect.left, p.y + w.rect.top, p.x + w.rect.right, p.y + w.rect.bottom};
}

// A chain that ends without reaching a top-level window counts as not shown.
bool ShownWithAncestors(const Window* w) {
    while (w) {
        if (!w->visible) return false;
        if (IsTopLevel(*w)) return true;
        w = Win(w->parent);
    }
    return false;
}

// The result and the optional limit are both in framebuffer coordinates. Siblings that overlap the
// window are not cut out, just its own children when asked for.
Region VisibleClientRegion(HWND h, ChildWindows children, const RECT* within) {
    Window* w = Win(h);
    if (!w || !ShownWithAncestors(w)) return Region();
    POINT o = FramebufferOrigin(h);
    RECT area{o.x, o.y, o.x + w->client.right - w->client.left,
              o.y + w->client.bottom - w->client.top};
    if (within) {
        area.left = std::max(area.left, within->left);
        area.top = std::max(area.top, within->top);
        area.right = std::min(area.right, within->right);
        area.bottom = std::min(area.bottom, within->bottom);
        if (area.left >= area.right || area.top >= area.bottom) return Region();
    }
    Region r = Region::FromRect(area.left, area.top, area.right, area.bottom);
    // A child can reach past its parent, so the region is cut to the client area of each ancestor
    // in turn, the top-level window being the last.
    for (Window* a = w; a && !IsTopLevel(*a); a = Win(a->parent)) {
        Window* p = Win(a->parent);
        if (!p) break;
        POINT po = FramebufferOrigin(p->handle);
        r.Intersect(Region::FromRect(po.x, po.y, po.x + p->client.right - p->client.left,
                                     po.y + p->client.bottom - p->client.top));
    }
    if (children == ChildWindows::ClippedOut)
        for (HWND c : w->children) {
            Window* cw = Win(c);
            // The area under a group box stays in the region, so the parent still paints what lies
            // inside the box.
            if (!cw || !cw->visible || IsGroupBox(c)) continue;
            RECT cr = WindowRectInFb(*cw);
            // A child outside the wanted area cannot change the region, so the subtraction is
            // spared.
            if (cr.right <= area.left || cr.left >= area.right || cr.bottom <= area.top ||
                cr.top >= area.bottom)
                continue;
            r.Subtract(Region::FromRect(cr.left, cr.top, cr.right, cr.bottom));
        }
    return r;
}

// Group boxes and static controls are not in the way of the mouse: a click on a status line
// or a label reaches the window beneath, in its own client coordinates.
static bool MouseGoesThrough(HWND h) {
    const Window* w = Win(h);
    return IsGroupBox(h) || (w && w->cls && lstrcmpi(w->cls->name.c_str(), "Static") == 0);
}

// Takes framebuffer coordinates and goes down to the deepest child under the point. Children are
// tried from last to first, so the later of two overlapping siblings wins. The right and bottom
// edges are outside. The point is not tested against the starting window, which is the answer when
// no child fits.
HWND WindowAtPoint(HWND top, int fx, int fy) {
    Window* w = Win(top);
    if (!w) return nullptr;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* c = Win(*it);
        if (!c || !c->visible || MouseGoesThrough(*it)) continue;
        RECT r = WindowRectInFb(*c);
        if (fx >= r.left && fx < r.right && fy >= r.top && fy < r.bottom)
            return WindowAtPoint(*it, fx, fy);
    }
    return top;
}

// The depth counter is raised while a procedure runs, and nested calls add to it. The window is
// not touched after the call, since the procedure may have destroyed it. An unknown window answers
// 0, the same as a procedure that returns 0.
LRESULT CallWindowProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Win(h);
    if (!w || !w->proc) return 0;
    WNDPROC proc = w->proc;
    ++S().dispatch_depth;
    LRESULT r = proc(h, message, wParam, lParam);
    --S().dispatch_depth;
    return r;
}

// The rectangle is in framebuffer coordinates and is moved into each window's own client
// coordinates. For a client origin of 10,48 the rectangle 0,40 to 50,60 becomes -10,-8 to 40,12.
void InvalidateTopLevelArea(HWND top, const RECT& r) {
    Window* t = Win(top);
    if (!t) return;
    // The menu bar fills the rows above the client area and belongs to no child, so it is drawn
    // directly.
    if (r.top < MenuHeightOf(*t)) DrawMenuBarInto(top);
    std::vector<HWND> stack{top};
    while (!stack.empty()) {
        HWND h = stack.back();
        stack.pop_back();
        Window* w = Win(h);
        if (!w) continue;
        POINT o = FramebufferOrigin(h);
        RECT cr{r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y};
        InvalidateRect(h, &cr, TRUE);
        // A child's border lies outside its client area, where a client rectangle may miss it, so
        // a bordered child is invalidated whole.
        if (!IsTopLevel(*w) && (w->style & WS_BORDER)) InvalidateRect(h, nullptr, TRUE);
        for (HWND c : w->children) stack.push_back(c);
    }
}

static void InvalidateTree(HWND h) {
    Window* w = Win(h);
    if (!w) return;
    InvalidateRect(h, nullptr, TRUE);
    for (HWND c : w->children) InvalidateTree(c);
}

// For a change that leaves the window rectangle alone but may move the client area inside it, such
// as a menu added or taken away. WM_SIZE is sent when the client size differs from before, and
// comes last because its handler may destroy the window.
void RecomputeLayout(HWND h) {
    Window* w = Win(h);
    if (!w) return;
    const RECT old = w->client;
    ComputeClient(*w);
    if (IsTopLevel(*w)) {
        ResizeFramebuffer(*w);
        // ResizeFramebuffer has just wiped the pixels, the menu bar's among them.
        DrawMenuBarInto(h);
    }
    InvalidateTree(h);
    if (old.right - old.left != w->client.right - w->client.left ||
        old.bottom - old.top != w->client.bottom - w->client.top)
        CallWindowProc(
            h, WM_SIZE, 0,
            MAKELONG(w->client.right - w->client.left, w->client.bottom - w->client.top));
}

void DestroyAllWindows() {
    // Works on a copy, because DestroyWindow changes the list. A window that has already gone
    // along with its owner is refused by DestroyWindow and does no harm here.
    std::vector<HWND> tops = S().top_levels;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) DestroyWindow(*it);
}

}  // namespace plat

using namespace plat;

// ---- Classes
static std::string LowerName(LPCSTR s) {
    std::string r = s ? s : "";
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // plain char can give for letters beyond ASCII.
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

BOOL RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return FALSE;
    const std::string key = LowerName(wc->lpszClassName);
    // Names are compared in lower case, so a second class that differs just in case is refused and
    // the first one stays.
    if (S().classes.count(key)) return FALSE;
    auto cls = std::make_unique<WindowClass>();
    cls->wc = *wc;
    cls->name = wc->lpszClassName;
    if (wc->lpszMenuName) {
        ResId id(wc->lpszMenuName);
        cls->has_menu_name = true;
        cls->menu_name = id.name;
        cls->menu_number = id.number;
    }
    // The caller's strings may not outlive this call, so the stored structure points at the
    // class's own copy of the name, and the menu is kept as a separate name or number.
    cls->wc.lpszClassName = cls->name.c_str();
    cls->wc.lpszMenuName = nullptr;
    // Windows hold a plain pointer to their class. The class is allocated on its own, so its
    // address stays the same as the map grows.
    S().classes[key] = std::move(cls);
    return TRUE;
}

// ---- Creation
HWND CreateWindow(LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu_or_id, HINSTANCE hInstance, void* param) {
    auto cit = S().classes.find(LowerName(class_name));
    if (cit == S().classes.end()) return nullptr;
    WindowClass* cls = cit->second.get();
    // A child cannot exist without a living parent, while a top-level window may be made without
    // an owner.
    if ((style & WS_CHILD) && !Win(parent)) return nullptr;
    auto w = std::make_unique<Window>();
    w->handle = MakeHandle<HWND>(NewHandle());
    w->cls = cls;
    w->proc = cls->wc.lpfnWndProc;
    w->style = style;
    w->text = title ? title : "";
    w->instance = hInstance;
    w->extra.assign(std::max(0, cls->wc.cbWndExtra), 0);
    const bool child = style & WS_CHILD;
    if (child) {
        w->parent = parent;
        // For a child the menu argument carries the control's number, which GetDlgItem searches
        // for.
        w->id = static_cast<int>(reinterpret_cast<uintptr_t>(menu_or_id));
    } else {
        // An owner given as a child is replaced by its top-level window.
        w->owner = parent ? TopLevelOf(parent) : nullptr;
        w->menu = menu_or_id;
        if (!w->menu && cls->has_menu_name)
            w->menu = cls->menu_number >= 0 ? LoadMenu(cls->wc.hInstance, cls->menu_number)
                                            : LoadMenu(cls->wc.hInstance, cls->menu_name.c_str());
        if (x == CW_USEDEFAULT) {
            // Steps new windows down and to the right, starting over after eight. With 9 top-level
            // windows present n is 1, so both x and y become 48. A default x also replaces y, as a
            // default width replaces the height.
            const int n = static_cast<int>(S().top_levels.size()) % 8;
            x = 24 + 24 * n;
            y = 24 + 24 * n;
        }
        if (width == CW_USEDEFAULT) {
            width = 480;
            height = 360;
        }
    }
    // Just children can still hold the default here, and they get position or size zero.
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
    w->rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
    ComputeClient(*w);
    HWND h = w->handle;
    Window* wp = w.get();
    // The window must be in the map before WM_CREATE is sent, since CallWindowProc finds it by
    // handle and its handler may already use it.
    S().windows[Key(h)] = std::move(w);
    if (child) {
        Win(parent)->children.push_back(h);
    } else {
        S().top_levels.push_back(h);
        SurfaceInfo info;
        info.title = wp->text;
        info.x = wp->client.left;
        // The surface covers the menu bar too, so it starts above the client area by the bar's
        // height.
        info.y = wp->client.top - MenuHeightOf(*wp);
        info.centered = false;
        info.visible = false;
        // Every dialog gets a host frame, so its close box is there even without a caption.
        info.decorated = (style & (WS_CAPTION | WS_THICKFRAME | WS_DLGFRAME | WS_BORDER)) != 0 ||
                         lstrcmpi(cls->name.c_str(), kDialogClassName) == 0;
        Window* ow = Win(wp->owner);
        info.owner = ow ? ow->surface : 0;
        // Has to come before CreateSurface, which takes its size from the framebuffer.
        ResizeFramebuffer(*wp);
        info.width = wp->fb.width;
        info.height = wp->fb.height;
        wp->surface = S().backend->CreateSurface(info);
        if (cls->wc.hIcon) {
            wp->icon = cls->wc.hIcon;
            if (auto img = IconImage(cls->wc.hIcon)) {
                Framebuffer f;
                f.width = img->width;
                f.height = img->height;
                f.pixels = img->pixels;
                S().backend->SetIcon(wp->surface, f);
            }
        }
    }
    CREATESTRUCT cs{param, hInstance, menu_or_id, parent, height,    width,
                    y,     x,         style,      title,  class_name};
    // An answer of -1 to WM_CREATE refuses the window, which is then destroyed in the usual way,
    // with its messages.
    if (CallWindowProc(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    // The WM_CREATE handler may have destroyed the window, so the earlier pointer is not relied
    // on.
    wp = Win(h);
    if (!wp) return nullptr;
    CallWindowProc(
        h, WM_SIZE, 0,
        MAKELONG(wp->client.right - wp->client.left, wp->client.bottom - wp->client.top));
    if (Win(h) && (style & WS_VISIBLE)) {
        // The style bit is cleared first, which leaves showing the window to ShowWindow, after
        // WM_CREATE and WM_SIZE have been handled.
        Win(h)->style &= ~WS_VISIBLE;
        ShowWindow(h, SW_SHOW);
    }
    return Win(h) ? h : nullptr;
}

// ---- Destruction
static void SendDestroy(HWND h) {
    // A parent hears WM_DESTROY before its children and WM_NCDESTROY after them. The windows are
    // still in the map meanwhile, so handlers can still read their controls.
    CallWindowProc(h, WM_DESTROY, 0, 0);
    Window* w = Win(h);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) SendDestroy(c);
    CallWindowProc(h, WM_NCDESTROY, 0, 0);
}

// Takes out the children first, then clears whatever shared state still names the window. It loops
// over a copy because each child erases itself from its parent's list.
static void Remove(HWND h) {
    Window* w = Win(h);
    if (!w) return;
    for (HWND c : std::vector<HWND>(w->children)) Remove(c);
    if (S().focus == h) S().focus = nullptr;
    if (S().capture == h) S().capture = nullptr;
    if (S().active == h) S().active = nullptr;
    KillTimersOf(h);
    if (Window* p = Win(w->parent)) std::erase(p->children, h);
    std::erase(S().top_levels, h);
    if (w->surface) S().backend->DestroySurface(w->surface);
    w->destroyed = true;
    auto it = S().windows.find(Key(h));
    // The object goes to the graveyard instead of being freed at once, because calls further up
    // the stack may still hold a pointer to it.
    S().graveyard.push_back(std::move(it->second));
    S().windows.erase(it);
}

BOOL DestroyWindow(HWND h) {
    Window* w = Win(h);
    if (!w || w->destroyed) return FALSE;
    w->destroyed = true;  // no second destruction while the messages below run
    const bool top = IsTopLevel(*w);
    // Noted now because Remove clears the active window, and the choice of a successor below
    // depends on it.
    const bool was_active = S().active == h;
    HWND owner = w->owner;
    // Owned windows go before their owner. The list is copied since each destruction shortens it,
    // and the handlers run meanwhile may remove this window as well, hence the new lookup.
    if (top)
        for (HWND o : std::vector<HWND>(S().top_levels))
            if (Window* ow = Win(o); ow && ow->owner == h) DestroyWindow(o);
    w = Win(h);
    if (!w) return TRUE;
    if (!top && w->visible) {
        // The parent has to repaint the place left behind, and the rectangle is at hand while the
        // window still exists.
        InvalidateRect(w->parent, &w->rect, TRUE);
    }
    if (top && w->surface) S().backend->Show(w->surface, SurfaceShow::Hide);
    SendDestroy(h);
    Remove(h);
    if (top && was_active) {
        // The owner comes first as the next active window, so closing a dialog returns to the
        // window it belongs to. Without a living owner, the last created top-level window that is
        // visible and enabled is taken.
        HWND next = Win(owner) ? owner : nullptr;
        if (!next)
            for (auto it = S().top_levels.rbegin(); it != S().top_levels.rend(); ++it)
                if (Window* t = Win(*it); t && t->visible && t->enabled) {
                    next = *it;
                    break;
                }
        if (next) SetActiveWindow(next);
    }
    return TRUE;
}

BOOL IsWindow(HWND h) {
    return Win(h) ? TRUE : FALSE;
}

// The stacking argument is ignored; just position and size are handled.
BOOL SetWindowPos(HWND h, HWND, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Win(h);
    if (!w) return FALSE;
    RECT r = w->rect;
    if (!(flags & SWP_NOMOVE)) {
        // The far edges move before the near ones, because the shift is measured from the old left
        // and top: a span of 10 to 110 moved to x 30 becomes 30 to 130, its width kept.
        r.right += x - r.left;
        r.bottom += y - r.top;
        r.left = x;
        r.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + std::max(0, cx);
        r.bottom = r.top + std::max(0, cy);
    }
    const bool resized = (r.right - r.left) != (w->rect.right - w->rect.left) ||
                         (r.bottom - r.top) != (w->rect.bottom - w->rect.top);
    // The old place is invalidated in the parent before the rectangle changes, and the new place
    // further down, so that both are repainted.
    if (!IsTopLevel(*w) && w->visible) InvalidateRect(w->parent, &w->rect, TRUE);
    w->rect = r;
    ComputeClient(*w);
    if (IsTopLevel(*w)) {
        if (resized) {
            ResizeFramebuffer(*w);
            InvalidateTree(h);
        } else if (w->surface)
            S().backend->SetGeometry(w->surface, w->client.left, w->client.top - MenuHeightOf(*w),
                                     w->fb.width, w->fb.height);
        // Comes after ResizeFramebuffer, which would wipe a bar drawn earlier.
        if (w->visible) DrawMenuBarInto(h);
    } else if (resized) {
        InvalidateTree(h);
    }
    if (w->visible) {
        InvalidateRect(h, nullptr, TRUE);
        if (!IsTopLevel(*w)) InvalidateRect(w->parent, &w->rect, TRUE);
    }
    if (resized)
        CallWindowProc(
            h, WM_SIZE, 0,
            MAKELONG(w->client.right - w->client.left, w->client.bottom - w->client.top));
    return TRUE;
}

BOOL MoveWindow(HWND h, int x, int y, int cx, int cy, BOOL) {
    return SetWindowPos(h, nullptr, x, y, cx, cy, SWP_NOZORDER);
}

void GetClientRect(HWND h, RECT* r) {
    Window* w = Win(h);
    if (!r) return;
    *r = w ? RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top}
           : RECT{0, 0, 0, 0};
}

// Like FramebufferOrigin, but it ends at the top-level client's place on the screen: with that at
// 101,121, a child whose client starts at 10,30 has its origin at 111,151.
static POINT ScreenOrigin(HWND h) {
    Window* w = Win(h);
    if (!w) return POINT{0, 0};
    if (IsTopLevel(*w)) return POINT{w->client.left, w->client.top};
    POINT p = ScreenOrigin(w->parent);
    return POINT{p.x + w->client.left, p.y + w->client.top};
}

void GetWindowRect(HWND h, RECT* r) {
    Window* w = Win(h);
    // For an unknown window the caller's rectangle is left as it was, unlike GetClientRect, which
    // empties it.
    if (!w || !r) return;
    if (IsTopLevel(*w)) {
        *r = w->rect;
        return;
    }
    POINT p = ScreenOrigin(w->parent);
    *r = RECT{p.x + w->rect.left, p.y + w->rect.top, p.x + w->rect.right, p.y + w->rect.bottom};
}

void ClientToScreen(HWND h, POINT* p) {
    if (!p) return;
    POINT o = ScreenOrigin(h);
    p->x += o.x;
    p->y += o.y;
}

void ScreenToClient(HWND h, POINT* p) {
    if (!p) return;
    POINT o = ScreenOrigin(h);
    p->x -= o.x;
    p->y -= o.y;
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
        case SM_CYSCREEN: {
            int w = 640, h = 480;
            // Without a backend the screen counts as 640 by 480.
            if (S().backend) S().backend->ScreenSize(&w, &h);
            return index == SM_CXSCREEN ? w : h;
        }
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
            return 16;
        case SM_CYCAPTION:
            return 20;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 4;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        case SM_CYMENU:
            return MenuBarHeight();
        case SM_CXFRAME:
        case SM_CYFRAME:
            return 4;
        default:
            return 0;
    }
}

// ---- Text and state
WindowWord GetWindowWord(HWND h, int index) {
    Window* w = Win(h);
    if (!w) return WindowWord{0};
    if (index == GWW_HINSTANCE) return WindowWord{HandleWord(w->instance)};
    if (index == GWW_ID) return WindowWord{static_cast<WORD>(w->id)};
    // Reads two extra bytes, low byte first: 0x34 followed by 0x12 gives 0x1234. Both must lie
    // inside the extra bytes, so with 4 of them the last valid index is 2; beyond that the answer
    // is 0.
    if (index >= 0 && index + 1 < static_cast<int>(w->extra.size()))
        return WindowWord{static_cast<WORD>(w->extra[index] | (w->extra[index + 1] << 8))};
    return WindowWord{0};
}

LONG GetWindowLong(HWND h, int index) {
    Window* w = Win(h);
    if (!w) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(w->style);
    return 0;
}

// A visible control shows its new text at once (the statistics are set from inside a search).
void SetWindowText(HWND h, LPCSTR text) {
    SendMessage(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    Window* w = Win(h);
    if (w && !IsTopLevel(*w) && IsWindowVisible(h)) UpdateWindow(h);
}

int GetWindowText(HWND h, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Leaves an empty string in the buffer if the window is gone or its procedure writes nothing.
    buffer[0] = 0;
    return static_cast<int>(SendMessage(h, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND h) {
    return static_cast<int>(SendMessage(h, WM_GETTEXTLENGTH, 0, 0));
}

BOOL EnableWindow(HWND h, BOOL enable) {
    Window* w = Win(h);
    if (!w) return FALSE;
    const BOOL was_disabled = !w->enabled;
    // No change means no WM_ENABLE and no repaint. The result tells whether the window was
    // disabled before the call, not whether the call worked.
    if (w->enabled == static_cast<bool>(enable)) return was_disabled;
    w->enabled = enable;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    if (!enable && S().focus == h) S().focus = nullptr;
    CallWindowProc(h, WM_ENABLE, enable, 0);
    InvalidateRect(h, nullptr, TRUE);
    return was_disabled;
}

BOOL IsWindowEnabled(HWND h) {
    Window* w = Win(h);
    return w && w->enabled ? TRUE : FALSE;
}

HWND GetParent(HWND h) {
    Window* w = Win(h);
    if (!w) return nullptr;
    // A top-level window answers with its owner, which may be null.
    return IsTopLevel(*w) ? w->owner : w->parent;
}

HWND GetDlgItem(HWND dialog, int id) {
    Window* w = Win(dialog);
    if (!w) return nullptr;
    // Looks at direct children, not deeper ones, and the first created wins when two share a
    // number.
    for (HWND c : w->children)
        if (Window* cw = Win(c); cw && cw->id == id) return c;
    return nullptr;
}

int GetDlgCtrlID(HWND h) {
    Window* w = Win(h);
    return w ? w->id : 0;
}

// ---- Focus, activation, capture and cursor
HWND SetFocus(HWND h) {
    HWND old = S().focus;
    if (h && !Win(h)) return old;
    if (h == old) return old;
    if (h) {
        HWND top = TopLevelOf(h);
        // Remembered by the top-level window even when the focus is moved on by a handler below.
        if (Window* t = Win(top)) t->last_focus = h;
        if (S().active != top) {
            // Activation sends WM_ACTIVATE, whose handler may set the focus itself. The focus is
            // therefore read again afterwards, and if the wanted window already has it nothing is
            // left to do.
            S().focus = nullptr;
            SetActiveWindow(top);
            old = S().focus;
            if (old == h) return old;
        }
    }
    S().focus = h;
    if (old && Win(old)) CallWindowProc(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
    // The WM_KILLFOCUS handler may have destroyed the new window or moved the focus elsewhere, so
    // WM_SETFOCUS is sent if the window still holds the focus.
    if (h && Win(h) && S().focus == h)
        CallWindowProc(h, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() {
    return S().focus;
}

namespace {
bool ShownOnHost(const Window* w) {
    return w && w->surface && w->visible && !w->minimized && !w->hidden_with_owner;
}
}  // namespace

void plat::ActivateOnHost(HWND top) {
    // A window that is hidden or minimised is not raised, though SetActiveWindow still records it
    // as active.
    if (!ShownOnHost(Win(top)) || !S().backend) return;
    S().backend->Activate(Win(top)->surface);
    // Raising the window put it above the windows it owns: they go back above it (owners are
    // made before what they own, so creation order keeps an owned window's own owned ones
    // above it), keeping the focus where it is.
    for (HWND t : S().top_levels)
        if (Window* o = Win(t); t != top && ShownOnHost(o) && IsOwnedBy(t, top))
            S().backend->RaiseWithoutFocus(o->surface);
}

HWND SetActiveWindow(HWND h) {
    HWND old = S().active;
    h = TopLevelOf(h);
    if (!h || h == old) return old;
    // Set before the host call and the messages, so a handler that asks gets the new window, and
    // one that activates it again returns at once.
    S().active = h;
    ActivateOnHost(h);
    if (old && Win(old)) CallWindowProc(old, WM_ACTIVATE, 0, MAKELONG(HandleWord(h), 0));
    // Checked again, because the old window's handler may have destroyed the new one.
    if (Win(h)) CallWindowProc(h, WM_ACTIVATE, 1, MAKELONG(HandleWord(old), 0));
    return old;
}

HWND GetActiveWindow() {
    return S().active;
}

HWND SetCapture(HWND h) {
    HWND old = S().capture;
    // An unknown or null handle ends the capture.
    S().capture = Win(h) ? h : nullptr;
    return old;
}

void ReleaseCapture() {
    S().capture = nullptr;
}

HWND GetCapture() {
    return S().capture;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = S().cursor;
    S().cursor = cursor;
    const uintptr_t n = Key(cursor);
    // Cursors other than the wait and text ones are shown as the arrow, while the handle itself is
    // kept and returned by the next call.
    const CursorShape shape = n == Key(IDC_WAIT)    ? CursorShape::Wait
                              : n == Key(IDC_IBEAM) ? CursorShape::Text
                                                    : CursorShape::Arrow;
    if (S().backend) S().backend->SetCursorShape(shape);
    return old;
}

int ShowCursor(BOOL show) {
    S().cursor_count += show ? 1 : -1;
    return S().cursor_count;
}
