#include "ButtonsAndCommands/CScreenButton.h"


using namespace ScreenButtonFields;

PartAddressSet CScreenButton::AddressSet(ScreenButtonRecord& record)
{
    PartAddressSet set;
    set.Add(NumberAddress(record));
    set.Add(record.m_AddressB1);
    set.Add(record.m_AddressB2);
    set.Add(CommonAddress(record));
    return set;
}

void CScreenButton::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.ButtonCount() += 1;
    CheckCommonAddress(CommonAddressMode(m_record), CommonAddress(m_record), check, problem);
}

// The screen number address and the two extra addresses come after the conditions.
void CScreenButton::CheckAfterConditions(ObjectListsRecord& check, int32_t& problem)
{
    if (NumberFromAddress(m_record) == 1)
        CheckAddressUse(NumberAddress(m_record), ADDRESS_USE_READ, 1, check, problem);
    if (ExtraAddressesUsed(m_record) != 1)
        return;
    CheckAddressUse(m_record.m_AddressB1, ADDRESS_USE_READ, 1, check, problem);
    CheckAddressUse(m_record.m_AddressB2, ADDRESS_USE_READ, 1, check, problem);
}

// The button's own reference is the first item of its record's list.
PopupLinkState CScreenButton::LinkState(ScreenButtonRecord& record)
{
    PopupLinkState state;
    state.screenKind = ScreenKind(record);
    state.place.screenNumber = ScreenNumber(record);
    state.place.left = Left(record);
    state.place.top = Top(record);
    state.numberFromAddress = static_cast<int32_t>(NumberFromAddress(record));
    state.owner = &record;
    state.ownerReference = record.m_Objects.GetItemCount() > 0 ? record.m_Objects.GetObjectReference(0) : 0;
    return state;
}

int CScreenButton::SetRecord(DataRecord* record)
{
    ScreenButtonRecord old(m_record);
    if (CRecordPart::SetRecord(record) == 0)
        return 0;
    m_link.Follow(LinkState(old), LinkState(m_record));
    return 1;
}

int CScreenButton::RegisterReferences()
{
    const int answer = CRecordPart::RegisterReferences();
    m_link.Announce(LinkState(m_record));
    return answer;
}

int CScreenButton::ReleaseReferences()
{
    const int answer = CRecordPart::ReleaseReferences();
    m_link.Withdraw(LinkState(m_record));
    return answer;
}

int CScreenButton::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    const int answer = CRecordPart::DrawTracker(dc, options, handleCount);
    if (answer == 0 || !PassesListFilter(*options, m_record))
        return answer;
    return m_link.DrawChildTrackers(dc, LinkState(m_record), options->m_ShowMarkers) != 0 ? answer : 0;
}

// The address text is the number's address, or the number itself for the kinds that name a screen.
int CScreenButton::Query(int code, void* data)
{
    if (code == kQueryTextFromMessages)
        return PartFields::TextSource(m_record) == 1 ? 1 : 0;
    if (code != kQueryObjectInfo)
        return QueryPartInfo(m_record, code, data);
    if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
        return 0;
    auto& info = *static_cast<ObjectTextRecord*>(data);
    FillPartTexts(info, nullptr);
    if (NumberFromAddress(m_record) == 1)
        GetAddressText(&info.m_AddressText, NumberAddress(m_record));
    else if (ScreenKind(m_record) >= 1 && ScreenKind(m_record) <= 3)
        info.m_AddressText.Format("%d", static_cast<int>(ScreenNumber(m_record)));
    return 1;
}

int CScreenButton::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    const bool on = EditorState(m_record) != 0;
    if (NumberFromAddress(m_record) == 1)
        return DrawButton(dc, options, on, NumberAddress(m_record));
    if (ScreenKind(m_record) >= 1 && ScreenKind(m_record) <= 3)
        return DrawButton(dc, options, on, ScreenNumber(m_record), TRUE);
    EditorViewOptions view(*options);
    view.m_ShowAddresses = 0;
    return DrawButton(dc, &view, on, 0);
}
