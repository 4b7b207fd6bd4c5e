// FONTINFO.DAT bytes built straight from the file's layout, field by field
// at its offsets, independently of the program's writer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fontstest {

struct RecordFields {
  std::string face;
  uint8_t registered = 0;
  uint32_t attributes = 0;
  int16_t height = 0;
  int16_t weight = 400;
  uint8_t charSet = 0;
  uint8_t pitchAndFamily = 0;
  uint8_t tail = 0;  // what the face name's bytes behind its NUL hold
  uint16_t typeId = 150;
};

inline void PutWord(std::vector<uint8_t>& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// One 57-byte record: type id, the 16-bit logical font, the flag, the set.
inline std::vector<uint8_t> RecordBytes(const RecordFields& fields) {
  std::vector<uint8_t> bytes(57, 0);
  PutWord(bytes, 0, fields.typeId);
  PutWord(bytes, 2, static_cast<uint16_t>(fields.height));
  PutWord(bytes, 4, 0);                                   // width
  PutWord(bytes, 6, 0);                                   // escapement
  PutWord(bytes, 8, 0);                                   // orientation
  PutWord(bytes, 10, static_cast<uint16_t>(fields.weight));
  bytes[12] = 0;                                          // italic
  bytes[13] = 0;                                          // underline
  bytes[14] = 0;                                          // strike-out
  bytes[15] = fields.charSet;
  bytes[16] = 4;                                          // out precision
  bytes[17] = 2;                                          // clip precision
  bytes[18] = 1;                                          // quality
  bytes[19] = fields.pitchAndFamily;
  for (size_t i = 0; i < 32; ++i) bytes[20 + i] = fields.tail;
  for (size_t i = 0; i < fields.face.size(); ++i) bytes[20 + i] = static_cast<uint8_t>(fields.face[i]);
  bytes[20 + fields.face.size()] = 0;
  bytes[52] = fields.registered;
  for (int i = 0; i < 4; ++i) bytes[53 + i] = static_cast<uint8_t>(fields.attributes >> (8 * i));
  return bytes;
}

// The whole file: collection type id, count, limit, delta 8, the records,
// the duplicates byte; count as the records say unless given.
inline std::vector<uint8_t> FileBytes(const std::vector<RecordFields>& records, int16_t limit,
                                      std::optional<int16_t> count = std::nullopt) {
  std::vector<uint8_t> bytes(8, 0);
  PutWord(bytes, 0, 151);
  PutWord(bytes, 2, static_cast<uint16_t>(count.value_or(static_cast<int16_t>(records.size()))));
  PutWord(bytes, 4, static_cast<uint16_t>(limit));
  PutWord(bytes, 6, 8);
  for (const RecordFields& record : records) {
    const std::vector<uint8_t> one = RecordBytes(record);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  bytes.push_back(0);
  return bytes;
}

// Twenty distinct families in face-name order, some tagged.
inline std::vector<RecordFields> TwentyRecords() {
  std::vector<RecordFields> records;
  for (int i = 0; i < 20; ++i) {
    RecordFields fields;
    fields.face = std::string("Family ") + static_cast<char>('A' + i);
    fields.registered = i % 3 == 0 ? 1 : 0;
    fields.attributes = i % 3 == 0 ? (1u << (i % 20)) | (1u << 8) : 0;
    fields.height = static_cast<int16_t>(-12 - i);
    fields.pitchAndFamily = static_cast<uint8_t>(0x22 + i);
    fields.tail = static_cast<uint8_t>(i);  // the bytes behind the NUL survive
    records.push_back(fields);
  }
  return records;
}

}  // namespace fontstest
