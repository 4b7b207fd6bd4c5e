#include "fonts/FontManager.h"

#include <memory>

#include "fonts/FontInfoFile.h"
#include "fonts/FontManagerDialog.h"
#include "ui/DialogRunner.h"

namespace qv {

void OpenFontManager() {
  if (FontManagerDialog* open = FontManagerDialog::Open()) {
    HWND window = open->Handle();
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetFocus(window);
    return;
  }
  FontManagerDialog::RegisterClass();
  // No parent: the Font Manager is a window of its own, not the panel's.
  MakeModelessWindow(std::make_unique<FontManagerDialog>(FontInfoPath()));
}

bool FontManagerAllowsExit() {
  FontManagerDialog* open = FontManagerDialog::Open();
  return !open || open->CanClose();
}

}  // namespace qv
