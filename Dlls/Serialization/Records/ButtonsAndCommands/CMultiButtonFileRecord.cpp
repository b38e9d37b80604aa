/*
 * Converts a group of one button and further commands between the archive, the editor's single
 * group record and the CSV sheet. On loading, Serialize fills the head and the members, then
 * ToEditorObject makes member 0 the group's look and first entry and the other members further
 * entries. On saving, CreateMembersFor has to run before FromEditorObject, which only fills
 * members that already exist. The group's name travels in the first member, and m_GroupName holds
 * it in between for the editor and the cross references.
 */
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"

#include <memory>

#include "Records/ButtonsAndCommands/GroupMemberTable.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/SubOperationList.h"

namespace
{
constexpr uint16_t kHeadFlagSet = 1;

// The downcast is unchecked, so callers must pass a multi button's editor record. It also drops
// const, which lets one helper serve loading and saving.
MultiButtonRecord& AsMultiButton(const ScreenObjectRecord& editorRecord)
{
    return const_cast<MultiButtonRecord&>(static_cast<const MultiButtonRecord&>(editorRecord));
}
} // namespace

// The head comes over with its member count while m_Members stays as it is, so the count describes
// the source's members until members are added here.
CMultiButtonFileRecord& CMultiButtonFileRecord::AssignGroupFrom(const CMultiButtonFileRecord& other)
{
    if (&other != this)
    {
        m_GroupHeader = other.m_GroupHeader;
        m_GroupName = other.m_GroupName;
    }
    return *this;
}

void CMultiButtonFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.Write(&m_GroupHeader, sizeof m_GroupHeader);
        WritePaddedString(ar, CString());
        WritePaddedString(ar, CString());
    }
    else
    {
        ar.ReadExact(&m_GroupHeader, sizeof m_GroupHeader);
        // Both texts are read and dropped: the archive must move past them, or the members would
        // be read from the wrong position.
        CString ignored;
        ReadPaddedString(ar, ignored);
        ReadPaddedString(ar, ignored);
    }
    m_Members.Serialize(ar);
}

BOOL CMultiButtonFileRecord::CreateMembersFor(const ScreenObjectRecord& editorRecord)
{
    const MultiButtonRecord& group = AsMultiButton(editorRecord);
    if (group.m_SubOperations.GetSize() != 0)
        return m_Members.CreateFor(group.m_SubOperations, true);
    SubOperationList standIn;
    m_Members.AddStandIn(group.m_DefaultSubKind, standIn);
    return m_Members.CreateFor(standIn, true);
}

void CMultiButtonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MultiButtonRecord& group = AsMultiButton(editorRecord);
    // Old entries go first, since the members are added to the list and a second load would
    // otherwise double them.
    group.m_SubOperations.DeleteAll();
    if (m_Members.GetCount() != 0)
        FirstMemberToEditor(editorRecord);
    // Starts at index 1 because member 0 was handled above: of three members, this adds entries
    // for members 1 and 2.
    m_Members.CommandsToEditor(group.m_SubOperations, 1);
    // Type and name are set after the first member, whose button is copied over the group and
    // whose name fills m_GroupName. Set earlier, the type could be overwritten and the name would
    // be the old one.
    group.m_TypeCode = kKindCode;
    group.NameText() = m_GroupName;
    NumericEditorFields::HeadFlag(group) = m_GroupHeader.m_HeadFlag == kHeadFlagSet ? 1 : 0;
}

// Splits the first member in two: what belongs to the button's look goes to the group, what
// belongs to its operation goes to a new entry. A null member or a kind without a row adds nothing
// and leaves m_GroupName as it was.
void CMultiButtonFileRecord::FirstMemberToEditor(ScreenObjectRecord& editorRecord)
{
    MultiButtonRecord& group = AsMultiButton(editorRecord);
    CPartFileRecord* member = m_Members.GetAt(0);
    bool isButton = false;
    const GroupMemberRow* row =
        member != nullptr ? m_Members.Rows().ByMemberKind(member->GetKindCode(), &isButton) : nullptr;
    if (row == nullptr)
        return;
    if (!isButton)
    {
        // A regrouped command in the first place has no button face to give: it stays an entry.
        m_Members.CommandsToEditor(group.m_SubOperations, 0, 1);
        return;
    }
    // The button is one of the group's own screen from the start: its look, taken whole below, then
    // keeps the group's screen (a go-to-screen button's as every other kind's).
    std::unique_ptr<ButtonPartsRecord> button(row->m_MakeEditorButton());
    button->m_OwnerKey = group.m_OwnerKey;
    FirstMemberToButton(*member, *row, *button);
    button->NameText() = member->m_ObjectName;
    m_GroupName = button->NameText();
    // The button is a scratch object freed on return, while the entry is handed to the group's
    // list and stays there.
    PartsRecord* entry = row->m_MakeEntry();
    entry->NameText() = button->NameText();
    if (row->m_CommentIsExtraText)
        entry->m_Comment = button->m_Comment;
    row->m_ButtonToEntry(*button, *entry);
    group.m_SubOperations.Add(entry);
    // The qualified call runs the base version of the copy, so just the shared button part moves
    // to the group. The operation has already gone to the entry.
    group.ButtonPartsRecord::CopyFrom(*button);
    group.m_StartPoint = button->m_StartPoint;
    // the group's button mode (2 or 3) is its first button's, which that button keeps in its flag byte
    group.m_OperationKind = row->m_ButtonMode(*button);
    member->CopyCommentTo(group);
}

