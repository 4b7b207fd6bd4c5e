// A printer driver's own setup dialog: the driver library named in
// [devices] with its "DeviceMode" entry, or, for the spooler's own printers,
// the printer's settings dialog through the spooler.
#pragma once

#include <string>

namespace qv {

// The driver library's full path in the system folder ("" when the driver
// is no plain file name or the name does not fit its buffer). Drivers are
// never looked for in the current or the program's directory.
std::string DriverLibraryPath(const std::string& driver);

// Whether the driver is the spooler's own ("winspool", or Wine's
// "wineps.drv"), whose printers have no driver library of their own.
bool IsSpoolerDriver(const std::string& driver);

// Shows the setup dialog of the printer device, whose [devices] value is
// value, owned by the window with the input focus, and returns when it has
// closed: the driver library's DeviceMode, or for the spooler's printers
// the spooler's settings dialog. Silent when there is nothing to show.
void RunDriverSetup(const std::string& device, const std::string& value);

}  // namespace qv
