// The record of the selector switch (kind 505): the part header and its operation condition, the kind
// block with the part's name and comment, the options with the switch's mode, the body design and the
// lever design sets the mode uses, one block, text and address per position, the tail with the face
// rectangle, then the display condition after its length. Modes 0 to 2 have a left and a right
// position; modes 3 to 6 add the middle one and its address.
#pragma once
#include <array>

#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/PartBases/DesignItemList.h"
#include "Records/InputsAndDisplays/PotentioKnobSet.h"
#include "Records/LampsAndSwitches/SelectorSwitchBlocks.h"

class SelectorSwitchRecord;
struct StateTextRecord;

// One lever design set: its block, its two lists and a trailer kept as it is.
using SelectorLeverSet = PotentioKnobSet;

class CSelectorSwitchFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 505;
    static constexpr UINT kKindTextId = 20019;
    static constexpr int kPositions = 3;

    // What a format's rows of the switch take: the address kind its positions' addresses are checked
    // as and the highest mode whose texts row carries the middle position.
    struct CsvForm
    {
        int addressKind;
        uint32_t highestMiddleTextMode;
    };

    // construction: a copy takes the whole record, its texts and lists included
    CSelectorSwitchFileRecord() = default;
    CSelectorSwitchFileRecord(const CSelectorSwitchFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    // The comment and the design number, the options, the body and lever designs, the positions'
    // texts, font, colours and addresses, the face, the body colour, the address option and both
    // conditions. More than twenty items in a design list refuse the record.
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
    // The general row: the positions' addresses around the operation condition.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The texts row: the text source and font, then each position's text or text number and colour.
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size, the design, its colour sets and the switch colour.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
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
    // Everything after the head: the kind block and texts to the display condition; with
    // secondListsZeroed every design's second list is written as zero items.
    void SerializeKindPart(CArchive& ar, bool secondListsZeroed);
    bool UsesLeverSet1() const { return m_Options.m_Mode != 1; }
    bool UsesLeverSet2() const { return m_Options.m_Mode == 1 || ModeClass(m_Options.m_Mode) == 2; }
    bool UsesMiddlePosition() const { return m_Options.m_Mode > 2; }
    // The lever sets the mode uses as the older formats store them, whose left offset stands at bytes 12
    // and 13 of a set's block.
    void ReadOlderLeverSets(CArchive& ar);
    // The addresses of the first count positions, each after its option block, as the older formats store
    // them; the others cleared.
    void ReadOlderPositionAddresses(CArchive& ar, uint32_t count);
    // The older formats' initial position: the number (1 to 3) of the first of the count stored addresses
    // whose option block holds 1 in its byte 1, into the editor's address option byte, which the current
    // format stores in its final block. With none marked the editor's value stays.
    void MarkedAddressToEditor(SelectorSwitchRecord& selector, uint32_t count) const;
    // The body's design as the representation manager takes it: its two lists and design number.
    CByteTripleArrays BodyDesign() const;
    // A library screen's level block, in a format whose parts store levels (the profile's securityLevels).
    bool StoresLibraryBlock() const;
    virtual const CsvForm& GetCsvForm() const;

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

    // The option block's stored bytes: its mode, flag and value alone where the profile stores no
    // selectorOptionTail.
    uint32_t OptionBlockSize() const;
    // The rectangle a load gives the editor: the face and the levers in use.
    void RectangleToEditor(SelectorSwitchRecord& selector) const;

private:
    // The font bytes every position block takes from the editor's font.
    struct PositionFont
    {
        uint8_t type = 1;
        uint8_t code = 0;
        std::array<uint8_t, 2> alignment = {};
    };
    void OptionsFromEditor(SelectorSwitchRecord& selector);
    void PositionsFromEditor(SelectorSwitchRecord& selector);
    PositionFont FontFromEditor(SelectorSwitchRecord& selector);
    void FaceFromEditor(SelectorSwitchRecord& selector);
    void OptionsToEditor(SelectorSwitchRecord& selector) const;
    void DesignsToEditor(SelectorSwitchRecord& selector) const;
    void PositionsToEditor(SelectorSwitchRecord& selector);
    void FontToEditor(SelectorSwitchRecord& selector) const;
    // the position block of each editor entry: the second of two goes to the right-hand block
    int BlockOfEntry(int entry, int entries) const { return entries == 2 && entry == 1 ? 2 : entry; }
    void PositionFromEditor(const StateTextRecord& entry, int block, int textNumberMode);
    void SerializePosition(CArchive& ar, int index);
    // addresses follow the editor's entries: the first two always, the third with the middle position
    bool IsAddressInUse(int index) const { return index < 2 || UsesMiddlePosition(); }
    static int32_t s_KindCounter;
};
