// The record of the bar graph (kind 516), on the family with the display condition: the part header,
// the condition, the class header with name and comment, the value block (bar count, direction, data
// type, range, design layout, options, limits), in a library screen the security number, the extra
// address and value, the design with its two attribute lists, up to ten bars each with its address
// and paint block, and the scale section with its caption.
#pragma once
#include <array>

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/ChartsAndGraphs/BarGraphBlocks.h"
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/ChartsAndGraphs/MeterBlocks.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"

class BarGraphRecord;
class ProjectSettings;
struct DataLimitBlock;

class CBarGraphFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 516;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_BAR_GRAPH;
    static constexpr uint8_t kKindTag = 14;
    static constexpr uint32_t kMostBars = 10;

    // construction
    CBarGraphFileRecord() = default;
    // A copy takes the whole record: screen kind, name, comment, condition and lists included.
    CBarGraphFileRecord(const CBarGraphFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Class.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // Only the second number is kept: 32 bits on a library screen, else its low byte.
    void SetLevelPair(int32_t unused, int32_t security) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    // The general row: the bar addresses, the limits, the extra address and the range; the texts row:
    // where the texts come from and the scale caption; the design row: place, size, design, colour.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;

    // The range cells: three addresses when the range comes from addresses, else three numbers
    // checked against the data type, minimum <= maximum and the base value between them.
    BOOL ExportRangeCells(BarGraphRecord& bar, CCsvFile& csv);
    BOOL ImportRangeCells(BarGraphRecord& bar, int& column, CCsvFile& csv);
    // A library screen keeps the level block in a format whose parts store levels.
    bool StoresLibraryBlock() const;
    // The words a value of the stored data type takes: one for the 16-bit and 4-digit types.
    int ValueWordCount() const;

    // The stored data-type codes of the editor's types 0 to 6 and back; an unknown code leaves the type.
    // The stored pattern codes of the editor's patterns 1 to 11 (anything else 1) and back.
    static uint8_t PatternCode(uint32_t editorPattern);
    static uint32_t PatternOf(uint8_t code);

    // attributes, as stored
    BarGraphClassHeader m_Class;
    BarGraphValueBlock m_Values;
    LibraryLevelBlock m_LibrarySecurity;
    BarGraphExtraBlock m_Extra;
    BarGraphDesignBlock m_Design;
    std::array<BarGraphBar, kMostBars> m_Bars = {};
    BarGraphScaleBlock m_Scale;
    BarGraphCaptionBlock m_CaptionBlock;
    CString m_Caption;
    MeterGaugeBlock m_ScaleTail; // the third scale block has the meter's gauge layout

protected:
    // The words the option bit address takes in the cross references: those of the value.
    virtual int OptionBitAddressWords(int valueWords) const { return valueWords; }
    // Whether the range value of its source bit (0x01 minimum, 0x02 maximum, 0x04 base) is read from
    // its address: each by its own bit here; the older formats by the one range source.
    virtual bool RangeValueFromAddress(uint8_t sourceBit) const { return (m_Values.m_RangeSources & sourceBit) != 0; }
    // The older formats' one range source for the three values: 1 stores their addresses, 0 their
    // constants truncated toward zero to 32 bits, any other source the bytes before the conversion
    // (maximum, minimum, base).
    void RangeFromOneSource(BarGraphRecord& bar, const std::array<std::array<uint8_t, 8>, 3>& before);
    std::array<std::array<uint8_t, 8>, 3> StoredRange() const
    {
        return {m_Values.m_Maximum, m_Values.m_Minimum, m_Values.m_Base};
    }
    // The record from its part header to the scale caption: all but the third scale block.
    void SerializeHeadToCaption(CArchive& ar);
    // What comes before the class header: the part header and the display condition.
    virtual void SerializeHead(CArchive& ar);
    // Whether the general row holds the display condition and the range cells; a format whose record
    // keeps neither writes and reads the row without them.
    virtual bool RowHoldsConditionAndRange() const { return true; }

private:
    uint32_t ClassLength() const;
    void RangeFromEditor(BarGraphRecord& bar, const ProjectSettings& settings);
    void LimitsFromEditor(BarGraphRecord& bar);
    void DesignFromEditor(BarGraphRecord& bar);
    void BarsFromEditor(BarGraphRecord& bar);
    void ScaleFromEditor(BarGraphRecord& bar);
    void RangeToEditor(BarGraphRecord& bar) const;
    void BarsToEditor(BarGraphRecord& bar) const;
    void ScaleToEditor(BarGraphRecord& bar) const;

    static int32_t s_KindCounter;
};
