// The members of a multi button or a multi-function command: complete part records of their own
// kinds, owned by the group, in the order of the editor's command entries. A multi button's first
// member is a button; every other member is a command. The group's operations that walk the members
// (storing, numbering, addresses, cross references, item rows, the command conversions) are here
// once for both groups; the members and the command entries always have the same length and order.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CArchive.h"
#include "CString.h"
#include "Records/PartBases/PartRecordBlocks.h"

class CCrossRefRegistry;
class CCsvFile;
class CPartFileRecord;
class CUsedTagSet;
class GroupMemberRows;
class PartsRecord;
class SubOperationList;

class GroupMembers
{
public:
    // construction: the member kinds of the rows of one format
    explicit GroupMembers(const GroupMemberRows& rows) : m_Rows(&rows) {}
    GroupMembers(const GroupMembers&) = delete;
    GroupMembers& operator=(const GroupMembers&) = delete;
    ~GroupMembers() { DeleteAll(); }

    // attributes
    int GetCount() const { return static_cast<int>(m_Records.size()); }
    CPartFileRecord* GetAt(int index) const { return m_Records[static_cast<size_t>(index)]; }
    const std::vector<CPartFileRecord*>& Records() const { return m_Records; }
    const GroupMemberRows& Rows() const { return *m_Rows; }

    // operations
    void DeleteAll();
    // One default member per entry; with buttonFirst the first is the button of its row.
    BOOL CreateFor(const SubOperationList& commands, bool buttonFirst);
    // Only a member carries a group's place: a group without operations stores an entry of its default
    // operation kind (a bit command where the rows have no such kind), which a load gives back as that
    // one operation.
    void AddStandIn(uint32_t defaultKind, SubOperationList& commands) const;
    // A copy of a member of a kind of the table appended; buttonsToo takes the button kinds as well.
    BOOL AdoptCopy(const CPartFileRecord& member, bool buttonsToo);
    void Serialize(CArchive& ar);
    uint32_t GetStoredSize() const;
    void FillIndexEntries(std::vector<ObjectIndexEntry>& entries, size_t& next, uint32_t position) const;
    // Only the first member is numbered; an empty group numbers nothing and answers 0.
    int32_t NumberFirst();
    // Every member's kind counters start again.
    void ResetNumbers();
    void CollectUsedTagRefs(CUsedTagSet& usedTags);
    // Every member reports under the group's name and gets its own name back.
    BOOL AddCrossReferences(CCrossRefRegistry& registry, const CString& groupName);
    // The parts the members count as, each action once.
    uint32_t CountedParts() const;

    // The command members from first on (at most count of them) into new entries of commands, and
    // back from the entries. Each entry is of its row's command type, whatever kind its member is, so
    // that a regrouped button in a later place saves again as a command.
    void CommandsToEditor(SubOperationList& commands, size_t first, size_t count = SIZE_MAX);
    void CommandsFromEditor(const SubOperationList& commands, size_t first);

    // The general row both groups write: the row number, the name and kind, the operation condition
    // and the second address when the group carries one; then each member's item row.
    BOOL ExportGeneralRows(CPartFileRecord& group, PartsRecord& editorRecord, SubOperationList& commands,
                           CCsvFile& csv, int row);
    // Read back into a copy the group's record takes only once the row is whole; then the item rows,
    // answering the last one's result.
    BOOL ImportGeneralRows(CPartFileRecord& group, PartsRecord& editorRecord, SubOperationList& commands,
                           CCsvFile& csv, int row);

private:
    const GroupMemberRows* m_Rows;
    std::vector<CPartFileRecord*> m_Records;
};
