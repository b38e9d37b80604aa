// The fixed designs of format 4.50, which knows no picture backgrounds of parts: a part the editor
// shows on pictures is stored with a library design of its kind, named by its number, with its
// elements in the first list, an empty second list and the style bytes 1 and 1.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/Values/ByteTripleArray.h"

class CPartFileRecord;

namespace FixedDesigns450
{
struct FixedDesign
{
    uint16_t number;
    const ByteTriple* elements;
    size_t count;
};

// The meter's: design 1500 of one element (28, 0, 2).
extern const FixedDesign kMeter;

constexpr uint8_t kStyleByte = 1;

// The design's number, lists and style bytes in the record and its design bytes.
void Store(CPartFileRecord& record, const MessagePartSteps::DesignBytes& design, const FixedDesign& fixed);
} // namespace FixedDesigns450
