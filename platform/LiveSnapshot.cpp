/*
 * Builds the live SystemSnapshot that the tool-help walks read. Each of the four lists is filled
 * on first request by a Read method guarded by its own flag, so repeated calls return the same
 * vectors. ReadProcesses comes first: it fills processes_ with each process's image bases and
 * handles, tasks_ in the same order, and processIndex_. ReadBlocks and ReadClasses call it before
 * they match addresses to images. Module handles come from the program-wide table, so a path keeps
 * its handle across snapshots, while the two listed sets keep modules_ and classes_ free of
 * repeats.
 */
#include "platform/LiveSnapshot.h"

#include <windows.h>
#include <tlhelp32.h>

#include <set>
#include <unordered_map>
#include <utility>

#include "platform/GdiHolders.h"
#include "platform/ModuleNames.h"
#include "platform/WideText.h"

namespace qv {

namespace {

// One loaded image of a process: its base address in that process and the handle that stands for
// its path.
struct Image {
  std::uint64_t base;
  ToolHandle module;
};

// Keeps a process's image bases so that memory regions and window classes can be traced back to a
// module.
struct Process {
  DWORD id;
  std::vector<Image> images;  // the executable first
};

// Only the low byte is tested, because modifier bits such as PAGE_GUARD sit above it.
bool Executable(DWORD protect) {
  switch (protect & 0xFF) {
    case PAGE_EXECUTE:
    case PAGE_EXECUTE_READ:
    case PAGE_EXECUTE_READWRITE:
    case PAGE_EXECUTE_WRITECOPY:
      return true;
    default:
      return false;
  }
}

// Under Wine written image pages still read as write-copy.
bool Writable(DWORD protect) {
  switch (protect & 0xFF) {
    case PAGE_READWRITE:
    case PAGE_WRITECOPY:
    case PAGE_EXECUTE_READWRITE:
    case PAGE_EXECUTE_WRITECOPY:
      return true;
    default:
      return false;
  }
}

class LiveSnapshot : public SystemSnapshot {
 public:
  const std::vector<TASKENTRY>& Tasks() override {
    // A task's instance is one of its blocks: the regions come with it.
    ReadBlocks();
    return tasks_;
  }
  // Modules are gathered while processes are read, so ReadProcesses alone fills this list.
  const std::vector<MODULEENTRY>& Modules() override {
    ReadProcesses();
    return modules_;
  }
  const std::vector<CLASSENTRY>& Classes() override {
    ReadClasses();
    return classes_;
  }
  const std::vector<GLOBALENTRY>& Blocks() override {
    ReadBlocks();
    return blocks_;
  }

 private:
  void ReadProcesses();
  void ReadImages(Process& process);
  void ReadBlocks();
  void ReadRegions(const Process& process, TASKENTRY& task);
  void ReadClasses();
  void NoteWindow(HWND window);
  static BOOL CALLBACK OnTopWindow(HWND window, LPARAM self);
  static BOOL CALLBACK OnChildWindow(HWND window, LPARAM self);

