// The one state object of the layer, start-up and shut-down, and the stock objects.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/internal.h"

// Builds and tears down the one State object that S() hands out, and runs the program between the
// two. PlatformMain checks the fonts, picks a backend, calls InitState, then the program's
// win_main, and finally ShutdownState. S() aborts when no state exists, so code that reaches it
// must run within that span. InitState fills the stock list by position, which makes the order of
// its calls significant. ResId brings numeric and named resource identifiers into one comparable
// form.
const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);
const LPCSTR IDI_HAND = MAKEINTRESOURCE(32513);
const LPCSTR IDI_QUESTION = MAKEINTRESOURCE(32514);
const LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
const LPCSTR IDI_ASTERISK = MAKEINTRESOURCE(32516);

namespace plat {

namespace {
std::unique_ptr<State> g_state;
}

State& S() {
    if (!g_state) {
        std::fprintf(stderr, "brisane: the platform layer is used before it was started\n");
        std::abort();
    }
    return *g_state;
}

uint32_t NewHandle() {
    // Handles stay below 0x10000 so a word can carry them; numbers are reused only after the
    // whole space has been handed out once.
    State& s = S();
    // Windows, objects, DCs, menus, accelerators and icons share one number space, so a number
    // must be free in all six tables. Numbers run from 0x100 to 0xFFEF and then wrap; the loop has
    // more tries than there are numbers, so it aborts only when none is free. Nothing is reserved
    // here: the caller must store its entry before asking for another handle.
    for (int tries = 0; tries < 0x10000; ++tries) {
        uint32_t n = s.next_handle++;
        if (s.next_handle >= 0xFFF0) s.next_handle = 0x100;
        const uintptr_t k = n;
        if (!s.windows.count(k) && !s.objects.count(k) && !s.dcs.count(k) && !s.menus.count(k) &&
            !s.accelerators.count(k) && !s.icons.count(k))
            return n;
    }
    std::fprintf(stderr, "brisane: out of handles\n");
    std::abort();
}

HINSTANCE DefaultInstance() {
    // Below 0x100, where NewHandle starts, so it cannot equal a handle given out there.
    return MakeHandle<HINSTANCE>(0x10);
}

void InitState(std::unique_ptr<Backend> backend) {
    // The state must be in place before the first add, because NewHandle reaches it through S().
    g_state = std::make_unique<State>();
    g_state->backend = std::move(backend);
    g_state->next_handle = 0x100;
    State& s = *g_state;
    auto add = [&](ObjKind kind, COLORREF c, bool null_style) {
        auto o = std::make_unique<GdiObject>();
        o->kind = kind;
        o->stock = true;
        o->color = c;
        o->null_style = null_style;
        HGDIOBJ h = MakeHandle<HGDIOBJ>(NewHandle());
        s.objects[Key(h)] = std::move(o);
        // The position in this list is the stock object's number: the first brush is 0, the first
        // pen 6.
        s.stock.push_back(h);
        return h;
    };
    add(ObjKind::Brush, RGB(255, 255, 255), false);  // WHITE_BRUSH
    add(ObjKind::Brush, RGB(192, 192, 192), false);  // LTGRAY_BRUSH
    add(ObjKind::Brush, RGB(128, 128, 128), false);  // GRAY_BRUSH
    add(ObjKind::Brush, RGB(64, 64, 64), false);     // DKGRAY_BRUSH
    add(ObjKind::Brush, RGB(0, 0, 0), false);        // BLACK_BRUSH
    add(ObjKind::Brush, 0, true);                    // NULL_BRUSH
    add(ObjKind::Pen, RGB(255, 255, 255), false);    // WHITE_PEN
    add(ObjKind::Pen, RGB(0, 0, 0), false);          // BLACK_PEN
    add(ObjKind::Pen, 0, true);                      // NULL_PEN
    auto font = [&](int height, BYTE pitch, const char* face) {
        HGDIOBJ h = add(ObjKind::Font, 0, false);
        s.objects[Key(h)]->font = OpenFont(height, FW_NORMAL, pitch, face);
    };
    // These two fillers keep the fonts in place: without them ANSI_FIXED_FONT would land at 9
    // instead of 11.
    add(ObjKind::Brush, RGB(255, 255, 255), false);  // 9 and 10 are unused numbers
    add(ObjKind::Brush, RGB(255, 255, 255), false);
    font(12, FIXED_PITCH | FF_MODERN, "Courier");  // ANSI_FIXED_FONT
    font(12, VARIABLE_PITCH | FF_SWISS, "Helv");   // ANSI_VAR_FONT
    HGDIOBJ sys = add(ObjKind::Font, 0, false);    // SYSTEM_FONT
    // A shared_ptr with an empty owner: it points at the system font without keeping it alive.
    // g_system in text.cpp owns that font, so the objects must be gone before ShutdownFonts.
    s.objects[Key(sys)]->font = std::shared_ptr<Font>(std::shared_ptr<Font>{}, &SystemFont());
    font(16, FIXED_PITCH | FF_MODERN, "Fixedsys");  // 14: OEM_FIXED_FONT
    font(16, FIXED_PITCH | FF_MODERN, "Fixedsys");  // 15: DEVICE_DEFAULT_FONT
    font(16, FIXED_PITCH | FF_MODERN, "Fixedsys");  // SYSTEM_FIXED_FONT
    RegisterControlClasses();
}

void ShutdownState() {
    if (!g_state) return;
    // Windows go first, while the state, its tables and the backend still exist.
    DestroyAllWindows();
    g_state->graveyard.clear();
    g_state->windows.clear();
    g_state->dcs.clear();
    g_state->objects.clear();
    g_state.reset();
    // Comes last because the font objects just cleared refer to fonts this call releases.
    ShutdownFonts();
}

}  // namespace plat

