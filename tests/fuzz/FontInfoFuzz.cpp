// libFuzzer target: any bytes as FONTINFO.DAT. The reader must never crash,
// overrun or leak, and whatever it accepts must be a sound collection that
// writes back and reads again to the same collection.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fonts/FontInfoFormat.h"

namespace {

std::vector<uint8_t> Write(const qv::FontCollection& collection) {
  qv::MemoryFile file;
  qv::ObjectStream stream(&file, qv::ObjectStream::Direction::Write);
  qv::WriteFontInfo(stream, collection);
  if (stream.Close() != 0) std::abort();
  return file.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (qv::RegisterFontStreamTypes(), true);
  (void)registered;
  qv::MemoryFile file(std::vector<uint8_t>(data, data + size));
  qv::ObjectStream stream(&file, qv::ObjectStream::Direction::Read);
  qv::FontInfoContent content = qv::ReadFontInfo(stream);
  if (!content.collection) {
    if (content.status == 0 && !(size >= 2 && data[0] == 0 && data[1] == 0)) std::abort();
    return 0;
  }
  const qv::FontCollection& collection = *content.collection;
  if (collection.Count() > collection.Limit() || collection.Limit() > qv::FontCollection::kMaxRecords) std::abort();
  for (int i = 1; i < collection.Count(); ++i) {
    if (qv::FaceNameCompare(collection.At(i - 1).FaceName(), collection.At(i).FaceName()) >= 0) std::abort();
  }
  // What was accepted writes back, and that reads again unchanged.
  const std::vector<uint8_t> once = Write(collection);
  qv::MemoryFile again(once);
  qv::ObjectStream rereading(&again, qv::ObjectStream::Direction::Read);
  qv::FontInfoContent reread = qv::ReadFontInfo(rereading);
  if (!reread.collection || reread.reordered || Write(*reread.collection) != once) std::abort();
  return 0;
}
