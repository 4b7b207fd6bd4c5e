// All font records, sorted by face name, without two equal names. It owns
// its records and keeps them in blocks, so that a large file does not cost
// an allocation per record; a record keeps its address for the collection's
// life, so a sample view may point at one. No Windows here.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <string_view>
#include <vector>

#include "fonts/FontRecord.h"

namespace qv {

class FontCollection : public Streamable {
 public:
  static constexpr uint16_t kTypeId = 151;
  static constexpr int16_t kFirstLimit = 8;
  static constexpr int16_t kDelta = 8;
  static constexpr int16_t kMaxRecords = 16380;

  // An empty collection of the given capacity (raised to at least 0, cut to
  // at most kMaxRecords).
  explicit FontCollection(int16_t limit = kFirstLimit);

  int16_t Count() const { return static_cast<int16_t>(records_.size()); }
  int16_t Limit() const { return limit_; }
  int16_t Delta() const { return kDelta; }
  bool Duplicates() const { return false; }

  FontRecord& At(int index) { return *records_[static_cast<size_t>(index)]; }
  const FontRecord& At(int index) const { return *records_[static_cast<size_t>(index)]; }

  struct SearchResult {
    bool found;
    int index;  // of the equal record, or where the name would go
  };
  // Binary search by FaceNameCompare.
  SearchResult Search(std::string_view faceName) const;

  // Inserts at index, growing the capacity by kDelta when full. False (and
  // nothing stored) when the collection holds kMaxRecords already.
  bool InsertAt(int index, std::unique_ptr<FontRecord> record);
  bool InsertAt(int index, FontRecord&& record);
  // Inserts in order; false when the name is there already or the
  // collection is full.
  bool Insert(std::unique_ptr<FontRecord> record);
  // Takes the record out of the order; its storage goes with the collection.
  void RemoveAt(int index);
  // Takes out every record whose found mark is clear, in one pass; true
  // when any went.
  bool RemoveUnfound();
  // Merges records that are in order, with no two names equal and none
  // equal to a stored one, in one pass. The capacity grows as if they came
  // one at a time; those past the most records a collection holds are left
  // out, the last in order first. Answers how many went in.
  int MergeInOrder(std::vector<FontRecord>&& records);

  // A new record at the end, without ordering, as a file is read, for the
  // caller to fill in place. Null when the capacity is reached.
  FontRecord* AppendNew();
  // What the reader of a file found as the names went by: a record out of
  // order or a twin (SortAndDropTwins then has work to do), a name that is
  // not UTF-8 (an older program wrote it in the legacy code page). A large
  // file is not walked again to find it was in order.
  void MarkUnordered() { unordered_ = true; }
  void MarkLegacyNames() { legacyNames_ = true; }
  bool HasLegacyNames() const { return legacyNames_; }
  // Gives a record another face name; SortAndDropTwins then restores the
  // order.
  void RenameAt(int index, std::string_view name);
  // Sorts by face name and keeps the first of records whose names compare
  // equal, when records were marked out of order or renamed; answers
  // whether there was anything to do.
  bool SortAndDropTwins();

  uint16_t TypeId() const override { return kTypeId; }
  // count, limit and delta together, every record as an object, then the
  // duplicates flag.
  void WriteFields(ObjectStream& stream) const override;

 private:
  static constexpr size_t kBlockRecords = 256;
  FontRecord* NewSlot();
  FontRecord* Store(FontRecord&& record);

  std::vector<FontRecord*> records_;  // in order
  std::vector<std::unique_ptr<FontRecord[]>> blocks_;
  size_t usedInLastBlock_ = 0;
  int16_t limit_;
  bool unordered_ = false;  // marked out of order, or renamed
  bool legacyNames_ = false;
};

}  // namespace qv
