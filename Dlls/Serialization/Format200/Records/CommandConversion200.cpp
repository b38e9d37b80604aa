#include "Format200/Records/CommandConversion200.h"

#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
constexpr uint32_t kWhileOn = 4;
constexpr uint32_t kOnRisingEdge = 5;

LRESULT AskConditions(UINT message, PartsRecord& part, FigureTextRecord& condition)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, message, reinterpret_cast<WPARAM>(&part.m_Trigger),
                      reinterpret_cast<LPARAM>(&condition));
}
} // namespace

void CommandToEditor(uint8_t commandModeFlag, uint32_t addressHandle, PartsRecord& part)
{
    part.ConditionKind() = commandModeFlag == 0 ? kWhileOn : kOnRisingEdge;
    part.MainAddressHandle() = addressHandle;
    FigureTextRecord condition;
    condition.m_FirstConditionText = ::CPartFileRecord::GetAddressText(addressHandle);
    AskConditions(WM_TRIG_CHECK_CONDITION, part, condition);
    if (condition.m_FirstTexts.GetSize() == 0)
        return;
    condition.m_FirstTexts[0].m_Values[TRIG_OPERAND_TAG] = static_cast<int32_t>(addressHandle);
    AskConditions(WM_TRIG_STORE_CONDITION, part, condition);
}
} // namespace ser200
