// The record of the pie chart (kind 518): the part family without condition, the kind block with
// name and comment, the chart's mode, data type and layout, the design as the representation manager
// lays it out with its two item lists (list A in DesignListB, list B in DesignListA), then each
// sector's address and attributes. A chart holds at most ten sectors.
#pragma once
#include <array>

#include "Records/PartBases/CNoConditionPartFileRecord.h"
#include "Records/ChartsAndGraphs/PieChartBlocks.h"

class CPieChartFileRecord : public CNoConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 518;
    static constexpr UINT kKindTextId = 20032;
    static constexpr uint32_t kMostSectors = 10;

    // construction
    CPieChartFileRecord() = default;
    // A copy takes the whole record, its name and comment included.
    CPieChartFileRecord(const CPieChartFileRecord& source);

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
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    BOOL GetSecurityNumbers(uint32_t& first, uint32_t& second) const override;
    void SetSecurityNumbers(uint32_t first, uint32_t second) override;
    // The general row: row number, kind cells, then the sectors' addresses after their label.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size and the design with the frame's first colour set.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // A library screen's level block, in a format whose parts store levels (the profile's securityLevels).
    bool StoresLibraryBlock() const;
    // The words each sector address spans for the stored data type.
    int SectorAddressWords() const;
    // The codes of the four data types the older panels know (Bin16(+), Bin32(+), BCD4, BCD8): the
    // code of an editor data type, 0 for a type without one; the type of a code, -1 for another code.
    static uint8_t FourDataTypeCode(uint32_t dataType);
    static int FourDataTypeOf(uint8_t code);

    // attributes, as stored
    PieChartKindBlock m_Kind;
    PieChartBlock m_Chart;
    PieDesignBlock m_Design;
    std::array<PieSectorAttributes, kMostSectors> m_SectorAttributes = {};
    std::array<UsedTagEntry, kMostSectors> m_SectorAddresses;
    uint32_t m_LibraryGroups = 0; // stored with a zero word in a library screen only

private:
    void DesignFromEditor(const ScreenObjectRecord& editorRecord);
    void DataTypeFromEditor(uint32_t dataType);
    static int32_t s_KindCounter;
};
