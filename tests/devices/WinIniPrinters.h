// WIN.INI's printer entries as tests see them: [devices] and [windows]
// device=, saved when a test begins and put back when it ends.
#pragma once

#include <windows.h>

#include <cstring>
#include <map>
#include <string>

namespace qvtest {

inline std::map<std::string, std::string> DeviceEntries() {
  std::string keys(65536, '\0');
  GetProfileStringA("devices", nullptr, "", keys.data(), static_cast<DWORD>(keys.size()));
  std::map<std::string, std::string> entries;
  for (const char* key = keys.c_str(); *key; key += std::strlen(key) + 1) {
    char value[4096] = "";
    GetProfileStringA("devices", key, "", value, sizeof value);
    entries[key] = value;
  }
  return entries;
}

inline std::string DefaultPrinter() {
  char value[4096] = "";
  GetProfileStringA("windows", "device", "", value, sizeof value);
  return value;
}

// Replaces [devices] by entries and sets device= (empty: removes it).
inline void SetPrinterEntries(const std::map<std::string, std::string>& entries, const std::string& device) {
  for (const auto& [key, value] : DeviceEntries()) {
    if (!entries.count(key)) WriteProfileStringA("devices", key.c_str(), nullptr);
  }
  for (const auto& [key, value] : entries) WriteProfileStringA("devices", key.c_str(), value.c_str());
  WriteProfileStringA("windows", "device", device.empty() ? nullptr : device.c_str());
}

class PrinterEntriesRestorer {
 public:
  PrinterEntriesRestorer() : devices_(DeviceEntries()), device_(DefaultPrinter()) {}
  ~PrinterEntriesRestorer() { SetPrinterEntries(devices_, device_); }
  PrinterEntriesRestorer(const PrinterEntriesRestorer&) = delete;
  PrinterEntriesRestorer& operator=(const PrinterEntriesRestorer&) = delete;
  const std::map<std::string, std::string>& Devices() const { return devices_; }

 private:
  std::map<std::string, std::string> devices_;
  std::string device_;
};

// The test printer that the test command sets up in a private print server.
constexpr const char* kCupsPrinter = "QV_Test_PDF";

}  // namespace qvtest
