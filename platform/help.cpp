// WinHelp: a help file is shown as plain text in a read-only viewer window of the layer. The
// text is set in a fixed-pitch font, so the columns the file lines up with blanks stay lined
// up; its paragraphs flow to the window's width, wrapped at word boundaries, and a list box
// scrolls what does not fit.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/internal.h"

namespace {

constexpr const char* kHelpClass = "BrisaneHelp";
constexpr int kListId = 100;
constexpr int kColumns = 80;     // the viewer opens this many characters wide, if the screen allows
constexpr int kRows = 24;        // and this many rows high
constexpr int kTextMargin = 2;   // the list box draws its rows this far from its left edge
constexpr int kFontHeight = 15;  // cell height of the viewer's font

HWND g_viewer = nullptr;
HFONT g_font = nullptr;
std::vector<std::string> g_lines;  // the file's paragraphs (lines the writer filled joined)
std::vector<size_t> g_row_line;    // the paragraph each row of the list shows

// Where a wrapped row continues: under the text after the first wide gap (two blanks or more
// after the first word, as in "  F2            Type a move."), else under the line's own
// indentation.
size_t HangingIndent(const std::string& line) {
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) return 0;
    const size_t gap = line.find("  ", indent);
    if (gap != std::string::npos) {
        const size_t text = line.find_first_not_of(' ', gap);
        if (text != std::string::npos && text < line.size() / 2) return text;
    }
    return indent;
}

int Width(HDC hdc, const std::string& s) {
    return LOWORD(GetTextExtent(hdc, s.c_str(), static_cast<int>(s.size())));
}

// The rows one paragraph takes in `width` pixels: broken at blanks, a word wider than
// a whole row broken where it must be. Continuation rows start at the hanging indent.
std::vector<std::string> WrapLine(HDC hdc, const std::string& line, int width) {
    std::vector<std::string> rows;
    if (line.empty() || Width(hdc, line) <= width) return {line};
    const std::string hang(HangingIndent(line), ' ');
    std::string row;
    size_t i = 0;
    auto flush = [&] {
        rows.push_back(row);
        row = hang;
    };
    while (i < line.size()) {
        // The blanks before the next word belong to it, except at the start of a continuation.
        const size_t word_start = line.find_first_not_of(' ', i);
        if (word_start == std::string::npos) break;
        size_t word_end = line.find(' ', word_start);
        if (word_end == std::string::npos) word_end = line.size();
        const std::string blanks = line.substr(i, word_start - i);
        const std::string word = line.substr(word_start, word_end - word_start);
        const bool fresh = rows.size() > 0 && row == hang;
        const std::string piece = fresh ? word : blanks + word;
        if (Width(hdc, row + piece) <= width) {
            row += piece;
        } else if (!fresh && Width(hdc, hang + word) <= width) {
            flush();
            row += word;
        } else {
            // A word longer than a row: as much of it as fits on each row.
            if (!fresh) flush();
            for (size_t k = 0; k < word.size(); ++k) {
                if (Width(hdc, row + word[k]) > width && row.size() > hang.size()) flush();
                row += word[k];
            }
        }
        i = word_end;
    }
    if (!row.empty() && row != hang) rows.push_back(row);
    return rows;
}

// Fills the list box with the paragraphs wrapped to its width; the first paragraph shown stays
// the first one shown.
void Rewrap(HWND viewer) {
    HWND list = GetDlgItem(viewer, kListId);
    if (!list) return;
    RECT rc;
    GetClientRect(list, &rc);
    const int width = rc.right - kTextMargin - GetSystemMetrics(SM_CXVSCROLL) - kTextMargin;
    const auto top = static_cast<size_t>(SendMessage(list, LB_GETTOPINDEX, 0, 0));
    const size_t first_line = top < g_row_line.size() ? g_row_line[top] : 0;
    g_row_line.clear();
    HDC hdc = GetDC(list);
    SelectObject(hdc, g_font);
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    int new_top = 0;
    for (size_t n = 0; n < g_lines.size(); ++n) {
        if (n == first_line) new_top = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
        for (const std::string& row : WrapLine(hdc, g_lines[n], std::max(width, 1))) {
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
            g_row_line.push_back(n);
        }
    }
    ReleaseDC(list, hdc);
    SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(new_top), 0);
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
}

