#include "devices/Devices.h"

namespace qv {

// The dialogs arrive with the printers and devices subsystem.
void OpenPrinterSetup(HWND) {}

}  // namespace qv
