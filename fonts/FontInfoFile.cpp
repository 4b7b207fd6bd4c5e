#include "fonts/FontInfoFile.h"

#include "ctllib/ControlLibrary.h"
#include "fonts/FontInfoFormat.h"
#include "platform/ProgramDirectory.h"

namespace qv {

namespace {

// A file of the system under the stream; closed with the object.
class SystemFile : public ByteFile {
 public:
  explicit SystemFile(HANDLE handle) : handle_(handle) {}
  ~SystemFile() override { Close(); }
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  long Read(void* data, long size) override {
    DWORD done = 0;
    if (!ReadFile(handle_, data, static_cast<DWORD>(size), &done, nullptr)) return -1;
    return static_cast<long>(done);
  }
  long Write(const void* data, long size) override {
    DWORD done = 0;
    if (!WriteFile(handle_, data, static_cast<DWORD>(size), &done, nullptr)) return -1;
    return static_cast<long>(done);
  }
  bool Flush() override { return FlushFileBuffers(handle_) != FALSE; }
  bool Close() {
    if (!IsOpen()) return true;
    const bool closed = CloseHandle(handle_) != FALSE;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Writes the collection to a new temporary file in folder; its name in
// temporary. Answers the stream's status.
int WriteTemporary(const std::string& folder, const FontCollection& collection, std::string& temporary) {
  char name[MAX_PATH];
  if (!GetTempFileNameA(folder.c_str(), "FNT", 0, name)) return kStreamOpenError;
  temporary = name;
  SystemFile file(CreateFileA(name, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return kStreamOpenError;
  ObjectStream stream(&file, ObjectStream::Direction::Write);
  WriteFontInfo(stream, collection);
  int status = stream.Close();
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
  ObjectStream stream(&file, ObjectStream::Direction::Read);
  FontInfoContent content = ReadFontInfo(stream);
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
