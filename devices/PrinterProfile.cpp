#include "devices/PrinterProfile.h"

#include <windows.h>

#include "devices/DeviceEntries.h"

namespace qv {

namespace {

// Reads into ever larger buffers until the text is sure to be whole. A cut
// text fills the room, less its terminators (one for a value, two for a key
// list); a text that fits exactly looks the same, so that room is taken as
// cut too and asked for again, rather than guessed at.
template <class Read>
std::string ReadUntilWhole(std::size_t terminators, Read read) {
  for (std::size_t room = kFirstProfileRoom;; room *= 2) {
    std::string buffer(room, '\0');
    const std::size_t length = read(buffer.data(), static_cast<DWORD>(room));
    if (length + terminators < room) {
      buffer.resize(length + terminators);
      return buffer;
    }
  }
}

}  // namespace

std::vector<std::string> ReadDeviceKeys() {
  const std::string list = ReadUntilWhole(2, [](char* buffer, DWORD room) {
    return GetProfileStringA("devices", nullptr, "", buffer, room);
  });
  return KeyListNames(list.data(), list.size());
}

std::string ReadProfileText(const char* section, const char* key) {
  std::string text = ReadUntilWhole(1, [&](char* buffer, DWORD room) {
    return GetProfileStringA(section, key, "", buffer, room);
  });
  text.resize(text.size() - 1);
  return text;
}

}  // namespace qv
