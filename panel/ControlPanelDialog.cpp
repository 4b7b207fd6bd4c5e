#include "panel/ControlPanelDialog.h"

#include "ctllib/ControlLibrary.h"
#include "platform/SessionEnd.h"

namespace qv {

namespace {

struct SessionButton {
  int id;
  const char* confirmation;
  unsigned request;
};

constexpr SessionButton kSessionButtons[] = {
    {ControlPanelDialog::kExitButton, "This will end your Windows session", kLeaveSession},
    {ControlPanelDialog::kRestartButton, "This will restart your Windows session", kRestartSession},
    {ControlPanelDialog::kRebootButton, "This will reboot your system", kRebootSystem},
};

}  // namespace

const OnCommand<ControlPanelDialog> ControlPanelDialog::kCommands[] = {
    {kEmptyButton, kAnyNotification, &ControlPanelDialog::CmEmpty},
    {kExitButton, kAnyNotification, &ControlPanelDialog::CmEndSession},
    {kRestartButton, kAnyNotification, &ControlPanelDialog::CmEndSession},
    {kRebootButton, kAnyNotification, &ControlPanelDialog::CmEndSession},
};

template class TableDialog<ControlPanelDialog>;

void ControlPanelDialog::CmEmpty(const Command&) {
  // Another program holding the clipboard open keeps it; the user can try
  // again, so the dialog stays and says nothing.
  if (!OpenClipboard(Handle())) return;
  EmptyClipboard();
  CloseClipboard();
  CloseDialog(IDOK);
}

void ControlPanelDialog::CmEndSession(const Command& command) {
  for (const SessionButton& button : kSessionButtons) {
    if (button.id != command.id) continue;
    if (CtlMessageBox(Handle(), button.confirmation, kConfirmCaption, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
      return;
    }
    // Reached again only when the system refused: the panel carries on.
    RequestSessionEnd(button.request);
    CloseDialog(IDOK);
    return;
  }
}

}  // namespace qv
