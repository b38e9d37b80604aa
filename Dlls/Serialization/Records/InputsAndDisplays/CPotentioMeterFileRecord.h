// The record of the potentiometer (kind 506): the part header and its operation condition, the kind
// block with the part's name (in its own padded form) and comment, the options with the value's data
// type and limits, the value's address, the face rectangle, the body design and the two knob design sets
// as the representation manager lays them out, then the display condition after its length. The
// second list of every design is stored as zero items.
#pragma once
#include <array>

#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/PartBases/DesignItemList.h"
#include "Records/InputsAndDisplays/PotentioMeterBlocks.h"
#include "Records/InputsAndDisplays/PotentioKnobSet.h"


class CPotentioMeterFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 506;
    static constexpr UINT kKindTextId = 20020;

    // construction: a copy takes the whole record, its texts and lists included
    CPotentioMeterFileRecord() = default;
    CPotentioMeterFileRecord(const CPotentioMeterFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The address as a tag use and as read and written words, the face against the screen, both
    // conditions and the security groups. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // The body and both knob sets, at the stored position, to the representation manager.
    BOOL RegisterDesignRects(const ScreenObjectRecord& editorRecord) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    // Group A and group B: two words on a library screen, else two four-bit halves of one byte.
    BOOL GetSecurityNumbers(uint32_t& first, uint32_t& second) const override;
    void SetSecurityNumbers(uint32_t first, uint32_t second) override;
    // The general row: row number, kind cells, the value's address, the operation condition, row end.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size, the design, the second colour set and both colours.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;

    // A library screen's level block, in a format whose parts store levels (the profile's securityLevels).
    bool StoresLibraryBlock() const;
    // The part name's own stored form: the characters, zero bytes up to a multiple of four, one more.
    static uint32_t StoredNameSize(const CString& name);

    // attributes, as stored
    PotentioKindBlock m_Kind;
    PotentioOptionBlock m_Options;
    std::array<uint32_t, 2> m_LibraryGroups = {}; // group A, group B
    UsedTagEntry m_Address;
    PotentioRect m_Face;
    PotentioBodyBlock m_Body;
    DesignItemList m_BodyList1;
    DesignItemList m_BodyList2;
    PotentioColourBlock m_Colours;
    std::array<PotentioKnobSet, 2> m_Knobs;
    std::array<int32_t, 2> m_DesignOffset = {}; // in memory only: the body's area within the part

    // The rectangle a load gives the editor: the body and every knob.
    void RectangleToEditor(PartsRecord& part) const;

protected:
    // Everything after the head: the kind block and texts to the display condition; with
    // secondListsZeroed every design's second list is written as zero items.
    void SerializeKindPart(CArchive& ar, bool secondListsZeroed);

private:
    static void SerializeName(CArchive& ar, CString& name);
    void FaceFromEditor(PartsRecord& part);
    void DesignsToEditor(PartsRecord& part);
    int AddressWords() const;
    static int32_t s_KindCounter;
};
