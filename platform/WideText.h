// The program's byte texts and the system's UTF-16 ones. The byte texts are
// in the process's code page: UTF-8 under the program's manifest. The wide
// calls serve where the narrow ones would cut an answer at MAX_PATH bytes,
// too few for a long path of non-Latin letters.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace qv {

inline std::wstring Wide(std::string_view text) {
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
  return wide;
}

inline std::string Narrow(std::wstring_view wide) {
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) WideCharToMultiByte(CP_ACP, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

}  // namespace qv
