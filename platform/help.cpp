// WinHelp: a help file is shown as plain text in a read-only viewer window of the layer.
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "platform/internal.h"

namespace {

constexpr const char* kHelpClass = "BrisaneHelp";
constexpr int kListId = 100;
HWND g_viewer = nullptr;

LRESULT HELPWNDPROC(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: {
            RECT rc;
            GetClientRect(h, &rc);
            CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_USETABSTOPS, 0, 0,
                         rc.right, rc.bottom, h,
                         reinterpret_cast<HMENU>(static_cast<uintptr_t>(kListId)), nullptr,
                         nullptr);
            return 0;
        }
        case WM_SIZE:
            MoveWindow(GetDlgItem(h, kListId), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_SETFOCUS:
            SetFocus(GetDlgItem(h, kListId));
            return 0;
        case WM_DESTROY:
            if (g_viewer == h) g_viewer = nullptr;
            return 0;
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

using namespace plat;

BOOL WinHelp(HWND owner, LPCSTR help_file, UINT command, DWORD) {
    if (command == HELP_QUIT) {
        if (g_viewer && IsWindow(g_viewer)) DestroyWindow(g_viewer);
        g_viewer = nullptr;
        return TRUE;
    }
    const std::string path = help_file ? help_file : "";
    std::ifstream in(path);
    if (path.empty() || !IsFile(path) || !in) {
        const std::string text =
            "Cannot find the help file " + (path.empty() ? std::string("(none)") : path) + ".";
        MessageBox(owner, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!S().classes.count("brisanehelp")) {
        WNDCLASS wc{};
        wc.lpfnWndProc = HELPWNDPROC;
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = kHelpClass;
        RegisterClass(&wc);
    }
    if (g_viewer && IsWindow(g_viewer)) DestroyWindow(g_viewer);
    const size_t slash = path.rfind('/');
    const std::string title =
        "Help - " + (slash == std::string::npos ? path : path.substr(slash + 1));
    g_viewer = CreateWindow(kHelpClass, title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 520,
                            380, nullptr, nullptr, DefaultInstance(), nullptr);
    if (!g_viewer) return FALSE;
    HWND list = GetDlgItem(g_viewer, kListId);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    ShowWindow(g_viewer, SW_SHOW);
    return TRUE;
}
