// The program's texts are UTF-8 bytes. Fields of a fixed byte size (a face
// name of 32 bytes, the gauge font setting) are cut on whole characters, so
// that no name ends in half a letter. No Windows here: the font file's
// reader uses it natively too.
#pragma once

#include <cstddef>
#include <string_view>

namespace qv {

// The bytes a UTF-8 character takes by its first byte; 0 for a byte that
// cannot begin one (a continuation byte, or one UTF-8 never uses).
constexpr std::size_t Utf8SequenceLength(unsigned char first) {
  if (first < 0x80) return 1;
  if (first >= 0xC2 && first <= 0xDF) return 2;
  if (first >= 0xE0 && first <= 0xEF) return 3;
  if (first >= 0xF0 && first <= 0xF4) return 4;
  return 0;
}

constexpr bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Whether the bytes are well-formed UTF-8 (plain ASCII is).
constexpr bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto first = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8SequenceLength(first);
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if (!IsUtf8Continuation(static_cast<unsigned char>(text[i + k]))) return false;
    }
    const auto second = static_cast<unsigned char>(text[i + 1 < text.size() ? i + 1 : i]);
    // Overlong forms, the surrogates and code points past U+10FFFF.
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second > 0x9F) ||
        (first == 0xF0 && second < 0x90) || (first == 0xF4 && second > 0x8F)) {
      return false;
    }
    i += length;
  }
  return true;
}

// The text cut to at most limit bytes, and further back to the end of its
// last whole character: a character the limit splits goes whole, and so
// does one that the text itself ends inside (a name the system already cut
// at a byte count). Bytes that are not UTF-8 at all are kept as they are.
constexpr std::string_view CutOnWholeCharacter(std::string_view text, std::size_t limit) {
  std::size_t end = text.size() < limit ? text.size() : limit;
  std::size_t continuations = 0;
  while (continuations < 3 && continuations < end &&
         IsUtf8Continuation(static_cast<unsigned char>(text[end - 1 - continuations]))) {
    ++continuations;
  }
  if (continuations < end) {
    const std::size_t first = end - 1 - continuations;
    const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[first]));
    if (length > continuations + 1) end = first;
  }
  return text.substr(0, end);
}

}  // namespace qv
