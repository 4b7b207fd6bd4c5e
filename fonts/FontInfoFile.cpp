#include "fonts/FontInfoFile.h"

#include <algorithm>
#include <vector>

#include "ctllib/ControlLibrary.h"
#include "fonts/FontInfoFormat.h"
#include "platform/GdiHolders.h"
#include "platform/LegacyText.h"
#include "platform/ProgramDirectory.h"
#include "platform/Utf8Text.h"
#include "ui/UserFiles.h"

namespace qv {

namespace {

// The longest file that can hold a collection: whatever lies behind it is
// never read.
constexpr DWORD kMostFileBytes = 9 + 57 * static_cast<DWORD>(FontCollection::kMaxRecords);

// The file's bytes, up to the most a collection needs, in as few calls of
// the system as it takes: the stream then reads them from memory. A call
// per buffer of the stream was most of a large file's load. False when a
// read failed.
bool ReadWhole(const KernelHandle& file, std::vector<uint8_t>& bytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) return false;
  bytes.resize(static_cast<size_t>(std::min<LONGLONG>(size.QuadPart, kMostFileBytes)));
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr)) {
      return false;
    }
    if (got == 0) break;  // the file shrank under us: the stream finds it short
    done += got;
  }
  bytes.resize(done);
  return true;
}

// The bytes in one call of the system (more only when the system takes
// fewer); answers the stream's status.
int WriteWhole(const KernelHandle& file, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD taken = 0;
    if (!WriteFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &taken, nullptr)) {
      return kStreamAccessError;
    }
    if (taken == 0) return kStreamWriteError;
    done += taken;
  }
  return FlushFileBuffers(file.Get()) ? kStreamOk : kStreamAccessError;
}

// Writes the collection to a new file beside path, named after it; its name
// in temporary. Named by the program rather than the system's temporary
// name call, whose answer holds at most MAX_PATH bytes: too few for a long
// folder of non-Latin letters. The stream writes into memory, the file
// takes it all at once. Answers the stream's status.
int WriteTemporary(const std::string& path, const FontCollection& collection, std::string& temporary) {
  MemoryFile content;
  content.Reserve(9 + 57 * static_cast<size_t>(collection.Count()));
  ObjectStream stream(&content, ObjectStream::Direction::Write);
  WriteFontInfo(stream, collection);
  int status = stream.Close();
  if (status != kStreamOk) return status;
  temporary = path + "." + std::to_string(GetCurrentProcessId()) + ".new";
  KernelHandle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
  if (!file) {
    temporary.clear();
    return kStreamOpenError;
  }
  status = WriteWhole(file, content.Bytes());
  if (!file.Close() && status == kStreamOk) status = kStreamAccessError;
  return status;
}

// Face names that an older program wrote in the legacy code page are read
// from it, so that the families keep their tags when the system now names
// them in UTF-8. Answers whether any name changed.
bool ReadLegacyFaceNames(FontCollection& collection) {
  bool changed = false;
  for (int i = 0; i < collection.Count(); ++i) {
    FontRecord& record = collection.At(i);
    if (IsValidUtf8(record.FaceName())) continue;
    const std::string name = LegacyToUtf8(record.FaceName());
    if (name.empty()) continue;
    record.logFont.SetFaceName(name);
    changed = true;
  }
  // The new bytes may sort elsewhere, or meet a name already there.
  if (changed) collection.SortAndDropTwins();
  return changed;
}

}  // namespace

std::string FontInfoPath() {
  const std::string besideProgram = ProgramDirectoryFile("FONTINFO.DAT");
  return LocateUserFile(besideProgram, besideProgram);
}

void ShowStreamError(HWND owner, int status) {
  MessageBeep(MB_ICONEXCLAMATION);
  const std::string text = "Stream error " + std::to_string(status);
  CtlMessageBox(owner, text.c_str(), "ERROR!", MB_ICONEXCLAMATION | MB_OK);
}

std::unique_ptr<FontCollection> LoadFontInfo(const std::string& path, HWND owner) {
  KernelHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    // No file yet: every family comes new, and closing offers to save.
    FontInfoChanged = true;
    return std::make_unique<FontCollection>();
  }
  std::vector<uint8_t> bytes;
  const bool read = ReadWhole(file, bytes);
  file.Close();
  FontInfoContent content;
  if (read) {
    MemoryFile memory(std::move(bytes));
    ObjectStream stream(&memory, ObjectStream::Direction::Read);
    content = ReadFontInfo(stream);
  } else {
    content.status = kStreamAccessError;
  }
  if (content.collection) {
    if (content.reordered) FontInfoChanged = true;
    if (ReadLegacyFaceNames(*content.collection)) FontInfoChanged = true;
    return std::move(content.collection);
  }
  // The file is refused whole and left as it is until the user saves.
  if (content.status != kStreamOk) ShowStreamError(owner, content.status);
  FontInfoChanged = true;
  return std::make_unique<FontCollection>();
}

bool SaveFontInfo(const std::string& path, const FontCollection& collection, HWND owner) {
  int status = kStreamOk;
  // A write-protected file stays as it is: the user protected it.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) status = kStreamOpenError;
  // No path (the program's own could not be read): no file anywhere else.
  if (path.empty()) status = kStreamOpenError;
  std::string temporary;
  if (status == kStreamOk) status = WriteTemporary(path, collection, temporary);
  if (status == kStreamOk &&
      !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    status = kStreamOpenError;
  }
  if (status != kStreamOk) {
    if (!temporary.empty()) DeleteFileA(temporary.c_str());
    ShowStreamError(owner, status);
    return false;
  }
  return true;
}

}  // namespace qv
