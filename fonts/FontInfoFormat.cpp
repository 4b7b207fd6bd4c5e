#include "fonts/FontInfoFormat.h"

#include <cstddef>
#include <cstring>

#include "platform/Utf8Text.h"

namespace qv {

namespace {

constexpr size_t kRecordFieldBytes = LogFont16::kBytes + 1 + 4;
// The logical font's bytes lie as in memory.
constexpr size_t kFaceNameOffset = offsetof(LogFont16, faceName);

// The record's three fields from their bytes.
void SetRecordFields(const uint8_t* bytes, FontRecord& record) {
  record.logFont = LogFont16::FromBytes(*reinterpret_cast<const uint8_t(*)[LogFont16::kBytes]>(bytes));
  const uint8_t* tail = bytes + LogFont16::kBytes;
  // Only 0 and 1 are ever written, and only the 20 words have bits; a
  // stray value would show a third state in the Registered box.
  record.registered = tail[0] != 0 ? 1 : 0;
  const uint32_t attributes = static_cast<uint32_t>(tail[1]) | (static_cast<uint32_t>(tail[2]) << 8) |
                              (static_cast<uint32_t>(tail[3]) << 16) | (static_cast<uint32_t>(tail[4]) << 24);
  record.attributes = attributes & kAttributeMask;
}

std::unique_ptr<Streamable> ReadRecord(ObjectStream& stream) {
  auto record = std::make_unique<FontRecord>();
  uint8_t spare[kRecordFieldBytes];
  SetRecordFields(stream.ReadInPlace(spare, sizeof spare), *record);
  return record;
}

std::unique_ptr<Streamable> ReadCollection(ObjectStream& stream) {
  const int16_t count = stream.ReadWord();
  const int16_t limit = stream.ReadWord();
  stream.ReadWord();  // the step is always 8
  if (stream.Status() != kStreamOk) return nullptr;
  // A limit past the most a collection holds is cut to it (the collection
  // does that); only records past it make the file unreadable.
  if (count < 0 || limit < count || count > FontCollection::kMaxRecords) {
    stream.SetStatus(kStreamBadContent);
    return nullptr;
  }
  auto collection = std::make_unique<FontCollection>(limit);
  // Each name is compared with the one before and checked for UTF-8 from
  // the file's bytes as it goes by: a large file is read in one pass. The
  // two names take turns in their places rather than being copied.
  FaceNameWords names[2];
  bool ordered = true;
  bool allUtf8 = true;
  const bool recordsRegistered = IsStreamTypeRegistered(FontRecord::kTypeId);
  for (int i = 0; i < count; ++i) {
    // The type id is looked at before anything is built, so that a
    // collection nested in a collection never recurses.
    const auto typeId = static_cast<uint16_t>(stream.ReadWord());
    if (stream.Status() != kStreamOk) return nullptr;
    const bool registered = typeId == FontRecord::kTypeId ? recordsRegistered : IsStreamTypeRegistered(typeId);
    if (typeId == 0 || !registered) {
      stream.SetStatus(kStreamGetError);
      return nullptr;
    }
    if (typeId != FontRecord::kTypeId) {
      stream.SetStatus(kStreamBadContent);
      return nullptr;
    }
    uint8_t spare[kRecordFieldBytes];
    const uint8_t* fields = stream.ReadInPlace(spare, sizeof spare);
    if (stream.Status() != kStreamOk) return nullptr;
    // The capacity is at least the count, so there is always room.
    FontRecord& record = *collection->AppendNew();
    SetRecordFields(fields, record);
    FaceNameWords& name = names[i % 2];
    name.Load(fields + kFaceNameOffset);
    if (i > 0 && Compare(names[(i + 1) % 2], name) >= 0) ordered = false;
    if (!name.IsAscii() && !IsValidUtf8(record.FaceName())) allUtf8 = false;
  }
  if (!ordered) collection->MarkUnordered();
  if (!allUtf8) collection->MarkLegacyNames();
  // The duplicates flag: never allowed, whatever the byte says, so a file
  // that ends just before it has lost nothing and its records load.
  if (!stream.AtEnd()) stream.ReadByte();
  if (stream.Status() != kStreamOk) return nullptr;
  return collection;
}

}  // namespace

namespace {

// The logical font, the flag and the set, laid out as the file holds them.
void PutRecordFields(const FontRecord& record, uint8_t* bytes) {
  uint8_t font[LogFont16::kBytes];
  record.logFont.ToBytes(font);
  std::memcpy(bytes, font, sizeof font);
  uint8_t* tail = bytes + LogFont16::kBytes;
  tail[0] = record.registered;
  for (int i = 0; i < 4; ++i) tail[1 + i] = static_cast<uint8_t>(record.attributes >> (8 * i));
}

}  // namespace

void FontRecord::WriteFields(ObjectStream& stream) const {
  uint8_t bytes[kRecordFieldBytes];
  PutRecordFields(*this, bytes);
  stream.WriteBytes(bytes, sizeof bytes);
}

void FontCollection::WriteFields(ObjectStream& stream) const {
  uint8_t header[6];
  const int16_t words[3] = {Count(), Limit(), Delta()};
  for (int i = 0; i < 3; ++i) {
    const auto bits = static_cast<uint16_t>(words[i]);
    header[2 * i] = static_cast<uint8_t>(bits & 0xFF);
    header[2 * i + 1] = static_cast<uint8_t>(bits >> 8);
  }
  stream.WriteBytes(header, sizeof header);
  if (Count() > 0 && !IsStreamTypeRegistered(FontRecord::kTypeId)) {
    stream.SetStatus(kStreamPutError);
    return;
  }
  // Each record as an object, its type id and fields in one write: a
  // large file is mostly this loop.
  uint8_t bytes[2 + kRecordFieldBytes] = {FontRecord::kTypeId & 0xFF, FontRecord::kTypeId >> 8};
  for (int i = 0; i < Count(); ++i) {
    PutRecordFields(At(i), bytes + 2);
    stream.WriteBytes(bytes, sizeof bytes);
  }
  stream.WriteByte(Duplicates() ? 1 : 0);
}

void RegisterFontStreamTypes() {
  RegisterStreamType(FontRecord::kTypeId, &ReadRecord);
  RegisterStreamType(FontCollection::kTypeId, &ReadCollection);
}

FontInfoContent ReadFontInfo(ObjectStream& stream) {
  FontInfoContent content;
  std::unique_ptr<Streamable> object = stream.ReadObject();
  content.status = stream.Status();
  if (!object) return content;
  auto* collection = dynamic_cast<FontCollection*>(object.get());
  if (!collection) {
    content.status = kStreamBadContent;
    return content;
  }
  object.release();
  content.collection.reset(collection);
  content.reordered = content.collection->SortAndDropTwins();
  return content;
}

int16_t WriteFontInfo(ObjectStream& stream, const FontCollection& collection) {
  stream.WriteObject(&collection);
  return stream.Status();
}

}  // namespace qv
