#include "devices/PrinterProfile.h"

#include <windows.h>

#include "devices/DeviceEntries.h"

namespace qv {

std::vector<std::string> ReadDeviceKeys(std::size_t room) {
  std::string buffer(room, '\0');
  const DWORD length = GetProfileStringA("devices", nullptr, "", buffer.data(), static_cast<DWORD>(room));
  std::vector<std::string> names = KeyListNames(buffer.data(), room);
  // A list that did not fit comes back filling the room (its count is
  // room - 2 on Windows, and not under Wine), its last name cut short and
  // ended there: that name is not a printer's. A list that fits exactly looks the
  // same, and loses its last name.
  if (room >= 2 && length + 2 >= room && !names.empty()) names.pop_back();
  return names;
}

std::string ReadProfileText(const char* section, const char* key, std::size_t room) {
  std::string buffer(room, '\0');
  const DWORD length = GetProfileStringA(section, key, "", buffer.data(), static_cast<DWORD>(room));
  buffer.resize(length < room ? length : 0);
  return buffer;
}

}  // namespace qv
