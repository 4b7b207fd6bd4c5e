// A small fixed system for the lists and maps: two tasks of which one is
// PROGMAN, modules with file names shorter than, as long as and longer
// than 12 characters and one without extension, and blocks that cover the
// counting rules: a block both owned by a task and its instance, an
// instance owned by a module, a discardable one, a module's DGroup, every flag together, free space.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ToolHelp.h"

namespace qvtest {

inline qv::GLOBALENTRY Block(qv::ToolHandle handle, std::uint64_t size, qv::ToolHandle owner, unsigned type,
                             unsigned flags, unsigned data = 0) {
  qv::GLOBALENTRY block;
  block.hBlock = handle;
  block.dwBlockSize = size;
  block.hOwner = owner;
  block.wType = type;
  block.wFlags = flags;
  block.wData = data;
  return block;
}

inline qv::SystemState SampleState() {
  qv::SystemState state;
  state.tasks = {
      {100, 7, 301, "PROGMAN"},
      {200, 0, 0, "NOTEPAD"},  // its module unknown
      {300, 13, 301, "CLOCK"},  // its instance owned by its module
  };
  state.modules = {
      {"PROGMAN", 301, "C:\\WINDOWS\\PROGMAN.EXE"},
      {"GDI", 303, "C:\\WINDOWS\\SYSTEM\\GDI.EXE"},
      {"KERNEL32", 305, "C:\\windows\\system32\\kernel32.dll"},
      {"KERNELBASE", 307, "C:\\windows\\system32\\kernelbase.dll"},
      {"LOADER", 309, "D:LOADER"},
  };
  state.classes = {
      {301, "Progman"},
      {301, "Button"},
      {0, "Orphan"},  // a class whose module is not known
      {305, "Edit"},
  };
  using namespace qv;
  state.blocks = {
      Block(1, 4096, 100, GT_DATA, 0),
      Block(7, 8192, 100, GT_DGROUP, 0),  // owned and the instance
      Block(9, 1000, 100, GT_RESOURCE, kBlockDiscardable, 5),
      Block(12, 300, 301, GT_CODE, kBlockDiscardable | kBlockDiscarded),
      Block(13, 50, 301, GT_DGROUP, 0),
      Block(14, 70, 301, GT_RESOURCE, kBlockDdeShare, 13),
      Block(20, 500, 200, GT_DATA, kBlockDiscardable | kBlockDdeShare | kBlockDiscarded),
      Block(30, 0, 0, GT_FREE, 0),
      Block(40, 1234567890123, 200, 99, 0),
  };
  return state;
}

// Every ToolHelp made while it lives reads the given state.
class FixedSnapshotScope {
 public:
  explicit FixedSnapshotScope(qv::SystemState state) { Set(std::move(state)); }
  ~FixedSnapshotScope() { qv::SetSnapshotFactory(std::move(previous_)); }
  FixedSnapshotScope(const FixedSnapshotScope&) = delete;
  FixedSnapshotScope& operator=(const FixedSnapshotScope&) = delete;
  void Set(qv::SystemState state) {
    auto previous = qv::SetSnapshotFactory(
        [state] { return std::make_unique<qv::FixedSnapshot>(state); });
    if (!previous_) previous_ = std::move(previous);
  }

 private:
  qv::SnapshotFactory previous_;
};

inline qv::ToolHelp SampleHelp(qv::SystemState state = SampleState()) {
  return qv::ToolHelp(std::make_unique<qv::FixedSnapshot>(std::move(state)));
}

}  // namespace qvtest
