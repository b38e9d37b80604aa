// The record of the video display (kind 543): the part family without condition, the kind block with
// name and comment, the offsets of its design and reserved blocks, the video block with the display
// mode, options, settings and layout, in a library screen the two security groups, a reserved block
// kept as it is, and the design with its two item lists (list A in DesignListB, list B in
// DesignListA). It has no addresses.
#pragma once
#include <array>

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/PartBases/CNoConditionPartFileRecord.h"
#include "Records/InputsAndDisplays/VideoDisplayBlocks.h"

class CVideoDisplayFileRecord : public CNoConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 543;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_VIDEO_DISPLAY;

    // construction
    CVideoDisplayFileRecord() = default;
    // A copy takes the kind, offset and video blocks and the comment.
    CVideoDisplayFileRecord(const CVideoDisplayFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet&) override {}
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    // Groups A and B: the library block in a library screen, else the two nibbles of the video block.
    BOOL GetSecurityNumbers(uint32_t& groupA, uint32_t& groupB) const override;
    void SetSecurityNumbers(uint32_t groupA, uint32_t groupB) override;
    // The general row names the part; the texts row adds where its texts come from; the design row
    // its place, size, design and colour.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && WriteCsvDesignRow(*editorRecord, csv, row);
    }
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return editorRecord != nullptr && ReadCsvDesignRow(*editorRecord, csv, row);
    }

    // attributes, as stored
    VideoKindBlock m_Kind;
    std::array<uint32_t, 4> m_Offsets = {};
    VideoBlock m_Video;
    VideoDesignBlock m_Design;
    std::array<uint8_t, 64> m_Reserved = {};
    std::array<uint32_t, 2> m_LibraryGroups = {}; // A, B

private:
    void ModeFromEditor(const ScreenObjectRecord& editorRecord);
    void ModeToEditor(ScreenObjectRecord& editorRecord) const;
    void LayoutFromEditor(const ScreenObjectRecord& editorRecord);
    void DesignFromEditor(const ScreenObjectRecord& editorRecord);
    static int32_t s_KindCounter;
};
