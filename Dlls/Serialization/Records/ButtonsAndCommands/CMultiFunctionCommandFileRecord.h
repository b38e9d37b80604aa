// The record of the multi-function command (kind 536): an invisible group of commands. In the file
// its 8-byte head and its padded name, then its members, each a complete command record of its own
// kind; none of the family base's blocks is stored. In the editor it is one record whose command
// entries are the members, shown as a 20 by 20 square at the members' position. A group without
// operations stores a member of its default operation kind all the same, or its place would be lost.
#pragma once
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/ButtonsAndCommands/GroupMemberTable.h"
#include "Records/ButtonsAndCommands/GroupMembers.h"
#include "Records/ButtonsAndCommands/IMemberGroup.h"

class CMultiFunctionCommandFileRecord : public CConditionPartFileRecord, public IMemberGroup
{
public:
    static constexpr int32_t kKindCode = 536;
    static constexpr UINT kKindTextId = TXT_UI_KIND_TEXT_MULTI_FUNCTION_COMMAND;
    static constexpr uint8_t kCategory = 111;
    static constexpr int32_t kCommandSize = 20;

    // construction: a copy takes the anchor and the family block, neither the head nor a member; a
    // derived format gives the rows of its own member records
    explicit CMultiFunctionCommandFileRecord(const GroupMemberRows& memberRows = GroupMemberTable::Format470())
        : m_Members(memberRows)
    {
        m_GroupHeader.m_Category = kCategory;
    }
    CMultiFunctionCommandFileRecord(const CMultiFunctionCommandFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return GetHeaderSize() + m_Members.GetStoredSize(); }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    BOOL AddCrossReferences(int, CCrossRefRegistry& registry) override
    {
        return m_Members.AddCrossReferences(registry, m_ObjectName);
    }
    uint32_t GetCountedParts() const override { return m_Members.CountedParts(); }
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override { m_Members.CollectUsedTagRefs(usedTags); }
    int32_t AssignObjectNumber() override { return m_Members.NumberFirst(); }
    // The members' kinds keep running numbers of their own, which start again with every save too.
    void ResetObjectNumbers() override
    {
        CConditionPartFileRecord::ResetObjectNumbers();
        m_Members.ResetNumbers();
    }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    BOOL IsSupportedType(int32_t editorConditionType) const override
    {
        return IsCommandConditionType(editorConditionType);
    }
    // The group's only row: the general row and the members' item rows.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;

    // the group
    GroupMembers& Members() override { return m_Members; }
    BOOL CreateMembersFor(const ScreenObjectRecord& editorRecord) override;
    BOOL AdoptMemberCopy(const CPartFileRecord& member) override
    {
        return m_Members.AdoptCopy(member, false);
    }
    uint32_t GetHeaderSize() const override { return sizeof(MemberGroupHeader) + PaddedSize(m_ObjectName); }
    uint16_t GetStoredMemberCount() const override { return m_GroupHeader.m_MemberCount; }

    // attributes
    MemberGroupHeader m_GroupHeader;

private:
    GroupMembers m_Members;
};
