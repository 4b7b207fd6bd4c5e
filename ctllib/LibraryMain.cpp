// Provisional: entry points only, until the control classes land.
#include "ctllib/ControlLibrary.h"

INT_PTR WINAPI CtlDialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner,
                                 DLGPROC dialogProc, LPARAM param) {
  return DialogBoxParamA(instance, templateName, owner, dialogProc, param);
}

HWND WINAPI CtlCreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner,
                                 DLGPROC dialogProc, LPARAM param) {
  return CreateDialogParamA(instance, templateName, owner, dialogProc, param);
}

LRESULT WINAPI CtlDefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefDlgProcA(dialog, message, wParam, lParam);
}

int WINAPI CtlMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
  return MessageBoxA(owner, text, caption, flags);
}
