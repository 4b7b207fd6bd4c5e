/*
 * Builds the text lines of the info lists from a ToolHelp walk: one tab-separated line per task,
 * module, window class or memory block, under a two-line header. The task list sums block sizes
 * per owner in one heap walk. Each memory map lists blocks through AddBlockLine, which also keeps
 * the min/max sums. HandleOf parses the handle that starts each list line, and TaskMapRequest and
 * ModuleMapRequest use it to turn a double-clicked line into the target and title of a map.
 */
#include "sysinfo/SystemLists.h"

#include <unordered_map>

#include "platform/ModuleNames.h"

namespace qv {

namespace {

std::string Number(std::uint64_t value) { return std::to_string(value); }

// The walks below keep a zero handle from matching: free address space has
// owner 0, and a task whose process could not be read has no instance or
// module.
bool Same(ToolHandle handle, ToolHandle wanted) { return wanted != 0 && handle == wanted; }

// Resource kinds without a case, such as 13 or anything above 15, show as "Unknown".
const char* ResourceText(unsigned kind) {
  switch (kind) {
    case 0: return "User";
    case 1: return "Cursor";
    case 2: return "Bitmap";
    case 3: return "Icon";
    case 4: return "Menu";
    case 5: return "Dialog";
    case 6: return "String";
    case 7: return "Font";
    case 8: return "Font";
    case 9: return "Accelerators";
    case 10: return "RC Data";
    case 11: return "ERROR table";
    case 12: return "Group Cursor";
    case 14: return "Group Icon";
    case 15: return "NameTable";
    default: return "Unknown";
  }
}

std::string TypeText(const GLOBALENTRY& block) {
  switch (block.wType) {
    case GT_UNKNOWN: return "Unknown";
    case GT_DGROUP: return "DGroup";
    case GT_DATA: return "Data";
    case GT_CODE: return "Code";
    case GT_TASK: return "Task";
    // For resources the type is followed by the kind from wData, e.g. "RES. Icon" for kind 3.
    case GT_RESOURCE: return std::string("RES. ") + ResourceText(block.wData);
    case GT_MODULE: return "Module";
    case GT_FREE: return "Free";
    default: return "Internal";
  }
}

// The memory map's running sums.
struct MapSums {
  std::uint64_t min = 0;
  std::uint64_t max = 0;
};

// Appends one map line and adds the block to the sums: max counts every block, min only blocks
// that are not discardable. A fixed 100-byte block 5 gives "5\t100\t\tCode" and adds 100 to both
// sums. A discardable one gives "5\t100\tDisc \tCode" and adds 100 to max only.
void AddBlockLine(ToolHelp& help, const GLOBALENTRY& block, MapSums& sums, std::vector<std::string>& lines) {
  sums.max += block.dwBlockSize;
  std::string line = Number(block.hBlock) + "\t" + Number(block.dwBlockSize) + "\t";
  const unsigned flags = help.GlobalFlags(block.hBlock);
  if (flags & kBlockDiscardable) {
    line += "Disc ";
  } else {
    sums.min += block.dwBlockSize;
  }
  if (flags & kBlockDdeShare) line += "DDE ";
  if (flags & kBlockDiscarded) line += "Disc/ded ";
  lines.push_back(line + "\t" + TypeText(block));
}

void AddMapHeader(std::vector<std::string>& lines) {
  lines.push_back("Handle\tMemory\tFlags\tDescription");
  lines.push_back("----------\t-----------\t-----------\t-----------------");
}

// The handle before the first tab, as a number: digits after optional
// leading spaces, nothing else. Empty when the line has no tab.
struct LineHandle {
  std::string text;
  std::optional<ToolHandle> value;
};

// Examples: "42\t..." gives text "42" and value 42. " 7\t" gives text " 7" and value 7.
// "Handle\t..." and "\t..." give their text with no value. The overflow check stops at the digit
// that would wrap 64 bits, and the value is then left empty.
std::optional<LineHandle> HandleOf(const std::string& line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string::npos) return std::nullopt;
  LineHandle handle{line.substr(0, tab), std::nullopt};
  std::size_t at = handle.text.find_first_not_of(' ');
  // Only spaces, or nothing, before the tab: there is text but no number.
  if (at == std::string::npos) return handle;
  ToolHandle value = 0;
  for (; at < handle.text.size(); ++at) {
    const char c = handle.text[at];
    if (c < '0' || c > '9') return handle;
    const ToolHandle digit = static_cast<ToolHandle>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return handle;
    value = value * 10 + digit;
  }
  handle.value = value;
  return handle;
}

// Example: handle text "42" and name part " APP" give "Module 42 APP - Memory map".
std::string MapTitle(const std::string& handleText, const std::string& namePart) {
  return "Module " + handleText + namePart + " - Memory map";
}

}  // namespace

