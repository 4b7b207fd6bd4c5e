/*
 * Records live in blocks of 256 allocated as needed, and records_ holds pointers to them in
 * face-name order. limit_ is the capacity that AppendNew stops at; insertions raise it by kDelta,
 * never past kMaxRecords. Removal only takes pointers out, and storage lasts as long as the
 * collection.
 */
#include "fonts/FontCollection.h"

#include <algorithm>
#include <iterator>

namespace qv {

// For example, a limit of -5 becomes 0 and 20000 becomes 16380.
FontCollection::FontCollection(int16_t limit) : limit_(std::clamp<int16_t>(limit, 0, kMaxRecords)) {
  records_.reserve(static_cast<size_t>(limit_));
}

FontCollection::SearchResult FontCollection::Search(std::string_view faceName) const {
  int low = 0;
  int high = Count() - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int order = FaceNameCompare(At(middle).FaceName(), faceName);
    if (order == 0) return {true, middle};
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  // When nothing is found, low is the insertion point. For B, D and C: middle 0 gives B<C, so
  // low=1; middle 1 gives D>C, so high=0; the result is {false, 1}. An empty collection gives
  // {false, 0}.
  return {false, low};
}

FontRecord* FontCollection::NewSlot() {
  // A new block is added when there is none or the last is full. Earlier blocks never move, so
  // slot addresses stay put.
  if (blocks_.empty() || usedInLastBlock_ == kBlockRecords) {
    blocks_.push_back(std::make_unique<FontRecord[]>(kBlockRecords));
    usedInLastBlock_ = 0;
  }
  return &blocks_.back()[usedInLastBlock_++];
}

FontRecord* FontCollection::Store(FontRecord&& record) {
  FontRecord* slot = NewSlot();
  *slot = std::move(record);
  return slot;
}

bool FontCollection::InsertAt(int index, FontRecord&& record) {
  if (Count() >= kMaxRecords) return false;
  // For example, count 8 with limit 8 makes limit 16; at 16376 the limit becomes 16380.
  if (Count() == limit_) limit_ = static_cast<int16_t>(std::min<int>(Count() + kDelta, kMaxRecords));
  records_.insert(records_.begin() + index, Store(std::move(record)));
  return true;
}

bool FontCollection::InsertAt(int index, std::unique_ptr<FontRecord> record) {
  return InsertAt(index, std::move(*record));
}

bool FontCollection::Insert(std::unique_ptr<FontRecord> record) {
  const SearchResult place = Search(record->FaceName());
  // A name that compares equal to a stored one is refused, so there are never twins.
  if (place.found) return false;
  return InsertAt(place.index, std::move(record));
}

void FontCollection::RemoveAt(int index) { records_.erase(records_.begin() + index); }

bool FontCollection::RemoveUnfound() {
  const size_t before = records_.size();
  std::erase_if(records_, [](const FontRecord* record) { return !record->found; });
  return records_.size() != before;
}

int FontCollection::MergeInOrder(std::vector<FontRecord>&& records) {
  const size_t room = static_cast<size_t>(kMaxRecords) - records_.size();
  // With no room, the last records in order are dropped.
  if (records.size() > room) records.resize(room);
  if (records.empty()) return 0;
  const int count = Count() + static_cast<int>(records.size());
  // One at a time, each insertion into a full collection adds a step.
  if (count > limit_) {
    // This rounds up. Count 20 with limit 8 gives (12+7)/8 = 2 steps, so the limit becomes 24.
    const int steps = (count - limit_ + kDelta - 1) / kDelta;
    limit_ = static_cast<int16_t>(std::min<int>(limit_ + steps * kDelta, kMaxRecords));
  }
  std::vector<FontRecord*> incoming;
  incoming.reserve(records.size());
  for (FontRecord& record : records) incoming.push_back(Store(std::move(record)));
  std::vector<FontRecord*> merged;
  merged.reserve(static_cast<size_t>(count));
  std::merge(records_.begin(), records_.end(), incoming.begin(), incoming.end(), std::back_inserter(merged),
             [](const FontRecord* a, const FontRecord* b) { return FaceNameCompare(a->FaceName(), b->FaceName()) < 0; });
  records_ = std::move(merged);
  return static_cast<int>(incoming.size());
}

FontRecord* FontCollection::AppendNew() {
  // The limit does not grow here; the reader relies on the limit being at least the count.
  if (Count() >= limit_) return nullptr;
  FontRecord* slot = NewSlot();
  records_.push_back(slot);
  return slot;
}

void FontCollection::RenameAt(int index, std::string_view name) {
  At(index).logFont.SetFaceName(name);
  unordered_ = true;
}

bool FontCollection::SortAndDropTwins() {
  if (!unordered_) return false;
  unordered_ = false;
  // Stable, so that of equal names the one earlier in the file stays first.
  std::stable_sort(records_.begin(), records_.end(),
                   [](const FontRecord* a, const FontRecord* b) {
                     return FaceNameCompare(a->FaceName(), b->FaceName()) < 0;
                   });
  // std::unique keeps the first of each run of equal names. The dropped records stay in block
  // storage.
  const auto end = std::unique(records_.begin(), records_.end(),
                               [](const FontRecord* a, const FontRecord* b) {
                                 return FaceNameCompare(a->FaceName(), b->FaceName()) == 0;
                               });
  records_.erase(end, records_.end());
  return true;
}

}  // namespace qv
