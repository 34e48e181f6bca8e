// What the standard controls share: their state accessor, notifications, colours and small
// drawing helpers.
#pragma once

#include <string>

#include "platform/internal.h"

namespace plat::ctl {
inline constexpr COLORREF kFace = RGB(192, 192, 192), kShadow = RGB(128, 128, 128),
                          kHighlight = RGB(0, 0, 128), kGrayText = RGB(128, 128, 128);
inline constexpr int kScrollWidth = 16;

ControlState& St(HWND h);
void Notify(HWND h, WORD code);
// Asks the parent for the colours and brush of a control kind; the default is black on white.
HBRUSH ControlBrush(HWND h, HDC hdc, WORD kind);
void Fill(HDC hdc, RECT r, COLORREF c);
void DottedRect(HDC hdc, RECT r);
// The width of a control's text in the DC's font, its & mnemonic marks left out.
int TextW(HDC hdc, const std::string& s);

LRESULT EditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
LRESULT ListProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace plat::ctl
