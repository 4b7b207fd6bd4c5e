// Starting entries for real: RECORDER.EXE and copies of it are started
// through the real lookup and program start, and tell what they were given.
// Documents of two test extensions are associated with copies of it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "launcher/ProgramStart.h"
#include "tests/launcher/Recording.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TemplateCheck.h"

namespace {

using qvtest::BuiltRecorder;
using qvtest::ClearRecord;
using qvtest::ProgramFolder;
using qvtest::WaitForRecord;

constexpr const char* kRoot = "C:\\QVLAUNCH";
// Below the root: a folder and a program named in letters that no ANSI code
// page holds all of, with spaces.
constexpr const char* kLettersFolder = "\\Папка 文件夹";
constexpr const char* kLettersProgram = "\\Папка 文件夹\\ЗАПИСЬ 記録.EXE";
constexpr const char* kLettersRecord = "\\Папка 文件夹\\RECORD.TXT";

std::string Folder(const std::string& path) { return path.substr(0, path.rfind('\\')); }

void WriteFileText(const std::string& path, const std::string& text) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// Opens documents of the extension with the program, for as long as it lives.
class Association {
 public:
  Association(const char* extension, const std::string& program) : extension_(extension) {
    className_ = std::string("qvtest") + (extension + 1) + "file";
    SetValue(extension_, className_);
    SetValue(className_ + "\\shell\\open\\command", "\"" + program + "\" \"%1\"");
  }
  ~Association() {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, extension_.c_str());
    RegDeleteKeyA(HKEY_CLASSES_ROOT, extension_.c_str());
    RegDeleteTreeA(HKEY_CLASSES_ROOT, className_.c_str());
    RegDeleteKeyA(HKEY_CLASSES_ROOT, className_.c_str());
  }

 private:
  static void SetValue(const std::string& key, const std::string& value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(handle);
  }
  std::string extension_;
  std::string className_;
};

qv::ProgramEntry Entry(const std::string& command, const std::string& workingDir, int runMinimized = 0) {
  qv::ProgramEntry entry;
  entry.Command = command;
  entry.WorkingDir = workingDir;
  entry.RunMinimized = static_cast<uint16_t>(runMinimized);
  return entry;
}

std::string CurrentDirectory() {
  char current[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof current, current);
  return current;
}

// What a load error box showed, read while it is up.
struct ErrorBox {
  bool shown = false;
  HWND owner = nullptr;
  std::string text;
  bool questionIcon = false;
  bool okOnly = true;
};

class ProgramStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDirectory_ = CurrentDirectory();
    owner_ = CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (const char* folder : {"", "\\WORK", "\\MY-APPS", "\\SP ACE"}) {
      CreateDirectoryA((std::string(kRoot) + folder).c_str(), nullptr);
    }
    for (const char* copy : {"\\MY-APPS\\RECORDER.EXE", "\\SP ACE\\RECORDER.EXE", "\\SP.EXE",
                             "\\WORK\\RECORDER.EXE"}) {
      ASSERT_TRUE(CopyFileA(BuiltRecorder().c_str(), (std::string(kRoot) + copy).c_str(), FALSE));
    }
    for (const char* folder : {"", "\\MY-APPS", "\\SP ACE", "\\WORK"}) ClearRecord(std::string(kRoot) + folder);
    ClearRecord(ProgramFolder());
  }
  void TearDown() override {
    SetCurrentDirectoryA(savedDirectory_.c_str());
    SetEnvironmentVariableA("=C:", nullptr);
    SetEnvironmentVariableA("=Z:", nullptr);
    DestroyWindow(owner_);
    for (const char* file : {"\\MY-APPS\\RECORDER.EXE", "\\SP ACE\\RECORDER.EXE", "\\SP.EXE", "\\RECORD.TXT",
                             "\\MY-APPS\\RECORD.TXT", "\\SP ACE\\RECORD.TXT", "\\WORK\\NOTES.QVR",
                             "\\WORK\\NOTES.QVS", "\\WORK\\DATA.QVZ", "\\WORK\\FAKE.EXE", "\\WORK\\RECORDER.EXE",
                             "\\WORK\\RECORD.TXT", "\\WORK\\MY NOTES.QVR", kLettersProgram, kLettersRecord}) {
      DeleteFileA((std::string(kRoot) + file).c_str());
    }
    for (const char* folder : {"\\WORK", "\\MY-APPS", "\\SP ACE", kLettersFolder, ""}) {
      RemoveDirectoryA((std::string(kRoot) + folder).c_str());
    }
    ClearRecord(ProgramFolder());
  }

  // Starts the entry, answering and reading a load error box if one comes.
  bool Start(const qv::ProgramEntry& entry, ErrorBox* box = nullptr) {
    ErrorBox seen;
    qvtest::DialogDriver driver;
    driver.Expect(qv::kStartErrorCaption, [&](HWND shown) {
      seen.shown = true;
      seen.owner = GetWindow(shown, GW_OWNER);
      seen.text = qvtest::ControlText(shown, 0xFFFF);
      HICON question = LoadIconA(nullptr, IDI_QUESTION);
      for (HWND child : qvtest::Children(shown)) {
        const int id = GetDlgCtrlID(child);
        if (id == IDCANCEL || id == IDYES || id == IDNO) seen.okOnly = false;
        if (reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0)) == question) seen.questionIcon = true;
      }
      qvtest::PressButton(shown, IDOK);
    });
    const bool started = qv::StartProgram(entry, owner_);
    qvtest::PumpMessages(100);
    if (box) *box = seen;
    EXPECT_EQ(seen.shown, !started);
    return started;
  }

  std::string savedDirectory_;
  HWND owner_ = nullptr;
  const std::string work_ = std::string(kRoot) + "\\WORK";
  const std::string spacedFolder_ = std::string(kRoot) + "\\SP ACE";
  const std::string spaced_ = spacedFolder_ + "\\RECORDER.EXE";
};

// Which program a command without a folder names: the one in the working
// directory, before the one beside the program that looks (this test
// program's folder, where RECORDER.EXE is built); programs on the system
// path are still found.
TEST_F(ProgramStartTest, TheWorkingDirectoryIsLookedInFirst) {
  struct Case {
    std::string command;
    std::string workingDir;
    std::string line;
  };
  const Case cases[] = {
      {"RECORDER.EXE", work_, work_ + "\\RECORDER.EXE "},
      {"RECORDER", work_, work_ + "\\RECORDER.exe "},
      {"RECORDER.EXE ONE", ProgramFolder(), BuiltRecorder() + "  ONE"},
      {"..\\WORK\\RECORDER.EXE", spacedFolder_, work_ + "\\RECORDER.EXE "},
      {"RECORDER.EXE", spacedFolder_, "\"" + spaced_ + "\" "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " in " + c.workingDir);
    ASSERT_TRUE(qv::MakeWorkingDirCurrent(c.workingDir));
    const qv::PreparedCommand prepared = qv::PrepareCommandLine(c.command);
    EXPECT_EQ(prepared.failure, "");
    EXPECT_EQ(_stricmp(prepared.line.c_str(), c.line.c_str()), 0) << prepared.line;
  }
  // Not in the working directory: the system's own.
  ASSERT_TRUE(qv::MakeWorkingDirCurrent(work_));
  const qv::PreparedCommand notepad = qv::PrepareCommandLine("NOTEPAD.EXE");
  EXPECT_EQ(notepad.failure, "");
  char system[MAX_PATH];
  GetWindowsDirectoryA(system, sizeof system);
  EXPECT_EQ(_strnicmp(notepad.line.c_str(), system, strlen(system)), 0) << notepad.line;
  std::string line = notepad.line;
  CharUpperA(line.data());
  EXPECT_NE(line.find("\\NOTEPAD.EXE "), std::string::npos) << notepad.line;

  // And the one that starts is the working directory's.
  ASSERT_TRUE(Start(Entry("RECORDER.EXE ONE", work_)));
  const auto record = WaitForRecord(work_);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(_stricmp(record->commandLine.c_str(), (work_ + "\\RECORDER.EXE  ONE").c_str()), 0);
  EXPECT_FALSE(WaitForRecord(ProgramFolder(), 500).has_value());
}

