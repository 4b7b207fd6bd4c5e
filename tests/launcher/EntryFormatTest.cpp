// The entry's stored form, the command split and the command line, as plain
// code: every reading rule of a hand-edited value, and each way a command
// comes apart.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>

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
    EXPECT_EQ(entry.Description, c.description);
    EXPECT_EQ(entry.Command, c.command);
    EXPECT_EQ(entry.WorkingDir, c.workingDir);
    EXPECT_EQ(entry.RunMinimized, c.runMinimized);
  }
}

// Command and working directory are kept whole, whatever a hand-made value
// holds; only the description, which names the line, is cut to its limit.
TEST(EntryValue, LongValuesKeepTheirPaths) {
  const std::string description(50, 'd');
  const std::string command(1100, 'c');
  const std::string directory(300, 'w');
  const ProgramEntry entry = qv::ParseEntryValue(description + "," + command + "," + directory + ",1");
  EXPECT_EQ(entry.Description, description.substr(0, 39));
  EXPECT_EQ(entry.Command, command);
  EXPECT_EQ(entry.WorkingDir, directory);
  EXPECT_EQ(entry.RunMinimized, 1);
  // A value without a comma is a description too.
  EXPECT_EQ(qv::ParseEntryValue(description).Description, description.substr(0, 39));
  // Cut on a whole character: 38 letters and a three-byte one fit, a
  // fortieth does not.
  const std::string cjk = "\xE6\x96\x87";  // one character, three bytes
  EXPECT_EQ(qv::ParseEntryValue(std::string(38, 'd') + cjk + cjk + ",X").Description, std::string(38, 'd') + cjk);
}

// Fields at their limits, in letters of two and three bytes, come back whole.
TEST(EntryValue, WrittenFormReadsBack) {
  const auto repeat = [](const std::string& letter, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += letter;
    return text;
  };
  ProgramEntry entry;
  entry.Description = repeat("\xD0\x96", ProgramEntry::kDescriptionLimit);  // Cyrillic
  entry.Command = repeat("\xE6\x96\x87", ProgramEntry::kCommandLimit);      // CJK
  entry.WorkingDir = repeat("\xE6\x96\x87", ProgramEntry::kWorkingDirLimit);
  entry.RunMinimized = 7;  // any non-zero value is written as 1
  EXPECT_EQ(qv::LongFieldMessage(entry), "");
  const std::string value = qv::FormatEntryValue(entry);
  EXPECT_EQ(value, entry.Description + "," + entry.Command + "," + entry.WorkingDir + ",1");
  const ProgramEntry back = qv::ParseEntryValue(value);
  EXPECT_EQ(back.Description, entry.Description);
  EXPECT_EQ(back.Command, entry.Command);
  EXPECT_EQ(back.WorkingDir, entry.WorkingDir);
  EXPECT_EQ(back.RunMinimized, 1);
  EXPECT_EQ(qv::FormatEntryValue(ProgramEntry{}), ",,,0");
}

// Lengths as the system counts them: a character of up to three bytes is
// one, one of four bytes is two, a stray byte is one.
TEST(EntryValue, LengthsAsTheSystemCountsThem) {
  struct Case {
    const char* text;
    size_t length;
    size_t cutAtTwo;  // bytes kept within two characters
  };
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 3, 2},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 3, 4},   // three accented letters
      {"a\xE6\x96\x87\xE6\x96\x87", 3, 4},  // a and two CJK letters
      {"\xF0\x9F\x98\x80" "a", 3, 4},       // a letter past U+FFFF counts two
      {"a\xF0\x9F\x98\x80", 3, 1},          // ...and is never split
      {"\xE9t\xE9", 3, 2},                  // Windows-1252 bytes, not UTF-8
      {"\xE6\x96", 2, 2},                   // a sequence cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // In a buffer of its own bytes and no terminator, so that the
    // sanitizers of the native build see a read past the text's end.
    const size_t size = std::strlen(c.text);
    const auto bytes = std::make_unique<char[]>(size);
    std::memcpy(bytes.get(), c.text, size);
    const std::string_view text(bytes.get(), size);
    EXPECT_EQ(qv::SystemLength(text), c.length);
    EXPECT_EQ(qv::CutToLimit(text, 2).size(), c.cutAtTwo);
  }
}

