#include "fonts/FontRefresh.h"

#include <algorithm>

#include "fonts/FontInfoFile.h"
#include "fonts/LogFontConversion.h"
#include "platform/GdiHolders.h"

namespace qv {

namespace {

int CALLBACK CollectFamily(const LOGFONTA* logFont, const TEXTMETRICA*, DWORD fontType, LPARAM parameter) {
  auto& families = *reinterpret_cast<std::vector<EnumeratedFamily>*>(parameter);
  families.push_back({static_cast<int>(fontType), ToLogFont16(*logFont)});
  return 1;
}

}  // namespace

std::vector<EnumeratedFamily> EnumerateInstalledFamilies() {
  std::vector<EnumeratedFamily> families;
  DisplayDC display;
  if (!display) return families;
  EnumFontFamiliesA(display, nullptr, &CollectFamily, reinterpret_cast<LPARAM>(&families));
  return families;
}

bool RefreshFromFamilies(FontCollection& collection, const std::vector<EnumeratedFamily>& families) {
  if (families.empty()) return false;
  for (int i = 0; i < collection.Count(); ++i) collection.At(i).found = false;
  // The families without a record, with the place each was reported at.
  struct Fresh {
    const LogFont16* logFont;
    size_t reported;
  };
  std::vector<Fresh> fresh;
  for (size_t i = 0; i < families.size(); ++i) {
    const EnumeratedFamily& family = families[i];
    if (family.fontType != kTrueTypeFontType) continue;
    const auto place = collection.Search(family.logFont.FaceName());
    if (place.found) {
      collection.At(place.index).found = true;
    } else {
      fresh.push_back({&family.logFont, i});
    }
  }
  // The families gone leave before any new one comes, so that a full
  // collection makes room for the new ones; and all in one pass, as all in
  // one merge below: a thousand families one at a time cost a thousand
  // moves of the whole collection.
  bool changed = collection.RemoveUnfound();
  const auto byName = [](const Fresh& a, const Fresh& b) {
    return FaceNameCompare(a.logFont->FaceName(), b.logFont->FaceName()) < 0;
  };
  // Of names equal but for letter case, the one reported first.
  std::stable_sort(fresh.begin(), fresh.end(), byName);
  fresh.erase(std::unique(fresh.begin(), fresh.end(),
                          [](const Fresh& a, const Fresh& b) {
                            return FaceNameCompare(a.logFont->FaceName(), b.logFont->FaceName()) == 0;
                          }),
              fresh.end());
  // Beyond the most records a collection holds, the families reported last
  // go unlisted.
  const size_t room = static_cast<size_t>(FontCollection::kMaxRecords - collection.Count());
  if (fresh.size() > room) {
    std::sort(fresh.begin(), fresh.end(), [](const Fresh& a, const Fresh& b) { return a.reported < b.reported; });
    fresh.resize(room);
    std::sort(fresh.begin(), fresh.end(), byName);
  }
  std::vector<FontRecord> records(fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    records[i].logFont = *fresh[i].logFont;
    records[i].found = true;
  }
  if (collection.MergeInOrder(std::move(records)) > 0) changed = true;
  return changed;
}

void RefreshFontCollection(FontCollection& collection) {
  if (RefreshFromFamilies(collection, EnumerateInstalledFamilies())) FontInfoChanged = true;
}

}  // namespace qv
