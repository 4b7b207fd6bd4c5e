// libFuzzer target: the drill-down from a list line to the map it opens.
// Any bytes as a line: a map is asked for only with the handle the line
// starts with, under a title made of the line's own fields. And the input as
// a task's name and a module's path: the lines the lists make of them must
// lead back to the same task and module.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ModuleNames.h"
#include "platform/ToolHelp.h"
#include "sysinfo/SystemLists.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The handle a line starts with, read without the parser: blanks, then
// only digits, and a value that fits in 64 bits.
std::optional<qv::ToolHandle> LeadingHandle(const std::string& field) {
  const size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos || field.find_first_not_of("0123456789", first) != std::string::npos) {
    return std::nullopt;
  }
  const size_t digits = field.find_first_not_of('0', first);
  if (digits == std::string::npos) return 0;
  const std::string significant = field.substr(digits);
  const std::string most = std::to_string(UINT64_MAX);
  if (significant.size() > most.size() || (significant.size() == most.size() && significant > most)) {
    return std::nullopt;
  }
  return std::stoull(significant);
}

std::string Field(const std::string& line, int n) {
  size_t start = 0;
  for (int i = 0; i < n; ++i) start = line.find('\t', start) + 1;
  const size_t end = line.find('\t', start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void CheckRawLine(const std::string& line) {
  const size_t tabs = static_cast<size_t>(std::count(line.begin(), line.end(), '\t'));
  const std::string first = tabs == 0 ? std::string() : Field(line, 0);
  const std::optional<qv::ToolHandle> handle = tabs == 0 ? std::nullopt : LeadingHandle(first);

  const auto task = qv::TaskMapRequest(line);
  Check(task.has_value() == (handle.has_value() && tabs >= 3));
  if (task) {
    Check(task->handle == *handle);
    Check(task->title == "Module " + first + " " + line.substr(line.find('\t', line.find('\t', line.find('\t') + 1) + 1) + 1) +
                             " - Memory map");
  }
  const auto module = qv::ModuleMapRequest(line);
  Check(module.has_value() == handle.has_value());
  if (module) {
    Check(module->handle == *handle);
    Check(module->title == "Module " + first + " " + Field(line, 1) + " - Memory map");
  }
}

// The same handle for the same bytes, spread over the whole 64 bits.
qv::ToolHandle HandleFrom(const std::string& text, std::uint64_t salt) {
  std::uint64_t hash = 14695981039346656037ull ^ salt;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

void CheckListLines(const std::string& name) {
  // A name with a tab would be a line of other fields; the system's names
  // hold none.
  if (name.find('\t') != std::string::npos) return;
  qv::SystemState state;
  const qv::ToolHandle task = HandleFrom(name, 1);
  const qv::ToolHandle module = HandleFrom(name, 2);
  state.tasks.push_back({task, 0, module, name});
  state.modules.push_back({qv::ModuleNameOf(name), module, name});
  qv::ToolHelp help(std::make_unique<qv::FixedSnapshot>(std::move(state)));

  const qv::TaskListLines tasks = qv::MakeTaskList(help);
  Check(tasks.lines.size() == 6);
  const auto taskMap = qv::TaskMapRequest(tasks.lines[2]);
  Check(taskMap && taskMap->handle == task);
  Check(taskMap->title == "Module " + std::to_string(task) + " " + name + " - Memory map");

  const std::vector<std::string> modules = qv::MakeModuleList(help);
  Check(modules.size() == 3);
  const auto moduleMap = qv::ModuleMapRequest(modules[2]);
  Check(moduleMap && moduleMap->handle == module);
  Check(moduleMap->title == "Module " + std::to_string(module) + " " + qv::PaddedFileName(name) + " - Memory map");
  // No line drills into a map from the lists' headings.
  Check(!qv::TaskMapRequest(tasks.lines[0]) && !qv::ModuleMapRequest(modules[1]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  CheckRawLine(input);
  CheckListLines(input);
  return 0;
}
