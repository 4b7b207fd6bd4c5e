// Printer setup, which panel button 2 opens, and from it the device report.
#pragma once

#include <windows.h>

namespace qv {

// Runs the printer setup dialog modally, owned by owner, unless it is open
// already.
void OpenPrinterSetup(HWND owner);

// Brings the Device info window forward, or opens it.
void OpenDeviceInfo();

}  // namespace qv
