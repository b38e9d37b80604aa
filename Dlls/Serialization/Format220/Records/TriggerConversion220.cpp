/*
 * Turns a trigger block into the editor's trigger condition, and separately into cross references.
 * Both paths map the selector through EditorTriggerKind, take the condition text from the
 * expression or from the registered address, and have the trigger-condition slot check it. The
 * conversion then stores the condition in the part, falling back to no trigger on failure. The
 * reference path changes no part: it checks against a local setting and collects the address
 * operands as read.
 */
#include "Format220/Records/TriggerConversion220.h"

#include "CCrossRefRegistry.h"
#include "CDWordArray.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SettingsTable/AddressRegistrar.h"
#include "SlotTable.h"

namespace ser220
{
namespace
{
constexpr int32_t kExpression = 3;
constexpr int32_t kPartExpression = 6;
constexpr int32_t kNoTrigger = 0;
constexpr int kReadUse = 1; // the screen's read addresses ("CRD")

bool IsCommand(int32_t typeCode)
{
    return typeCode == TYPE_BIT_COMMAND || typeCode == TYPE_WORD_COMMAND || typeCode == TYPE_SCREEN_COMMAND ||
           typeCode == TYPE_PRINT_COMMAND;
}

// These are the kinds whose block head holds a device address; 3 and 6 are expressions and 0 is no
// trigger.
bool IsAddressKind(int32_t kind)
{
    return kind == 1 || kind == 2 || kind == 4 || kind == 5;
}

LRESULT AskConditions(UINT message, PartsRecord& part, FigureTextRecord& condition)
{
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, message, reinterpret_cast<WPARAM>(&part.m_Trigger),
                      reinterpret_cast<LPARAM>(&condition));
}

// Every address the condition names is registered with the device manager, its item taking the handle.
bool RegisterConditionAddresses(FigureTextRecord& condition)
{
    CDWordArray registered;
    AddressRegistrar addresses(registered);
    for (int i = 0; i < condition.m_FirstTexts.GetSize(); ++i)
    {
        TextValuesEntry& operand = condition.m_FirstTexts[i];
        // Operands of other kinds carry no address, so their tag value is left alone.
        if (operand.m_Values[TRIG_OPERAND_KIND] != TRIGGER_ENTRY_ADDRESS)
            continue;
        uint32_t handle = 0;
        // One refused address fails the whole condition; handles already written to earlier
        // operands stay there, but the callers then give the condition up.
        if (addresses.RegisterText(0, operand.m_Text, handle) != 1)
            return false;
        operand.m_Values[TRIG_OPERAND_TAG] = static_cast<int32_t>(handle);
    }
    return true;
}

bool StoreExpression(const CString& text, PartsRecord& part)
{
    FigureTextRecord condition;
    condition.m_FirstConditionText = text;
    // The order matters: the check turns the text into the operand list, registration fills in the
    // handles, and only then can the store see them. The first failure skips the rest.
    return AskConditions(WM_TRIG_CHECK_CONDITION, part, condition) > 0 && RegisterConditionAddresses(condition) &&
           AskConditions(WM_TRIG_STORE_CONDITION, part, condition) != 0;
}

bool StoreAddressCondition(const UsedTagEntry& address, const SerializerSeries& series, PartsRecord& part)
{
    const uint32_t handle = ::CPartFileRecord::RegisterTagRef(address, series);
    // Handle 0 means the address was not registered; the caller then sets the part to no trigger.
    if (handle == 0)
        return false;
    FigureTextRecord condition;
    // The library works on text, so the stored address is registered first and its handle turned
    // back into address text.
    condition.m_FirstConditionText = ::CPartFileRecord::GetAddressText(handle);
    if (AskConditions(WM_TRIG_CHECK_CONDITION, part, condition) <= 0)
        return false;
    // The handle goes into the first operand, so an entry is added if the check left the list
    // empty.
    if (condition.m_FirstTexts.GetSize() == 0)
        condition.m_FirstTexts.Add(TextValuesEntry());
    condition.m_FirstTexts[0].m_Values[TRIG_OPERAND_TAG] = static_cast<int32_t>(handle);
    return AskConditions(WM_TRIG_STORE_CONDITION, part, condition) != 0;
}
} // namespace

