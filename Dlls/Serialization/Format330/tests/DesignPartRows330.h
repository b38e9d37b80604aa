// The format-3.30 rows of the record-kind harness for the design-edited parts: the potentiometer and
// the selector switch, with the bytes their layout tables give; an older format that stores the same
// layout takes the rows over with its own profile, levels and revision.
#pragma once
#include <vector>

#include "Parts410Goldens.h"
#include "RecordKindHarness.h"

struct FormatProfile;

namespace DesignPartRows330
{
// A format of the 3.30 layout: its name in the rows' names, its profile, whether its parts store their
// security levels (the level byte and a library screen's level block), its selector switch's revision,
// and whether a library screen keeps the levels in their block of two numbers rather than in the byte.
struct DesignPartFormat
{
    const char* name;
    const FormatProfile* profile;
    bool securityLevels;
    uint16_t selectorRevision;
    bool libraryLevelBlock = true;
};

// The rows of format 3.30, or of the format given.
std::vector<RecordKindRow> Rows();
std::vector<RecordKindRow> Rows(const DesignPartFormat& format);
// The potentiometer and the three-position selector switch as whole parts of a base screen.
std::vector<golden410::PartGolden> Goldens();
std::vector<golden410::PartGolden> Goldens(const DesignPartFormat& format);
} // namespace DesignPartRows330
