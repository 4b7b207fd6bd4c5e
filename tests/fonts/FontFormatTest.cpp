// The records, their order, the collection's capacity rules and the
// FONTINFO.DAT object stream, byte for byte against files built from the
// layout, and every kind of damaged file.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fonts/FontCollection.h"
#include "fonts/FontInfoFormat.h"
#include "fonts/ObjectStream.h"
#include "tests/fonts/FontFileFixtures.h"

namespace {

using fontstest::FileBytes;
using fontstest::RecordFields;
using qv::FontCollection;
using qv::FontRecord;
using qv::ObjectStream;

std::unique_ptr<FontRecord> Record(const std::string& face, qv::AttributeSet attributes = 0) {
  auto record = std::make_unique<FontRecord>();
  record->logFont.SetFaceName(face);
  record->attributes = attributes;
  return record;
}

std::vector<uint8_t> Written(const FontCollection& collection) {
  qv::MemoryFile file;
  ObjectStream stream(&file, ObjectStream::Direction::Write);
  EXPECT_EQ(qv::WriteFontInfo(stream, collection), 0);
  EXPECT_EQ(stream.Close(), 0);
  return file.Bytes();
}

qv::FontInfoContent Read(const std::vector<uint8_t>& bytes) {
  qv::MemoryFile file(bytes);
  ObjectStream stream(&file, ObjectStream::Direction::Read);
  return qv::ReadFontInfo(stream);
}

class FontFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { qv::RegisterFontStreamTypes(); }
};

