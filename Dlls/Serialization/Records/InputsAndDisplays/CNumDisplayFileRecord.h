// The record of a numeric display (kind 515): the part header and the display condition, then its
// head with name and comment, the shown address, the number format, the body, the level of a library
// screen, the two limits, the third address, the field and design block with the design lists, the
// second address, the colours and the one conversion expression.
#pragma once
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/InputsAndDisplays/PartExpression.h"

class NumDisplayRecord;

class CNumDisplayFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 515;
    static constexpr UINT kKindTextId = 20029;
    static constexpr uint8_t kKindTag = 18;

    // construction: a copy takes every block but the extra and library-level blocks
    CNumDisplayFileRecord() = default;
    CNumDisplayFileRecord(const CNumDisplayFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // CSV mode 0: name and kind, the shown address, the display condition, the second address when
    // used, the limits and the third address when used.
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
    // Only the second level is stored: a word on a library screen, else the level byte.
    void SetLevelPair(int32_t unused, int32_t level) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;

    uint32_t HeadLength() const;
    // Whether the format stores the extra block and the expression (RecordProfile::numericLaterBlocks),
    // and a library screen's level block.
    bool StoresLaterBlocks() const;
    bool StoresLibraryLevel() const;
    // The second address under the display's own label.
    BOOL WriteCsvBlock11(CCsvFile& csv, uint32_t addressHandle);
    BOOL ReadCsvBlock11(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind);
    // The conversion expression from the editor, compiled for the data type; a compile the script
    // manager refuses names the part and refuses the record, so the save fails and no empty code is
    // stored as a good one.
    void ExpressionFromEditor(bool used, const CString& text, int dataType);

    // attributes
    NumDisplayHead m_Head;
    NumDisplayBody m_Body;
    PartFieldBlock m_Field;
    NumDisplayColourBlock m_Colours;
    std::array<uint8_t, 8> m_LowerLimit = {};
    std::array<uint8_t, 8> m_UpperLimit = {};
    std::array<uint8_t, 8> m_Reserved = {};
    NumDisplayFormatBlock m_Format;
    UsedTagEntry m_ValueAddress;
    UsedTagEntry m_ThirdAddress;
    UsedTagEntry m_SecondAddress;
    NumDisplayExtraBlock m_Extra;
    LibraryLevelBlock m_LibraryLevel;
    PartExpression m_Expression;
    uint16_t m_EmptyTextLength = 4;

protected:
    // The words of the shown address the cross references count: its data type's.
    virtual int ValueAddressWords() const;

private:
    void NumberFormatFromEditor(NumDisplayRecord& display);
    void FontFromEditor(NumDisplayRecord& display);
    void FieldFromEditor(NumDisplayRecord& display);
    void LimitsFromEditor(NumDisplayRecord& display);
    void NumberFormatToEditor(NumDisplayRecord& display) const;
    void LimitsToEditor(NumDisplayRecord& display) const;
    // the extra block and the expression
    void LaterBlocksFromEditor(NumDisplayRecord& display);
    void LaterBlocksToEditor(NumDisplayRecord& display);

    static int32_t s_NumDisplayCounter;
};
