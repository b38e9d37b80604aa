// The marker of a part group in the part layer: how many direct members follow it (a nested group
// counts as one) and the group's name. It has no object entry and none of the part base's fields
// is stored; the part operations a group has no use for do nothing.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/PartBases/CPartFileRecord.h"

#pragma pack(push, 1)

struct PartGroupBlock
{
    uint8_t m_Length = 0;
    uint8_t m_ObjectClass = 100; // the part layer's mark of a group marker
    uint16_t m_MemberCount = 0;
    int32_t m_Reserved4 = 0;
    int32_t m_Reserved8 = 0;
};

#pragma pack(pop)

static_assert(sizeof(PartGroupBlock) == 12, "the part group block is 12 bytes");

class CPartGroupFileRecord : public CPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 15;
    static constexpr uint8_t kObjectClass = 100;
    static constexpr int kBeginMarker = 2;
    static constexpr int kEndMarker = 3;

    // construction
    CPartGroupFileRecord() = default;
    CPartGroupFileRecord(const CPartGroupFileRecord& source)
        : CPartFileRecord(source), m_Block(source.m_Block), m_Name(source.m_Name)
    {
    }
    // Copies the block and the name.
    CPartGroupFileRecord& AssignFrom(const CPartGroupFileRecord& other);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override { return sizeof(PartGroupBlock) + PaddedSize(m_Name); }
    void ToEditorObject(ScreenObjectRecord&) override {}
    // The packet's list holds the group (its begin marker first); its text is the group's name.
    void FromEditorObject(const ScreenObjectRecord& packet) override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return 0; }
    void CollectUsedTagRefs(CUsedTagSet&) override {}
    void SetAnchorPair(const ObjectIndexEntry&) override {}
    int32_t AssignObjectNumber() override { return 0; }
    int32_t GetKindNumber() const override { return 0; }
    void FillIndexEntry(ObjectIndexEntry&, uint32_t) override {}
    void ResetObjectNumbers() override {}
    BOOL RegisterDesignRects(const ScreenObjectRecord&) override { return TRUE; }
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    // The members count, each as its own record.
    uint32_t GetCountedParts() const override { return 0; }

    // The row of the group's begin (marker 2) or end (3), the same in every table: the group's
    // name before the marker's text, or the plain marker text for a group without a name.
    BOOL ExportGroupRow(int marker, CCsvFile& csv, int row);
    // An unnamed group's row is compared with the texts read back for the plain marker texts.
    BOOL ImportGroupRow(int marker, CCsvFile& csv, int row);

    // attributes
    uint16_t GetGroupMemberCount() const { return m_Block.m_MemberCount; }
    CString GetGroupName() const { return m_Name; }

protected:
    // A format that stores the block alone keeps the name out of its stream.
    PartGroupBlock m_Block;

private:
    CString m_Name;
};