TEST(FaceNameCompareTest, OrdersAsTheTableSays) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"Arial", "arial", 0},              // letter case aside, the same family
      {"ARIAL", "Arial Black", -1},       // a prefix sorts first
      {"Zapf", "_Hidden", -1},            // the underscore after every letter
      {"zebra", "[Bracket", -1},          // so do [ \ ] ^ ` after folding
      {"Times", "times new", -1},
      {"\xE9tude", "\xC9TUDE", 1},        // bytes above 0x7F are not folded
      {"Abc", "Abd", -1},
      {"B", "a", 1},
      {"", "A", -1},
      {"Generated Family 00017", "Generated Family 00018", -1},  // past the first words
      {"Generated family b", "GENERATED FAMILY A", 1},          // case alone, then a letter
      {"Thirty-one bytes of a long name", "Thirty-one bytes of a long name!", -1},
      {"Thirty-two bytes of a long name!", "thirty-two bytes of a long name!", 0},
  };
  // The file's 32 bytes of a name, with bytes behind its NUL as an older
  // program may have left them.
  const auto fileName = [](std::string_view name, char behind) {
    std::array<uint8_t, 32> bytes;
    bytes.fill(static_cast<uint8_t>(behind));
    std::memcpy(bytes.data(), name.data(), name.size());
    if (name.size() < bytes.size()) bytes[name.size()] = 0;
    return bytes;
  };
  const auto sign = [](int order) { return (order > 0) - (order < 0); };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(qv::FaceNameCompare(c.a, c.b)), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ(sign(qv::FaceNameCompare(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    // A file's names, compared a word at a time as they go by, in the same order.
    const std::array<uint8_t, 32> a = fileName(c.a, 'x'), b = fileName(c.b, '\xFF');
    qv::FaceNameWords wordsA, wordsB;
    wordsA.Load(a.data());
    wordsB.Load(b.data());
    EXPECT_EQ(sign(Compare(wordsA, wordsB)), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ(sign(Compare(wordsB, wordsA)), -c.sign) << c.b << " / " << c.a;
  }
}

TEST(FaceNameWordsTest, AsciiUpToTheNameEnd) {
  const std::pair<std::string_view, bool> cases[] = {
      {std::string_view("Arial\0\xE9\xE9", 8), true},  // what lies behind the NUL does not count
      {"\xC3\xA9tude", false},
      {"Generated Family 0001\xE9", false},
      {"Thirty-two bytes of a long name!", true},
  };
  for (const auto& [name, ascii] : cases) {
    std::array<uint8_t, 32> bytes{};
    std::memcpy(bytes.data(), name.data(), name.size());
    qv::FaceNameWords words;
    words.Load(bytes.data());
    EXPECT_EQ(words.IsAscii(), ascii) << name;
  }
}

TEST(MatchingTest, ARecordMustCarryEveryRequestedWord) {
  constexpr qv::AttributeSet kBold = 1u << 8, kItalics = 1u << 10, kScript = 1u << 3;
  struct Case {
    qv::AttributeSet attributes, request;
    bool matches;
  };
  const Case cases[] = {
      {0, 0, true},                         // the empty request lists everything
      {kBold | kItalics, 0, true},
      {kBold | kItalics, kBold, true},      // may carry more
      {kBold, kBold | kScript, false},      // must carry all
      {kBold | kItalics, kBold | kScript, false},
      {kItalics, kBold, false},
      {0, kBold, false},                    // never tagged: only the empty request
  };
  for (const Case& c : cases) EXPECT_EQ(qv::MatchesRequest(c.attributes, c.request), c.matches);
}

TEST(FontCollectionTest, SortedSearchRefusesTwinsAndGrowsByEight) {
  FontCollection collection;
  EXPECT_EQ(collection.Limit(), 8);
  const char* names[] = {"Courier", "arial", "_Under", "Zapf", "Book", "Times", "Gill", "Helv", "Optima"};
  for (const char* name : names) EXPECT_TRUE(collection.Insert(Record(name)));
  EXPECT_FALSE(collection.Insert(Record("ARIAL")));  // equal but for case
  EXPECT_EQ(collection.Count(), 9);
  EXPECT_EQ(collection.Limit(), 16);  // the ninth found it full
  std::vector<std::string> order;
  for (int i = 0; i < collection.Count(); ++i) order.emplace_back(collection.At(i).FaceName());
  EXPECT_EQ(order, (std::vector<std::string>{"arial", "Book", "Courier", "Gill", "Helv", "Optima", "Times", "Zapf",
                                             "_Under"}));
  EXPECT_EQ(collection.Search("GILL").index, 3);
  EXPECT_TRUE(collection.Search("GILL").found);
  EXPECT_EQ(collection.Search("Futura").index, 3);
  EXPECT_FALSE(collection.Search("Futura").found);
  // Removing never lowers the capacity.
  while (collection.Count() > 0) collection.RemoveAt(0);
  EXPECT_EQ(collection.Limit(), 16);
}

TEST(FontCollectionTest, HoldsAtMost16380Records) {
  FontCollection collection;
  for (int i = 0; i < FontCollection::kMaxRecords; ++i) {
    ASSERT_TRUE(collection.InsertAt(collection.Count(), Record("F" + std::to_string(100000 + i))));
  }
  EXPECT_EQ(collection.Limit(), FontCollection::kMaxRecords);
  EXPECT_FALSE(collection.Insert(Record("One more")));
  EXPECT_EQ(collection.Count(), FontCollection::kMaxRecords);
}

TEST_F(FontFormatTest, WritesTheLayoutByteForByte) {
  EXPECT_EQ(Written(FontCollection()), (std::vector<uint8_t>{0x97, 0, 0, 0, 8, 0, 8, 0, 0}));

  // Twenty records read from a file built from the layout are written back
  // to the same 1149 bytes: fields, order, limit and the bytes behind each
  // face name's NUL.
  const std::vector<uint8_t> twenty = FileBytes(fontstest::TwentyRecords(), 24);
  ASSERT_EQ(twenty.size(), 1149u);
  const qv::FontInfoContent read = Read(twenty);
  ASSERT_NE(read.collection, nullptr);
  EXPECT_FALSE(read.reordered);
  EXPECT_EQ(read.collection->Limit(), 24);
  EXPECT_EQ(read.collection->At(3).FaceName(), "Family D");
  EXPECT_EQ(read.collection->At(3).registered, 1);
  EXPECT_EQ(read.collection->At(3).attributes, (1u << 3) | (1u << 8));
  EXPECT_EQ(read.collection->At(3).logFont.height, -15);
  EXPECT_EQ(Written(*read.collection), twenty);
}

TEST_F(FontFormatTest, DamagedFilesAreRefusedWhole) {
  const std::vector<RecordFields> two = {{"Alpha"}, {"Beta"}};
  std::vector<uint8_t> cutInRecord = FileBytes(two, 8);
  cutInRecord.resize(8 + 57 + 30);
  std::vector<RecordFields> absentRecord = two;
  absentRecord[1].typeId = 0;
  std::vector<RecordFields> unknownRecord = two;
  unknownRecord[1].typeId = 0x1234;
  std::vector<uint8_t> recordAtTop = fontstest::RecordBytes({"Alpha"});
  std::vector<uint8_t> nested = FileBytes({}, 8, 1);
  nested.pop_back();
  const std::vector<uint8_t> inner = FileBytes({}, 8);
  nested.insert(nested.end(), inner.begin(), inner.end());
  nested.push_back(0);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int status;
  };
  const Case cases[] = {
      {"empty file", {}, qv::kStreamReadError},
      {"one byte", {0x97}, qv::kStreamReadError},
      {"absent object", {0, 0}, 0},
      {"unknown first word", {0x34, 0x12, 0, 0}, qv::kStreamGetError},
      {"cut inside a record", cutInRecord, qv::kStreamReadError},
      {"record of type 0", FileBytes(absentRecord, 8), qv::kStreamGetError},
      {"record of an unknown type", FileBytes(unknownRecord, 8), qv::kStreamGetError},
      {"limit below count", FileBytes(two, 1), qv::kStreamBadContent},
      {"negative count", FileBytes({}, 8, -2), qv::kStreamBadContent},
      {"a record at the top", recordAtTop, qv::kStreamBadContent},
      {"a collection inside the collection", nested, qv::kStreamBadContent},
  };
  for (const Case& c : cases) {
    const qv::FontInfoContent read = Read(c.bytes);
    EXPECT_EQ(read.collection, nullptr) << c.what;
    EXPECT_EQ(read.status, c.status) << c.what;
  }
}

// The duplicates flag is never allowed whatever the file says: a file that
// lacks only that last byte has lost nothing.
TEST_F(FontFormatTest, AFileMissingOnlyItsLastByteLoadsWhole) {
  const std::vector<RecordFields> two = {{"Alpha", 1, 1u << 8, -12}, {"Beta", 0, 0, -15}};
  std::vector<uint8_t> bytes = FileBytes(two, 16);
  bytes.pop_back();
  const qv::FontInfoContent read = Read(bytes);
  ASSERT_NE(read.collection, nullptr);
  EXPECT_EQ(read.status, 0);
  EXPECT_FALSE(read.reordered);
  EXPECT_EQ(read.collection->Limit(), 16);
  // Written again, the file is whole once more: every record as it was.
  EXPECT_EQ(Written(*read.collection), FileBytes(two, 16));
}

TEST_F(FontFormatTest, RecordsOutOfOrderAreSortedAndTheFirstTwinKept) {
  const std::vector<RecordFields> records = {
      {"Zapf", 1, 1u << 2}, {"arial", 1, 1u << 8}, {"ARIAL", 1, 1u << 10}, {"Book", 0, 0}};
  const qv::FontInfoContent read = Read(FileBytes(records, 8));
  ASSERT_NE(read.collection, nullptr);
  EXPECT_TRUE(read.reordered);
  ASSERT_EQ(read.collection->Count(), 3);
  EXPECT_EQ(read.collection->At(0).FaceName(), "arial");
  EXPECT_EQ(read.collection->At(0).attributes, 1u << 8);
  EXPECT_EQ(read.collection->At(1).FaceName(), "Book");
  EXPECT_EQ(read.collection->At(2).FaceName(), "Zapf");
  EXPECT_EQ(read.collection->At(2).attributes, 1u << 2);  // no tag lost to the order
  EXPECT_EQ(read.collection->Limit(), 8);
}

// A file whose writes fail in the middle, at the end, or only when the last
// buffered bytes go out.
class FailingFile : public qv::ByteFile {
 public:
  FailingFile(long acceptBytes, long shortBy, bool flushFails)
      : accept_(acceptBytes), shortBy_(shortBy), flushFails_(flushFails) {}
  long Read(void*, long) override { return -1; }
  long Write(const void*, long size) override {
    if (written_ + size > accept_) return shortBy_ ? size - shortBy_ : -1;
    written_ += size;
    return size;
  }
  bool Flush() override { return !flushFails_; }

 private:
  long accept_, shortBy_;
  bool flushFails_;
  long written_ = 0;
};

// A limit past the most a collection holds is cut to it: the records load.
TEST_F(FontFormatTest, LimitBeyondTheMostIsCut) {
  const std::vector<RecordFields> records = {{"Book", 0, 0}, {"Zapf", 1, 1u << 2}};
  const qv::FontInfoContent read = Read(FileBytes(records, 16381));
  ASSERT_NE(read.collection, nullptr);
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(read.collection->Count(), 2);
  EXPECT_EQ(read.collection->Limit(), 16380);
}

TEST_F(FontFormatTest, WriteFailuresReachTheStatus) {
  FontCollection collection;
  for (int i = 0; i < 40; ++i) collection.Insert(Record("Face " + std::to_string(100 + i)));
  struct Case {
    const char* what;
    long accept, shortBy;
    bool flushFails;
    int status;
  };
  const Case cases[] = {
      {"refused mid-way", 1024, 0, false, qv::kStreamAccessError},
      {"disk full mid-way", 1024, 10, false, qv::kStreamWriteError},
      {"refused in the last buffer", 2048, 0, false, qv::kStreamAccessError},
      {"lost on the way to the disk", 1 << 20, 0, true, qv::kStreamAccessError},
      {"all well", 1 << 20, 0, false, 0},
  };
  for (const Case& c : cases) {
    FailingFile file(c.accept, c.shortBy, c.flushFails);
    ObjectStream stream(&file, ObjectStream::Direction::Write);
    qv::WriteFontInfo(stream, collection);
    EXPECT_EQ(stream.Close(), c.status) << c.what;
  }
}

TEST_F(FontFormatTest, AStreamStaysFailedAndReadsZeros) {
  qv::MemoryFile file(std::vector<uint8_t>{1, 2, 3});
  ObjectStream stream(&file, ObjectStream::Direction::Read);
  uint8_t bytes[4] = {9, 9, 9, 9};
  stream.ReadBytes(bytes, 4);  // one past the end
  EXPECT_EQ(stream.Status(), qv::kStreamReadError);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), std::vector<uint8_t>(4, 0));
  EXPECT_EQ(stream.ReadWord(), 0);
  EXPECT_EQ(stream.ReadObject(), nullptr);
  EXPECT_EQ(stream.Status(), qv::kStreamReadError);

  // An object of a type nobody registered is not written.
  struct Stranger : qv::Streamable {
    uint16_t TypeId() const override { return 999; }
    void WriteFields(ObjectStream&) const override {}
  } stranger;
  qv::MemoryFile out;
  ObjectStream writer(&out, ObjectStream::Direction::Write);
  writer.WriteObject(&stranger);
  EXPECT_EQ(writer.Close(), qv::kStreamPutError);
  EXPECT_TRUE(out.Bytes().empty());
}

}  // namespace
