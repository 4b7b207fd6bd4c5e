// The refresh on the families this system really has, with families added,
// removed, doubled in another letter case and reported as raster fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cctype>
#include <string>
#include <vector>

#include "fonts/FontInfoFormat.h"
#include "fonts/FontRefresh.h"
#include "fonts/LogFontConversion.h"

namespace {

using qv::EnumeratedFamily;

EnumeratedFamily Family(const std::string& name, int type) {
  EnumeratedFamily family{type, {}};
  family.logFont.SetFaceName(name);
  family.logFont.height = 16;
  return family;
}

std::unique_ptr<qv::FontRecord> Stored(const std::string& name, qv::AttributeSet attributes) {
  auto record = std::make_unique<qv::FontRecord>();
  record->logFont.SetFaceName(name);
  record->logFont.height = -99;  // what the family reported when it was stored
  record->registered = 1;
  record->attributes = attributes;
  return record;
}

std::vector<std::string> Names(const qv::FontCollection& collection) {
  std::vector<std::string> names;
  for (int i = 0; i < collection.Count(); ++i) names.emplace_back(collection.At(i).FaceName());
  return names;
}

TEST(FontRefreshTest, TheInstalledFamiliesWithTheRulesOfTheRefresh) {
  std::vector<EnumeratedFamily> families = qv::EnumerateInstalledFamilies();
  std::vector<std::string> trueType;
  for (const EnumeratedFamily& family : families) {
    if (family.fontType == qv::kTrueTypeFontType) trueType.emplace_back(family.logFont.FaceName());
  }
  ASSERT_FALSE(trueType.empty()) << "no TrueType family installed";
  const std::string kept = trueType.front();
  // A raster family, and a twin of an installed family in other letter case
  // reported after it.
  families.push_back(Family("Raster Only", 1));
  families.push_back(Family("Device Only", 2));
  std::string twin = kept;
  for (char& c : twin) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  families.push_back(Family(twin, qv::kTrueTypeFontType));

  qv::FontCollection collection;
  collection.Insert(Stored(kept, 1u << 8));
  collection.Insert(Stored("Removed Since Last Save", 1u << 3));
  EXPECT_TRUE(qv::RefreshFromFamilies(collection, families));

  const std::vector<std::string> names = Names(collection);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Removed Since Last Save"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Raster Only"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Device Only"), 0);
  // Nor any installed family that is not TrueType.
  for (const EnumeratedFamily& family : families) {
    const std::string name(family.logFont.FaceName());
    if (family.fontType == qv::kTrueTypeFontType || collection.Search(name).found == false) continue;
    EXPECT_NE(std::find_if(trueType.begin(), trueType.end(),
                           [&](const std::string& t) { return qv::FaceNameCompare(t, name) == 0; }),
              trueType.end())
        << name;
  }
  for (const std::string& name : trueType) {
    EXPECT_TRUE(collection.Search(name).found) << name;
  }
  // The stored family keeps its record as stored; the twin made none.
  const auto place = collection.Search(kept);
  ASSERT_TRUE(place.found);
  EXPECT_EQ(collection.At(place.index).FaceName(), kept);
  EXPECT_EQ(collection.At(place.index).attributes, 1u << 8);
  EXPECT_EQ(collection.At(place.index).logFont.height, -99);
  // New families come untagged, and in order.
  for (int i = 0; i < collection.Count(); ++i) {
    if (collection.At(i).FaceName() == kept) continue;
    EXPECT_EQ(collection.At(i).attributes, 0u);
    EXPECT_EQ(collection.At(i).registered, 0);
    if (i > 0) {
      EXPECT_LT(qv::FaceNameCompare(collection.At(i - 1).FaceName(), collection.At(i).FaceName()), 0);
    }
  }

  // The same families once more: nothing to add or remove.
  EXPECT_FALSE(qv::RefreshFromFamilies(collection, families));
}

TEST(FontRefreshTest, AnEnumerationThatReportsNothingSweepsNothing) {
  qv::FontCollection collection;
  collection.Insert(Stored("Tagged Family", 1u << 8));
  EXPECT_FALSE(qv::RefreshFromFamilies(collection, {}));
  EXPECT_EQ(Names(collection), std::vector<std::string>{"Tagged Family"});
  // Families reported, none of them TrueType: the stored one is gone.
  EXPECT_TRUE(qv::RefreshFromFamilies(collection, {Family("Raster Only", 1)}));
  EXPECT_EQ(collection.Count(), 0);
}

// A family as the system reports it: LOGFONTA's 32 bytes hold the UTF-8
// name cut at a byte count, the last byte the NUL, whatever it splits.
EnumeratedFamily Reported(const std::string& name) {
  LOGFONTA font{};
  font.lfHeight = 16;
  std::memcpy(font.lfFaceName, name.data(), std::min(name.size(), sizeof font.lfFaceName - 1));
  return {qv::kTrueTypeFontType, qv::ToLogFont16(font)};
}

TEST(FontRefreshTest, FaceNamesAreCutOnWholeCharacters) {
  const std::string a28(28, 'a'), a29(29, 'a'), a30(30, 'a');
  const std::string e = "\xC3\xA9", han = "\xE4\xB8\xAD", smile = "\xF0\x9F\x98\x80", zhe = "\xD0\x96";
  std::string zhe20;
  for (int i = 0; i < 20; ++i) zhe20 += zhe;
  struct Case {
    std::string name;  // as long as it is: 31, 32 or 40 bytes
    std::string kept;
  };
  const Case cases[] = {
      {a29 + e, a29 + e},                 // 31 bytes: fits whole
      {a30 + e, a30},                     // 32: the two-byte letter would need byte 32
      {a29 + han, a29},                   // 32: a three-byte letter split after one byte
      {a28 + smile, a28},                 // 32: a four-byte letter
      {a28 + han + han, a28 + han},       // 34: the first letter fits, the second not
      {zhe20, zhe20.substr(0, 30)},       // 40: fifteen two-byte letters
      {std::string(40, 'b'), std::string(31, 'b')},
  };
  for (const Case& c : cases) {
    qv::LogFont16 set;
    set.SetFaceName(c.name);
    EXPECT_EQ(set.FaceName(), c.kept) << c.name.size();
    const EnumeratedFamily reported = Reported(c.name);
    EXPECT_EQ(reported.logFont.FaceName(), c.kept) << c.name.size();
    // Nothing of the cut letter stays behind the NUL either.
    for (size_t i = c.kept.size(); i < 32; ++i) EXPECT_EQ(reported.logFont.faceName[i], 0) << c.name.size();
  }
}

// A family whose name does not fit keeps one record under its cut name:
// found again after a save and a new start, and a second family cut to the
// same bytes is not stored beside it.
TEST(FontRefreshTest, ALongNameIsFoundAgainAndNeverStoredTwice) {
  const std::string han = "\xE4\xB8\xAD";
  std::string longName = "Long ";
  while (longName.size() < 40) longName += han;
  const std::vector<EnumeratedFamily> families = {Reported(longName), Reported(longName + " Bold")};
  qv::FontCollection collection;
  EXPECT_TRUE(qv::RefreshFromFamilies(collection, families));
  ASSERT_EQ(collection.Count(), 1);
  collection.At(0).attributes = 1u << 3;
  collection.At(0).registered = 1;

  qv::RegisterFontStreamTypes();
  qv::MemoryFile file;
  qv::ObjectStream writer(&file, qv::ObjectStream::Direction::Write);
  ASSERT_EQ(qv::WriteFontInfo(writer, collection), 0);
  ASSERT_EQ(writer.Close(), 0);
  qv::MemoryFile saved(file.Bytes());
  qv::ObjectStream reader(&saved, qv::ObjectStream::Direction::Read);
  qv::FontInfoContent next = qv::ReadFontInfo(reader);
  ASSERT_NE(next.collection, nullptr);

  EXPECT_FALSE(qv::RefreshFromFamilies(*next.collection, families));
  ASSERT_EQ(next.collection->Count(), 1);
  EXPECT_EQ(next.collection->At(0).attributes, 1u << 3);
  EXPECT_EQ(next.collection->At(0).FaceName(), "Long " + han + han + han + han + han + han + han + han);
}

// A full collection whose families have partly gone: the gone ones leave
// first, so the new family gets its record; and the capacity grows as if
// the new records came one at a time.
TEST(FontRefreshTest, AFullCollectionSweepsBeforeItRefusesANewFamily) {
  qv::FontCollection collection;
  std::vector<qv::FontRecord> records(qv::FontCollection::kMaxRecords);
  for (int i = 0; i < qv::FontCollection::kMaxRecords; ++i) {
    records[static_cast<size_t>(i)].logFont.SetFaceName("Family " + std::to_string(100000 + i));
  }
  collection.MergeInOrder(std::move(records));
  ASSERT_EQ(collection.Count(), qv::FontCollection::kMaxRecords);
  std::vector<EnumeratedFamily> families;
  for (int i = 0; i < qv::FontCollection::kMaxRecords; i += 2) {
    families.push_back(Family("Family " + std::to_string(100000 + i), qv::kTrueTypeFontType));
  }
  families.push_back(Family("A New Family", qv::kTrueTypeFontType));
  EXPECT_TRUE(qv::RefreshFromFamilies(collection, families));
  EXPECT_EQ(collection.Count(), qv::FontCollection::kMaxRecords / 2 + 1);
  EXPECT_TRUE(collection.Search("A New Family").found);
  EXPECT_EQ(collection.At(0).FaceName(), "A New Family");

  qv::FontCollection small;
  for (const char* name : {"B", "D"}) small.Insert(Stored(name, 0));
  std::vector<EnumeratedFamily> more = {Family("B", 4), Family("D", 4)};
  for (int i = 0; i < 9; ++i) more.push_back(Family("N" + std::to_string(i), qv::kTrueTypeFontType));
  EXPECT_TRUE(qv::RefreshFromFamilies(small, more));
  EXPECT_EQ(small.Count(), 11);
  EXPECT_EQ(small.Limit(), 16);  // 8 full at the seventh record, 16 from then on
}

}  // namespace
