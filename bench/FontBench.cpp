// Benchmarks of the font manager, each beside the bare work it cannot do
// without:
//   1. LoadFontInfo and SaveFontInfo of a FONTINFO.DAT of 16,380 records
//      against one ReadFile and one WriteFile (create, write, flush, close)
//      of its 933,669 bytes, and the same file read and written in memory;
//   2. refreshing a collection from the installed families (enumeration
//      included);
//   3. opening the Font Manager on a file of 1,000 and of 16,380 records
//      (families not installed, which the refresh sweeps away, beside the
//      installed ones), shown until no message is left and closed, against
//      a floor: the file read bare, one bare enumeration of the families and
//      a bare modeless dialog with one list box of the same names, shown and
//      destroyed the same way; and that floor beside the Font Manager's own
//      dialog template, its 14 controls made with a procedure that does
//      nothing but fill the list.
// With --installed only the third, on a file of the installed families:
// scripts/bench.sh runs it in the prefix with a thousand more families.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "fonts/FontInfoFile.h"
#include "fonts/FontInfoFormat.h"
#include "fonts/FontManager.h"
#include "fonts/FontManagerDialog.h"
#include "fonts/FontRefresh.h"
#include "ui/ListBox.h"
#include "ui/ToolWindows.h"

namespace {

using qvbench::InTurns;

qv::FontCollection Generated(int count) {
  qv::FontCollection collection;
  std::vector<qv::FontRecord> records(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    char name[32];
    // In order of the numbers, which is the order of the names.
    std::snprintf(name, sizeof name, "Generated Family %05d", i);
    qv::FontRecord& record = records[static_cast<size_t>(i)];
    record.logFont.SetFaceName(name);
    record.logFont.height = -16;
    record.logFont.weight = 400;
    record.registered = static_cast<uint8_t>(i % 2);
    record.attributes = static_cast<qv::AttributeSet>(i) & qv::kAttributeMask;
  }
  collection.MergeInOrder(std::move(records));
  return collection;
}

// The installed TrueType families as records, tagged, and so many generated
// ones beside them that the file holds count records.
qv::FontCollection WithInstalled(const std::vector<qv::EnumeratedFamily>& installed, int count) {
  qv::FontCollection collection;
  for (const qv::EnumeratedFamily& family : installed) {
    if (family.fontType != qv::kTrueTypeFontType) continue;
    auto record = std::make_unique<qv::FontRecord>();
    record->logFont = family.logFont;
    record->registered = 1;
    record->attributes = 1u << 8;
    collection.Insert(std::move(record));
  }
  const int generated = count - collection.Count();
  if (generated <= 0) return collection;
  qv::FontCollection others = Generated(generated);
  std::vector<qv::FontRecord> records;
  for (int i = 0; i < others.Count(); ++i) {
    if (!collection.Search(others.At(i).FaceName()).found) records.push_back(others.At(i));
  }
  collection.MergeInOrder(std::move(records));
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

int CALLBACK CountFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM parameter) {
  ++*reinterpret_cast<int*>(parameter);
  return 1;
}

int BareEnumeration() {
  int families = 0;
  HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  EnumFontFamiliesA(display, nullptr, &CountFamily, reinterpret_cast<LPARAM>(&families));
  DeleteDC(display);
  return families;
}

// Until the windows have drawn themselves and nothing is left to do, as a
// user would see them.
void Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// A dialog template in memory: the Font Manager's caption, frame, size and
// font, and one list box where its Fonts list is. Filled while hidden, the
// cheapest way there is: a list that draws every name as it comes takes
// seconds over a thousand names.
std::vector<WORD> BareTemplate() {
  std::vector<WORD> words;
  const auto put32 = [&](DWORD value) {
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
  };
  const auto putText = [&](const wchar_t* text) {
    do words.push_back(static_cast<WORD>(*text)); while (*text++);
  };
  // Shown once its list is filled, as a dialog shows itself after its set-up.
  put32(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT);
  put32(0);
  words.push_back(1);  // one control
  for (WORD value : {WORD{0}, WORD{31}, WORD{201}, WORD{153}}) words.push_back(value);
  words.push_back(0);  // no menu
  words.push_back(0);  // the standard dialog class
  putText(L"Font Manager");
  words.push_back(8);
  putText(L"MS Dialog");
  if (words.size() % 2) words.push_back(0);
  put32(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY);
  put32(0);
  for (WORD value : {WORD{11}, WORD{16}, WORD{79}, WORD{69}, WORD{102}}) words.push_back(value);
  words.push_back(0xFFFF);
  words.push_back(0x0083);  // a list box
  words.push_back(0);       // no text
  words.push_back(0);       // no creation data
  return words;
}

// The names and the list they go in: a dialog fills its lists as it is
// made, before it shows.
struct DialogContent {
  const std::vector<std::string>* names;
  int listId;
};

INT_PTR CALLBACK FillingDialogProc(HWND dialog, UINT message, WPARAM, LPARAM parameter) {
  if (message != WM_INITDIALOG) return FALSE;
  const auto* content = reinterpret_cast<const DialogContent*>(parameter);
  HWND list = GetDlgItem(dialog, content->listId);
  for (const std::string& name : *content->names) {
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  return TRUE;
}

// Shown until nothing is left to do, and destroyed.
void ShowAndDestroy(HWND dialog) {
  ShowWindow(dialog, SW_SHOW);
  Pump();
  DestroyWindow(dialog);
  Pump();
}

void BareDialog(const std::vector<WORD>& dialogTemplate, const std::vector<std::string>& names) {
  const DialogContent content{&names, 102};
  ShowAndDestroy(CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                            reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()), nullptr,
                                            &FillingDialogProc, reinterpret_cast<LPARAM>(&content)));
}

