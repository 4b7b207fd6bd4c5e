// The font information file's content: a font collection as an object of
// the stream, its records as objects inside it. Reading refuses a file that
// does not make a sound collection, as a whole; no Windows here.
#pragma once

#include <memory>

#include "fonts/FontCollection.h"
#include "fonts/ObjectStream.h"

namespace qv {

// Registers the record (150) and the collection (151) with the stream.
void RegisterFontStreamTypes();

struct FontInfoContent {
  // Null when the file holds no collection: then status tells why (0 for a
  // file that holds the absent object).
  std::unique_ptr<FontCollection> collection;
  int16_t status = kStreamOk;
  // The records were out of order or named one family twice: they were
  // sorted and the later twins dropped, so memory differs from the file.
  bool reordered = false;
};

// Reads one object from the stream. A collection complete but for its last
// byte, the duplicates flag, loads. One cut short inside its records, with
// a record that is absent, of an unknown type or not a record, with a count
// below 0, above its capacity or above the most records a collection holds,
// or an object that is not a collection at all, is refused whole: no
// collection, and a status that is not 0 (kStreamReadError, kStreamGetError
// or kStreamBadContent).
FontInfoContent ReadFontInfo(ObjectStream& stream);

// Writes the collection as an object; answers the stream's status.
int16_t WriteFontInfo(ObjectStream& stream, const FontCollection& collection);

}  // namespace qv
