// The system information lists that the panel's popup menu opens. Each is a
// tool window of its own, open at most once per title: asking again brings
// the open one forward and refills it.
#pragma once

namespace qv {

// "Active tasks": the task list, drilling down to a task's memory map.
void OpenTaskList();
// "Active modules": the module list, drilling down to a module's memory map.
void OpenModuleList();
// "Defined classes": the window class list.
void OpenClassList();

}  // namespace qv
