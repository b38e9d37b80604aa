// How many parts of a generated format-2.20 screen the format's own reference collection counts outside
// the screen ("COOS"). The screen's bytes are read as its document reads them: each part index entry
// names its part's kind through the format's look into the body, and the part is read from its body
// through the 2.20 records, told the series' profile and its anchor; then it collects its references
// into a registry of the screen's size, as the conversion does for every part of the file. Whether the
// registry's outside count went up is the record's own decision (its one test point, or none), not a
// copy of it. The conversion's screen list must hold exactly that count for the screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ScreenFile200Golden.h"

struct FormatProfile;

namespace OutsideParts220
{
struct Counted
{
    int outside = -1; // -1 when a part does not read
    // The kind each part index entry names, in index order.
    std::vector<int32_t> kinds;
};

// The 2.20 profile of the series (Brax, Cimo, Lobi or Mivo); null for another.
const FormatProfile* ProfileOf(const std::string& series);
// The parts of the base or popup screen counted outside it.
Counted Count(const golden200::ScreenBytes& screen, const FormatProfile& profile);
} // namespace OutsideParts220
