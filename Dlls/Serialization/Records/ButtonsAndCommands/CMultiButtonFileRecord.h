// The record of the multi button (kind 535): a group in the file, its 8-byte head and two empty
// padded texts, then its members, each a complete part record of its own kind. The first member is
// a button and carries the look of the whole group; every further member is a command that adds one
// operation. None of the button base's blocks is stored; the group's name is not stored either. A
// group without operations stores a first member all the same, or its place would be lost.
#pragma once
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"
#include "Records/ButtonsAndCommands/GroupMemberTable.h"
#include "Records/ButtonsAndCommands/GroupMembers.h"
#include "Records/ButtonsAndCommands/IMemberGroup.h"

class MultiButtonRecord;

class CMultiButtonFileRecord : public CButtonFileRecord, public IMemberGroup
{
public:
    static constexpr int32_t kKindCode = 535;
    static constexpr UINT kKindTextId = TXT_UI_KIND_TEXT_MULTI_BUTTON;
    static constexpr uint8_t kCategory = 110;

    // construction: a copy takes the head and the name, no member; a derived format gives the rows of
    // its own member records
    explicit CMultiButtonFileRecord(const GroupMemberRows& memberRows = GroupMemberTable::Format470())
        : m_Members(memberRows)
    {
        m_GroupHeader.m_Category = kCategory;
    }
    CMultiButtonFileRecord(const CMultiButtonFileRecord& source)
        : CButtonFileRecord(), IMemberGroup(), m_Members(source.m_Members.Rows())
    {
        AssignGroupFrom(source);
    }
    CMultiButtonFileRecord& AssignGroupFrom(const CMultiButtonFileRecord& other);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return GetHeaderSize() + m_Members.GetStoredSize(); }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    BOOL AddCrossReferences(int, CCrossRefRegistry& registry) override
    {
        return m_Members.AddCrossReferences(registry, m_GroupName);
    }
    uint32_t GetCountedParts() const override { return m_Members.CountedParts(); }
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override { m_Members.CollectUsedTagRefs(usedTags); }
    int32_t AssignObjectNumber() override { return m_Members.NumberFirst(); }
    // The members' kinds keep running numbers of their own, which start again with every save too.
    void ResetObjectNumbers() override
    {
        CButtonFileRecord::ResetObjectNumbers();
        m_Members.ResetNumbers();
    }
    void FillIndexEntry(ObjectIndexEntry&, uint32_t) override {}
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    // The general row and the members' item rows; the text row with the labels of the second state;
    // the design row.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && WriteCsvTwoSetDesignRow(*editorRecord, csv, row);
    }
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && ReadCsvTwoSetDesignRow(*editorRecord, csv, row);
    }

    // the group
    GroupMembers& Members() override { return m_Members; }
    BOOL CreateMembersFor(const ScreenObjectRecord& editorRecord) override;
    BOOL AdoptMemberCopy(const CPartFileRecord& member) override { return m_Members.AdoptCopy(member, true); }
    uint32_t GetHeaderSize() const override { return sizeof(MemberGroupHeader) + 2 * PaddedSize(CString()); }
    uint16_t GetStoredMemberCount() const override { return m_GroupHeader.m_MemberCount; }

    // attributes
    MemberGroupHeader m_GroupHeader;
    CString m_GroupName;

protected:
    // The first member, a button, into the editor's button record of its kind.
    virtual void FirstMemberToButton(CPartFileRecord& member, const GroupMemberRow& row, ButtonPartsRecord& button);
    // The name the first member stores: the group's, which the group's own head does not hold.
    virtual CString FirstMemberName(const CString& groupName, const PartsRecord&) const { return groupName; }

private:
    void FirstMemberToEditor(ScreenObjectRecord& editorRecord);
    void FirstMemberFromEditor(MultiButtonRecord& group, const PartsRecord& entry);

    GroupMembers m_Members;
};
