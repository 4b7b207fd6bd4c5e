// The lines of the task, module and class lists and of the memory maps, made
// from one tool-help snapshot, and the drill-down from a list line to the
// map it opens. No Windows in here: the info list window adds the lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ToolHelp.h"

namespace qv {

inline constexpr const char* kTaskListTitle = "Task list";
inline constexpr const char* kModuleListTitle = "Module list";
inline constexpr const char* kClassListTitle = "Window class list";

struct TaskListLines {
  std::vector<std::string> lines;
  bool anyTask = false;  // false: nothing could be enumerated (the fill beeps)
};

TaskListLines MakeTaskList(ToolHelp& help);
std::vector<std::string> MakeModuleList(ToolHelp& help);
std::vector<std::string> MakeClassList(ToolHelp& help);
std::vector<std::string> MakeTaskMap(ToolHelp& help, ToolHandle task);
std::vector<std::string> MakeModuleMap(ToolHelp& help, ToolHandle module);

// The module list's file name: the path's last component, whole, padded with
// spaces to at least 12 characters.
std::string PaddedFileName(const std::string& path);

// The map a double-click on a list line opens: its target and its title.
struct MapRequest {
  ToolHandle handle;
  std::string title;
};
// Nothing for a line that is no task (or module) line.
std::optional<MapRequest> TaskMapRequest(const std::string& line);
std::optional<MapRequest> ModuleMapRequest(const std::string& line);

}  // namespace qv
