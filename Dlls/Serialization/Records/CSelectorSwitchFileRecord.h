// The record of the selector switch (kind 505): the part header and its operation condition, the kind
// block with the part's name and comment, the options with the switch's mode, the body design and the
// lever design sets the mode uses, one block, text and address per position, the tail with the face
// rectangle, then the display condition after its length. Modes 0 to 2 have a left and a right
// position; modes 3 to 6 add the middle one and its address.
#pragma once
#include <array>

#include "Records/CConditionPartFileRecord.h"
#include "Records/DesignItemList.h"
#include "Records/PotentioMeterBlocks.h"
#include "Records/SelectorSwitchBlocks.h"

struct StateTextRecord;

// One lever design set: its block, its two lists and a trailer kept as it is.
struct SelectorLeverSet
{
    PotentioKnobBlock m_Block;
    DesignItemList m_List1;
    DesignItemList m_List2;
    std::array<uint8_t, 24> m_Trailer = {};
};

class CSelectorSwitchFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 505;
    static constexpr UINT kKindTextId = 20019;
    static constexpr int kPositions = 3;

    // construction: a copy takes the whole record, its texts and lists included
    CSelectorSwitchFileRecord() = default;
    CSelectorSwitchFileRecord(const CSelectorSwitchFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    // The mode, the comment, the positions' texts, text numbers, colours and addresses, the body colour,
    // the address option, the security groups and both conditions.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The positions' addresses as tag uses and written words, the option value as the second minimum,
    // the face against the screen, both conditions and the security groups. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    // The body and the lever sets the mode uses, at the stored position, to the representation manager.
    BOOL RegisterDesignRects(const ScreenObjectRecord& editorRecord) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    BOOL IsSupportedType(int32_t editorConditionType) const override
    {
        return IsButtonConditionType(editorConditionType);
    }
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    // Group A and group B: two words on a library screen, else two four-bit halves of one byte.
    BOOL GetSecurityNumbers(uint32_t& first, uint32_t& second) const override;
    void SetSecurityNumbers(uint32_t first, uint32_t second) override;

    // the mode's class: 1 for modes 1 and 2, 2 for modes 0 and 3 to 6, 0 above
    static int ModeClass(uint8_t mode);
    bool UsesLeverSet1() const { return m_Options.m_Mode != 1; }
    bool UsesLeverSet2() const { return m_Options.m_Mode == 1 || ModeClass(m_Options.m_Mode) == 2; }
    bool UsesMiddlePosition() const { return m_Options.m_Mode > 2; }
    bool IsLibraryRecord() const { return GetScreenKind() == 2; }

    // attributes, as stored
    SelectorKindBlock m_Kind;
    SelectorOptionBlock m_Options;
    std::array<uint32_t, 2> m_LibraryGroups = {}; // group A, group B
    PotentioBodyBlock m_Body;
    DesignItemList m_BodyList1;
    DesignItemList m_BodyList2;
    std::array<SelectorLeverSet, 2> m_Levers;
    std::array<SelectorPositionBlock, kPositions> m_Positions;
    std::array<CString, kPositions> m_PositionTexts;
    std::array<SelectorAddressOption, kPositions> m_AddressOptions;
    std::array<UsedTagEntry, kPositions> m_Addresses;
    SelectorTailBlock m_Tail;
    std::array<int32_t, 2> m_DesignOffset = {}; // in memory only: the body's area within the part

private:
    // the position block of each editor entry: the second of two goes to the right-hand block
    int BlockOfEntry(int entry, int entries) const { return entries == 2 && entry == 1 ? 2 : entry; }
    void PositionFromEditor(const StateTextRecord& entry, int block, int textNumberMode);
    static void SerializeLever(CArchive& ar, SelectorLeverSet& lever);
    static uint32_t LeverSize(const SelectorLeverSet& lever);
    void SerializePosition(CArchive& ar, int index);
    // addresses follow the editor's entries: the first two always, the third with the middle position
    bool IsAddressInUse(int index) const { return index < 2 || UsesMiddlePosition(); }
    static int32_t s_KindCounter;
};
