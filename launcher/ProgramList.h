// The launcher's entries in [Apps] of the settings file: entry n under the
// key EntryKey(n), numbered 1 to N without gaps; list position p of the Run
// program dialog always stands for entry p + 1.
#pragma once

#include <windows.h>

#include <string>

#include "launcher/ProgramEntry.h"

namespace qv {

// Entry n; all fields empty when its key is missing or empty.
ProgramEntry ReadEntry(int number);
// Stores entry as entry n, replacing any value there; false when the
// system refused the write.
bool WriteEntry(int number, const ProgramEntry& entry);
// Stores entry as entry count + 1; false when that number is past the last
// one the file can hold (nothing written) or the write was refused.
bool AppendEntry(int count, const ProgramEntry& entry);
// Removes entry position + 1 of count and moves the later ones down by one,
// their stored values unchanged; false when a write was refused.
bool DeleteEntry(int position, int count);
// Fills the dialog's program list with the descriptions of entries 1, 2, ...
// up to the first empty one, and selects a line (-1: none).
void FillProgramList(HWND dialog, int selection);

}  // namespace qv
