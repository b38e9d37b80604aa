// The record of a character input (kind 508): the part header and the operation condition, then its
// head with name and comment, the offsets of its later blocks, the body, the point, the text setting,
// the input address, the colours and levels, the level of a library screen, the field and design
// block with the design lists, the address block and the display condition.
#pragma once
#include "Records/CConditionPartFileRecord.h"
#include "Records/ChrInputRecordBlocks.h"
#include "Records/NumDisplayRecordBlocks.h"

class CChrInputFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 508;
    static constexpr UINT kKindTextId = 20022;
    static constexpr uint8_t kKindTag = 27;

    // construction: a copy takes every block but the library-level block
    CChrInputFileRecord() = default;
    CChrInputFileRecord(const CChrInputFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Head.m_Head.m_Number; }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void ResetObjectNumbers() override;
    // Two nibbles of one byte, or two words on a library screen.
    void SetLevelPair(int32_t levelA, int32_t levelB) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;

    uint32_t HeadLength() const;

    // attributes
    ChrInputHead m_Head;
    ChrInputOffsets m_Offsets;
    ChrInputBody m_Body;
    ChrInputPoint m_Point;
    InputSettingBlock m_Setting;
    TagRefSpec m_InputAddress;
    ChrInputColourBlock m_Colours;
    PartFieldBlock m_Field;
    ChrInputAddressBlock m_Addresses;
    LibraryLevelBlock m_LibraryLevel;

private:
    void UpdateOffsets();
    static int32_t s_ChrInputCounter;
};
