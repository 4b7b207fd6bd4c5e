#include "devices/Devices.h"

#include <memory>
#include <string>
#include <vector>

#include "devices/PrinterProfile.h"
#include "devices/PrinterSetupDialog.h"
#include "ui/DialogRunner.h"

namespace qv {

namespace {

// A second request arriving through the dialog's own message loop returns
// at once.
bool printerSetupOpen = false;

}  // namespace

void OpenPrinterSetup(HWND owner) {
  if (printerSetupOpen) return;
  printerSetupOpen = true;
  const std::vector<std::string> keys = ReadDeviceKeys();
  RunModalDialog(std::make_unique<PrinterSetupDialog>(keys), owner);
  if (owner) EnableWindow(owner, TRUE);
  printerSetupOpen = false;
}

}  // namespace qv