TEST_F(ProgramStartTest, ProgramsStartInTheirWorkingDirectory) {
  const std::string recorder = BuiltRecorder();
  const std::string bin = Folder(recorder);
  struct Case {
    std::string command;
    std::string workingDir;
    int runMinimized;
    std::string folder;  // where the recorder that ran lies
    std::string commandLine;
    std::string directory;
    int show;
  };
  const Case cases[] = {
      // Found as itself: run by the found path, nothing appended.
      {recorder, work_, 0, bin, recorder + " ", work_, SW_SHOWNORMAL},
      {"RECORDER.EXE ONE TWO", bin, 1, bin, recorder + "  ONE TWO", bin, SW_SHOWMINIMIZED},
      // A slash option without a space.
      {"RECORDER.EXE/P", bin, 0, bin, recorder + " /P", bin, SW_SHOWNORMAL},
      // No extension: looked up as it stands.
      {"RECORDER", bin, 0, bin, recorder + " ", bin, SW_SHOWNORMAL},
      // A hyphen in the path of an existing program does not cut it.
      {std::string(kRoot) + "\\MY-APPS\\RECORDER.EXE", work_, 0, std::string(kRoot) + "\\MY-APPS",
       std::string(kRoot) + "\\MY-APPS\\RECORDER.EXE ", work_, SW_SHOWNORMAL},
      // Spaces: the program found whole, quoted or not, and never the
      // planted C:\QVLAUNCH\SP.EXE that a cut at the first space would find.
      {spaced_ + " -X ONE", work_, 0, spacedFolder_, "\"" + spaced_ + "\"  -X ONE", work_, SW_SHOWNORMAL},
      {"\"" + spaced_ + "\" -X", work_, 0, spacedFolder_, "\"" + spaced_ + "\"  -X", work_, SW_SHOWNORMAL},
      {"\"" + spaced_, work_, 0, spacedFolder_, "\"" + spaced_ + "\" ", work_, SW_SHOWNORMAL},
      {"RECORDER.EXE -X", spacedFolder_, 0, spacedFolder_, "\"" + spaced_ + "\"  -X", spacedFolder_,
       SW_SHOWNORMAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ClearRecord(c.folder);
    ASSERT_TRUE(Start(Entry(c.command, c.workingDir, c.runMinimized)));
    const auto record = WaitForRecord(c.folder);
    ASSERT_TRUE(record.has_value());
    // The letter case of the found path is the lookup's (it adds ".exe").
    EXPECT_EQ(_stricmp(record->commandLine.c_str(), c.commandLine.c_str()), 0) << record->commandLine;
    EXPECT_EQ(_stricmp(record->currentDirectory.c_str(), c.directory.c_str()), 0) << record->currentDirectory;
    EXPECT_EQ(record->show, c.show);
    // The changed directory stays current.
    EXPECT_EQ(_stricmp(CurrentDirectory().c_str(), c.directory.c_str()), 0);
  }
}

TEST_F(ProgramStartTest, DocumentsOpenWithTheirAssociatedProgram) {
  const Association recorded(".qvr", BuiltRecorder());
  WriteFileText(work_ + "\\NOTES.QVR", "notes");
  ASSERT_TRUE(Start(Entry("NOTES.QVR -X", work_)));
  auto record = WaitForRecord(ProgramFolder());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->commandLine, BuiltRecorder() + " " + work_ + "\\NOTES.QVR  -X");
  EXPECT_EQ(_stricmp(record->currentDirectory.c_str(), work_.c_str()), 0) << record->currentDirectory;

  // The program's path holds a space: C:\QVLAUNCH\SP.EXE must not run.
  const Association spaced(".qvs", std::string(kRoot) + "\\SP ACE\\RECORDER.EXE");
  WriteFileText(work_ + "\\NOTES.QVS", "notes");
  ASSERT_TRUE(Start(Entry("NOTES.QVS", work_)));
  record = WaitForRecord(std::string(kRoot) + "\\SP ACE");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->commandLine, "\"" + spaced_ + "\" " + work_ + "\\NOTES.QVS ");
  EXPECT_FALSE(WaitForRecord(kRoot, 500).has_value());

  // A document named with a space goes by its full path, quoted.
  ClearRecord(ProgramFolder());
  WriteFileText(work_ + "\\MY NOTES.QVR", "notes");
  ASSERT_TRUE(Start(Entry("MY NOTES.QVR /P", work_)));
  record = WaitForRecord(ProgramFolder());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->commandLine, BuiltRecorder() + " \"" + work_ + "\\MY NOTES.QVR\"  /P");
}

