// FONTINFO.DAT on the disk: read when the Font Manager opens, written when
// the user saves. Failures are told in the "Stream error " box.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "fonts/FontCollection.h"

namespace qv {

// True when the collection in memory may differ from the file.
inline bool FontInfoChanged = false;

// FONTINFO.DAT: the user's own copy when he has one; else beside the
// program while that folder takes his writes; else in his own folder,
// starting from a copy of the one beside the program. Decided anew each
// time the Font Manager opens.
std::string FontInfoPath();

// The collection of the file at path; an empty one when the file is
// missing (silently) or refused (after the "Stream error " box, owned by
// owner). Sets FontInfoChanged whenever memory differs from the file.
std::unique_ptr<FontCollection> LoadFontInfo(const std::string& path, HWND owner);

// Writes the collection to a new file beside path and only then puts it in
// path's place, so the old file stays whole until the new one is complete.
// A failure shows the box; answers whether all went well.
bool SaveFontInfo(const std::string& path, const FontCollection& collection, HWND owner);

// The box: a beep, "Stream error " and the status, under "ERROR!".
void ShowStreamError(HWND owner, int status);

}  // namespace qv
