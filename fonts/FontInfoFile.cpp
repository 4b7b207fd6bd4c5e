#include "fonts/FontInfoFile.h"

#include "ctllib/ControlLibrary.h"
#include "fonts/FontInfoFormat.h"
#include "platform/LegacyText.h"
#include "platform/ProgramDirectory.h"
#include "platform/Utf8Text.h"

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

// Writes the collection to a new file beside path, named after it; its name
// in temporary. Named by the program rather than the system's temporary
// name call, whose answer holds at most MAX_PATH bytes: too few for a long
// folder of non-Latin letters. Answers the stream's status.
int WriteTemporary(const std::string& path, const FontCollection& collection, std::string& temporary) {
  temporary = path + "." + std::to_string(GetCurrentProcessId()) + ".new";
  SystemFile file(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
  if (!file.IsOpen()) {
    temporary.clear();
    return kStreamOpenError;
  }
  ObjectStream stream(&file, ObjectStream::Direction::Write);
  WriteFontInfo(stream, collection);
  int status = stream.Close();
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
