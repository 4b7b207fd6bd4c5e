// The custom control library (BWCC.DLL). The program imports these four
// entry points by ordinal; each stands for the window-system function of the
// same arguments and result. Loading the library registers the dialog class
// "BorDlg" and the control classes "BorBtn", "BorCheck", "BorShade" and
// "BorStatic" that the dialog templates name.
#pragma once

#include <windows.h>

#ifdef QV_BUILDING_CTLLIB
#define QV_CTLLIB_API extern "C" __declspec(dllexport)
#else
#define QV_CTLLIB_API extern "C" __declspec(dllimport)
#endif

// Ordinal 3: DialogBoxParam. Answers the value given to EndDialog, -1 on failure.
QV_CTLLIB_API INT_PTR WINAPI CtlDialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner,
                                               DLGPROC dialogProc, LPARAM param);
// Ordinal 5: CreateDialogParam. Answers the dialog window, 0 on failure.
QV_CTLLIB_API HWND WINAPI CtlCreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner,
                                               DLGPROC dialogProc, LPARAM param);
// Ordinal 6: DefDlgProc, the window procedure of the program's own dialog
// classes (their window extra bytes are DLGWINDOWEXTRA).
QV_CTLLIB_API LRESULT WINAPI CtlDefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Ordinal 9: MessageBox. Answers IDOK, IDCANCEL, IDYES or IDNO (or the other
// standard button ids for the other button sets).
QV_CTLLIB_API int WINAPI CtlMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);
