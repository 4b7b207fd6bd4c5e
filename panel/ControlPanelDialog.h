// The small modal dialog of the panel's "Panel" command: one button empties
// the clipboard; three end, restart or reboot the session after a
// confirmation.
#pragma once

#include "platform/WindowObject.h"
#include "resources/PanelIds.h"
#include "ui/ProductName.h"

namespace qv {

class ControlPanelDialog : public TableDialog<ControlPanelDialog> {
 public:
  static constexpr const char* kTemplate = "CPANEL";
  static constexpr const char* kConfirmCaption = kProductName;

  enum : int {
    kEmptyButton = QV_ID_EMPTY,
    kExitButton = QV_ID_EXIT_WINDOWS,
    kRestartButton = QV_ID_RESTART_WINDOWS,
    kRebootButton = QV_ID_REBOOT_SYSTEM,
  };

  ControlPanelDialog() : TableDialog(kTemplate) {}

  static const OnCommand<ControlPanelDialog> kCommands[];

 private:
  void CmEmpty(const Command&);
  void CmEndSession(const Command& command);
};

extern template class TableDialog<ControlPanelDialog>;

}  // namespace qv
