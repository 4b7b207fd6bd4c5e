/*
 * Implements the walks as index walks over the lists of one snapshot that the object holds for its
 * life. A First call copies entry 0, and a Next call resumes at the position the previous entry
 * stored in its next field, so the caller must pass back the entry it was last given. A FindHandle
 * call starts the walk at the first entry with that handle.
 */
#include "platform/ToolHelp.h"

namespace qv {

namespace {

// Copies the entry at index into entry and notes where the walk goes on.
template <class Entry>
bool WalkTo(const std::vector<Entry>& list, std::size_t index, Entry& entry) {
  // An index at or past the end, including any index into an empty list, ends the walk with false
  // and leaves entry as it was.
  if (index >= list.size()) return false;
  entry = list[index];
  entry.next = index + 1;
  return true;
}

}  // namespace

ToolHelp::ToolHelp(std::unique_ptr<SystemSnapshot> snapshot) : snapshot_(std::move(snapshot)) {}

bool ToolHelp::TaskFirst(TASKENTRY& entry) { return WalkTo(snapshot_->Tasks(), 0, entry); }

bool ToolHelp::TaskNext(TASKENTRY& entry) { return WalkTo(snapshot_->Tasks(), entry.next, entry); }

bool ToolHelp::TaskFindHandle(TASKENTRY& entry, ToolHandle task) {
  const auto& tasks = snapshot_->Tasks();
  for (std::size_t index = 0; index < tasks.size(); ++index) {
    if (tasks[index].hTask == task) return WalkTo(tasks, index, entry);
  }
  return false;
}

bool ToolHelp::ModuleFirst(MODULEENTRY& entry) { return WalkTo(snapshot_->Modules(), 0, entry); }

bool ToolHelp::ModuleNext(MODULEENTRY& entry) { return WalkTo(snapshot_->Modules(), entry.next, entry); }

bool ToolHelp::ModuleFindHandle(MODULEENTRY& entry, ToolHandle module) {
  const auto& modules = snapshot_->Modules();
  for (std::size_t index = 0; index < modules.size(); ++index) {
    if (modules[index].hModule == module) return WalkTo(modules, index, entry);
  }
  return false;
}

bool ToolHelp::ClassFirst(CLASSENTRY& entry) { return WalkTo(snapshot_->Classes(), 0, entry); }

bool ToolHelp::ClassNext(CLASSENTRY& entry) { return WalkTo(snapshot_->Classes(), entry.next, entry); }

// The filter is not read: every global walk covers all blocks.
bool ToolHelp::GlobalFirst(GLOBALENTRY& entry, int) { return WalkTo(snapshot_->Blocks(), 0, entry); }

bool ToolHelp::GlobalNext(GLOBALENTRY& entry, int) { return WalkTo(snapshot_->Blocks(), entry.next, entry); }

unsigned ToolHelp::GlobalFlags(ToolHandle block) {
  // The map is built on the first query. Emplace keeps the first flags of a repeated handle. With
  // no blocks the map stays empty, so each call scans again and answers 0.
  if (flags_.empty()) {
    for (const GLOBALENTRY& entry : snapshot_->Blocks()) flags_.emplace(entry.hBlock, entry.wFlags);
  }
  const auto found = flags_.find(block);
  return found == flags_.end() ? 0 : found->second;
}

}  // namespace qv
