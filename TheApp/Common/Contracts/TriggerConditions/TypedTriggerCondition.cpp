/*
 * Turns a trigger's typed text into condition lists with two kinds of slot request: the
 * trigger-condition library parses the text, then the device manager looks up address operands
 * still lacking a handle. FirstAddress runs Read anew on each call, so nothing is cached.
 */
#include "Contracts/TriggerConditions/TypedTriggerCondition.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kOperandUsage = 0;
} // namespace

namespace TypedTriggerCondition
{
bool Read(const TriggerConditionSetting& trigger, FigureTextRecord& condition)
{
    if (trigger.m_Note.IsEmpty())
        return false;
    // The request takes a non-const pointer, so the copy keeps the caller's trigger out of its
    // reach.
    TriggerConditionSetting checked(trigger);
    condition.m_FirstConditionText = trigger.m_Note;
    condition.m_FirstDataType = static_cast<uint32_t>(trigger.m_ModeWord);
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&checked),
                   reinterpret_cast<LPARAM>(&condition)) == 0)
    {
        // Still true, because a text exists; callers recognise a refusal by the empty operand
        // list.
        condition.m_FirstTexts.RemoveAll();
        return true;
    }
    for (INT_PTR i = 0; i < condition.m_FirstTexts.GetSize(); ++i)
    {
        TextValuesEntry& operand = condition.m_FirstTexts[i];
        if (operand.m_Values[TRIG_OPERAND_KIND] != TRIGGER_ENTRY_ADDRESS || operand.m_Text.IsEmpty() ||
            operand.m_Values[TRIG_OPERAND_TAG] != 0)
            continue;
        AddressTextRequest request;
        request.m_Usage = kOperandUsage;
        request.m_AddressText = operand.m_Text;
        AddressHandle handle = 0;
        // A failed lookup forces 0, whatever was written to handle, so 0 keeps meaning not
        // registered.
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                       reinterpret_cast<LPARAM>(&handle)) == 0)
            handle = 0;
        operand.m_Values[TRIG_OPERAND_TAG] = static_cast<int32_t>(handle);
    }
    return true;
}

uint32_t FirstAddress(const TriggerConditionSetting& trigger)
{
    FigureTextRecord condition;
    // IsEmpty must precede the index. With "5 = X" the first operand is a constant, so the result
    // is 0 even if X has a handle.
    if (!Read(trigger, condition) || condition.m_FirstTexts.IsEmpty() ||
        condition.m_FirstTexts[0].m_Values[TRIG_OPERAND_KIND] != TRIGGER_ENTRY_ADDRESS)
        return 0;
    return static_cast<uint32_t>(condition.m_FirstTexts[0].m_Values[TRIG_OPERAND_TAG]);
}
} // namespace TypedTriggerCondition
