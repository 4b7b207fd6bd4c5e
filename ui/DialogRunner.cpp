/*
 * Makes dialogs modally or as modeless tool windows, checking each dialog's construction status
 * first and reporting any failure through ShowStatusError. A modal dialog stays owned by the
 * caller's pointer; a modeless one is handed to its window.
 */
#include "ui/DialogRunner.h"

#include <cstdio>

#include "ctllib/ControlLibrary.h"
#include "ui/ToolWindows.h"

namespace qv {

void ShowStatusError(int status) {
  char text[64];
  std::snprintf(text, sizeof text, "Error code = %d. Continue?", status);
  if (CtlMessageBox(nullptr, text, "Application Error", MB_YESNO | MB_ICONSTOP) == IDNO) {
    // A negative status such as -1 becomes the exit code 0xFFFFFFFF.
    ExitProcess(static_cast<UINT>(status));
  }
}

INT_PTR RunModalDialog(std::unique_ptr<Dialog> dialog, HWND owner) {
  if (dialog->Status() != 0) {
    ShowStatusError(dialog->Status());
    return IDCANCEL;
  }
  dialog->SetModal(true);
  INT_PTR result = CtlDialogBoxParam(GetModuleHandleA(nullptr), dialog->TemplateName(), owner,
                                     &Dialog::DialogProc, reinterpret_cast<LPARAM>(dialog.get()));
  if (result < 0) {
    ShowStatusError(static_cast<int>(result));
    result = IDCANCEL;
  }
  return result;
}

Dialog* MakeModelessWindow(std::unique_ptr<Dialog> dialog, HWND owner) {
  if (dialog->Status() != 0) {
    ShowStatusError(dialog->Status());
    return nullptr;
  }
  HWND window = CtlCreateDialogParam(GetModuleHandleA(nullptr), dialog->TemplateName(), owner,
                                     &Dialog::DialogProc, reinterpret_cast<LPARAM>(dialog.get()));
  if (!window) {
    dialog->SetStatus(-1);
    ShowStatusError(-1);
    return nullptr;
  }
  // The window takes over freeing the object before the pointer lets go of it, and AddToolWindow
  // has the window leave the list when it is destroyed.
  dialog->DeleteWithWindow();
  AddToolWindow(window);
  return dialog.release();
}

}  // namespace qv
