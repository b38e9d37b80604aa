#include "Records/PartBases/FixedDesigns.h"

#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Values/CByteTripleArrays.h"

namespace FixedDesigns
{
namespace
{
const ByteTriple kMeterElements[] = {{{28, 0, 2}}};
const ByteTriple kKeypadElements[] = {{{22, 0, 2}}, {{0, 0, 0}}, {{247, 247, 0}}, {{0, 0, 0}}};
} // namespace

const FixedDesign kMeter = {1500, kMeterElements, 1};
const FixedDesign kKeypad = {1105, kKeypadElements, 4};

void StoreLists(CPartFileRecord& record, const FixedDesign& fixed, uint8_t& countB, uint8_t& countA)
{
    CByteTripleArrays attributes;
    attributes.m_FirstValue = fixed.number;
    attributes.m_FirstCount = static_cast<uint8_t>(fixed.count);
    for (size_t i = 0; i < fixed.count; ++i)
        attributes.m_FirstItems.Add(fixed.elements[i]);
    record.DesignListsFromAttributes(attributes, countB, countA);
}

void Store(CPartFileRecord& record, const MessagePartSteps::DesignBytes& design, const FixedDesign& fixed)
{
    StoreLists(record, fixed, design.countB, design.countA);
    design.word = static_cast<int16_t>(fixed.number);
    design.kind1 = design.kind2 = kStyleByte;
}
} // namespace FixedDesigns
