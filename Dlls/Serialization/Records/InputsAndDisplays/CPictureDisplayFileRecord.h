// The record of the picture display (kind 510): the part header and its display condition, then the
// kind block with name and comment, the picture list's settings, the switching address (or, when
// switched by time, the interval in tenths), the geometry, two address pairs, the security groups
// and the two picture tables: offsets, then a default entry and one entry per picture.
#pragma once
#include <array>
#include <vector>

#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/InputsAndDisplays/PictureDisplayBlocks.h"

class CPictureDisplayFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 510;
    static constexpr UINT kKindTextId = 20024;
    static constexpr uint8_t kIntervalMode = 2;
    static constexpr size_t kMostPicturesOfModeZero = 16; // a design row of mode 0 names no more

    // construction
    CPictureDisplayFileRecord() = default;
    // A copy takes the whole record, its name and comment included.
    CPictureDisplayFileRecord(const CPictureDisplayFileRecord& source);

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
    // The general row: row number, kind cells, the switching address, the display condition and the
    // address pairs in use, row end.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size, then the names of the pictures. A row of switching mode 0 that
    // names more than it shows is refused at the first name too many, unless the format reads only
    // the pictures it shows.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;

    // Where a format's rows read differently: the address kind the switching and pair addresses are
    // validated with, whether a design row of switching mode 0 stops after the pictures it shows,
    // ignoring the cells after them, and whether the general row holds the display condition.
    struct CsvReading
    {
        int addressKind;
        bool readsOnlyTheShownPictures;
        bool conditionCells = true;
    };
    virtual CsvReading RowReading() const { return {0, false}; }
    // A library screen's level block, in a format whose parts store levels (the profile's securityLevels).
    bool StoresLibraryBlock() const;

    // attributes, as stored
    PictureDisplayKindBlock m_Kind;
    PictureListBlock m_Pictures;
    PictureGeometryBlock m_Geometry;
    UsedTagEntry m_SwitchingRef;
    std::array<UsedTagEntry, 4> m_ExtraRefs; // the first pair, then the second
    LibrarySecurityBlock m_LibrarySecurity;
    std::array<uint8_t, 16> m_Reserved = {};
    PictureSecurityBlock m_Security;
    std::vector<PictureTableEntry> m_Offsets;
    PictureTableEntry m_TableHeader;
    PictureEntry m_DefaultEntry;
    std::vector<PictureEntry> m_Entries;

protected:
    // The kind part after the part header and the display condition: the kind block with the texts, the
    // list, switching, geometry, pair and level blocks, and the picture tables.
    void SerializeKindPart(CArchive& ar);

    // The older formats' tables (4.10, 4.50): no table head and no default entry, each offset counted
    // from the first offset.
    bool m_TablesWithoutHead = false;

    // Whether bit 0 of the geometry flags is the editor's frame option (else it is always set).
    virtual bool KeepsFrameOption() const;

private:
    void PicturesFromEditor(const CDWordArray& numbers, bool pictureFlag);
    void SerializeTables(CArchive& ar);
    static int32_t s_KindCounter;
};
