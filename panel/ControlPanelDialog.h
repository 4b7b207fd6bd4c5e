// The small modal dialog of the panel's "Panel" command: one button empties
// the clipboard; three end, restart or reboot the session after a
// confirmation.
#pragma once

#include "platform/WindowObject.h"

namespace qv {

class ControlPanelDialog : public Dialog {
 public:
  static constexpr const char* kTemplate = "CPANEL";
  static constexpr const char* kConfirmCaption = "QV Panel";

  enum : int {
    kEmptyButton = 100,
    kExitButton = 200,
    kRestartButton = 201,
    kRebootButton = 202,
  };

  ControlPanelDialog() : Dialog(kTemplate) {}

 protected:
  bool Dispatch(const Message& message, LRESULT& result) override;

 private:
  static const OnCommand<ControlPanelDialog> kCommands[];

  void CmEmpty(const Command&);
  void CmEndSession(const Command& command);
};

}  // namespace qv
