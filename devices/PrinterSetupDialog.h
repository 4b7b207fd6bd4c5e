// The printer setup dialog: the printers of [devices] in a sorted list with
// the default one selected; OK makes the chosen one the default for every
// program, Setup runs its driver's own settings dialog, Control starts the
// Control Panel and Device info opens the device report.
#pragma once

#include <string>
#include <vector>

#include "platform/WindowObject.h"
#include "resources/DeviceIds.h"

namespace qv {

class PrinterSetupDialog : public TableDialog<PrinterSetupDialog> {
 public:
  static constexpr const char* kTemplate = "PRINTERSETUP";
  static constexpr const char* kCaption = "Printer Setup";

  enum : int {
    kPrinterList = QV_ID_PRINTERS,
    kSetupButton = QV_ID_SETUP,
    kControlButton = QV_ID_CONTROL,
    kDeviceInfoButton = QV_ID_DEVICE_INFO,
  };

  // keys: the [devices] key names, which the caller keeps until the dialog
  // has ended.
  explicit PrinterSetupDialog(const std::vector<std::string>& keys) : TableDialog(kTemplate), keys_(keys) {}

  static const OnMessage<PrinterSetupDialog> kMessages[];
  static const OnCommand<PrinterSetupDialog> kCommands[];

 private:
  LRESULT OnInitDialog(const Message&);
  void CmOk(const Command&);
  void CmSetup(const Command&);
  void CmControl(const Command&);
  void CmDeviceInfo(const Command&);
  // The selected printer's device name, or "" when none is selected.
  std::string SelectedDevice() const;

  const std::vector<std::string>& keys_;
};

extern template class TableDialog<PrinterSetupDialog>;

}  // namespace qv
