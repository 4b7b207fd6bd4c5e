// Benchmarks of the font manager, each beside the bare file I/O of the same
// bytes:
//   1. LoadFontInfo and SaveFontInfo of a FONTINFO.DAT of 16,380 records
//      against one ReadFile and one WriteFile (create, write, flush, close)
//      of its 933,669 bytes;
//   2. refreshing a collection from the installed families (enumeration
//      included);
//   3. opening and closing the Font Manager (window, load, refresh, lists)
//      with a file of 1,000 generated families beside the installed ones,
//      against writing and reading that file bare.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "fonts/FontInfoFile.h"
#include "fonts/FontInfoFormat.h"
#include "fonts/FontManager.h"
#include "fonts/FontRefresh.h"
#include "ui/ToolWindows.h"

namespace {

using qvbench::InTurns;

qv::FontCollection Generated(int count) {
  qv::FontCollection collection;
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<qv::FontRecord>();
    char name[32];
    std::snprintf(name, sizeof name, "Generated Family %05d", (i * 7919) % 100000);
    record->logFont.SetFaceName(name);
    record->logFont.height = -16;
    record->logFont.weight = 400;
    record->registered = static_cast<uint8_t>(i % 2);
    record->attributes = static_cast<qv::AttributeSet>(i) & qv::kAttributeMask;
    collection.Insert(std::move(record));
  }
  return collection;
}

std::vector<uint8_t> Bytes(const qv::FontCollection& collection) {
  qv::MemoryFile file;
  qv::ObjectStream stream(&file, qv::ObjectStream::Direction::Write);
  qv::WriteFontInfo(stream, collection);
  stream.Close();
  return file.Bytes();
}

void BareWrite(const std::string& path, const std::vector<uint8_t>& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD done = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  FlushFileBuffers(file);
  CloseHandle(file);
}

std::vector<uint8_t> BareRead(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  std::vector<uint8_t> bytes(GetFileSize(file, nullptr));
  DWORD done = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  CloseHandle(file);
  return bytes;
}

std::optional<std::string> Saved(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Restore(const std::string& path, const std::optional<std::string>& bytes) {
  DeleteFileA(path.c_str());
  if (bytes) std::ofstream(path, std::ios::binary) << *bytes;
}

}  // namespace

int main() {
  qv::RegisterFontStreamTypes();
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + "qv_font_bench";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string path = folder + "\\FONTINFO.DAT";
  const std::string barePath = folder + "\\BARE.DAT";

  const qv::FontCollection full = Generated(qv::FontCollection::kMaxRecords);
  const std::vector<uint8_t> bytes = Bytes(full);
  qv::SaveFontInfo(path, full, nullptr);
  BareWrite(barePath, bytes);

  std::printf("1. FONTINFO.DAT of %d records, %zu bytes (median of 15, in turns)\n", full.Count(), bytes.size());
  const auto load = InTurns(15, [&] { qv::LoadFontInfo(path, nullptr); }, [&] { BareRead(barePath); });
  std::printf("   load  %9.0f us   bare read  %9.0f us   ratio %.2fx\n", load[0], load[1],
              load[0] / load[1]);
  const auto save = InTurns(15, [&] { qv::SaveFontInfo(path, full, nullptr); }, [&] { BareWrite(barePath, bytes); });
  std::printf("   save  %9.0f us   bare write %9.0f us   ratio %.2fx\n", save[0], save[1],
              save[0] / save[1]);

  std::vector<qv::EnumeratedFamily> installed = qv::EnumerateInstalledFamilies();
  const auto refresh = InTurns(
      15,
      [&] {
        qv::FontCollection collection;
        qv::RefreshFromFamilies(collection, qv::EnumerateInstalledFamilies());
      },
      [&] { qv::EnumerateInstalledFamilies(); });
  std::printf("2. refresh from the %zu installed families reported: %.0f us, of which the enumeration %.0f us\n",
              installed.size(), refresh[0], refresh[1]);

  // The Font Manager opened over 1,000 generated families beside the
  // installed ones (the refresh then sweeps the generated ones away).
  qv::FontCollection thousand = Generated(1000);
  qv::RefreshFromFamilies(thousand, {});
  for (const qv::EnumeratedFamily& family : installed) {
    if (family.fontType != qv::kTrueTypeFontType) continue;
    auto record = std::make_unique<qv::FontRecord>();
    record->logFont = family.logFont;
    thousand.Insert(std::move(record));
  }
  const std::string programFile = qv::FontInfoPath();
  const std::optional<std::string> kept = Saved(programFile);
  const std::vector<uint8_t> thousandBytes = Bytes(thousand);
  const auto open = InTurns(
      9,
      [&] {
        BareWrite(programFile, thousandBytes);
        qv::OpenFontManager();
        qv::FontInfoChanged = false;
        qv::DestroyToolWindows();
      },
      [&] {
        BareWrite(programFile, thousandBytes);
        BareRead(programFile);
      });
  Restore(programFile, kept);
  std::printf("3. file of %d records (%zu bytes) written, Font Manager opened and closed: %.0f us\n"
              "   the same file written and read bare: %.0f us   ratio %.2fx\n",
              thousand.Count(), thousandBytes.size(), open[0], open[1], open[0] / open[1]);

  DeleteFileA(path.c_str());
  DeleteFileA(barePath.c_str());
  RemoveDirectoryA(folder.c_str());
  return 0;
}
