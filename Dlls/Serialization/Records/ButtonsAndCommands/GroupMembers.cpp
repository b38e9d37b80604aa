/*
 * Keeps a group's member records in one owned list and pairs them by index with the editor's
 * command entries. Going from the editor, an entry's type code picks the table row and the row
 * makes the member; going back, the member's record kind picks the row and the row makes the
 * entry. CreateFor has to fill the list before CommandsFromEditor, which only writes into members
 * that exist. Storing, sizes, index entries and numbering then walk the same list in the same
 * order.
 */
#include "Records/ButtonsAndCommands/GroupMembers.h"

#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ButtonsAndCommands/GroupMemberTable.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SubOperationList.h"

namespace
{
constexpr int kSecondAddressKind = 5;
constexpr int32_t kCarriesSecondAddress = 2;

// The editor's second address of a group: its mode (2: the group carries it) and handle.
int32_t& SecondAddressMode(PartsRecord& r)
{
    // The qualified name picks PartAppearanceRecord's own field, even where a class derived from
    // it declares the same name.
    return r.PartAppearanceRecord::m_CommonAddressMode;
}
uint32_t& SecondAddressHandle(PartsRecord& r)
{
    return r.m_ReferenceHandle;
}
} // namespace

// Deleting a null slot does nothing. The list is cleared as well because the destructor calls this
// again and would otherwise delete the same records twice.
void GroupMembers::DeleteAll()
{
    for (CPartFileRecord* record : m_Records)
        delete record;
    m_Records.clear();
}

// Appends to whatever the list holds. The walk stops at the first null entry or unknown type, and
// the members made before it stay: with an unknown third entry the answer is FALSE and two members
// have been added.
BOOL GroupMembers::CreateFor(const SubOperationList& commands, bool buttonFirst)
{
    for (int i = 0; i < commands.GetSize(); ++i)
    {
        const PartsRecord* entry = commands.GetAt(i);
        const GroupMemberRow* row =
            entry != nullptr ? m_Rows->ByCommandType(entry->TypeCode()) : nullptr;
        if (row == nullptr)
            return FALSE;
        m_Records.push_back(buttonFirst && i == 0 ? row->m_MakeButton() : row->m_MakeCommand());
    }
    return TRUE;
}

void GroupMembers::AddStandIn(uint32_t defaultKind, SubOperationList& commands) const
{
    const GroupMemberRow* row = m_Rows->ByCommandType(static_cast<int32_t>(defaultKind));
    // Where the rows lack the bit command too, nothing is added and commands stays as it was.
    if (row == nullptr)
        row = m_Rows->ByCommandType(TYPE_BIT_COMMAND);
    if (row != nullptr)
        commands.Add(row->m_MakeEntry());
}

BOOL GroupMembers::AdoptCopy(const CPartFileRecord& member, bool buttonsToo)
{
    bool isButton = false;
    const GroupMemberRow* row = m_Rows->ByMemberKind(member.GetKindCode(), &isButton);
    if (row == nullptr || (isButton && !buttonsToo))
        return FALSE;
    CPartFileRecord* copy = row->m_CopyMember(member);
    // The screen kind is carried over by a call of its own, from the loaded member to its copy.
    copy->SetScreenKind(member.GetScreenKind());
    m_Records.push_back(copy);
    return TRUE;
}

void GroupMembers::Serialize(CArchive& ar)
{
    for (CPartFileRecord* record : m_Records)
        if (record != nullptr)
            record->Serialize(ar);
}

uint32_t GroupMembers::GetStoredSize() const
{
    uint32_t size = 0;
    for (const CPartFileRecord* record : m_Records)
        if (record != nullptr)
            size += record->GetRecordSize();
    return size;
}

// The running position grows by each member's record size: from 100, members of 40 and 24 bytes
// get 100 and 140. Null slots take neither an entry nor any bytes, just as Serialize stores
// nothing for them.
void GroupMembers::FillIndexEntries(std::vector<ObjectIndexEntry>& entries, size_t& next,
                                    uint32_t position) const
{
    for (CPartFileRecord* record : m_Records)
    {
        if (record == nullptr)
            continue;
        if (next < entries.size())
            record->FillIndexEntry(entries[next], position);
        // Counts on past the end of entries, so that next tells how many the members needed even
        // when the vector is too short.
        ++next;
        position += record->GetRecordSize();
    }
}

int32_t GroupMembers::NumberFirst()
{
    if (m_Records.empty() || m_Records.front() == nullptr)
        return 0;
    return m_Records.front()->AssignObjectNumber();
}

void GroupMembers::ResetNumbers()
{
    for (CPartFileRecord* record : m_Records)
        if (record != nullptr)
            record->ResetObjectNumbers();
}

void GroupMembers::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    for (CPartFileRecord* record : m_Records)
        if (record != nullptr)
            record->CollectUsedTagRefs(usedTags);
}

