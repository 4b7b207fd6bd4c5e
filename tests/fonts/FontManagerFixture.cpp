/*
 * These helpers serve the Font Manager tests. They build collections from the installed families,
 * read and write files as optional bytes (nullopt means no file), and serialise a collection to
 * bytes in memory. They also drive list boxes by sending the notifications a real click would. The
 * fixture keeps the real FONTINFO.DAT content at SetUp and writes it back, or deletes it, at
 * TearDown.
 */
#include "tests/fonts/FontManagerFixture.h"

#include <fstream>
#include <iterator>

#include "fonts/FontInfoFile.h"
#include "fonts/FontInfoFormat.h"
#include "fonts/FontManager.h"
#include "fonts/FontManagerDialog.h"
#include "fonts/FontRefresh.h"
#include "tests/support/DialogDriver.h"
#include "ui/ListBox.h"
#include "ui/ToolWindows.h"

namespace fontstest {

qv::FontCollection InstalledCollection() {
  qv::FontCollection collection;
  qv::RefreshFromFamilies(collection, qv::EnumerateInstalledFamilies());
  return collection;
}

std::vector<std::string> Names(const qv::FontCollection& collection) {
  std::vector<std::string> names;
  for (int i = 0; i < collection.Count(); ++i) names.emplace_back(collection.At(i).FaceName());
  return names;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Deleting first, with the read-only mark cleared, makes nullopt leave no file and stops a test's
// write protection from outliving it.
void WriteFile(const std::string& path, const std::optional<std::vector<uint8_t>>& bytes) {
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(path.c_str());
  if (!bytes) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
}

// The stream is closed before the memory bytes are taken, so they are what a finished save would
// hold.
std::vector<uint8_t> Bytes(const qv::FontCollection& collection) {
  qv::MemoryFile file;
  qv::ObjectStream stream(&file, qv::ObjectStream::Direction::Write);
  qv::WriteFontInfo(stream, collection);
  stream.Close();
  return file.Bytes();
}

std::vector<std::string> ListLines(HWND list) {
  const qv::ListBox box(list);
  std::vector<std::string> lines;
  for (int i = 0; i < box.Count(); ++i) lines.push_back(box.Text(i));
  return lines;
}

// LB_GETSEL returns LB_ERR (negative) on failure, so only positive results count as selected.
std::vector<int> SelectedItems(HWND list) {
  std::vector<int> items;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    if (SendMessageA(list, LB_GETSEL, i, 0) > 0) items.push_back(i);
  }
  return items;
}

// LB_SETCURSEL does not notify the parent, so LBN_SELCHANGE is sent by hand to make the dialog
// react. An index of -1 clears the choice.
void ChooseLine(HWND dialog, int listId, int index) {
  HWND list = GetDlgItem(dialog, listId);
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void ToggleItem(HWND dialog, int listId, int index) {
  HWND list = GetDlgItem(dialog, listId);
  const bool selected = SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0;
  // For LB_SETSEL the new state goes in wParam and the item index in lParam.
  SendMessageA(list, LB_SETSEL, selected ? FALSE : TRUE, index);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void FontManagerFixture::SetUp() {
  qv::RegisterFontStreamTypes();
  path_ = qv::FontInfoPath();
  saved_ = ReadFile(path_);
}

void FontManagerFixture::TearDown() {
  // Whatever the test left open goes without a question.
  qv::FontInfoChanged = false;
  // The flag is cleared before the windows are destroyed so no save question appears. The file is
  // restored last, after the manager is gone.
  qv::DestroyToolWindows();
  WriteFile(path_, saved_);
}

HWND FontManagerFixture::Open(const std::optional<std::vector<uint8_t>>& file) {
  // The file is written before opening because the manager loads it when it opens.
  WriteFile(path_, file);
  qv::OpenFontManager();
  return Window();
}

HWND FontManagerFixture::Window() const {
  qv::FontManagerDialog* open = qv::FontManagerDialog::Open();
  return open ? open->Handle() : nullptr;
}

}  // namespace fontstest