  // Each flag is set before its read starts, so a read that fails part way is not repeated within
  // this snapshot.
  bool processesRead_ = false;
  bool blocksRead_ = false;
  bool classesRead_ = false;
  std::vector<Process> processes_;
  // A process id's index in processes_, which is also its task's index in tasks_.
  std::unordered_map<DWORD, std::size_t> processIndex_;
  // Handles already added to modules_, so an image loaded by many processes is listed once.
  std::set<ToolHandle> modulesListed_;
  // Classes are unique by module and name together: one name registered by two modules gives two
  // entries.
  std::set<std::pair<ToolHandle, std::string>> classesListed_;
  std::vector<TASKENTRY> tasks_;
  std::vector<MODULEENTRY> modules_;
  std::vector<CLASSENTRY> classes_;
  std::vector<GLOBALENTRY> blocks_;
};

void LiveSnapshot::ReadProcesses() {
  if (processesRead_) return;
  processesRead_ = true;
  KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  // Without a process snapshot every list stays empty.
  if (!snapshot) return;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
    Process process{entry.th32ProcessID, {}};
    ReadImages(process);
    TASKENTRY task;
    task.hTask = process.id;
    // The executable is the first image, so its handle becomes the task's module; a process
    // without readable images gets 0.
    task.hModule = process.images.empty() ? 0 : process.images.front().module;
    task.szModule = ModuleNameOf(Narrow(entry.szExeFile));
    tasks_.push_back(std::move(task));
    // The index recorded before push_back is the slot this process is about to take.
    processIndex_.emplace(process.id, processes_.size());
    processes_.push_back(std::move(process));
  }
}

void LiveSnapshot::ReadImages(Process& process) {
  if (process.id == 0) return;  // the idle process has no images
  // A process that is loading a library refuses the snapshot for a moment.
  HANDLE taken = INVALID_HANDLE_VALUE;
  // Retries, three tries at most, only while the failure is ERROR_BAD_LENGTH; any other error
  // stops at once and leaves the process without images.
  for (int attempt = 0; attempt < 3 && taken == INVALID_HANDLE_VALUE; ++attempt) {
    taken = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, process.id);
    if (taken == INVALID_HANDLE_VALUE && GetLastError() != ERROR_BAD_LENGTH) break;
  }
  KernelHandle snapshot(taken);
  if (!snapshot) return;
  MODULEENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Module32FirstW(snapshot.Get(), &entry); more; more = Module32NextW(snapshot.Get(), &entry)) {
    const std::string path = Narrow(entry.szExePath);
    // The program-wide table gives the same path the same handle in every process and every
    // snapshot.
    const ToolHandle module = ProgramModuleHandles().HandleFor(path);
    process.images.push_back({reinterpret_cast<std::uint64_t>(entry.modBaseAddr), module});
    if (modulesListed_.insert(module).second) {
      MODULEENTRY listed;
      listed.szModule = ModuleNameOf(path);
      listed.hModule = module;
      listed.szExePath = path;
      modules_.push_back(std::move(listed));
    }
  }
}

void LiveSnapshot::ReadBlocks() {
  if (blocksRead_) return;
  blocksRead_ = true;
  ReadProcesses();
  // tasks_ and processes_ were filled in step, so each process is paired with its own task, whose
  // hInst ReadRegions may set.
  for (std::size_t index = 0; index < processes_.size(); ++index) ReadRegions(processes_[index], tasks_[index]);
}

