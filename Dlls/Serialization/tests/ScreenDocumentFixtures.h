// Small screen documents of each kind for the document tests: the parts they hold and the bytes the
// file must have, built field by field from the layouts of the headers, the name block, the
// sections and their terminators. The part records' own bytes and object entries come from the
// record classes, whose layouts their own tests check, holding the field values stated here that the
// editor's new parts of the screen list convert to; where they stand is the document's work.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ExpectedBytes.h"

struct FixturePart
{
    int32_t typeCode;
    const char* name;
    int x;
    int y;
};

// The records of the parts as a save numbers them, stored one after the other from partOffset,
// and their object entries.
struct StoredParts
{
    std::string records;
    std::string entries;
};
StoredParts StoreParts(const std::vector<FixturePart>& parts, uint32_t partOffset, int32_t screenKind);
