// The two ways the program makes its dialogs: run one modally, or make a
// modeless window. A dialog or window that cannot be made is reported in the
// status error box, whose "No" ends the program with the failing status.
#pragma once

#include <windows.h>

#include <memory>

#include "platform/WindowObject.h"

namespace qv {

// "Error code = %d. Continue?" under "Application Error". Returns when the
// user answers Yes; No ends the program at once with status as exit code.
void ShowStatusError(int status);

// Runs the dialog on its template with owner (or none); the object is gone
// when this returns. Answers the dialog's end code, or IDCANCEL when the
// dialog could not be made.
INT_PTR RunModalDialog(std::unique_ptr<Dialog> dialog, HWND owner);

// Makes a modeless dialog window, owned by owner when one is given (tool
// windows have none), and keeps it in the list of open tool windows; the
// object then lives as long as its window. Answers the object, or null when
// the window could not be made.
Dialog* MakeModelessWindow(std::unique_ptr<Dialog> dialog, HWND owner = nullptr);

}  // namespace qv
