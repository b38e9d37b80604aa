#include "CWordButton.h"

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
    const bool checked[] = {
        ReadsOperand(OperationKind(m_record)) && IsUnusableAddress(OperandAddress(m_record)),
        ValueSource(m_record) == 1 && IsUnusableAddress(ValueAddress(m_record)),
        IsUnusableAddress(TargetAddress(m_record)),
        CommonAddressMode(m_record) == 2 && IsUnusableAddress(CommonAddress(m_record)),
        SecondExtraFlag(m_record) == 1 && IsUnusableAddress(SecondExtraAddress(m_record)),
        FirstExtraFlag(m_record) == 1 && IsUnusableAddress(FirstExtraAddress(m_record)),
    };
    for (bool unusable : checked)
        if (unusable)
            CountProblem(check.AddressProblemCount(), check, problem);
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
