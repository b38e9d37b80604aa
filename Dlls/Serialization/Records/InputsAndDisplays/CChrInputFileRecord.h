// The record of a character input (kind 508): the part header and the operation condition, then its
// head with name and comment, the offsets of its later blocks, the body, the point, the text setting,
// the input address, the colours and levels, the level of a library screen, the field and design
// block with the design lists, the address block and the display condition.
#pragma once
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/InputsAndDisplays/ChrInputRecordBlocks.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"

class ChrInputRecord;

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
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The condition types 0, 1, 2, 6 and 65.
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    // CSV mode 0: name and kind and, while the input takes an address, the input address, the display
    // condition and the second and third address when used.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // CSV mode 2: the part's design row.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return WriteCsvDesignRow(*editorRecord, csv, row);
    }
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return ReadCsvDesignRow(*editorRecord, csv, row);
    }
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Head.m_Head.m_Number; }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void ResetObjectNumbers() override;
    // Two nibbles of one byte, or two words on a library screen; nothing in a format without levels.
    void SetLevelPair(int32_t levelA, int32_t levelB) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;

    uint32_t HeadLength() const;
    // The second address under the input's own label.
    BOOL WriteCsvBlock11(CCsvFile& csv, uint32_t addressHandle);
    BOOL ReadCsvBlock11(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind);

    // attributes
    ChrInputHead m_Head;
    ChrInputOffsets m_Offsets;
    ChrInputBody m_Body;
    ChrInputPoint m_Point;
    InputSettingBlock m_Setting;
    UsedTagEntry m_InputAddress;
    ChrInputColourBlock m_Colours;
    PartFieldBlock m_Field;
    ChrInputAddressBlock m_Addresses;
    LibraryLevelBlock m_LibraryLevel;

protected:
    void TakeProfileDefaults() override;
    // Whether the record follows the older character input's font, colour and design rules (RecordProfile).
    bool OlderChrInput() const;
    // The kind's blocks from its head to the display condition, with the head's length and the offsets
    // brought up to date on storing.
    void SerializeKindPart(CArchive& ar);

private:
    // a library screen's level block, in the formats that store security levels
    bool StoresLibraryLevel() const;
    void UpdateOffsets();
    void FieldFromEditor(ChrInputRecord& input);
    void SettingFromEditor(ChrInputRecord& input);
    void OptionsFromEditor(ChrInputRecord& input);
    void SettingToEditor(ChrInputRecord& input) const;
    void OptionsToEditor(ChrInputRecord& input) const;
    void AddAddressCrossRefs(CCrossRefRegistry& registry);
    static int32_t s_ChrInputCounter;
};
