// The record of the meter (kind 519), on the family without a condition: the head with name and
// comment, the body with data type, range and level, the level of a library screen, the value
// address, the text area, the design block with its lists, the scale and label blocks, an empty
// text, the gauge block and up to five zones (floats for real data, integers otherwise).
#pragma once
#include <array>

#include "Records/PartBases/CNoConditionPartFileRecord.h"
#include "Records/ChartsAndGraphs/MeterBlocks.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"

class MeterRecord;

class CMeterFileRecord : public CNoConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 519;
    static constexpr UINT kKindTextId = 20033;
    static constexpr uint8_t kKindTag = 21;
    static constexpr size_t kMostZones = 5;

    // construction
    CMeterFileRecord() = default;
    // A copy takes the whole record: screen kind, name, comment and lists included.
    CMeterFileRecord(const CMeterFileRecord& source);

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
    int32_t GetKindNumber() const override { return m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // Only the second level is stored: a word on a library screen, else the level byte.
    void SetLevelPair(int32_t unused, int32_t level) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    // The general row: row number, kind cells and the value address.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size, design, area colour and plate colour.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // A library screen's level block, in a format whose parts store levels (the profile's securityLevels).
    bool StoresLibraryBlock() const;
    // The bytes of the name: its characters and zeros up to a 4-byte boundary after the 9-byte head.
    static uint32_t NameSize(const CString& name);
    // The words the value takes: one for the one-word data codes and codes outside the table, else two.
    int ValueWordCount() const;

    // attributes, as stored
    MeterHead m_Head;
    MeterBody m_Body;
    LibraryLevelBlock m_LibraryLevel;
    UsedTagEntry m_ValueAddress;
    MeterTextArea m_TextArea;
    MeterDesignBlock m_Design;
    MeterScaleBlock m_Scale;
    MeterLabelBlock m_Label;
    MeterGaugeBlock m_Gauge;
    MeterZoneHeader m_ZoneHeader;
    std::array<MeterZone, kMostZones> m_Zones = {};

protected:
    void ExchangeName(CArchive& ar);
    void ExchangeEmptyText(CArchive& ar);
    // The blocks every format stores alike: the head with the name and comment, and the blocks from the
    // library screen's level to the scale block.
    void ExchangeHeadAndTexts(CArchive& ar);
    void ExchangeAddressToScale(CArchive& ar);

    // The stream of the older formats (4.10, 4.50): the body with its range as single 32-bit cells, the
    // label block's first 24 bytes, no gauge block, and zones of 8 bytes.
    static constexpr size_t kOlderZoneSize = 8, kOlderLabelSize = 24;
    void SerializeOlderLayout(CArchive& ar);
    uint32_t OlderLayoutSize() const;
    // Their range, the scale's copy of it and the zone bounds as whole numbers truncated toward zero,
    // and back: all four zone bounds whatever the zone count, unsigned for data type 2, else signed.
    void WholeLimitsFromEditor(MeterRecord& meter);
    void WholeLimitsToEditor(MeterRecord& meter) const;
    // Their lengths: the design block's, the second section's (without the model block), the scale
    // block's and the scale text block's (both counting the scale text rounded down to whole words,
    // though the text is never stored) and the zone section's.
    void OlderLengthsFromEditor(MeterRecord& meter);
    // The editor fields of the gauge block, which the older formats do not store: taken before a load
    // and put back after it.
    struct GaugeFields
    {
        uint32_t colour;
        uint8_t gaugeByte;
        uint8_t option;
        uint32_t optionFlag;
    };
    static GaugeFields TakeGaugeFields(MeterRecord& meter);
    static void RestoreGaugeFields(MeterRecord& meter, const GaugeFields& fields);

private:
    void RangeFromEditor(MeterRecord& meter);
    void ScaleFromEditor(MeterRecord& meter);
    void ZonesFromEditor(MeterRecord& meter);
    void ScaleToEditor(MeterRecord& meter) const;
    void ZonesToEditor(MeterRecord& meter) const;

    static int32_t s_KindCounter;
};