TaskListLines MakeTaskList(ToolHelp& help) {
  TaskListLines list;
  list.lines.push_back("Handle\tMin mem\tMax mem\tDescription");
  list.lines.push_back("----------\t-------------\t-------------\t-----------------");
  std::vector<TASKENTRY> tasks;
  TASKENTRY task;
  // Tasks are copied first because the heap walk below has to know every instance handle before it
  // starts.
  for (bool more = help.TaskFirst(task); more; more = help.TaskNext(task)) tasks.push_back(task);
  list.anyTask = !tasks.empty();

  // One walk of the heap sums every owner's blocks and notes the instance
  // blocks, so the fill costs one pass, not one per task; the sums are
  // those of a walk per task.
  struct Figures {
    std::uint64_t minimum = 0;
    std::uint64_t maximum = 0;
  };
  struct Instance {
    ToolHandle owner;
    Figures figures;
  };
  std::unordered_map<ToolHandle, Figures> byOwner;
  std::unordered_map<ToolHandle, Instance> instances;
  for (const TASKENTRY& each : tasks) {
    // Only the instance handles of listed tasks are keys, so the heap walk's find hits only blocks
    // that are some task's instance. A task with hInst 0 has no entry.
    if (each.hInst) instances.emplace(each.hInst, Instance{});
  }
  GLOBALENTRY block;
  for (bool more = help.GlobalFirst(block, GLOBAL_ALL); more; more = help.GlobalNext(block, GLOBAL_ALL)) {
    // The maximum is the block's whole size. The minimum stays 0 for a discardable block.
    Figures figures{0, block.dwBlockSize};
    if (!(help.GlobalFlags(block.hBlock) & kBlockDiscardable)) figures.minimum = block.dwBlockSize;
    // operator[] starts an unseen owner at zero, so the sums need no setup.
    Figures& owner = byOwner[block.hOwner];
    owner.minimum += figures.minimum;
    owner.maximum += figures.maximum;
    const auto instance = instances.find(block.hBlock);
    if (instance != instances.end()) instance->second = Instance{block.hOwner, figures};
  }

  std::uint64_t totalMemory = 0;
  std::uint64_t minimumMemory = 0;
  for (const TASKENTRY& each : tasks) {
    Figures figures;
    // Example: task 5 has instance block 9 of 100 fixed bytes, owned by 5, and another block of
    // 40. byOwner[5] is 140/140. Instance 9's owner is 5, so it is not added again, and the line
    // reads "5\t140\t140\tAPP". If block 9 were owned by 7, the line would read 140 + 100 = 240.
    if (each.hTask) figures = byOwner[each.hTask];
    const auto instance = each.hInst ? instances.find(each.hInst) : instances.end();
    // A block that is both owned and the instance counts once.
    if (instance != instances.end() && !Same(instance->second.owner, each.hTask)) {
      figures.minimum += instance->second.figures.minimum;
      figures.maximum += instance->second.figures.maximum;
    }
    minimumMemory += figures.minimum;
    totalMemory += figures.maximum;
    list.lines.push_back(Number(each.hTask) + "\t" + Number(figures.minimum) + "\t" + Number(figures.maximum) +
                         "\t" + each.szModule);
  }
  // A blank line, then the totals of the task lines above.
  list.lines.push_back("");
  list.lines.push_back("Total memory:\t" + Number(totalMemory));
  list.lines.push_back("Minimum memory:\t" + Number(minimumMemory));
  return list;
}

std::vector<std::string> MakeModuleList(ToolHelp& help) {
  std::vector<std::string> lines{"Handle\tFilename\t\tDescription", "-----------\t----------------\t-----------------"};
  MODULEENTRY module;
  for (bool more = help.ModuleFirst(module); more; more = help.ModuleNext(module)) {
    lines.push_back(Number(module.hModule) + "\t" + PaddedFileName(module.szExePath) + "\t" + module.szModule);
  }
  return lines;
}

std::vector<std::string> MakeClassList(ToolHelp& help) {
  std::vector<std::string> lines{"Module\t\tClass", "--------\t\t--------"};
  CLASSENTRY windowClass;
  for (bool more = help.ClassFirst(windowClass); more; more = help.ClassNext(windowClass)) {
    // A class whose module is not known shows no module name, rather than
    // the name of the class before it.
    MODULEENTRY module;
    if (!help.ModuleFindHandle(module, windowClass.hInst)) module.szModule.clear();
    // The 16 spaces pad the module name before the tab, so short names and empty ones still line
    // up in the class column.
    lines.push_back(module.szModule + std::string(16, ' ') + "\t" + windowClass.szClassName);
  }
  return lines;
}

