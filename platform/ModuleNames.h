// Names and handles of loaded images: what the module list shows of a path,
// and the handle that stands for an image path for the program's life.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace qv {

// The last component of a path: after the last backslash, or after the last
// colon when there is no backslash; whole, however long.
std::string FileNameOf(const std::string& path);
// The file name without its extension, in capitals (kernel32.dll gives
// KERNEL32).
std::string ModuleNameOf(const std::string& path);

// Module handles: unique per image path (letter case aside) and kept once
// given, so that a handle read from one list still means the same image in
// the next snapshot. A handle is 2 × a 16-bit hash of the path + 1, the hash
// probed onward on a collision: odd, so it never equals a process id (those
// are multiples of 4), and at most 6 digits.
class ModuleHandleTable {
 public:
  std::uint64_t HandleFor(const std::string& path);

 private:
  std::map<std::string, std::uint64_t> byPath_;
  std::set<std::uint64_t> given_;
};

// The program's table.
ModuleHandleTable& ProgramModuleHandles();

}  // namespace qv
