#include "fonts/FontRefresh.h"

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
  bool changed = false;
  for (const EnumeratedFamily& family : families) {
    if (family.fontType != kTrueTypeFontType) continue;
    const auto place = collection.Search(family.logFont.FaceName());
    if (place.found) {
      collection.At(place.index).found = true;
      continue;
    }
    auto record = std::make_unique<FontRecord>();
    record->logFont = family.logFont;
    record->found = true;
    // Beyond the most records a collection holds, a family goes unlisted.
    if (collection.InsertAt(place.index, std::move(record))) changed = true;
  }
  for (int i = collection.Count() - 1; i >= 0; --i) {
    if (collection.At(i).found) continue;
    collection.RemoveAt(i);
    changed = true;
  }
  return changed;
}

void RefreshFontCollection(FontCollection& collection) {
  if (RefreshFromFamilies(collection, EnumerateInstalledFamilies())) FontInfoChanged = true;
}

}  // namespace qv
