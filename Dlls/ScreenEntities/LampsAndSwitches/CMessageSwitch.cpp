#include "LampsAndSwitches/CMessageSwitch.h"

#include "Records/ScreenObjects/ObjectTextRecord.h"

using namespace MessageSwitchFields;

PartAddressSet CMessageSwitch::AddressSet(MessageSwitchRecord& record)
{
    PartAddressSet set;
    set.Add(CommonAddress(record));
    set.Add(SwitchAddress(record));
    return set;
}

// The switch address is read, one word.
void CMessageSwitch::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    if (CheckUsedAddress(SwitchAddress(m_record), check, problem))
        CollectAddress(&SwitchAddress(m_record), 1, check, 1);
}

// Messages numbered 0 are no reference; the answer is 1 when every use was taken.
int CMessageSwitch::ChangeEntryMessages(MessageSwitchRecord& record, bool add)
{
    int all = 1;
    for (INT_PTR i = 0; i < record.m_Entries.GetSize(); ++i)
    {
        int32_t& number = EntryMessage(record.m_Entries[i]);
        const int answer =
            add ? AddMessageReference(&number, record) : ReleaseMessageReference(number, record);
        all &= answer != 0 ? 1 : 0;
    }
    return all;
}

// Imported messages take the numbers the message manager gave them before they are registered.
void CMessageSwitch::MoveKindReferences(MessageSwitchRecord& oldRecord, MessageSwitchRecord& newRecord)
{
    for (INT_PTR i = 0; i < newRecord.m_Entries.GetSize(); ++i)
        MapImportedMessageNumber(&EntryMessage(newRecord.m_Entries[i]));
    ChangeEntryMessages(oldRecord, false);
    ChangeEntryMessages(newRecord, true);
}

int CMessageSwitch::RegisterReferences()
{
    const int own = CRecordPart::RegisterReferences();
    return ChangeEntryMessages(m_record, true) != 0 && own != 0;
}

int CMessageSwitch::ReleaseReferences()
{
    const int own = CRecordPart::ReleaseReferences();
    return ChangeEntryMessages(m_record, false) != 0 && own != 0;
}

// A negative index is outside the list as much as one past its end.
TextBlockRecord* CMessageSwitch::EntryAt(MessageSwitchRecord& record, int32_t index)
{
    if (index < 0 || index >= record.m_Entries.GetSize())
        return nullptr;
    return &record.m_Entries[static_cast<int>(index)];
}

TextBlockRecord* CMessageSwitch::ShownEntry(const EditorViewOptions* view)
{
    const int32_t state = EditorState(m_record);
    const bool follows = view == nullptr || (view->m_ViewKind == 0 && state >= 0 && state <= 2);
    return EntryAt(m_record, follows ? SecondPreviewWord(m_record) : 0);
}

CString CMessageSwitch::EntryTextOf(TextBlockRecord& entry)
{
    if (PartFields::TextSource(m_record) != 1)
        return EntryText(entry);
    TextFontRecord message;
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(EntryMessage(entry)),
                   reinterpret_cast<LPARAM>(&message)) != 0)
        EntryText(entry) = message.m_Text;
    return EntryText(entry);
}

// States 0 and 1 keep the shown entry; any other state shows the entry the option names, when the
// list holds it.
int CMessageSwitch::SetValueAndTarget(int state, int option)
{
    EditorState(m_record) = state;
    if (state != 0 && state != 1 && EntryAt(m_record, option) != nullptr)
        SecondPreviewWord(m_record) = option;
    return 1;
}

int CMessageSwitch::SelectStartPage(int item)
{
    switch (item)
    {
    case 9:
        StartPage(m_record) = ExtendedSettings(m_record) == 1 ? 4 : 0;
        break;
    case 10:
        StartPage(m_record) = 5;
        break;
    case 11:
        StartPage(m_record) = 1;
        break;
    default:
        StartPage(m_record) = 0;
        break;
    }
    return 1;
}

// The information shows the entry the second preview word names, whatever the view.
int CMessageSwitch::Query(int code, void* data)
{
    if (code == kQueryListNumbers)
        return QueryDisplayListNumber(data, false); // a switch operates: its sheet keeps both groups
    if (code == kQueryExtended)
        return AnswerExtendedSettings(m_record, data);
    if (code != kQueryObjectInfo)
        return QueryPartInfo(m_record, code, data);
    if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
        return 0;
    auto& info = *static_cast<ObjectTextRecord*>(data);
    FillPartTexts(info, &SwitchAddress(m_record), false);
    TextBlockRecord* entry = EntryAt(m_record, SecondPreviewWord(m_record));
    info.m_DisplayText = entry != nullptr ? EntryTextOf(*entry) : CString();
    if (entry != nullptr && PartFields::TextSource(m_record) == 1)
    {
        info.m_MessageNumberText.Format("%d", EntryMessage(*entry));
        info.m_MessageText = info.m_DisplayText;
    }
    return 1;
}

int CMessageSwitch::UpdateFromRecord(int code, void* data)
{
    if (code == kQueryListNumbers)
        return UpdateDisplayListNumber(data);
    return UpdatePartFromRecord(m_record, code, data);
}
