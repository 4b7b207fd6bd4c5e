#include "fonts/FontRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/Utf8Text.h"

namespace qv {

const std::array<const char*, kAttributeCount> AttributeNames = {
    "Roman",         "Sans-serif",       "Decorative",   "Script",        "Symbol",
    "Proportional",  "Light",            "Normal Weight", "Bold",         "Extra bold",
    "Italics",       "Compressed",       "Normal Width", "Expanded",      "Greek",
    "Good kerning",  "Good Hints",       "Lower case also", "\"Special\" font", "\"Crazy\" font",
};

namespace {

// Names are looked at eight bytes at a time: a large file's load and its
// order check are mostly finding where names end and comparing them, and
// the byte-by-byte library calls were most of that.
uint64_t Word(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

constexpr uint64_t kLowBits = 0x0101010101010101;
constexpr uint64_t kHighBits = 0x8080808080808080;

// The high bit of every NUL byte of a word, and maybe of bytes after the
// first NUL: a borrow only runs towards later bytes, so no byte before it
// is marked (the first byte being the lowest, as on every machine the
// program is built for).
uint64_t NulMarks(uint64_t word) { return (word - kLowBits) & ~word & kHighBits; }

// The first byte of a word that has any bit set; the word must not be 0.
size_t FirstByteWithBits(uint64_t word) { return static_cast<size_t>(std::countr_zero(word)) / 8; }

unsigned char ByteOf(uint64_t word, size_t index) { return static_cast<unsigned char>(word >> (8 * index)); }

unsigned FoldCase(unsigned c) { return c >= 'a' && c <= 'z' ? c - 0x20 : c; }

}  // namespace

std::string_view FaceNameWords::Name() const {
  LogFont16 font;
  std::memcpy(font.faceName.data(), words_, sizeof words_);
  return {reinterpret_cast<const char*>(words_), font.FaceName().size()};
}

int Compare(const FaceNameWords& a, const FaceNameWords& b) {
  for (size_t i = 0; i < 4; ++i) {
    const uint64_t x = a.words_[i];
    const uint64_t nul = NulMarks(x);
    const uint64_t differs = x ^ b.words_[i];
    if (!differs) {
      if (nul) return 0;  // both names end in this word, equal
      continue;
    }
    const size_t at = FirstByteWithBits(differs);
    // Equal up to a's NUL: b has it too, and the names are equal.
    if (nul && FirstByteWithBits(nul) < at) return 0;
    // The first byte that differs; a NUL there is the shorter name's end,
    // which sorts first.
    const unsigned fa = FoldCase(ByteOf(x, at)), fb = FoldCase(ByteOf(b.words_[i], at));
    if (fa != fb) return static_cast<int>(fa) - static_cast<int>(fb);
    // Letters that differ in case alone: the rest byte by byte.
    return FaceNameCompare(a.Name(), b.Name());
  }
  return 0;  // 32 bytes alike, no NUL
}

bool FaceNameWords::IsAscii() const {
  // Nearly always so for all 32 bytes, the NUL and the zeros behind it too.
  if (((words_[0] | words_[1] | words_[2] | words_[3]) & kHighBits) == 0) return true;
  for (uint64_t word : words_) {
    const uint64_t nul = NulMarks(word);
    // The bytes before the first NUL, or all eight.
    const uint64_t before = nul ? (nul & (~nul + 1)) - 1 : ~uint64_t{0};
    if (word & before & kHighBits) return false;
    if (nul) return true;
  }
  return true;
}

std::string_view LogFont16::FaceName() const {
  static_assert(kFaceSize % 8 == 0);
  for (size_t i = 0; i < faceName.size(); i += 8) {
    const uint64_t nul = NulMarks(Word(faceName.data() + i));
    if (nul) return {faceName.data(), i + FirstByteWithBits(nul)};
  }
  return {faceName.data(), faceName.size()};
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

int FaceNameCompare(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  // Straight to the first byte that differs, a word at a time (the last
  // word overlapping the one before, so that nothing past the shorter name
  // is read); from there letter case is looked at byte by byte.
  size_t i = 0;
  for (size_t at = 0; common >= 8; at = std::min(at + 8, common - 8)) {
    const uint64_t differs = Word(a.data() + at) ^ Word(b.data() + at);
    if (differs) {
      i = at + FirstByteWithBits(differs);
      break;
    }
    if (at == common - 8) {
      i = common;
      break;
    }
  }
  for (; i < common; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca == cb) continue;
    const unsigned fa = FoldCase(ca), fb = FoldCase(cb);
    if (fa != fb) return static_cast<int>(fa) - static_cast<int>(fb);
  }
  // The shorter name's NUL against the longer name's next byte, which is
  // not NUL and not folded to it.
  if (a.size() == b.size()) return 0;
  if (a.size() < b.size()) return -static_cast<int>(FoldCase(static_cast<unsigned char>(b[common])));
  return static_cast<int>(FoldCase(static_cast<unsigned char>(a[common])));
}

}  // namespace qv
