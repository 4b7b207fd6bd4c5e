// One installed font family as the font manager keeps it: the family's
// logical-font description in its 16-bit form, the user's attribute words
// and whether the user has classified it. No Windows here: the record is
// also built natively for the fuzzer.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "fonts/ObjectStream.h"

namespace qv {

// The 16-bit logical font of the font information file, field by field;
// 50 bytes on disk. Converted to and from the system's LOGFONTA where the
// enumeration delivers it and where a font is made from it.
struct LogFont16 {
  static constexpr int kFaceSize = 32;
  static constexpr int kBytes = 50;

  int16_t height = 0;
  int16_t width = 0;
  int16_t escapement = 0;
  int16_t orientation = 0;
  int16_t weight = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  // NUL-terminated when shorter than 32; the bytes behind the NUL are kept
  // as they came, so that a file read and written again is unchanged.
  std::array<char, kFaceSize> faceName{};

  // The face name up to its NUL (all 32 bytes when there is none).
  std::string_view FaceName() const;
  // Sets the face name, cut to 31 bytes on a whole character, and zeroes
  // the bytes behind it.
  void SetFaceName(std::string_view name);
  // Cuts a name that the system gave back ending inside a character (it
  // cut at a byte count) back to its last whole one, and one of 32 bytes
  // to 31: the same family then always has the same key.
  void KeepWholeCharacters();

  void ToBytes(uint8_t (&bytes)[kBytes]) const;
  static LogFont16 FromBytes(const uint8_t (&bytes)[kBytes]);
};

// The logical font lies in memory as the file holds it: 16-bit words with
// their low byte first, then the bytes, with no padding. Its 50 bytes go
// across in one copy, which a large file does for every record.
static_assert(std::endian::native == std::endian::little);
static_assert(std::is_standard_layout_v<LogFont16> && std::is_trivially_copyable_v<LogFont16>);
static_assert(sizeof(LogFont16) == LogFont16::kBytes && offsetof(LogFont16, weight) == 8 &&
              offsetof(LogFont16, pitchAndFamily) == 17 && offsetof(LogFont16, faceName) == 18);

inline void LogFont16::ToBytes(uint8_t (&bytes)[kBytes]) const { std::memcpy(bytes, this, kBytes); }

inline LogFont16 LogFont16::FromBytes(const uint8_t (&bytes)[kBytes]) {
  LogFont16 font;
  std::memcpy(&font, bytes, kBytes);
  return font;
}

// Bit i stands for attribute word i of AttributeNames.
using AttributeSet = uint32_t;
constexpr int kAttributeCount = 20;
constexpr AttributeSet kAttributeMask = (AttributeSet{1} << kAttributeCount) - 1;
extern const std::array<const char*, kAttributeCount> AttributeNames;

struct FontRecord final : Streamable {
  static constexpr uint16_t kTypeId = 150;

  LogFont16 logFont;
  uint8_t registered = 0;  // the user has classified the family; never cleared
  bool found = false;      // only while the collection is refreshed; never stored
  AttributeSet attributes = 0;

  std::string_view FaceName() const { return logFont.FaceName(); }

  uint16_t TypeId() const override { return kTypeId; }
  // The 50-byte logical font, the flag and the set, as three writes.
  void WriteFields(ObjectStream& stream) const override;
};

// Orders face names: byte by byte, ASCII letters folded to upper case (and
// nothing else folded), so names differing only in letter case are equal,
// "[\]^_`" sort after the letters and a prefix sorts first. Negative when a
// sorts first. Names end at their NUL or after 32 bytes.
int FaceNameCompare(std::string_view a, std::string_view b);

// A face name as 32 bytes read as four words, for looking at the names of
// a large file as they go by, a word at a time: most names differ within
// their first words and are ASCII throughout.
class FaceNameWords {
 public:
  // The 32 bytes of a face name, wherever they lie.
  void Load(const uint8_t* bytes) { std::memcpy(words_, bytes, sizeof words_); }

  // Negative, 0 or positive as FaceNameCompare of the two names.
  friend int Compare(const FaceNameWords& a, const FaceNameWords& b);
  // No byte of the name (up to its NUL) has its high bit set.
  bool IsAscii() const;

 private:
  std::string_view Name() const;
  uint64_t words_[4] = {};
};

// A record matches a request when it carries every requested word; the
// empty request matches every record.
inline bool MatchesRequest(AttributeSet attributes, AttributeSet request) {
  return (attributes & request) == request;
}

}  // namespace qv
