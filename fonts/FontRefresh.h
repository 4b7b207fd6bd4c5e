// Bringing the collection in line with the installed TrueType families.
#pragma once

#include <vector>

#include "fonts/FontCollection.h"
#include "fonts/FontRecord.h"

namespace qv {

constexpr int kTrueTypeFontType = 4;

// One family as the enumeration reports it.
struct EnumeratedFamily {
  int fontType;
  LogFont16 logFont;
};

// Every family that the enumeration of the display reports, in its order
// (Windows may report a family once per character set); empty when the
// display cannot be asked.
std::vector<EnumeratedFamily> EnumerateInstalledFamilies();

// Adds a record, untagged, for each TrueType family that has none (the
// first of names equal but for letter case wins), leaves the records of
// families still reported as they are and drops those of families gone,
// before adding any: a full collection makes room for new families first.
// An enumeration that reported nothing at all sweeps nothing away: the
// stored tags outlive a display that could not be asked. True when a record
// was added or removed.
bool RefreshFromFamilies(FontCollection& collection, const std::vector<EnumeratedFamily>& families);

// The refresh from the installed families; sets FontInfoChanged when it
// added or removed records.
void RefreshFontCollection(FontCollection& collection);

}  // namespace qv
