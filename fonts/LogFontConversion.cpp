/*
 * Copies a logical font field by field between LOGFONTA and the 16-bit form. Going in, the LONG
 * fields are clamped to 16 bits and the name is cut back to whole characters. Coming out, the
 * fields are widened and the name is forced to end inside the array.
 */
#include "fonts/LogFontConversion.h"

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

// For example, 40000 becomes 32767 and -70000 becomes -32768.
int16_t To16(LONG value) { return static_cast<int16_t>(std::clamp<LONG>(value, -32768, 32767)); }

}  // namespace

LogFont16 ToLogFont16(const LOGFONTA& font) {
  LogFont16 result;
  result.height = To16(font.lfHeight);
  result.width = To16(font.lfWidth);
  result.escapement = To16(font.lfEscapement);
  result.orientation = To16(font.lfOrientation);
  result.weight = To16(font.lfWeight);
  result.italic = font.lfItalic;
  result.underline = font.lfUnderline;
  result.strikeOut = font.lfStrikeOut;
  result.charSet = font.lfCharSet;
  result.outPrecision = font.lfOutPrecision;
  result.clipPrecision = font.lfClipPrecision;
  result.quality = font.lfQuality;
  result.pitchAndFamily = font.lfPitchAndFamily;
  static_assert(sizeof font.lfFaceName == LogFont16::kFaceSize);
  // All 32 bytes are copied, the ones after the NUL too, as LogFont16 keeps them.
  std::memcpy(result.faceName.data(), font.lfFaceName, LogFont16::kFaceSize);
  // A UTF-8 name longer than the field comes back cut at a byte count,
  // possibly inside a letter.
  result.KeepWholeCharacters();
  return result;
}

LOGFONTA ToLogFontA(const LogFont16& font) {
  LOGFONTA result{};
  result.lfHeight = font.height;
  result.lfWidth = font.width;
  result.lfEscapement = font.escapement;
  result.lfOrientation = font.orientation;
  result.lfWeight = font.weight;
  result.lfItalic = font.italic;
  result.lfUnderline = font.underline;
  result.lfStrikeOut = font.strikeOut;
  result.lfCharSet = font.charSet;
  result.lfOutPrecision = font.outPrecision;
  result.lfClipPrecision = font.clipPrecision;
  result.lfQuality = font.quality;
  result.lfPitchAndFamily = font.pitchAndFamily;
  std::memcpy(result.lfFaceName, font.faceName.data(), LogFont16::kFaceSize);
  // A name that fills all 32 bytes still ends inside the structure.
  result.lfFaceName[LF_FACESIZE - 1] = 0;
  return result;
}

}  // namespace qv
