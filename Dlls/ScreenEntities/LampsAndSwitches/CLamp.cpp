#include "LampsAndSwitches/CLamp.h"

#include "ScreenObjectSeries.h"

using namespace LampFields;

CLamp::CLamp(int mode, const LampRecord& record)
{
    Build(mode, record);
    if (mode == CREATION_PLACED || mode == CREATION_NAMED)
    {
        PartFields::TriggerKind(m_record, 1) = 1;
        if (ScreenObjectSeries().activationTriggers)
            PartFields::TriggerKind(m_record, 2) = 65;
    }
}

// One address set per record, decided by the address mode, for every step that handles addresses.
PartAddressSet CLamp::AddressSet(LampRecord& record)
{
    PartAddressSet set;
    if (AddressMode(record) == LAMP_ADDRESS_MONITORED)
        set.Add(MonitoredAddress(record));
    return set;
}

// A lamp without a usable first condition number has nothing to light it by: an address problem,
// whatever the condition kind; the conditions themselves follow, the second first.
void CLamp::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    if (AddressMode(m_record) == LAMP_ADDRESS_MONITORED)
        CheckAddressUse(MonitoredAddress(m_record), ADDRESS_USE_READ, 1, check, problem);
    if (IsUnusableCondition(PartFields::ConditionNumber(m_record, 1)))
        CountProblem(check.AddressProblemCount(), check, problem);
}

void CLamp::CheckConditions(ObjectListsRecord& check, int32_t& problem)
{
    CheckCondition(2, PartFields::TriggerKind(m_record, 2) != 65, check, problem);
    CheckCondition(1, PartFields::TriggerKind(m_record, 1) != 0, check, problem);
}

int CLamp::SelectStartPage(int item)
{
    switch (item)
    {
    case 1: StartPage(m_record) = 1; break;
    case 2: StartPage(m_record) = 2; break;
    case 8: StartPage(m_record) = 3; break;
    case 9: StartPage(m_record) = ExtendedSettings(m_record) == 1 ? 4 : 0; break;
    case 10: StartPage(m_record) = 5; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

int CLamp::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryOwnFont:
        return MessageHasOwnFont(data != nullptr ? *Texts().onMessage : *Texts().offMessage, m_record);
    case kQueryExtended:
        return AnswerExtendedSettings(m_record, data);
    case kQueryTextFromMessages:
        return PartFields::TextSource(m_record) == 1 ? 1 : 0;
    case kQueryObjectInfo: {
        if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
            return 0;
        auto& info = *static_cast<ObjectTextRecord*>(data);
        FillPartTexts(info, &MonitoredAddress(m_record), false);
        return 1;
    }
    case kQueryListNumbers:
        return QueryDisplayListNumber(data);
    default:
        return QueryPartInfo(m_record, code, data);
    }
}

// A lamp has only the display group; the group sheet is the shared routine's.
int CLamp::UpdateFromRecord(int code, void* data)
{
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    return UpdateDisplayListNumber(data);
}

int CLamp::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    EditorViewOptions view(*options);
    const bool onState = EditorState(m_record) != 0;
    // The on state without a shape draws the text alone; the record keeps its design.
    const int32_t design = PartFields::DesignSource(m_record);
    if (onState && NoShapeWhenOn(m_record) == 1)
        PartFields::DesignSource(m_record) = DESIGN_PLAIN;
    DrawPartDesign(dc, PartEditorFields::ShowingState(view, onState), m_record);
    PartFields::DesignSource(m_record) = design;
    const int result = DrawStateText(dc, view, m_record, Texts(), onState ? TRUE : FALSE);
    if (AddressMode(m_record) != LAMP_ADDRESS_MONITORED)
        view.m_ShowAddresses = 0;
    DrawButtonLabels(dc, view, MonitoredAddress(m_record), false);
    return result;
}