std::vector<std::string> MakeTaskMap(ToolHelp& help, ToolHandle taskHandle) {
  std::vector<std::string> lines;
  MapSums sums;
  AddMapHeader(lines);
  // A task that has gone owns nothing: its instance and module stay 0.
  TASKENTRY task;
  // TaskFindHandle failed: the zeroed entry matches no block, because Same never matches a wanted
  // handle of 0.
  if (!help.TaskFindHandle(task, taskHandle)) task = TASKENTRY{};
  GLOBALENTRY block;
  for (bool more = help.GlobalFirst(block, GLOBAL_ALL); more; more = help.GlobalNext(block, GLOBAL_ALL)) {
    // Owned and instance at once is listed, and summed, twice.
    if (Same(block.hOwner, taskHandle)) AddBlockLine(help, block, sums, lines);
    if (Same(block.hBlock, task.hInst)) AddBlockLine(help, block, sums, lines);
  }
  // The sums after the first walk belong to the instance. The module walk then adds to the same
  // sums, so the module figures are found by subtraction.
  const MapSums instance = sums;
  lines.push_back("------------ MODULE ------------");
  for (bool more = help.GlobalFirst(block, GLOBAL_ALL); more; more = help.GlobalNext(block, GLOBAL_ALL)) {
    // The module's DGROUP blocks are left out of this walk.
    if (Same(block.hOwner, task.hModule) && block.wType != GT_DGROUP) AddBlockLine(help, block, sums, lines);
  }
  lines.push_back("");
  lines.push_back("       \tmin\tmax");
  lines.push_back("       \t-------\t------");
  lines.push_back("Instance:\t" + Number(instance.min) + "\t" + Number(instance.max));
  // Example: the instance walk sums min 300 and max 500, and the sums end at min 1300 and max
  // 2000. The lines then read Instance 300/500, Module 1000/1500 and Total 1300/2000.
  lines.push_back("Module:\t" + Number(sums.min - instance.min) + "\t" + Number(sums.max - instance.max));
  lines.push_back("Total:\t" + Number(sums.min) + "\t" + Number(sums.max));
  return lines;
}

std::vector<std::string> MakeModuleMap(ToolHelp& help, ToolHandle module) {
  std::vector<std::string> lines;
  MapSums sums;
  AddMapHeader(lines);
  GLOBALENTRY block;
  for (bool more = help.GlobalFirst(block, GLOBAL_ALL); more; more = help.GlobalNext(block, GLOBAL_ALL)) {
    if (Same(block.hOwner, module)) AddBlockLine(help, block, sums, lines);
  }
  return lines;
}

std::string PaddedFileName(const std::string& path) {
  std::string name = FileNameOf(path);
  // Example: "A.EXE" (5 characters) gets 7 spaces. A name of 12 characters or more is left whole.
  if (name.size() < 12) name.resize(12, ' ');
  return name;
}

std::optional<MapRequest> TaskMapRequest(const std::string& line) {
  const auto handle = HandleOf(line);
  if (!handle) return std::nullopt;
  // The name is the fourth field: past the second and the third tab.
  const std::size_t second = line.find('\t', line.find('\t') + 1);
  // The line's second tab; lines such as "Total memory:\t123" have no number anyway and stop at
  // HandleOf.
  if (second == std::string::npos) return std::nullopt;
  const std::size_t third = line.find('\t', second + 1);
  // Having a value is the test here, not its size: a line starting "0\t" still gives a request for
  // handle 0.
  if (third == std::string::npos || !handle->value) return std::nullopt;
  return MapRequest{*handle->value, MapTitle(handle->text, " " + line.substr(third + 1))};
}

std::optional<MapRequest> ModuleMapRequest(const std::string& line) {
  const auto handle = HandleOf(line);
  // Header lines such as "Handle\tFilename..." have no numeric handle and give nothing.
  if (!handle || !handle->value) return std::nullopt;
  const std::size_t first = line.find('\t');
  const std::size_t second = line.find('\t', first + 1);
  // The name is the second field, the padded file name. For "7\tKERNEL.EXE  \tKERNEL" it is
  // "KERNEL.EXE  ", with its padding kept in the title.
  const std::string name = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  return MapRequest{*handle->value, MapTitle(handle->text, " " + name)};
}

}  // namespace qv