// Adjusts the block's kind to the part type. An expression stays 3 for the four command types and
// becomes 6 for others, the timer included, since IsCommand does not list it.
int32_t EditorTriggerKind(const TriggerBlock220& trigger, int32_t typeCode)
{
    const int32_t kind = trigger.TriggerKind();
    if (kind == kExpression && !IsCommand(typeCode))
        return kPartExpression;
    // A timer has its address kinds moved down by three: selector 0 gives kind 4 and ends as 1,
    // selector 1 gives 5 and ends as 2.
    if (typeCode == TYPE_TIMER && (kind == 4 || kind == 5))
        return kind - 3;
    return kind;
}

void TriggerToEditor(const TriggerBlock220& trigger, int32_t typeCode, const SerializerSeries& series,
                     PartsRecord& part)
{
    const int32_t kind = EditorTriggerKind(trigger, typeCode);
    part.ConditionKind() = static_cast<uint32_t>(kind);
    part.ConditionValueKind() = trigger.Condition();
    // Kinds that match neither branch have nothing to store, so they count as kept and the kind
    // set above stands.
    bool kept = true;
    if (kind == kExpression || kind == kPartExpression)
        kept = StoreExpression(trigger.text, part);
    else if (IsAddressKind(kind))
        kept = StoreAddressCondition(trigger.Address(), series, part);
    // Only the kind is reset; the condition value kind set above remains.
    if (!kept)
        part.ConditionKind() = kNoTrigger;
}

bool HasTriggerAddress(const TriggerBlock220& trigger)
{
    // Tests the block's own kind, before any change for the part type; the timer's shift from 4
    // and 5 to 1 and 2 would not alter the answer.
    return IsAddressKind(trigger.TriggerKind());
}

namespace
{
// The condition as the trigger-condition library reads it, its addresses registered; false when
// the block has no condition or the library refuses it.
bool ReadCondition(const TriggerBlock220& trigger, int32_t typeCode, const SerializerSeries& series,
                   FigureTextRecord& condition)
{
    const int32_t kind = EditorTriggerKind(trigger, typeCode);
    if (kind == kExpression || kind == kPartExpression)
        condition.m_FirstConditionText = trigger.text;
    else if (IsAddressKind(kind))
        condition.m_FirstConditionText =
            ::CPartFileRecord::GetAddressText(::CPartFileRecord::RegisterTagRef(trigger.Address(), series));
    else
        return false;
    // The cross-reference pass has no editor part at hand, so a local setting carries the kind and
    // data type the library checks the text against.
    TriggerConditionSetting setting;
    setting.m_ConditionKind = static_cast<uint32_t>(kind);
    setting.m_ModeWord = trigger.Condition();
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&setting),
                      reinterpret_cast<LPARAM>(&condition)) > 0 &&
           RegisterConditionAddresses(condition);
}
} // namespace

void AddTriggerReferences(const TriggerBlock220& trigger, int32_t typeCode, const SerializerSeries& series,
                          CCrossRefRegistry& registry)
{
    // The stored address is forwarded before the condition is read, so this reference remains even
    // if the library refuses the condition below.
    if (HasTriggerAddress(trigger))
    {
        TagUseRef use;
        const UsedTagEntry address = trigger.Address();
        use.m_DeviceNumber = address.m_DeviceNumber;
        use.m_StationNumber = address.m_StationNumber;
        use.m_BitNumber = address.m_BitNumber;
        use.m_AddressNumber = address.m_AddressNumber;
        registry.ForwardTagReference(use);
    }
    FigureTextRecord condition;
    if (!ReadCondition(trigger, typeCode, series, condition))
        return;
    for (int i = 0; i < condition.m_FirstTexts.GetSize(); ++i)
    {
        const TextValuesEntry& operand = condition.m_FirstTexts[i];
        if (operand.m_Values[TRIG_OPERAND_KIND] != TRIGGER_ENTRY_ADDRESS)
            continue;
        // ReadCondition has put a device-manager handle in this operand; it is turned back into an
        // address, and its word count comes from the handle too.
        const uint32_t handle = static_cast<uint32_t>(operand.m_Values[TRIG_OPERAND_TAG]);
        UsedTagEntry reference;
        ::CPartFileRecord::AddressToTagRef(handle, reference);
        ::CPartFileRecord::CollectTagRefRange(reference, kReadUse, registry,
                                              ::CPartFileRecord::WordsOfDeviceFlag(handle, 1));
    }
}
} // namespace ser220