// One past a limit is refused in words that name the field.
TEST(EntryValue, LongFieldsAreRefusedInWords) {
  ProgramEntry entry;
  entry.Description = std::string(39, 'd');
  entry.Command = std::string(1023, 'c');
  entry.WorkingDir = std::string(259, 'w');
  EXPECT_EQ(qv::LongFieldMessage(entry), "");
  entry.WorkingDir += "\xE6\x96\x87";
  EXPECT_EQ(qv::LongFieldMessage(entry), "Working Dir can hold 259 characters; this one has 260. Make it shorter.");
  entry.Command += 'c';
  EXPECT_EQ(qv::LongFieldMessage(entry), "Command can hold 1023 characters; this one has 1024. Make it shorter.");
  entry.Description += 'd';
  EXPECT_EQ(qv::LongFieldMessage(entry), "Description can hold 39 characters; this one has 40. Make it shorter.");
}

TEST(CommandSplit, QuotesExistingFilesAndSeparators) {
  struct Case {
    const char* command;
    const char* directory;
    const char* fileName;
    const char* parameters;
  };
  // C:\Program is planted where a cut at the first space would find it.
  const std::set<std::string> existing = {"C:\\MY-APPS\\EDIT.EXE", "C:\\TOOLS\\A/B",
                                          "C:\\Program Files\\My Tool\\My Tool.exe", "C:\\Program",
                                          "My Notes.txt", "C:\\Tools\\My Tool.exe"};
  const auto exists = [&](const std::string& path) { return existing.count(path) != 0; };
  const Case cases[] = {
      // Quoted: up to the closing quote, the rest as it stands.
      {"\"C:\\Program Files\\My Tool\\My Tool.exe\" -x", "C:\\Program Files\\My Tool", "My Tool.exe", " -x"},
      {"\"C:\\Tools\\My Tool.exe\"", "C:\\Tools", "My Tool.exe", ""},
      {"\"My Tool.exe\"/P", "", "My Tool.exe", "/P"},
      {"\"C:\\No Such\\App.exe\" a b", "C:\\No Such", "App.exe", " a b"},  // existing or not
      {"\"C:\\Tools\\My Tool.exe -x", "C:\\Tools", "My Tool.exe -x", ""},  // no closing quote: to the end
      {"\"\"", "", "", ""},
      // Unquoted with spaces: the longest part that names a file.
      {"C:\\Program Files\\My Tool\\My Tool.exe -x y", "C:\\Program Files\\My Tool", "My Tool.exe", " -x y"},
      {"C:\\Program Files\\My Tool\\My Tool.exe", "C:\\Program Files\\My Tool", "My Tool.exe", ""},
      {"C:\\Tools\\My Tool.exe", "C:\\Tools", "My Tool.exe", ""},
      {"My Notes.txt", "", "My Notes.txt", ""},
      {"My Notes.txt /p", "", "My Notes.txt", " /p"},
      // No part names a file: the first space, then '/', then '-'.
      {"NOTEPAD.EXE README.TXT", "", "NOTEPAD.EXE", " README.TXT"},
      {"C:\\No Such\\App.exe -x", "C:", "No", " Such\\App.exe -x"},
      {"C:\\WINDOWS\\NOTEPAD.EXE", "C:\\WINDOWS", "NOTEPAD.EXE", ""},
      {"C:\\NOTEPAD.EXE", "C:", "NOTEPAD.EXE", ""},
      {"WRITE.EXE/P", "", "WRITE.EXE", "/P"},
      {"EDIT.EXE-X", "", "EDIT.EXE", "-X"},
      {"EDIT.EXE/A-B", "", "EDIT.EXE", "/A-B"},   // '/' before '-'
      {"EDIT.EXE -A/B", "", "EDIT.EXE", " -A/B"},  // a space before anything
      {"NOTEPAD", "", "NOTEPAD", ""},
      // A hyphen in the path of a file that is not there still cuts it...
      {"C:\\NO-APPS\\EDIT.EXE", "C:", "NO", "-APPS\\EDIT.EXE"},
      // ...but an existing program is never cut apart.
      {"C:\\MY-APPS\\EDIT.EXE", "C:\\MY-APPS", "EDIT.EXE", ""},
      {"C:\\TOOLS\\A/B", "C:\\TOOLS", "A/B", ""},
      {"C:\\MY-APPS\\EDIT.EXE X", "C:\\MY-APPS", "EDIT.EXE", " X"},
      {"", "", "", ""},
      {" ", "", "", " "},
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
    const char* document;  // the file's full path
    const char* parameters;
    const char* line;
  };
  const Case cases[] = {
      // Found as itself (letter case aside): no name appended.
      {"C:\\WINDOWS\\NOTEPAD.EXE", "notepad.exe", "C:\\W\\notepad.exe", "", "C:\\WINDOWS\\NOTEPAD.EXE "},
      {"C:\\WINDOWS\\NOTEPAD.EXE", "NOTEPAD.EXE", "C:\\W\\NOTEPAD.EXE", " README.TXT",
       "C:\\WINDOWS\\NOTEPAD.EXE  README.TXT"},
      // A document: by its full path after the program, quoted when spaced.
      {"C:\\WINDOWS\\NOTEPAD.EXE", "README.TXT", "C:\\DOCS\\README.TXT", "",
       "C:\\WINDOWS\\NOTEPAD.EXE C:\\DOCS\\README.TXT "},
      {"C:\\WINDOWS\\NOTEPAD.EXE", "My Notes.txt", "C:\\My Docs\\My Notes.txt", " /p",
       "C:\\WINDOWS\\NOTEPAD.EXE \"C:\\My Docs\\My Notes.txt\"  /p"},
      {"C:\\WINDOWS\\WRITE.EXE", "WRITE.EXE", "C:\\W\\WRITE.EXE", "/P", "C:\\WINDOWS\\WRITE.EXE /P"},
      // Another name without a period is a program named without extension.
      {"C:\\WINDOWS\\NOTEPAD.EXE", "NOTEPAD", "C:\\W\\NOTEPAD", "", "C:\\WINDOWS\\NOTEPAD.EXE "},
      // A program path with a space is quoted, so that C:\Program.exe is never run.
      {"C:\\Program Files\\App\\APP.EXE", "DOC.APD", "C:\\D\\DOC.APD", "-x",
       "\"C:\\Program Files\\App\\APP.EXE\" C:\\D\\DOC.APD -x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    qv::CommandParts parts;
    parts.fileName = c.fileName;
    parts.parameters = c.parameters;
    EXPECT_EQ(qv::BuildCommandLine(c.executable, parts, c.document), c.line);
  }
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
      // A name with a space is quoted, so that the start takes it whole.
      {"C:\\PROGRAM FILES\\MY TOOL\\MY TOOL.EXE", "C:\\PROGRAM FILES\\MY TOOL", "\"MY TOOL.EXE\"", "MY TOOL"},
      // The description keeps to its 39 characters; the command stays whole.
      {"C:\\T\\A_NAME_LONGER_THAN_THE_DESCRIPTION_HOLDS.EXE", "C:\\T", "A_NAME_LONGER_THAN_THE_DESCRIPTION_HOLDS.EXE",
       "A_NAME_LONGER_THAN_THE_DESCRIPTION_HOLD"},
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
