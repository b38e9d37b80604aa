// The fixed designs of the older formats, which know no picture designs for some parts: such a part is
// stored with a library design of its kind, named by its number, with its elements in the first list,
// an empty second list and the style bytes 1 and 1.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/Values/ByteTripleArray.h"

class CPartFileRecord;
class PartsRecord;
struct PartFieldBlock;

namespace FixedDesigns
{
struct FixedDesign
{
    uint16_t number;
    const ByteTriple* elements;
    size_t count;
};

// The meter's picture background: design 1500 of one element (28, 0, 2).
extern const FixedDesign kMeter;
// The numeric input's keypad design of the picture kind: design 1105 of four elements.
extern const FixedDesign kKeypad;
// The older calendar's and character input's design kind 1: designs 1105 and 906 of four elements.
extern const FixedDesign kCalendar;
extern const FixedDesign kChrInput;

constexpr uint8_t kStyleByte = 1;

// The design's lists in the record, their counts in countB (the first list) and countA.
void StoreLists(CPartFileRecord& record, const FixedDesign& fixed, uint8_t& countB, uint8_t& countA);
// The design's number, lists and style bytes in the record and its design bytes.
void Store(CPartFileRecord& record, const MessagePartSteps::DesignBytes& design, const FixedDesign& fixed);
// The fixed design for the part's design kind 1, stored with the style bytes; for any other kind the
// representation manager's design and lists, whatever the kind says, the style bytes kept.
void StoreFixedOrReported(CPartFileRecord& record, PartsRecord& part, PartFieldBlock& field,
                          const FixedDesign& fixed);
} // namespace FixedDesigns
