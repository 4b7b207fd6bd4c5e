#include "fonts/FontRecord.h"

#include <algorithm>
#include <cstring>

#include "platform/Utf8Text.h"

namespace qv {

const std::array<const char*, kAttributeCount> AttributeNames = {
    "Roman",         "Sans-serif",       "Decorative",   "Script",        "Symbol",
    "Proportional",  "Light",            "Normal Weight", "Bold",         "Extra bold",
    "Italics",       "Compressed",       "Normal Width", "Expanded",      "Greek",
    "Good kerning",  "Good Hints",       "Lower case also", "\"Special\" font", "\"Crazy\" font",
};

std::string_view LogFont16::FaceName() const {
  const char* end = static_cast<const char*>(std::memchr(faceName.data(), 0, faceName.size()));
  return {faceName.data(), end ? static_cast<size_t>(end - faceName.data()) : faceName.size()};
}

void LogFont16::SetFaceName(std::string_view name) {
  faceName.fill(0);
  const std::string_view whole = CutOnWholeCharacter(name, faceName.size() - 1);
  std::memcpy(faceName.data(), whole.data(), whole.size());
}

void LogFont16::KeepWholeCharacters() {
  const std::string_view name = FaceName();
  const size_t whole = CutOnWholeCharacter(name, faceName.size() - 1).size();
  // The half letter goes; the bytes behind the old end stay as they came.
  std::fill(faceName.begin() + static_cast<std::ptrdiff_t>(whole),
            faceName.begin() + static_cast<std::ptrdiff_t>(std::max(whole + 1, std::min(name.size(), faceName.size()))),
            0);
}

namespace {

void PutWord(uint8_t* at, int16_t value) {
  const auto bits = static_cast<uint16_t>(value);
  at[0] = static_cast<uint8_t>(bits & 0xFF);
  at[1] = static_cast<uint8_t>(bits >> 8);
}

int16_t GetWord(const uint8_t* at) { return static_cast<int16_t>(at[0] | (at[1] << 8)); }

}  // namespace

void LogFont16::ToBytes(uint8_t (&bytes)[kBytes]) const {
  PutWord(bytes + 0, height);
  PutWord(bytes + 2, width);
  PutWord(bytes + 4, escapement);
  PutWord(bytes + 6, orientation);
  PutWord(bytes + 8, weight);
  bytes[10] = italic;
  bytes[11] = underline;
  bytes[12] = strikeOut;
  bytes[13] = charSet;
  bytes[14] = outPrecision;
  bytes[15] = clipPrecision;
  bytes[16] = quality;
  bytes[17] = pitchAndFamily;
  std::memcpy(bytes + 18, faceName.data(), kFaceSize);
}

LogFont16 LogFont16::FromBytes(const uint8_t (&bytes)[kBytes]) {
  LogFont16 font;
  font.height = GetWord(bytes + 0);
  font.width = GetWord(bytes + 2);
  font.escapement = GetWord(bytes + 4);
  font.orientation = GetWord(bytes + 6);
  font.weight = GetWord(bytes + 8);
  font.italic = bytes[10];
  font.underline = bytes[11];
  font.strikeOut = bytes[12];
  font.charSet = bytes[13];
  font.outPrecision = bytes[14];
  font.clipPrecision = bytes[15];
  font.quality = bytes[16];
  font.pitchAndFamily = bytes[17];
  std::memcpy(font.faceName.data(), bytes + 18, kFaceSize);
  return font;
}

int FaceNameCompare(std::string_view a, std::string_view b) {
  const auto fold = [](unsigned c) { return c >= 'a' && c <= 'z' ? c - 0x20 : c; };
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca == cb) continue;
    const unsigned fa = fold(ca), fb = fold(cb);
    if (fa != fb) return static_cast<int>(fa) - static_cast<int>(fb);
  }
  // The shorter name's NUL against the longer name's next byte, which is
  // not NUL and not folded to it.
  if (a.size() == b.size()) return 0;
  if (a.size() < b.size()) return -static_cast<int>(fold(static_cast<unsigned char>(b[common])));
  return static_cast<int>(fold(static_cast<unsigned char>(a[common])));
}

}  // namespace qv
