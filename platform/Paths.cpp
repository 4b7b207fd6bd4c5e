#include "platform/Paths.h"

#include <windows.h>

namespace qv {

namespace {

// For the calls that answer the size they need, terminator included, when
// the buffer is too small: asked again in a buffer of that size until the
// answer fits (the path can change between two calls).
template <class Read>
std::string ReadSizedText(Read read) {
  std::string text(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = read(static_cast<DWORD>(text.size()), text.data());
    if (length == 0) return {};
    if (length < text.size()) {
      text.resize(length);
      return text;
    }
    text.resize(length);
  }
}

}  // namespace

std::string CurrentDirectoryPath() {
  return ReadSizedText([](DWORD room, char* buffer) { return GetCurrentDirectoryA(room, buffer); });
}

std::string FullPathOf(const std::string& path) {
  return ReadSizedText(
      [&](DWORD room, char* buffer) { return GetFullPathNameA(path.c_str(), room, buffer, nullptr); });
}

}  // namespace qv
