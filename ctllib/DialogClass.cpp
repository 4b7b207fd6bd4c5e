// The grey dialog class "BorDlg" and the dialog entry points. Dialogs of the
// class (and the program's own dialog classes, which use CtlDefDlgProc as
// their window procedure) paint themselves and their static and button
// controls on grey; edits and list boxes keep the system's white.
#include "ctllib/ControlLibrary.h"
#include "ctllib/Library.h"

namespace ctl {

namespace {

// The dialog procedure gets the first say on colours, as under the dialog
// manager: a brush it answers wins over the grey.
LRESULT AskDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
  return procedure ? CallWindowProcA(procedure, dialog, message, wParam, lParam) : 0;
}

LRESULT GreyColours(HDC dc) {
  SetBkColor(dc, kFace);
  SetTextColor(dc, kBlack);
  return reinterpret_cast<LRESULT>(FaceBrush());
}

}  // namespace

}  // namespace ctl

LRESULT WINAPI CtlDefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (LRESULT own = ctl::AskDialogProcedure(dialog, message, wParam, lParam)) return own;
      return ctl::GreyColours(reinterpret_cast<HDC>(wParam));
    case WM_ERASEBKGND: {
      if (ctl::AskDialogProcedure(dialog, message, wParam, lParam)) return TRUE;
      auto dc = reinterpret_cast<HDC>(wParam);
      auto brush = reinterpret_cast<HBRUSH>(
          SendMessageA(dialog, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dialog)));
      RECT client;
      GetClientRect(dialog, &client);
      FillRect(dc, &client, brush ? brush : ctl::FaceBrush());
      return TRUE;
    }
    default:
      return DefDlgProcA(dialog, message, wParam, lParam);
  }
}

INT_PTR WINAPI CtlDialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner,
                                 DLGPROC dialogProc, LPARAM param) {
  return DialogBoxParamA(instance, templateName, owner, dialogProc, param);
}

HWND WINAPI CtlCreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner,
                                 DLGPROC dialogProc, LPARAM param) {
  return CreateDialogParamA(instance, templateName, owner, dialogProc, param);
}
