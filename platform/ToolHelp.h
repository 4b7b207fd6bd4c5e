// The tool-help walks the system lists read: tasks (processes), modules
// (loaded images, one per path), window classes in use and the memory
// blocks (the regions of every process). A ToolHelp object holds one
// snapshot of the system, so every walk of one list fill sees the same
// state, and the system is read once per fill, not once per walk.
//
// No Windows in here: the live system comes in through LiveSnapshot, a fixed
// one (tests) through FixedSnapshot. The walks build anywhere (the
// toolhelp_records library); taking the current snapshot, live by default,
// is the platform's (DefaultSnapshot.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv {

// Handles, sizes and addresses at full width.
using ToolHandle = std::uint64_t;

struct TASKENTRY {
  ToolHandle hTask = 0;    // the process id
  ToolHandle hInst = 0;    // the block of the executable's first writable region
  ToolHandle hModule = 0;  // the executable's module
  std::string szModule;    // the executable's name without extension, in capitals
  std::size_t next = 0;    // where the walk goes on
};

struct MODULEENTRY {
  std::string szModule;  // the file name without extension, in capitals
  ToolHandle hModule = 0;
  std::string szExePath;  // the image's full path
  std::size_t next = 0;
};

struct CLASSENTRY {
  ToolHandle hInst = 0;  // the owning module's handle; 0 when none is known
  std::string szClassName;
  std::size_t next = 0;
};

struct GLOBALENTRY {
  std::uint64_t dwAddress = 0;
  std::uint64_t dwBlockSize = 0;  // committed bytes
  ToolHandle hBlock = 0;          // unique in the snapshot, never 0
  ToolHandle hOwner = 0;          // task or module; 0 for free address space
  unsigned wType = 0;             // GT_…
  unsigned wData = 0;             // GD_… for a resource block
  unsigned wFlags = 0;            // what GlobalFlags answers for the block
  std::size_t next = 0;
};

// Block types.
enum : unsigned {
  GT_UNKNOWN = 0,
  GT_DGROUP = 1,
  GT_DATA = 2,
  GT_CODE = 3,
  GT_TASK = 4,
  GT_RESOURCE = 5,
  GT_MODULE = 6,
  GT_FREE = 7,
  GT_INTERNAL = 8,
};

// Resource kinds of a GT_RESOURCE block (wData).
enum : unsigned {
  GD_USERDEFINED = 0,
  GD_RCDATA = 10,
};

// GlobalFlags bits.
constexpr unsigned kBlockDiscardable = 0x0100;
constexpr unsigned kBlockDdeShare = 0x2000;
constexpr unsigned kBlockDiscarded = 0x4000;

// The one filter of the global walk: every block.
constexpr int GLOBAL_ALL = 0;

// One state of the system, read by the walks.
class SystemSnapshot {
 public:
  virtual ~SystemSnapshot() = default;
  virtual const std::vector<TASKENTRY>& Tasks() = 0;
  virtual const std::vector<MODULEENTRY>& Modules() = 0;
  virtual const std::vector<CLASSENTRY>& Classes() = 0;
  virtual const std::vector<GLOBALENTRY>& Blocks() = 0;
};

// A state given whole.
struct SystemState {
  std::vector<TASKENTRY> tasks;
  std::vector<MODULEENTRY> modules;
  std::vector<CLASSENTRY> classes;
  std::vector<GLOBALENTRY> blocks;
};

class FixedSnapshot : public SystemSnapshot {
 public:
  explicit FixedSnapshot(SystemState state) : state_(std::move(state)) {}
  const std::vector<TASKENTRY>& Tasks() override { return state_.tasks; }
  const std::vector<MODULEENTRY>& Modules() override { return state_.modules; }
  const std::vector<CLASSENTRY>& Classes() override { return state_.classes; }
  const std::vector<GLOBALENTRY>& Blocks() override { return state_.blocks; }

 private:
  SystemState state_;
};

using SnapshotFactory = std::function<std::unique_ptr<SystemSnapshot>()>;
// Sets how ToolHelp objects take their snapshot (the live system unless a
// test gives another); answers the previous way. Part of the platform
// library, not of the walks.
SnapshotFactory SetSnapshotFactory(SnapshotFactory factory);

class ToolHelp {
 public:
  // Takes a snapshot the current way (the platform library's).
  ToolHelp();
  explicit ToolHelp(std::unique_ptr<SystemSnapshot> snapshot);

  bool TaskFirst(TASKENTRY& entry);
  bool TaskNext(TASKENTRY& entry);
  bool TaskFindHandle(TASKENTRY& entry, ToolHandle task);
  bool ModuleFirst(MODULEENTRY& entry);
  bool ModuleNext(MODULEENTRY& entry);
  bool ModuleFindHandle(MODULEENTRY& entry, ToolHandle module);
  bool ClassFirst(CLASSENTRY& entry);
  bool ClassNext(CLASSENTRY& entry);
  bool GlobalFirst(GLOBALENTRY& entry, int filter);
  bool GlobalNext(GLOBALENTRY& entry, int filter);
  // The block's flags; 0 for a handle that is no block.
  unsigned GlobalFlags(ToolHandle block);

 private:
  std::unique_ptr<SystemSnapshot> snapshot_;
  std::unordered_map<ToolHandle, unsigned> flags_;  // made on first use
};

}  // namespace qv