void CMultiButtonFileRecord::FirstMemberToButton(CPartFileRecord& member, const GroupMemberRow& row,
                                                 ButtonPartsRecord& button)
{
    // A kind that keeps its comment as extra text loads through the sub operation path, the others
    // as they would standing alone on a screen.
    if (row.m_CommentIsExtraText)
        member.ToEditorSubOperation(button);
    else
        member.ToEditorObject(button);
}

void CMultiButtonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MultiButtonRecord& group = AsMultiButton(editorRecord);
    SubOperationList standIn;
    if (group.m_SubOperations.GetSize() == 0 && m_Members.GetCount() != 0)
        m_Members.AddStandIn(group.m_DefaultSubKind, standIn);
    const SubOperationList& operations = standIn.GetSize() != 0 ? standIn : group.m_SubOperations;
    m_GroupHeader.m_MemberCount = static_cast<uint16_t>(operations.GetSize());
    m_GroupName = group.NameText();
    m_GroupHeader.m_HeadFlag = NumericEditorFields::HeadFlag(group) == 1 ? kHeadFlagSet : 0;
    m_GroupHeader.m_Reserved = 0;
    // The length covers the head and the two empty texts, not the members, and is kept in one
    // byte.
    m_GroupHeader.m_Length = static_cast<uint8_t>(GetHeaderSize());
    if (m_Members.GetCount() != 0 && operations.GetSize() != 0)
        FirstMemberFromEditor(group, *operations.GetAt(0));
    m_Members.CommandsFromEditor(operations, 1);
}

void CMultiButtonFileRecord::FirstMemberFromEditor(MultiButtonRecord& group, const PartsRecord& entry)
{
    const GroupMemberRow* row = m_Members.Rows().ByCommandType(entry.TypeCode());
    CPartFileRecord* member = m_Members.GetAt(0);
    // The member must be the button kind that belongs to the first entry's command type, which
    // holds when CreateMembersFor ran on the same entries. Otherwise the member stays unfilled.
    if (row == nullptr || member == nullptr || member->GetKindCode() != row->m_ButtonKind)
        return;
    std::unique_ptr<ButtonPartsRecord> button(row->m_MakeEditorButton());
    // Rebuilds a complete button in reverse of loading: first the group's look, then the entry's
    // operation on top, then the button mode, name and type.
    button->ButtonPartsRecord::CopyFrom(group);
    row->m_EntryToButton(entry, *button);
    // The accessor yields a reference, so the same table function that reads the mode on loading
    // stores it here.
    row->m_ButtonMode(*button) = group.m_OperationKind;
    const CString name = FirstMemberName(group.NameText(), entry);
    button->NameText() = name;
    button->m_TypeCode = row->m_ButtonKind;
    if (row->m_CommentIsExtraText)
        member->m_ExtraText = entry.m_Comment;
    member->FromEditorObject(*button);
    member->m_ObjectName = name;
    member->CopyCommentFrom(group);
}

BOOL CMultiButtonFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    switch (editorConditionType)
    {
    case 0:
    case 1:
    case 2:
    case 6:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CMultiButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiButtonRecord& group = AsMultiButton(*editorRecord);
    return m_Members.ExportGeneralRows(*this, group, group.m_SubOperations, csv, row);
}

BOOL CMultiButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiButtonRecord& group = AsMultiButton(*editorRecord);
    return m_Members.ImportGeneralRows(*this, group, group.m_SubOperations, csv, row);
}

BOOL CMultiButtonFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(*editorRecord, csv) &&
           WriteCsvBlock15(*editorRecord, csv) && WriteCsvBlock18(*editorRecord, csv) && EndCsvRow(csv);
}

BOOL CMultiButtonFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiButtonRecord& group = AsMultiButton(*editorRecord);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(group, column, csv))
        return FALSE;
    // Without a drawn design the two blocks wrote nothing.
    constexpr int32_t kNoDesign = 2;
    // With design type 2 no block is read and column does not move, so the row has to end directly
    // behind block 1.
    if (NumericEditorFields::DesignType(group) != kNoDesign &&
        (!ReadCsvBlock15(group, ++column, csv) || !ReadCsvBlock18(group, ++column, csv)))
        return FALSE;
    return EndCsvRowCheck(csv, column + 1, TRUE);
}
