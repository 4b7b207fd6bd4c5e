#include "fonts/FontInfoFile.h"

#include <algorithm>
#include <cstring>
#include <span>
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

// The file on the disk under the stream, taken a large piece at a time
// through one buffer: read into it, where the stream reads in place, or
// gathered in it from the stream's writes. A call of the system for every
// 1024 bytes of the stream was most of a large file's time; the whole file
// held in fresh memory instead cost as much again in faulting it in.
class DiskFile : public ByteFile {
 public:
  explicit DiskFile(HANDLE file) : file_(file), piece_(kPieceBytes) {}

  long Read(void* data, long size) override {
    DWORD got = 0;
    if (!ReadFile(file_, data, static_cast<DWORD>(size), &got, nullptr)) return -1;
    return static_cast<long>(got);
  }
  std::span<const uint8_t> ReadPiece() override {
    DWORD got = 0;
    if (!ReadFile(file_, piece_.data(), kPieceBytes, &got, nullptr)) return {};
    return {piece_.data(), got};
  }
  // Reports a refused write as -1 and a disk that took too few bytes as
  // none taken, when the gathered piece goes out.
  long Write(const void* data, long size) override {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (long done = 0; done < size;) {
      if (gathered_ == piece_.size()) {
        const int status = WriteGathered();
        if (status != kStreamOk) return status == kStreamAccessError ? -1 : 0;
      }
      const size_t count = std::min(static_cast<size_t>(size - done), piece_.size() - gathered_);
      std::memcpy(piece_.data() + gathered_, bytes + done, count);
      gathered_ += count;
      done += static_cast<long>(count);
    }
    return size;
  }
  bool Flush() override { return WriteGathered() == kStreamOk && FlushFileBuffers(file_); }

 private:
  static constexpr DWORD kPieceBytes = 64 * 1024;

  int WriteGathered() {
    size_t done = 0;
    while (done < gathered_) {
      DWORD taken = 0;
      if (!WriteFile(file_, piece_.data() + done, static_cast<DWORD>(gathered_ - done), &taken, nullptr)) {
        return kStreamAccessError;
      }
      if (taken == 0) return kStreamWriteError;
      done += taken;
    }
    gathered_ = 0;
    return kStreamOk;
  }

  HANDLE file_;
  std::vector<uint8_t> piece_;
  size_t gathered_ = 0;
};

// Writes the collection to a new file beside path, named after it; its name
// in temporary. Named by the program rather than the system's temporary
// name call, whose answer holds at most MAX_PATH bytes: too few for a long
// folder of non-Latin letters. Answers the stream's status.
int WriteTemporary(const std::string& path, const FontCollection& collection, std::string& temporary) {
  temporary = path + "." + std::to_string(GetCurrentProcessId()) + ".new";
  KernelHandle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
  if (!file) {
    temporary.clear();
    return kStreamOpenError;
  }
  int status = kStreamOk;
  {
    DiskFile disk(file.Get());
    ObjectStream stream(&disk, ObjectStream::Direction::Write);
    WriteFontInfo(stream, collection);
    status = stream.Close();
  }
  if (!file.Close() && status == kStreamOk) status = kStreamAccessError;
  return status;
}

// Face names that an older program wrote in the legacy code page are read
// from it, so that the families keep their tags when the system now names
// them in UTF-8. Answers whether any name changed.
bool ReadLegacyFaceNames(FontCollection& collection) {
  if (!collection.HasLegacyNames()) return false;
  bool changed = false;
  for (int i = 0; i < collection.Count(); ++i) {
    const std::string_view old = collection.At(i).FaceName();
    if (IsValidUtf8(old)) continue;
    const std::string name = LegacyToUtf8(old);
    if (name.empty()) continue;
    collection.RenameAt(i, name);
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
  FontInfoContent content;
  {
    DiskFile disk(file.Get());
    ObjectStream stream(&disk, ObjectStream::Direction::Read);
    content = ReadFontInfo(stream);
  }
  file.Close();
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
