/*
 * Derives display names and lasting handles for image paths. FileNameOf and ModuleNameOf cut a
 * path and capitalise it with ASCII-only case folding. ModuleHandleTable lowercases a path and
 * returns the handle already given to it, or else picks the first free odd number by linear
 * probing from a 16-bit hash, going past 16 bits once all are used. ProgramModuleHandles keeps one
 * table for the whole program.
 */
#include "platform/ModuleNames.h"

namespace qv {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::uint16_t PathHash(const std::string& key) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : key) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // Folds the 32-bit hash to 16 bits by an XOR of its two halves.
  return static_cast<std::uint16_t>((hash >> 16) ^ (hash & 0xFFFF));
}

}  // namespace

std::string FileNameOf(const std::string& path) {
  std::size_t cut = path.find_last_of('\\');
  if (cut == std::string::npos) cut = path.find_last_of(':');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string ModuleNameOf(const std::string& path) {
  std::string name = FileNameOf(path);
  const std::size_t dot = name.find_last_of('.');
  // dot > 0 keeps a name that only starts with a dot, such as .profile, whole.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  for (char& c : name) c = Upper(c);
  return name;
}

std::uint64_t ModuleHandleTable::HandleFor(const std::string& path) {
  std::string key = path;
  for (char& c : key) c = Lower(c);
  const auto known = byPath_.find(key);
  if (known != byPath_.end()) return known->second;

  std::uint64_t handle = 0;
  const std::uint32_t start = PathHash(key);
  for (std::uint32_t probe = 0; probe <= 0xFFFF && !handle; ++probe) {
    // Probe p tries 2 × ((hash + p) mod 65536) + 1, so hash 7 tries 15, then 17, wrapping after
    // 65535.
    const std::uint64_t candidate = 2 * ((start + probe) & 0xFFFF) + 1;
    if (!given_.count(candidate)) handle = candidate;
  }
  // Every 16-bit value taken: go on past them, still odd.
  for (std::uint64_t candidate = 2 * 0x10000 + 1; !handle; candidate += 2) {
    if (!given_.count(candidate)) handle = candidate;
  }
  given_.insert(handle);
  byPath_.emplace(std::move(key), handle);
  return handle;
}

ModuleHandleTable& ProgramModuleHandles() {
  static ModuleHandleTable table;
  return table;
}

}  // namespace qv
