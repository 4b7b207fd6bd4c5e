// libFuzzer target: any [Apps] value the profile calls can hand back (no
// NUL, CR or LF in it) read as an entry, written and read again. What is
// read must hold within its limits, write back in a bounded form, and that
// form must read to the same entry and write to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "launcher/ProgramEntry.h"

namespace {

bool Same(const qv::ProgramEntry& a, const qv::ProgramEntry& b) {
  return a.Description == b.Description && a.Command == b.Command && a.WorkingDir == b.WorkingDir &&
         a.RunMinimized == b.RunMinimized;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view value(reinterpret_cast<const char*>(data), size);
  if (value.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos) return 0;

  const qv::ProgramEntry entry = qv::ParseEntryValue(value);
  // The description is the value's start, cut on a whole character within
  // its limit; what follows it in the value is a comma, the rest of a cut
  // character, or nothing.
  Check(value.substr(0, entry.Description.size()) == entry.Description);
  Check(qv::SystemLength(entry.Description) <= static_cast<size_t>(qv::ProgramEntry::kDescriptionLimit));
  Check(qv::CutToLimit(entry.Description, qv::ProgramEntry::kDescriptionLimit).size() == entry.Description.size());
  Check(entry.Command.find(',') == std::string::npos && entry.WorkingDir.find(',') == std::string::npos);
  Check(entry.RunMinimized <= 1);

  const std::string written = qv::FormatEntryValue(entry);
  // At most the three commas and the flag more than was read.
  Check(written.size() <= value.size() + 4);
  const qv::ProgramEntry again = qv::ParseEntryValue(written);
  Check(Same(entry, again));
  Check(qv::FormatEntryValue(again) == written);

  // The refusal names a field exactly when one is past its limit.
  const bool tooLong = qv::SystemLength(entry.Command) > static_cast<size_t>(qv::ProgramEntry::kCommandLimit) ||
                       qv::SystemLength(entry.WorkingDir) > static_cast<size_t>(qv::ProgramEntry::kWorkingDirLimit);
  Check(qv::LongFieldMessage(entry).empty() != tooLong);
  return 0;
}
