/*
 * Writes a fixed library design into a part's record and design bytes, in place of a picture
 * background.
 */
#include "Format450/Records/FixedDesigns450.h"

#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Values/CByteTripleArrays.h"

namespace FixedDesigns450
{
namespace
{
const ByteTriple kMeterElements[] = {{{28, 0, 2}}};
} // namespace

const FixedDesign kMeter = {1500, kMeterElements, 1};

void Store(CPartFileRecord& record, const MessagePartSteps::DesignBytes& design, const FixedDesign& fixed)
{
    CByteTripleArrays attributes;
    attributes.m_FirstValue = fixed.number;
    // The count is narrowed to a byte, so a design can hold at most 255 elements; kMeter has 1.
    attributes.m_FirstCount = static_cast<uint8_t>(fixed.count);
    for (size_t i = 0; i < fixed.count; ++i)
        attributes.m_FirstItems.Add(fixed.elements[i]);
    record.DesignListsFromAttributes(attributes, design.countB, design.countA);
    design.word = static_cast<int16_t>(fixed.number);
    design.kind1 = design.kind2 = kStyleByte;
}
} // namespace FixedDesigns450
