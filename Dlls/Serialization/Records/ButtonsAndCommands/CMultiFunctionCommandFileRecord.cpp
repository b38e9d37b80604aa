/*
 * Converts a group made up of commands alone between the archive, one editor record with entries,
 * and the CSV sheet. No member plays a special part in the file, so the member loops start at
 * index 0. Place, condition and comment are held twice in the editor, by the group and by its
 * entries: loading copies them from the entries up to the group, saving copies them back down.
 * CreateMembersFor has to run before FromEditorObject, which fills existing members only.
 */
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"

#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/SubOperationList.h"

namespace
{
constexpr uint16_t kHeadFlagSet = 1;
// The head's length byte counts 4 bytes more than the head and the name take.
constexpr uint32_t kLengthBeyondHead = 4;

MultiFunctionCommandRecord& AsMultiFunctionCommand(const ScreenObjectRecord& editorRecord)
{
    return const_cast<MultiFunctionCommandRecord&>(
        static_cast<const MultiFunctionCommandRecord&>(editorRecord));
}
} // namespace

// The base is default constructed, so of its data just the anchor and the part header named below
// are taken over. The member list starts empty with the source's rows, and the category must be
// set again as the head is not copied.
CMultiFunctionCommandFileRecord::CMultiFunctionCommandFileRecord(
    const CMultiFunctionCommandFileRecord& source)
    : CConditionPartFileRecord(), IMemberGroup(), m_Members(source.m_Members.Rows())
{
    m_GroupHeader.m_Category = kCategory;
    m_Anchor = source.m_Anchor;
    m_PartHeader = source.m_PartHeader;
}

void CMultiFunctionCommandFileRecord::Serialize(CArchive& ar)
{
    SerializeHeadNameAndMembers(ar, m_GroupHeader, m_ObjectName);
}

BOOL CMultiFunctionCommandFileRecord::CreateMembersFor(const ScreenObjectRecord& editorRecord)
{
    const MultiFunctionCommandRecord& group = AsMultiFunctionCommand(editorRecord);
    if (group.m_SubOperations.GetSize() != 0)
        return m_Members.CreateFor(group.m_SubOperations, false);
    SubOperationList standIn;
    m_Members.AddStandIn(group.m_DefaultSubKind, standIn);
    return m_Members.CreateFor(standIn, false);
}

void CMultiFunctionCommandFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kCategory, GetKindNumber(), 0);
}

void CMultiFunctionCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MultiFunctionCommandRecord& group = AsMultiFunctionCommand(editorRecord);
    group.m_TypeCode = kKindCode;
    group.NameText() = m_ObjectName;
    NumericEditorFields::HeadFlag(group) = m_GroupHeader.m_HeadFlag == kHeadFlagSet ? 1 : 0;
    group.m_SubOperations.DeleteAll();
    m_Members.CommandsToEditor(group.m_SubOperations, 0);
    // Each pass overwrites the place, so the last entry decides it, while condition and comment
    // come from the first. An entry at (40, 60) gives the group the corners (40, 60) and (60, 80).
    // Without entries the group keeps its former place.
    for (int i = 0; i < group.m_SubOperations.GetSize(); ++i)
    {
        PartsRecord& entry = *group.m_SubOperations.GetAt(i);
        m_Anchor = {entry.m_StartPoint.x, entry.m_StartPoint.y};
        group.m_StartPoint = entry.m_StartPoint;
        group.m_EndPoint = CPoint(entry.m_StartPoint.x + kCommandSize, entry.m_StartPoint.y + kCommandSize);
        if (i == 0)
        {
            group.m_Trigger = entry.m_Trigger;
            group.m_Comment = entry.m_Comment;
        }
    }
}

void CMultiFunctionCommandFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MultiFunctionCommandRecord& group = AsMultiFunctionCommand(editorRecord);
    SubOperationList standIn;
    if (group.m_SubOperations.GetSize() == 0 && m_Members.GetCount() != 0)
        m_Members.AddStandIn(group.m_DefaultSubKind, standIn);
    SubOperationList& operations = standIn.GetSize() != 0 ? standIn : group.m_SubOperations;
    m_GroupHeader.m_MemberCount = static_cast<uint16_t>(operations.GetSize());
    m_ObjectName = group.NameText();
    m_GroupHeader.m_HeadFlag = NumericEditorFields::HeadFlag(group) == 1 ? kHeadFlagSet : 0;
    m_GroupHeader.m_Reserved = 0;
    // The name must be set before this, as GetHeaderSize measures m_ObjectName. With the 8-byte
    // head and a name taking 12 bytes, 8 + 12 + 4 = 24 goes in.
    m_GroupHeader.m_Length = StoredBlockLength(GetHeaderSize() + kLengthBeyondHead);
    m_Anchor = {group.m_StartPoint.x, group.m_StartPoint.y};
    // The entries follow the group: its place, and the first one its condition and comment.
    for (int i = 0; i < operations.GetSize(); ++i)
    {
        PartsRecord& entry = *operations.GetAt(i);
        entry.m_StartPoint = group.m_StartPoint;
        if (i == 0)
        {
            entry.m_Trigger = group.m_Trigger;
            entry.m_Comment = group.m_Comment;
        }
    }
    // Runs after the loop so that the members take the place, condition and comment just handed to
    // the entries.
    m_Members.CommandsFromEditor(operations, 0);
}

BOOL CMultiFunctionCommandFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                       int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiFunctionCommandRecord& group = AsMultiFunctionCommand(*editorRecord);
    return m_Members.ExportGeneralRows(*this, group, group.m_SubOperations, csv, row);
}

BOOL CMultiFunctionCommandFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                       int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    MultiFunctionCommandRecord& group = AsMultiFunctionCommand(*editorRecord);
    return m_Members.ImportGeneralRows(*this, group, group.m_SubOperations, csv, row);
}
