/*
 * Picks numbered fields out of separated text and reads the names out of a buffer of zero-ended
 * strings.
 */
#include "devices/DeviceEntries.h"

namespace qv {

std::string ExtractField(std::string_view text, char separator, int n) {
  // Fields count from 1: with "a,b,c" and n 2 the loop steps past the first comma, and the field
  // runs to the next one, giving "b"; too few separators give an empty string.
  if (n < 1) return {};
  std::size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t next = text.find(separator, start);
    if (next == std::string_view::npos) return {};
    start = next + 1;
  }
  const std::size_t end = text.find(separator, start);
  return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::vector<std::string> KeyListNames(const char* buffer, std::size_t size) {
  std::vector<std::string> names;
  std::size_t position = 0;
  // An empty string or the buffer's end closes the list.
  while (position < size && buffer[position] != '\0') {
    std::size_t end = position;
    while (end < size && buffer[end] != '\0') ++end;
    if (end == size) break;  // runs past the buffer: cut, so not a name
    names.emplace_back(buffer + position, end - position);
    position = end + 1;
  }
  return names;
}

}  // namespace qv
