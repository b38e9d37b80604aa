#include "Format410/Records/TextPartSteps.h"

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace ser410
{
namespace TextPartSteps
{
uint8_t SizeCodeOf(int32_t code)
{
    switch (code)
    {
    case 0:
    case 2:
    case 3:
    case 4:
    case 8:
        return static_cast<uint8_t>(code);
    default:
        return 1;
    }
}

void DesignFromEditor(CPartFileRecord& record, PartsRecord& part, PartFieldBlock& design)
{
    CByteTripleArrays attributes;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(&attributes));
    design.m_DesignWord = attributes.m_FirstValue;
    design.m_Reserved = 0;
    design.m_DesignKind1 = design.m_DesignKind2 = 0;
    record.DesignListsFromAttributes(attributes, design.m_CountB, design.m_CountA);
}
} // namespace TextPartSteps
} // namespace ser410
