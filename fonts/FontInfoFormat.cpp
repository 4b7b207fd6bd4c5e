#include "fonts/FontInfoFormat.h"

namespace qv {

namespace {

std::unique_ptr<Streamable> ReadRecord(ObjectStream& stream) {
  auto record = std::make_unique<FontRecord>();
  uint8_t bytes[LogFont16::kBytes];
  stream.ReadBytes(bytes, sizeof bytes);
  record->logFont = LogFont16::FromBytes(bytes);
  // Only 0 and 1 are ever written, and only the 20 words have bits; a
  // stray value would show a third state in the Registered box.
  record->registered = stream.ReadByte() != 0 ? 1 : 0;
  record->attributes = stream.ReadLong() & kAttributeMask;
  return record;
}

std::unique_ptr<Streamable> ReadCollection(ObjectStream& stream) {
  const int16_t count = stream.ReadWord();
  const int16_t limit = stream.ReadWord();
  stream.ReadWord();  // the step is always 8
  if (stream.Status() != kStreamOk) return nullptr;
  if (count < 0 || limit < count || limit > FontCollection::kMaxRecords) {
    stream.SetStatus(kStreamBadContent);
    return nullptr;
  }
  auto collection = std::make_unique<FontCollection>(limit);
  for (int i = 0; i < count; ++i) {
    // The type id is looked at before anything is built, so that a
    // collection nested in a collection never recurses.
    const auto typeId = static_cast<uint16_t>(stream.ReadWord());
    if (stream.Status() != kStreamOk) return nullptr;
    if (typeId == 0 || !IsStreamTypeRegistered(typeId)) {
      stream.SetStatus(kStreamGetError);
      return nullptr;
    }
    if (typeId != FontRecord::kTypeId) {
      stream.SetStatus(kStreamBadContent);
      return nullptr;
    }
    std::unique_ptr<Streamable> record = ReadRecord(stream);
    if (stream.Status() != kStreamOk) return nullptr;
    collection->Append(std::unique_ptr<FontRecord>(static_cast<FontRecord*>(record.release())));
  }
  stream.ReadByte();  // duplicates: never allowed, whatever the byte says
  if (stream.Status() != kStreamOk) return nullptr;
  return collection;
}

}  // namespace

void FontRecord::WriteFields(ObjectStream& stream) const {
  uint8_t bytes[LogFont16::kBytes];
  logFont.ToBytes(bytes);
  stream.WriteBytes(bytes, sizeof bytes);
  stream.WriteByte(registered);
  stream.WriteLong(attributes);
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
  for (int i = 0; i < Count(); ++i) stream.WriteObject(&At(i));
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