BOOL GroupMembers::AddCrossReferences(CCrossRefRegistry& registry, const CString& groupName)
{
    for (CPartFileRecord* record : m_Records)
    {
        if (record == nullptr)
            continue;
        // A copy is needed here, since the next line overwrites the field it is taken from.
        const CString ownName = record->m_ObjectName;
        record->m_ObjectName = groupName;
        record->AddCrossReferences(0, registry);
        record->m_ObjectName = ownName;
    }
    return TRUE;
}

uint32_t GroupMembers::CountedParts() const
{
    uint32_t parts = 0;
    for (const CPartFileRecord* record : m_Records)
        parts += record != nullptr ? record->GetCountedParts() : 0;
    return parts;
}

void GroupMembers::CommandsToEditor(SubOperationList& commands, size_t first, size_t count)
{
    // The count is compared with i - first because first + count would wrap around for the default
    // SIZE_MAX. With first 1 and count 2 the members 1 and 2 are converted.
    for (size_t i = first; i < m_Records.size() && i - first < count; ++i)
    {
        CPartFileRecord* member = m_Records[i];
        const GroupMemberRow* row =
            member != nullptr ? m_Rows->ByMemberKind(member->GetKindCode()) : nullptr;
        if (row == nullptr)
            continue;
        PartsRecord* entry = row->m_MakeEntry();
        row->m_CommandToEntry(*member, *entry);
        // Set after the conversion, so the row's command type wins over any code the conversion
        // left in the entry.
        entry->m_TypeCode = row->m_CommandType;
        commands.Add(entry);
    }
}

void GroupMembers::CommandsFromEditor(const SubOperationList& commands, size_t first)
{
    for (size_t i = first; i < m_Records.size() && i < static_cast<size_t>(commands.GetSize()); ++i)
    {
        const PartsRecord* entry = commands.GetAt(static_cast<int>(i));
        const GroupMemberRow* row = m_Rows->ByCommandType(entry->TypeCode());
        if (row != nullptr && m_Records[i] != nullptr)
            row->m_CommandFromEntry(*m_Records[i], *entry);
    }
}

BOOL GroupMembers::ExportGeneralRows(CPartFileRecord& group, PartsRecord& editorRecord,
                                     SubOperationList& commands, CCsvFile& csv, int row)
{
    if (!group.WriteCsvRowNumber(csv, row) || !group.WriteCsvBlock1(editorRecord, csv) ||
        !group.WriteCsvBlock8(editorRecord, csv))
        return FALSE;
    // The address block is written only in mode 2, so the length of the row depends on the mode.
    // ImportGeneralRows makes the same test on the mode it has just read.
    if (SecondAddressMode(editorRecord) == kCarriesSecondAddress &&
        !group.WriteCsvBlock10(csv, SecondAddressHandle(editorRecord)))
        return FALSE;
    if (!group.EndCsvRow(csv))
        return FALSE;
    // A null member writes no row, but the others still pass their own list index, so it stays in
    // step with their entries.
    for (size_t i = 0; i < m_Records.size() && i < static_cast<size_t>(commands.GetSize()); ++i)
        if (m_Records[i] != nullptr)
            m_Records[i]->ExportCsvSubOperation(commands.GetAt(static_cast<int>(i)), 0, csv,
                                                static_cast<int>(i));
    return TRUE;
}

BOOL GroupMembers::ImportGeneralRows(CPartFileRecord& group, PartsRecord& editorRecord,
                                     SubOperationList& commands, CCsvFile& csv, int row)
{
    // Starts as a copy of the editor record, so fields the row does not hold keep their values
    // when it is copied back.
    PartsRecord read(editorRecord);
    int column = 1;
    // The || operands run left to right and stop at the first failure, so column moves on in the
    // order the blocks were written.
    if (!group.CheckCsvRowNumber(csv, row) || !group.ReadCsvBlock1(read, column, csv) ||
        !group.ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    if (SecondAddressMode(read) == kCarriesSecondAddress &&
        !group.ReadCsvBlock10(SecondAddressHandle(read), csv, ++column, kSecondAddressKind))
        return FALSE;
    if (!group.EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // The qualified call runs PartsRecord's own CopyFrom even if the editor record is of a derived
    // class that overrides it; read holds no more than a PartsRecord.
    editorRecord.PartsRecord::CopyFrom(read);
    // Stays TRUE when there is no member to read a row for.
    BOOL result = TRUE;
    for (size_t i = 0; i < m_Records.size() && i < static_cast<size_t>(commands.GetSize()); ++i)
        if (m_Records[i] != nullptr)
            result = m_Records[i]->ImportCsvSubOperation(commands.GetAt(static_cast<int>(i)), 0, csv,
                                                         static_cast<int>(i));
    return result;
}