LRESULT HELPWNDPROC(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: {
            RECT rc;
            GetClientRect(h, &rc);
            HWND list = CreateWindow(
                "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_WANTKEYBOARDVKEY, 0, 0,
                rc.right, rc.bottom, h, reinterpret_cast<HMENU>(static_cast<uintptr_t>(kListId)),
                nullptr, nullptr);
            SendMessage(list, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
            return 0;
        }
        case WM_SIZE: {
            // Whole rows only: what is left below the last one is the window's own white.
            TEXTMETRIC tm{};
            HDC hdc = GetDC(h);
            SelectObject(hdc, g_font);
            GetTextMetrics(hdc, &tm);
            ReleaseDC(h, hdc);
            const int rows = std::max(1, HIWORD(lParam) / std::max(1, int{tm.tmHeight}));
            MoveWindow(GetDlgItem(h, kListId), 0, 0, LOWORD(lParam), rows * tm.tmHeight, TRUE);
            Rewrap(h);
            return 0;
        }
        case WM_SETFOCUS:
            SetFocus(GetDlgItem(h, kListId));
            return 0;
        case WM_VKEYTOITEM:
            // Esc closes the viewer, as its close box does; with no window manager there is none.
            if (wParam != VK_ESCAPE) return -1;
            DestroyWindow(h);
            return -2;
        case WM_DESTROY:
            if (g_viewer == h) g_viewer = nullptr;
            return 0;
        default:
            return DefWindowProc(h, msg, wParam, lParam);
    }
}

// The file's lines as paragraphs to wrap: a line the writer filled continues on the next one
// when that one carries on at the same indentation (the paragraph's text column), so the text
// flows to the window's width instead of keeping the file's breaks. A line counts as filled when
// it is long and the next word would have run to within a word's slack of the file's widest line.
std::vector<std::string> Paragraphs(const std::vector<std::string>& lines) {
    constexpr size_t kSlack = 8;
    constexpr size_t kShortestFilled = 60;  // shorter lines end their paragraph (lists, tables)
    size_t widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, l.size());
    std::vector<std::string> paragraphs;
    std::string last;  // the last line of the file joined to the paragraph being built
    for (const std::string& line : lines) {
        const size_t indent = line.find_first_not_of(' ');
        bool join = !paragraphs.empty() && !last.empty() && indent != std::string::npos &&
                    indent == HangingIndent(paragraphs.back()) && HangingIndent(line) == indent;
        if (join) {
            const size_t word_end = std::min(line.find(' ', indent), line.size());
            join = last.size() >= kShortestFilled &&
                   last.size() + 1 + (word_end - indent) + kSlack > widest;
        }
        if (join)
            paragraphs.back().append(1, ' ').append(line, indent, std::string::npos);
        else
            paragraphs.push_back(line);
        last = indent == std::string::npos ? std::string() : line;
    }
    return paragraphs;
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
    if (!g_font)
        g_font = CreateFont(kFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0,
                            FIXED_PITCH | FF_MODERN, "Courier");
    // Blanks stand for tabs (every 8 columns), so wrapping and columns go by characters.
    g_lines.clear();
    g_row_line.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string expanded;
        for (char c : line)
            if (c == '\t')
                expanded.append(8 - expanded.size() % 8, ' ');
            else
                expanded += c;
        g_lines.push_back(expanded);
    }
    g_lines = Paragraphs(g_lines);
    // kColumns characters and a scroll bar wide, kRows rows high, within the screen.
    HDC hdc = GetDC(nullptr);
    SelectObject(hdc, g_font);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    const int text_w = LOWORD(GetTextExtent(hdc, std::string(kColumns, 'x').c_str(), kColumns));
    ReleaseDC(nullptr, hdc);
    const int frame_w = 2 * GetSystemMetrics(SM_CXFRAME);
    const int frame_h = 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    const int width = std::min(text_w + 2 * kTextMargin + GetSystemMetrics(SM_CXVSCROLL) + frame_w,
                               GetSystemMetrics(SM_CXSCREEN) - 48);
    const int height = std::min(kRows * tm.tmHeight + frame_h, GetSystemMetrics(SM_CYSCREEN) - 48);
    const size_t slash = path.rfind('/');
    const std::string title =
        "Help - " + (slash == std::string::npos ? path : path.substr(slash + 1));
    g_viewer = CreateWindow(kHelpClass, title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, width,
                            height, nullptr, nullptr, DefaultInstance(), nullptr);
    if (!g_viewer) return FALSE;
    ShowWindow(g_viewer, SW_SHOW);
    return TRUE;
}
