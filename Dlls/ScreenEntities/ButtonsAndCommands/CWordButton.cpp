#include "ButtonsAndCommands/CWordButton.h"

#include "Contracts/TriggerConditions/TriggerConditionMessages.h"

using namespace WordButtonFields;

namespace
{
// Operation kinds that write without reading an operand.
bool ReadsOperand(int32_t operationKind)
{
    return operationKind != 0 && operationKind != 2 && operationKind != 3 && operationKind != 5;
}
} // namespace

PartAddressSet CWordButton::AddressSet(WordButtonRecord& record)
{
    PartAddressSet set;
    set.Add(CommonAddress(record));
    set.Add(TargetAddress(record));
    set.Add(OperandAddress(record));
    set.Add(ValueAddress(record));
    set.Add(SecondExtraAddress(record));
    set.Add(FirstExtraAddress(record));
    return set;
}

void CWordButton::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.ButtonCount() += 1;
    const int words = WordOperationWordCount(static_cast<int32_t>(DataType(m_record)), OperationKind(m_record),
                                             ExtendedSettings(m_record) == 1, Kind0RepeatCount(m_record),
                                             Kind5RepeatCount(m_record));
    if (ReadsOperand(OperationKind(m_record)))
        CheckAddressUse(OperandAddress(m_record), ADDRESS_USE_READ, words, check, problem);
    if (ValueSource(m_record) == 1)
        CheckAddressUse(ValueAddress(m_record), ADDRESS_USE_READ, words, check, problem);
    CheckAddressUse(TargetAddress(m_record), ADDRESS_USE_WRITTEN, words, check, problem);
    CheckCommonAddress(CommonAddressMode(m_record), CommonAddress(m_record), check, problem);
    if (SecondExtraFlag(m_record) == 1)
        CheckAddressUse(SecondExtraAddress(m_record), ADDRESS_USE_READ, 1, check, problem);
    if (FirstExtraFlag(m_record) == 1)
        CheckAddressUse(FirstExtraAddress(m_record), ADDRESS_USE_READ, 1, check, problem);
}

int CWordButton::Query(int code, void* data)
{
    if (code == kQueryTextFromMessages)
        return PartFields::TextSource(m_record) == 1 ? 1 : 0;
    if (code != kQueryObjectInfo)
        return QueryPartInfo(m_record, code, data);
    if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
        return 0;
    auto& info = *static_cast<ObjectTextRecord*>(data);
    FillPartTexts(info, &TargetAddress(m_record));
    info.m_DataFormat = DataType(m_record);
    return 1;
}

int CWordButton::Draw(CDC* dc, EditorViewOptions* options)
{
    return DrawButton(dc, options, EditorState(m_record) != 0, TargetAddress(m_record));
}

void CWordButton::OnCopyTaken()
{
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STEP_CONDITION, PartFields::ConditionNumber(m_record, 1), 0);
}
