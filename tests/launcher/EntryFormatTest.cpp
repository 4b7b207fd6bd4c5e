// The entry's stored form, the command split and the command line, as plain
// code: every reading rule of a hand-edited value, and each way a command
// comes apart.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "launcher/ChosenFile.h"
#include "launcher/CommandLine.h"
#include "launcher/ProgramEntry.h"

namespace {

using qv::ProgramEntry;

TEST(EntryKey, TwoCharactersRunOnPastNine) {
  EXPECT_EQ(qv::EntryKey(1), "App01");
  EXPECT_EQ(qv::EntryKey(10), "App10");
  EXPECT_EQ(qv::EntryKey(99), "App99");
  EXPECT_EQ(qv::EntryKey(100), "App:0");
  EXPECT_EQ(qv::EntryKey(109), "App:9");
  EXPECT_EQ(qv::EntryKey(110), "App;0");
  // The last number whose key has no '=' in it, which would end the key.
  EXPECT_EQ(qv::EntryKey(qv::kLastEntryNumber), "App<9");
  EXPECT_EQ(qv::EntryKey(qv::kLastEntryNumber + 1), "App=0");
}

TEST(EntryValue, ReadingRules) {
  struct Case {
    const char* value;
    const char* description;
    const char* command;
    const char* workingDir;
    int runMinimized;
  };
  const Case cases[] = {
      {"Notepad,NOTEPAD.EXE", "Notepad", "NOTEPAD.EXE", "", 0},  // the defaults' two-part form
      {"Edit,EDIT.EXE,C:\\DOCS,1", "Edit", "EDIT.EXE", "C:\\DOCS", 1},
      {"Edit,EDIT.EXE,C:\\DOCS", "Edit", "EDIT.EXE", "C:\\DOCS", 0},
      {"Edit,EDIT.EXE,,0", "Edit", "EDIT.EXE", "", 0},
      {"Loose", "Loose", "", "", 0},  // no comma: all description
      {",,,", "", "", "", 0},
      {" A , B , C ,1", " A ", " B ", " C ", 1},  // no trimming
      // Flag texts: the first character after blanks decides.
      {"a,b,c,yes", "a", "b", "c", 1},
      {"a,b,c,Yes", "a", "b", "c", 1},
      {"a,b,c,true", "a", "b", "c", 1},
      {"a,b,c,T", "a", "b", "c", 1},
      {"a,b,c, \t 1", "a", "b", "c", 1},
      {"a,b,c,no", "a", "b", "c", 0},
      {"a,b,c,0", "a", "b", "c", 0},
      {"a,b,c,x1", "a", "b", "c", 0},
      {"a,b,c,", "a", "b", "c", 0},
      {"a,b,c,   ", "a", "b", "c", 0},
      // A fifth part stays in the flag text.
      {"a,b,c,1,0", "a", "b", "c", 1},
      {"a,b,c,0,1", "a", "b", "c", 0},
      // A comma typed into a field shifts the fields after it.
      {"My, notes,NOTEPAD.EXE,C:\\,0", "My", " notes", "NOTEPAD.EXE", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const ProgramEntry entry = qv::ParseEntryValue(c.value);
    EXPECT_STREQ(entry.Description, c.description);
    EXPECT_STREQ(entry.Command, c.command);
    EXPECT_STREQ(entry.WorkingDir, c.workingDir);
    EXPECT_EQ(entry.RunMinimized, c.runMinimized);
  }
}

TEST(EntryValue, LongFieldsAreCutToTheirLimits) {
  const std::string description(50, 'd');
  const std::string command(70, 'c');
  const std::string directory(90, 'w');
  const ProgramEntry entry = qv::ParseEntryValue(description + "," + command + "," + directory + ",1");
  EXPECT_EQ(std::string(entry.Description), description.substr(0, 39));
  EXPECT_EQ(std::string(entry.Command), command.substr(0, 59));
  EXPECT_EQ(std::string(entry.WorkingDir), directory.substr(0, 79));
  EXPECT_EQ(entry.RunMinimized, 1);
  // A value without a comma is a description too.
  EXPECT_EQ(std::string(qv::ParseEntryValue(description).Description), description.substr(0, 39));
}

TEST(EntryValue, WrittenFormReadsBack) {
  ProgramEntry entry;
  qv::CopyField(entry.Description, ProgramEntry::kDescriptionLimit, std::string(39, 'D'));
  qv::CopyField(entry.Command, ProgramEntry::kCommandLimit, std::string(59, 'C'));
  qv::CopyField(entry.WorkingDir, ProgramEntry::kWorkingDirLimit, std::string(79, 'W'));
  entry.RunMinimized = 7;  // any non-zero value is written as 1
  const std::string value = qv::FormatEntryValue(entry);
  EXPECT_EQ(value.size(), 181u);
  EXPECT_EQ(value, std::string(39, 'D') + "," + std::string(59, 'C') + "," + std::string(79, 'W') + ",1");
  const ProgramEntry back = qv::ParseEntryValue(value);
  EXPECT_STREQ(back.Description, entry.Description);
  EXPECT_STREQ(back.Command, entry.Command);
  EXPECT_STREQ(back.WorkingDir, entry.WorkingDir);
  EXPECT_EQ(back.RunMinimized, 1);
  EXPECT_EQ(qv::FormatEntryValue(ProgramEntry{}), ",,,0");
}

TEST(CommandSplit, SeparatorsDirectoryAndFileName) {
  struct Case {
    const char* command;
    const char* directory;
    const char* fileName;
    const char* parameters;
  };
  const std::set<std::string> existing = {"C:\\MY-APPS\\EDIT.EXE", "C:\\TOOLS\\A/B"};
  const auto exists = [&](const std::string& path) { return existing.count(path) != 0; };
  const Case cases[] = {
      {"NOTEPAD.EXE README.TXT", "", "NOTEPAD.EXE", " README.TXT"},
      {"C:\\WINDOWS\\NOTEPAD.EXE", "C:\\WINDOWS", "NOTEPAD.EXE", ""},
      {"C:\\NOTEPAD.EXE", "C:", "NOTEPAD.EXE", ""},
      {"WRITE.EXE/P", "", "WRITE.EXE", "/P"},
      {"EDIT.EXE-X", "", "EDIT.EXE", "-X"},
      {"EDIT.EXE/A-B", "", "EDIT.EXE", "/A-B"},  // '/' before '-'
      {"EDIT.EXE -A/B", "", "EDIT.EXE", " -A/B"},  // a space before anything
      {"NOTEPAD", "", "NOTEPAD", ""},
      // A hyphen in the path of a file that is not there still cuts it...
      {"C:\\NO-APPS\\EDIT.EXE", "C:", "NO", "-APPS\\EDIT.EXE"},
      // ...but an existing program is never cut apart.
      {"C:\\MY-APPS\\EDIT.EXE", "C:\\MY-APPS", "EDIT.EXE", ""},
      {"C:\\TOOLS\\A/B", "C:\\TOOLS", "A/B", ""},
      // With a space the split is at the space, existing file or not.
      {"C:\\MY-APPS\\EDIT.EXE X", "C:\\MY-APPS", "EDIT.EXE", " X"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const qv::CommandParts parts = qv::SplitCommand(c.command, exists);
    EXPECT_EQ(parts.directory, c.directory);
    EXPECT_EQ(parts.fileName, c.fileName);
    EXPECT_EQ(parts.parameters, c.parameters);
  }
}

TEST(CommandLine, ProgramDocumentAndParameters) {
  struct Case {
    const char* executable;
    const char* fileName;
    const char* parameters;
    const char* line;
  };
  const Case cases[] = {
      // Found as itself (letter case aside): no name appended.
      {"C:\\WINDOWS\\NOTEPAD.EXE", "notepad.exe", "", "C:\\WINDOWS\\NOTEPAD.EXE "},
      {"C:\\WINDOWS\\NOTEPAD.EXE", "NOTEPAD.EXE", " README.TXT", "C:\\WINDOWS\\NOTEPAD.EXE  README.TXT"},
      // A document: its name alone after the program.
      {"C:\\WINDOWS\\NOTEPAD.EXE", "README.TXT", "", "C:\\WINDOWS\\NOTEPAD.EXE README.TXT "},
      {"C:\\WINDOWS\\WRITE.EXE", "WRITE.EXE", "/P", "C:\\WINDOWS\\WRITE.EXE /P"},
      // Another name without a period is a program named without extension.
      {"C:\\WINDOWS\\NOTEPAD.EXE", "NOTEPAD", "", "C:\\WINDOWS\\NOTEPAD.EXE "},
      {"NOTEPAD.EXE", "NOTEPAD.EXE", "", "NOTEPAD.EXE "},
      // A path with a space is quoted, so that C:\Program.exe is never run.
      {"C:\\Program Files\\App\\APP.EXE", "DOC.APD", "-x", "\"C:\\Program Files\\App\\APP.EXE\" DOC.APD -x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    qv::CommandParts parts;
    parts.fileName = c.fileName;
    parts.parameters = c.parameters;
    EXPECT_EQ(qv::BuildCommandLine(c.executable, parts), c.line);
  }
  // Whatever the lengths, the line holds all of them.
  qv::CommandParts parts{"", std::string(59, 'F') + ".X", " " + std::string(58, 'P')};
  const std::string executable = "C:\\" + std::string(255, 'E');
  EXPECT_EQ(qv::BuildCommandLine(executable, parts).size(), executable.size() + 1 + 61 + 1 + 59);
}

TEST(LoadErrorText, TableAndTheGeneralText) {
  EXPECT_STREQ(qv::LoadErrorText(0), "System out of memory or executable file corrupt.");
  EXPECT_STREQ(qv::LoadErrorText(2), "File was not found.");
  EXPECT_STREQ(qv::LoadErrorText(3), "Path was not found.");
  EXPECT_STREQ(qv::LoadErrorText(11), "Executable file was invalid.");
  EXPECT_STREQ(qv::LoadErrorText(21), "Application requires Windows 32-bit extensions.");
  EXPECT_STREQ(qv::LoadErrorText(31), "No association exists for this file.");
  for (unsigned code : {1u, 4u, 7u, 9u, 17u, 18u, 22u, 30u}) {
    EXPECT_STREQ(qv::LoadErrorText(code), "Error loading application.") << code;
  }
}

TEST(ChosenFile, DirectoryNameAndDescription) {
  struct Case {
    const char* path;
    const char* workingDir;
    const char* command;
    const char* description;
  };
  const Case cases[] = {
      {"C:\\WINDOWS\\NOTEPAD.EXE", "C:\\WINDOWS", "NOTEPAD.EXE", "NOTEPAD"},
      {"C:\\EDIT.COM", "C:", "EDIT.COM", "EDIT"},  // root: the drive alone
      {"C:\\TOOLS\\RUNME", "C:\\TOOLS", "RUNME", "RUNME"},
      {"C:\\TOOLS\\MY.APP.EXE", "C:\\TOOLS", "MY.APP.EXE", "MY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto chosen = qv::SplitChosenFile(c.path);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->workingDir, c.workingDir);
    EXPECT_EQ(chosen->command, c.command);
    EXPECT_EQ(chosen->description, c.description);
  }
  EXPECT_FALSE(qv::SplitChosenFile("NOTEPAD.EXE").has_value());
}

}  // namespace