using namespace plat;

ResId::ResId(LPCSTR s) {
    const auto v = reinterpret_cast<uintptr_t>(s);
    // MAKEINTRESOURCE stores a number in the pointer itself, so a value below 0x10000 must not be
    // dereferenced.
    if (v < 0x10000) {
        number = static_cast<int>(v);
    } else if (s[0] == '#') {
        // "#101" is the text form of number 101.
        number = std::atoi(s + 1);
    } else {
        name = s;
    }
}

bool ResId::Matches(const ResId& other) const {
    // A number never matches a name: one side is then negative and the other is not.
    if (number >= 0 || other.number >= 0) return number == other.number;
    if (name.size() != other.name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) !=
            std::tolower(static_cast<unsigned char>(other.name[i])))
            return false;
    return true;
}

int PlatformMain(int argc, char** argv, WINMAINPROC win_main) {
    // Tested before a backend is opened, because OpenFont ends the process when a file is missing.
    if (!FontsAvailable()) return 1;
    const char* which = std::getenv("BRISANE_BACKEND");
    std::unique_ptr<Backend> backend;
    if (which && std::strcmp(which, "headless") == 0) {
        backend = MakeHeadlessBackend();
    } else {
        backend = MakeSdlBackend();
        if (!backend) {
            const char* display = std::getenv("DISPLAY");
            if (display && *display)
                std::fprintf(stderr,
                             "brisane: cannot open a window: the display %s cannot be "
                             "reached\n",
                             display);
            else
                std::fprintf(stderr,
                             "brisane: cannot open a window: no display is set (run it "
                             "from a desktop session)\n");
            return 1;
        }
    }
    InitState(std::move(backend));
    std::string cmdline;
    // The program name is left out and the arguments are joined with single blanks, so the quoting
    // is lost: "a b" and c arrive as a b c.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) cmdline += ' ';
        cmdline += argv[i];
    }
    const int result = win_main(DefaultInstance(), nullptr, cmdline.data(), SW_SHOWNORMAL);
    ShutdownState();
    return result;
}
