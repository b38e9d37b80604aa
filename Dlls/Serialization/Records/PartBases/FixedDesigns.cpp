/*
 * Fills a design's attributes from a constant table and lets the record turn them into its stored
 * lists and counts. StoreLists does this for both other functions: Store writes the fixed design
 * unconditionally, while StoreFixedOrReported first looks at the part's design kind and may take
 * the representation manager's answer instead.
 */
#include "Records/PartBases/FixedDesigns.h"

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace FixedDesigns
{
namespace
{
const ByteTriple kMeterElements[] = {{{28, 0, 2}}};
const ByteTriple kKeypadElements[] = {{{22, 0, 2}}, {{0, 0, 0}}, {{247, 247, 0}}, {{0, 0, 0}}};
const ByteTriple kTextFieldElements[] = {{{26, 0, 2}}, {{0, 0, 0}}, {{247, 247, 0}}, {{0, 0, 0}}};
constexpr int32_t kFixedDesignKind = 1;
} // namespace

// The count must equal the length of the element table named beside it, because StoreLists indexes
// the table by it.
const FixedDesign kMeter = {1500, kMeterElements, 1};
const FixedDesign kKeypad = {1105, kKeypadElements, 4};
const FixedDesign kCalendar = {1105, kTextFieldElements, 4};
const FixedDesign kChrInput = {906, kTextFieldElements, 4};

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
    // The design number is stored in a signed word here; the numbers in use, 906 to 1500, fit it.
    design.word = static_cast<int16_t>(fixed.number);
    // The members of DesignBytes refer to the caller's bytes, so these assignments reach the
    // record although the struct itself is const.
    design.kind1 = design.kind2 = kStyleByte;
}

void StoreFixedOrReported(CPartFileRecord& record, PartsRecord& part, PartFieldBlock& field,
                          const FixedDesign& fixed)
{
    if (NumericEditorFields::DesignType(part) == kFixedDesignKind)
    {
        StoreLists(record, fixed, field.m_CountB, field.m_CountA);
        field.m_DesignWord = fixed.number;
        field.m_DesignKind1 = field.m_DesignKind2 = kStyleByte;
        return;
    }
    // The same record type that StoreLists fills from a table is filled by the message here, so
    // both ways end in the same list conversion.
    CByteTripleArrays reported;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(&reported));
    field.m_DesignWord = reported.m_FirstValue;
    record.DesignListsFromAttributes(reported, field.m_CountB, field.m_CountA);
}
} // namespace FixedDesigns
