#include "devices/PrinterDriver.h"

#include <cstddef>

#include <windows.h>
#include <winspool.h>

#include <vector>

#include "devices/DeviceEntries.h"
#include "platform/SystemFolders.h"

namespace qv {

namespace {

// Room for the driver library's file name, its terminator included.
constexpr std::size_t kLibraryNameRoom = 66;

// The printer driver interface's entry: owner window, the driver's module,
// device name, port.
using DeviceModeProc = void(WINAPI*)(HWND window, HMODULE module, LPSTR device, LPSTR port);

class DriverLibrary {
 public:
  explicit DriverLibrary(const std::string& path) {
    // A driver that fails to load says nothing: no system error box.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    module_ = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    SetErrorMode(previous);
  }
  ~DriverLibrary() {
    if (module_) FreeLibrary(module_);
  }
  DriverLibrary(const DriverLibrary&) = delete;
  DriverLibrary& operator=(const DriverLibrary&) = delete;
  HMODULE Module() const { return module_; }

 private:
  HMODULE module_ = nullptr;
};

class PrinterHandle {
 public:
  explicit PrinterHandle(std::string& name) { OpenPrinterA(name.data(), &printer_, nullptr); }
  ~PrinterHandle() {
    if (printer_) ClosePrinter(printer_);
  }
  PrinterHandle(const PrinterHandle&) = delete;
  PrinterHandle& operator=(const PrinterHandle&) = delete;
  operator HANDLE() const { return printer_; }

 private:
  HANDLE printer_ = nullptr;
};

// Runs the driver library's DeviceMode, when there is one.
void RunDeviceMode(const std::string& driver, std::string device, std::string port) {
  const std::string path = DriverLibraryPath(driver);
  if (path.empty()) return;
  DriverLibrary library(path);
  if (!library.Module()) return;
  // The export's real type is the driver's, not the system's generic one: the
  // cast goes through void (*)(), which the compiler takes to match any.
  auto deviceMode = reinterpret_cast<DeviceModeProc>(
      reinterpret_cast<void (*)()>(GetProcAddress(library.Module(), "DeviceMode")));
  if (deviceMode) deviceMode(GetFocus(), library.Module(), device.data(), port.data());
}

// The user's own default settings of the printer (as the spooler keeps them
// for each user), or none.
std::vector<char> UserDefault(HANDLE printer) {
  DWORD needed = 0;
  GetPrinterA(printer, 9, nullptr, 0, &needed);
  if (needed < sizeof(PRINTER_INFO_9A)) return {};
  std::vector<char> info(needed);
  if (!GetPrinterA(printer, 9, reinterpret_cast<BYTE*>(info.data()), needed, &needed)) return {};
  const DEVMODEA* mode = reinterpret_cast<const PRINTER_INFO_9A*>(info.data())->pDevMode;
  if (!mode) return {};
  // The settings must lie whole inside what the spooler gave.
  const char* bytes = reinterpret_cast<const char*>(mode);
  const char* end = info.data() + info.size();
  const std::size_t header = offsetof(DEVMODEA, dmDriverExtra) + sizeof mode->dmDriverExtra;
  if (bytes < info.data() || bytes > end || static_cast<std::size_t>(end - bytes) < header) return {};
  const std::size_t size = std::size_t{mode->dmSize} + mode->dmDriverExtra;
  if (static_cast<std::size_t>(end - bytes) < size) return {};
  return {bytes, bytes + size};
}

// The spooler's settings dialog for the printer, started from the user's
// settings; what the user confirms there becomes the user's default for
// the printer, as a driver's setup keeps its settings. (Wine answers IDOK
// to Cancel as well, and then hands back the settings it started from.)
void RunSpoolerSetup(std::string device) {
  PrinterHandle printer(device);
  if (!printer) return;
  HWND owner = GetFocus();
  const LONG size = DocumentPropertiesA(owner, printer, device.data(), nullptr, nullptr, 0);
  if (size < static_cast<LONG>(sizeof(DEVMODEA))) return;
  std::vector<char> current = UserDefault(printer);
  DWORD mode = DM_IN_PROMPT | DM_OUT_BUFFER;
  if (!current.empty()) mode |= DM_IN_BUFFER;
  std::vector<char> buffer(static_cast<std::size_t>(size));
  auto* settings = reinterpret_cast<DEVMODEA*>(buffer.data());
  auto* start = current.empty() ? nullptr : reinterpret_cast<DEVMODEA*>(current.data());
  if (DocumentPropertiesA(owner, printer, device.data(), settings, start, mode) != IDOK) return;
  PRINTER_INFO_9A userDefault{settings};
  SetPrinterA(printer, 9, reinterpret_cast<BYTE*>(&userDefault), 0);
}

}  // namespace

std::string DriverLibraryPath(const std::string& driver) {
  if (driver.empty() || driver.find_first_of("\\/:") != std::string::npos || driver == "." || driver == "..") {
    return {};
  }
  const std::string fileName = driver + ".DRV";
  if (fileName.size() + 1 > kLibraryNameRoom) return {};
  return SystemFolderFile(SystemFolder::System, fileName.c_str());
}

bool IsSpoolerDriver(const std::string& driver) {
  for (const char* spooler : {"winspool", "wineps.drv", "wineps"}) {
    if (lstrcmpiA(driver.c_str(), spooler) == 0) return true;
  }
  return false;
}

void RunDriverSetup(const std::string& device, const std::string& value) {
  const std::string driver = ExtractField(value, ',', 1);
  // The spooler's printers go to the spooler's own dialog: its library's
  // DeviceMode, where there is one, only leads there too (and under Wine
  // it is an entry that aborts when called).
  if (IsSpoolerDriver(driver)) {
    RunSpoolerSetup(device);
  } else {
    RunDeviceMode(driver, device, ExtractField(value, ',', 2));
  }
}

}  // namespace qv