// A program in a folder named in letters that no ANSI code page holds all
// of, with spaces in both names: started there, by its own name.
TEST_F(ProgramStartTest, NamesInAnyLetters) {
  ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
  const std::string folder = std::string(kRoot) + kLettersFolder;
  const std::string program = std::string(kRoot) + kLettersProgram;
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  ASSERT_TRUE(CopyFileA(BuiltRecorder().c_str(), program.c_str(), FALSE));
  for (const std::string& command : {std::string("ЗАПИСЬ 記録.EXE -Я"), "\"" + program + "\" -Я"}) {
    SCOPED_TRACE(command);
    ClearRecord(folder);
    EXPECT_TRUE(Start(Entry(command, folder)));
    const auto record = WaitForRecord(folder);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->commandLine, "\"" + program + "\"  -Я");
    EXPECT_EQ(record->currentDirectory, folder);
  }
}

// A drive alone goes back to that drive's own current directory.
TEST_F(ProgramStartTest, ADriveAloneKeepsItsOwnDirectory) {
  const std::string recorder = BuiltRecorder();
  ASSERT_TRUE(Start(Entry(recorder, work_)));
  ASSERT_TRUE(WaitForRecord(ProgramFolder()).has_value());
  ClearRecord(ProgramFolder());
  ASSERT_TRUE(Start(Entry(recorder, "Z:\\tmp")));
  auto record = WaitForRecord(ProgramFolder());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(_stricmp(record->currentDirectory.c_str(), "Z:\\tmp"), 0) << record->currentDirectory;
  ClearRecord(ProgramFolder());
  ASSERT_TRUE(Start(Entry(recorder, "C:")));
  record = WaitForRecord(ProgramFolder());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(_stricmp(record->currentDirectory.c_str(), work_.c_str()), 0) << record->currentDirectory;
}

TEST_F(ProgramStartTest, FailuresAreToldInWordsAndStartNothing) {
  WriteFileText(work_ + "\\DATA.QVZ", "no program for this");
  WriteFileText(work_ + "\\FAKE.EXE", "not a program");
  struct Case {
    std::string command;
    std::string workingDir;
    const char* text;
  };
  const Case cases[] = {
      {"NOSUCH.EXE", work_, "File was not found."},
      {"DATA.QVZ", work_, "No association exists for this file."},
      // Cut at the hyphen, as the program is not there whole.
      {std::string(kRoot) + "\\NO-APPS\\RECORDER.EXE", work_, "File was not found."},
      // Found, but no program: the start itself fails.
      {"FAKE.EXE", work_, "Executable file was invalid."},
      // No such directory or drive: nothing is started there or elsewhere.
      {BuiltRecorder(), std::string(kRoot) + "\\NO\\SUCH", "Path was not found."},
      {BuiltRecorder(), "Q:", "Path was not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " in " + c.workingDir);
    SetCurrentDirectoryA(savedDirectory_.c_str());
    ErrorBox box;
    EXPECT_FALSE(Start(Entry(c.command, c.workingDir), &box));
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.owner, owner_);
    EXPECT_TRUE(box.questionIcon);
    EXPECT_TRUE(box.okOnly);
    EXPECT_FALSE(WaitForRecord(ProgramFolder(), 200).has_value());
  }
  // A directory that cannot be made current leaves the current one.
  EXPECT_EQ(CurrentDirectory(), savedDirectory_);
}

}  // namespace
