#include "ButtonsAndCommands/CPrintButton.h"

#include "Records/ScreenObjects/ObjectTextRecord.h"

using namespace PrintButtonFields;

PartAddressSet CPrintButton::AddressSet(PrintButtonRecord& record)
{
    PartAddressSet set;
    set.Add(CommonAddress(record));
    return set;
}

// The common address matters only where the panel reads it (mode 2).
void CPrintButton::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    check.ButtonCount() += 1;
    CheckCommonAddress(CommonAddressMode(m_record), CommonAddress(m_record), check, problem);
}

int CPrintButton::SelectStartPage(int item)
{
    const bool extended = ExtendedSettings(m_record) == 1;
    switch (item)
    {
    case 1: StartPage(m_record) = 1; break;
    case 2: StartPage(m_record) = 2; break;
    case 8: StartPage(m_record) = extended ? 3 : 0; break;
    case 9: StartPage(m_record) = extended ? 4 : 0; break;
    case 10: StartPage(m_record) = 5; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

// A new print button replacing another takes the old one's settings; its own print options and its
// place stay.
int CPrintButton::ApplyRecordSettings(DataRecord* record)
{
    const auto* old = dynamic_cast<PrintButtonRecord*>(record);
    if (old == nullptr)
        return 0;
    PrintButtonRecord kept(m_record);
    PrintButtonRecord next(*old);
    next.m_PrintSettings = kept.m_PrintSettings;
    next.FigureRecord::CopyFrom(kept);
    if (ApplyDesignChange(kept, next) == 0)
        return 0;
    m_record = next;
    ApplyMinimumSize(m_record, 40);
    return 1;
}

int CPrintButton::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryOwnFont:
        return MessageHasOwnFont(data == nullptr ? Texts().offMessage[0] : Texts().onMessage[0], m_record);
    case kQueryExtended:
        if (data == nullptr)
            return 0;
        *static_cast<uint32_t*>(data) = ExtendedSettings(m_record);
        return 1;
    case kQueryTextFromMessages:
        return PartFields::TextSource(m_record) == 1 ? 1 : 0;
    case kQueryObjectInfo:
        if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
            return 0;
        // No address of its own: the caller's address text and comment stay as given.
        FillPartTexts(*static_cast<ObjectTextRecord*>(data), nullptr);
        return 1;
    case kQueryListNumbers: {
        auto* lists = dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data));
        if (lists == nullptr)
            return 0;
        if (PartFields::ListNumber1(*lists) != PartFields::ListNumber1(m_record))
            PartFields::ListNumber1(*lists) = kMixed;
        if (PartFields::ListNumber2(*lists) != PartFields::ListNumber2(m_record))
            PartFields::ListNumber2(*lists) = kMixed;
        return 1;
    }
    default:
        return QueryPartInfo(m_record, code, data);
    }
}

// The list-number edit of a selection takes each number that is not mixed.
int CPrintButton::UpdateFromRecord(int code, void* data)
{
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    auto* lists = dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data));
    if (lists == nullptr)
        return 0;
    const int32_t first = PartFields::ListNumber1(*lists);
    const int32_t second = PartFields::ListNumber2(*lists);
    TakeListNumbers(first != kMixed ? first : PartFields::ListNumber1(m_record),
                    second != kMixed ? second : PartFields::ListNumber2(m_record));
    return 1;
}

// In the editing view every editor state but 0 shows the on state; the address label has no
// address to show.
int CPrintButton::Draw(CDC* dc, EditorViewOptions* options)
{
    return DrawButton(dc, options, EditorState(m_record) != 0, 0);
}
