#include "platform/LegacyText.h"

#include <windows.h>

#include "platform/GdiHolders.h"
#include "platform/Utf8Text.h"
#include "platform/WideText.h"

namespace qv {

namespace {

// 0 when the process's own code page is not UTF-8 or the locale has no
// ANSI code page (a Unicode-only locale).
UINT LegacyCodePage() {
  if (GetACP() != CP_UTF8) return 0;
  DWORD codePage = 0;
  if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                      reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(WCHAR))) {
    return 0;
  }
  return codePage == CP_UTF8 ? 0 : codePage;
}

std::string ConvertedVia(UINT codePage, std::string_view text) {
  if (text.empty() || codePage == 0) return {};
  const int size = static_cast<int>(text.size());
  const int wideLength = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  if (wideLength <= 0) return {};
  std::wstring wide(static_cast<size_t>(wideLength), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), wideLength);
  // A legacy code page is named only while the process speaks UTF-8.
  return Narrow(wide);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  KernelHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > (1 << 26)) return false;
  bytes.assign(static_cast<size_t>(size.QuadPart), '\0');
  DWORD done = 0;
  return bytes.empty() ||
         (ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size());
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  KernelHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD done = 0;
  return file && WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
         done == bytes.size() && FlushFileBuffers(file.Get());
}

}  // namespace

std::string LegacyToUtf8(std::string_view text) { return ConvertedVia(LegacyCodePage(), text); }

bool ConvertLegacyTextFile(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes) || IsValidUtf8(bytes)) return false;
  // A UTF-16 file (the profile functions read those too) is no legacy text.
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
    return false;
  }
  const std::string converted = LegacyToUtf8(bytes);
  if (converted.empty()) return false;
  // Nothing is changed unless the original is safe beside it, and the file
  // is replaced only by a whole new one.
  const std::string backup = path + ".bak";
  if (!CopyFileA(path.c_str(), backup.c_str(), FALSE)) return false;
  const std::string fresh = path + ".new";
  if (!WriteWholeFile(fresh, converted) ||
      !MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(fresh.c_str());
    return false;
  }
  return true;
}

}  // namespace qv