void LiveSnapshot::ReadRegions(const Process& process, TASKENTRY& task) {
  // A process that cannot be opened keeps its line, with nothing counted.
  KernelHandle handle(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, process.id));
  if (!handle) return;
  // The executable's base is used to find the task's data group; it is 0 when no images were read.
  const std::uint64_t executable = process.images.empty() ? 0 : process.images.front().base;
  std::uint64_t address = 0;
  MEMORY_BASIC_INFORMATION region;
  // Region by region from address 0, until VirtualQueryEx no longer fills a whole record.
  while (VirtualQueryEx(handle.Get(), reinterpret_cast<void*>(address), &region, sizeof region) == sizeof region) {
    GLOBALENTRY block;
    block.dwAddress = reinterpret_cast<std::uint64_t>(region.BaseAddress);
    // Block handles are 1-based positions in blocks_ across all processes, so 0 stays free and
    // !task.hInst means no instance yet.
    block.hBlock = blocks_.size() + 1;
    if (region.State == MEM_FREE) {
      // Free address space belongs to no task and no module.
      block.wType = GT_FREE;
    } else {
      // Reserved regions count as size 0 and are flagged discarded.
      block.dwBlockSize = region.State == MEM_COMMIT ? region.RegionSize : 0;
      block.hOwner = process.id;
      block.wType = GT_DATA;
      if (region.State != MEM_COMMIT) block.wFlags |= kBlockDiscarded;
      if (region.Type == MEM_IMAGE) {
        const auto allocation = reinterpret_cast<std::uint64_t>(region.AllocationBase);
        for (const Image& image : process.images) {
          // The owner becomes the module whose image starts at the region's allocation base; with
          // no match it stays the process id.
          if (image.base == allocation) block.hOwner = image.module;
        }
        // A reserved gap of an image has no protection to tell its kind: it
        // stays data, only discarded.
        if (region.State != MEM_COMMIT) {
        } else if (allocation == executable && !task.hInst && Writable(region.Protect)) {
          // Only the first writable committed region of the executable becomes the task's data
          // group and instance; later ones fall through to the other cases.
          block.wType = GT_DGROUP;
          task.hInst = block.hBlock;
        } else if (Executable(region.Protect)) {
          block.wType = GT_CODE;
          // Code is read-only too: it can be dropped and read again.
          if (!Writable(region.Protect)) block.wFlags |= kBlockDiscardable;
        } else if (!Writable(region.Protect)) {
          // Read-only image pages can be dropped and read again from the file.
          block.wType = GT_RESOURCE;
          block.wData = GD_RCDATA;
          block.wFlags |= kBlockDiscardable;
        }
      } else if (region.Type == MEM_MAPPED) {
        // Mapped views are flagged as shared.
        block.wFlags |= kBlockDdeShare;
      }
    }
    blocks_.push_back(block);
    // For example, a region at 0x10000 of size 0x1000 gives 0x11000; a sum that does not move
    // forward ends the walk instead of looping.
    const std::uint64_t next = block.dwAddress + region.RegionSize;
    if (next <= address) break;
    address = next;
  }
}

void LiveSnapshot::ReadClasses() {
  if (classesRead_) return;
  classesRead_ = true;
  ReadProcesses();
  // This object travels in the LPARAM; each top-level window is noted, then its children through
  // OnTopWindow.
  EnumWindows(&LiveSnapshot::OnTopWindow, reinterpret_cast<LPARAM>(this));
}

BOOL CALLBACK LiveSnapshot::OnTopWindow(HWND window, LPARAM self) {
  auto* snapshot = reinterpret_cast<LiveSnapshot*>(self);
  snapshot->NoteWindow(window);
  // EnumChildWindows already visits all descendants, so OnChildWindow does not recurse.
  EnumChildWindows(window, &LiveSnapshot::OnChildWindow, self);
  return TRUE;
}

BOOL CALLBACK LiveSnapshot::OnChildWindow(HWND window, LPARAM self) {
  reinterpret_cast<LiveSnapshot*>(self)->NoteWindow(window);
  return TRUE;
}

void LiveSnapshot::NoteWindow(HWND window) {
  // 256 characters at most, up to three bytes each in UTF-8.
  char name[3 * 256 + 1];
  if (!GetClassNameA(window, name, sizeof name)) return;
  // The class's module is an image base inside the window's own process.
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // The class's module base is compared with the image bases of the window's own process; an
  // unknown process or no match leaves module 0.
  const auto base = static_cast<std::uint64_t>(GetClassLongPtrA(window, GCLP_HMODULE));
  ToolHandle module = 0;
  const auto found = processIndex_.find(processId);
  if (found != processIndex_.end()) {
    for (const Image& image : processes_[found->second].images) {
      if (image.base == base) module = image.module;
    }
  }
  // Repeats are dropped only after the module is resolved, by module and name together.
  if (!classesListed_.emplace(module, name).second) return;
  CLASSENTRY entry;
  entry.hInst = module;
  entry.szClassName = name;
  classes_.push_back(std::move(entry));
}

}  // namespace

std::unique_ptr<SystemSnapshot> TakeLiveSnapshot() { return std::make_unique<LiveSnapshot>(); }

}  // namespace qv
