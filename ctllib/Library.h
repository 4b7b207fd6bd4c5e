// What the library's files share: its module, its one grey brush, the
// colours of the 3-D look and the registration of each window class.
#pragma once

#include <windows.h>

namespace ctl {

// The 3-D look is fixed grey whatever the user's colour scheme: the
// pictures and the dialogs were drawn for it.
inline constexpr COLORREF kFace = RGB(192, 192, 192);
inline constexpr COLORREF kShadow = RGB(128, 128, 128);
inline constexpr COLORREF kHighlight = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

inline constexpr char kDialogClass[] = "BorDlg";
inline constexpr char kButtonClass[] = "BorBtn";
inline constexpr char kCheckClass[] = "BorCheck";
inline constexpr char kShadeClass[] = "BorShade";
inline constexpr char kStaticClass[] = "BorStatic";

// The library's own module (window classes, the message box template).
HINSTANCE Module();
// The grey brush, made once when the library loads.
HBRUSH FaceBrush();

// The window procedures of the control classes (the dialog class's is
// CtlDefDlgProc).
LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK CheckProc(HWND check, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ShadeProc(HWND shade, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticProc(HWND text, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ctl
