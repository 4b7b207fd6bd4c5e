#include "fonts/FontInfoFile.h"

#include <algorithm>
#include <vector>

#include "ctllib/ControlLibrary.h"
#include "fonts/FontInfoFormat.h"
#include "platform/ProgramDirectory.h"

namespace qv {

namespace {

// A file of the system, closed with the object.
class SystemFile {
 public:
  explicit SystemFile(HANDLE handle) : handle_(handle) {}
  ~SystemFile() { Close(); }
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  HANDLE Handle() const { return handle_; }
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Close() {
    if (!IsOpen()) return true;
    const bool closed = CloseHandle(handle_) != FALSE;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// The longest file that can hold a collection: whatever lies behind it is
// never read.
constexpr DWORD kMostFileBytes = 9 + 57 * static_cast<DWORD>(FontCollection::kMaxRecords);

// The file's bytes, up to the most a collection needs, in as few calls of
// the system as it takes: the stream then reads them from memory. A call
// per buffer of the stream was most of a large file's load. False when a
// read failed.
bool ReadWhole(const SystemFile& file, std::vector<uint8_t>& bytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Handle(), &size)) return false;
  bytes.resize(static_cast<size_t>(std::min<LONGLONG>(size.QuadPart, kMostFileBytes)));
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(file.Handle(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr)) {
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
int WriteWhole(const SystemFile& file, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD taken = 0;
    if (!WriteFile(file.Handle(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &taken, nullptr)) {
      return kStreamAccessError;
    }
    if (taken == 0) return kStreamWriteError;
    done += taken;
  }
  return FlushFileBuffers(file.Handle()) ? kStreamOk : kStreamAccessError;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Writes the collection to a new temporary file in folder; its name in
// temporary. The stream writes into memory, the file takes it all at once.
// Answers the stream's status.
int WriteTemporary(const std::string& folder, const FontCollection& collection, std::string& temporary) {
  MemoryFile content;
  content.Reserve(9 + 57 * static_cast<size_t>(collection.Count()));
  ObjectStream stream(&content, ObjectStream::Direction::Write);
  WriteFontInfo(stream, collection);
  int status = stream.Close();
  if (status != kStreamOk) return status;
  char name[MAX_PATH];
  if (!GetTempFileNameA(folder.c_str(), "FNT", 0, name)) return kStreamOpenError;
  temporary = name;
  SystemFile file(CreateFileA(name, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return kStreamOpenError;
  status = WriteWhole(file, content.Bytes());
  if (!file.Close() && status == kStreamOk) status = kStreamAccessError;
  return status;
}

}  // namespace

std::string FontInfoPath() { return ProgramDirectoryFile("FONTINFO.DAT"); }

void ShowStreamError(HWND owner, int status) {
  MessageBeep(MB_ICONEXCLAMATION);
  const std::string text = "Stream error " + std::to_string(status);
  CtlMessageBox(owner, text.c_str(), "ERROR!", MB_ICONEXCLAMATION | MB_OK);
}

std::unique_ptr<FontCollection> LoadFontInfo(const std::string& path, HWND owner) {
  SystemFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) {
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
  std::string temporary;
  if (status == kStreamOk) status = WriteTemporary(FolderOf(path), collection, temporary);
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