// The Font Manager's own dialog template, its 14 controls as the program's
// resources make them, with a procedure that does nothing but fill the
// Fonts list: what the window costs before the program does anything.
void TemplateAlone(const std::vector<std::string>& names) {
  const DialogContent content{&names, qv::FontManagerDialog::kFontsList};
  ShowAndDestroy(CreateDialogParamA(GetModuleHandleA(nullptr), qv::FontManagerDialog::kTemplate, nullptr,
                                    &FillingDialogProc, reinterpret_cast<LPARAM>(&content)));
}

void OpenAndClose() {
  qv::OpenFontManager();
  Pump();
  qv::FontInfoChanged = false;  // closing asks nothing
  qv::DestroyToolWindows();
  Pump();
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

// Opening and closing the Font Manager on the file the collection makes,
// beside the floor.
void BenchOpening(const char* number, const char* what, const qv::FontCollection& collection) {
  const std::string programFile = qv::FontInfoPath();
  const std::optional<std::string> kept = Saved(programFile);
  const std::vector<uint8_t> bytes = Bytes(collection);
  BareWrite(programFile, bytes);
  // Once, for the names the list shows and for every first time.
  qv::OpenFontManager();
  std::vector<std::string> names;
  const qv::ListBox list(qv::FontManagerDialog::Open()->Handle(), qv::FontManagerDialog::kFontsList);
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.Text(i));
  qv::FontInfoChanged = false;
  qv::DestroyToolWindows();
  Pump();
  const std::vector<WORD> dialogTemplate = BareTemplate();
  BareDialog(dialogTemplate, names);
  const auto floor = [&] {
    BareRead(programFile);
    BareEnumeration();
    BareDialog(dialogTemplate, names);
  };
  const auto open = InTurns(9, &OpenAndClose, floor);
  // The same beside the window's own template made bare: under Wine a
  // window costs round trips to the window server, whatever it shows.
  const auto alone = InTurns(9, [&] {
    BareRead(programFile);
    BareEnumeration();
    TemplateAlone(names);
  }, floor);
  Restore(programFile, kept);
  std::printf("%s Font Manager on a file of %d records %s (%zu bytes), %zu families listed (median of 9, in turns)\n"
              "   opened, shown and closed %9.0f us   floor %9.0f us   ratio %.2fx\n"
              "   its dialog template alone (file read, enumeration, the same names) %9.0f us, %.2fx the floor\n",
              number, collection.Count(), what, bytes.size(), names.size(), open[0], open[1],
              open[0] / open[1], alone[0], alone[0] / alone[1]);
}

void BenchFile(const std::string& folder) {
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
  // What the load and the save do besides the system's calls: the records
  // built from bytes in memory (and freed), and written to memory.
  const auto inMemory = InTurns(
      15,
      [&] {
        qv::MemoryFile file(bytes);
        qv::ObjectStream stream(&file, qv::ObjectStream::Direction::Read);
        qv::ReadFontInfo(stream);
      },
      [&] { Bytes(full); });
  std::printf("   of which in memory: the records read %.0f us, written %.0f us\n", inMemory[0], inMemory[1]);

  DeleteFileA(path.c_str());
  DeleteFileA(barePath.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  qv::RegisterFontStreamTypes();
  const std::vector<qv::EnumeratedFamily> installed = qv::EnumerateInstalledFamilies();
  if (argc > 1 && std::strcmp(argv[1], "--installed") == 0) {
    BenchOpening("4.", "of the installed TrueType families, all tagged", WithInstalled(installed, 0));
    return 0;
  }

  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + "qv_font_bench";
  CreateDirectoryA(folder.c_str(), nullptr);
  BenchFile(folder);
  RemoveDirectoryA(folder.c_str());

  const auto refresh = InTurns(
      15,
      [&] {
        qv::FontCollection collection;
        qv::RefreshFromFamilies(collection, qv::EnumerateInstalledFamilies());
      },
      [&] { qv::EnumerateInstalledFamilies(); });
  std::printf("2. refresh from the %zu installed families reported: %.0f us, of which the enumeration %.0f us\n",
              installed.size(), refresh[0], refresh[1]);

  BenchOpening("3.", "mostly of families not installed", WithInstalled(installed, 1000));
  BenchOpening("  ", "mostly of families not installed", WithInstalled(installed, qv::FontCollection::kMaxRecords));
  return 0;
}
