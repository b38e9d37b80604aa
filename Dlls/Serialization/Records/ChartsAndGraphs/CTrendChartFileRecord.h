// The record of the trend chart (kind 517): the part header and its display condition, the kind block
// with name and comment, where the design and alarm sections start, the chart settings, the one-word
// source, the range, the channel addresses and up to twenty channels, the design with its two lists,
// the alarm range, the two scale groups with their texts and the frame with its font and addresses.
#pragma once
#include <array>

#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/ChartsAndGraphs/TrendChartBlocks.h"

class TrendChartRecord;

class CTrendChartFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 517;
    static constexpr UINT kKindTextId = 20031;
    static constexpr size_t kMostChannels = 20;

    // construction: a copy takes the texts, the settings, range, addresses, channels, design and frame;
    // the alarm, the scale groups and the frame font keep their first values
    CTrendChartFileRecord() = default;
    CTrendChartFileRecord(const CTrendChartFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // Every address as a tag use, the chart against the screen, the words it reads and writes by its
    // mode and flags, the condition and the security group. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // The sampled words, the frame's addresses and the range words from addresses, then the condition's.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    // One group: a word on a library screen, else one byte of the range block.
    BOOL GetSecurityNumbers(uint32_t& first, uint32_t& second) const override;
    void SetSecurityNumbers(uint32_t first, uint32_t second) override;

    // The general row: row number, kind cells, the one-word source in mode 2, the condition, the three
    // channel addresses where the chart reads them, the range limits, row end. A refused row leaves the
    // chart as it was.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The texts row: whether the scale texts are registered texts, then each scale group's font, text
    // or text number and colour where the group shows a text.
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size, the design and the frame colour.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // A library screen's level block, in a format whose parts store levels (the profile's securityLevels).
    bool StoresLibraryBlock() const;
    bool IsOneWordChart() const { return m_Settings.m_Mode == kOneWordMode; }

    // attributes, as stored
    TrendKindBlock m_Kind;
    TrendSectionOffsets m_Offsets;
    TrendChartSettings m_Settings;
    UsedTagEntry m_SourceAddress; // the one sampled word of mode 2
    TrendRangeBlock m_Range;
    std::array<uint32_t, 2> m_LibraryGroup = {};
    std::array<UsedTagEntry, 3> m_ChannelAddresses = {};
    std::array<TrendChannelEntry, kMostChannels> m_Channels = {};
    TrendDesignSize m_Design;
    TrendAlarmRange m_Alarm;
    UsedTagEntry m_AlarmAddress;
    struct ScaleGroup
    {
        TrendScaleBlock m_Scale;
        TrendLabelBlock m_Label;
        CString m_Text;
    };
    std::array<ScaleGroup, 2> m_ScaleGroups;
    TrendFontBlock m_ScaleFont; // always written as the frame font
    TrendFontBlock m_FrameFont;
    TrendFrameBlock m_Frame;

    static constexpr uint8_t kOneWordMode = 2;
    static constexpr int kAddressKind = 6;

    // The address kinds a format's general row checks its addresses as: the one-word source, the three
    // channel addresses and the limit addresses.
    struct CsvForm
    {
        int sourceAddressKind;
        int channelAddressKind;
        int limitAddressKind;
    };
    virtual const CsvForm& GetCsvForm() const;

    // The older formats' value block (4.10, 4.50), as the range block holds it.
    OlderTrendValueBlock ValueBlock() const;
    // The scale options 1 to 3 and the label-shown flag of one scale, as the editor held them.
    struct ScaleFlagsBefore
    {
        std::array<uint32_t, 4> options;
    };

protected:
    void TakeProfileDefaults() override;
    // The part header, the condition, the kind block, the texts, the offsets, the settings and the
    // one-word source, as every format of the chart stores them.
    void SerializeHeadToSource(CArchive& ar);
    // The older formats' chart (4.10, 4.50): the 32-byte value block, no range sources, no scale font,
    // whole-number values, their offsets and data types; with the frame, the frame font and the frame
    // block after the second scale group (4.50), else nothing after it (4.10). The counts, maximum and
    // minimum read back signed, or unsigned for data type 2 where unsignedType2 says so.
    void SerializeOlderLayout(CArchive& ar, bool withFrame);
    uint32_t OlderLayoutSize(bool withFrame) const;
    void FromEditorOlder(const ScreenObjectRecord& editorRecord);
    void ToEditorOlder(ScreenObjectRecord& editorRecord, bool unsignedType2);
    // The channel count, checked against the table, and the channels; one scale group with its text.
    void SerializeChannels(CArchive& ar);
    // The channels' entries after their count, each as the format stores a pen.
    virtual void ExchangeChannelEntries(CArchive& ar);
    // The bytes a pen's entry takes in the older formats' stream.
    virtual uint32_t StoredPenSize() const { return sizeof(TrendChannelEntry); }
    void SerializeScaleGroup(CArchive& ar, ScaleGroup& group);

    void SetValueBlock(const OlderTrendValueBlock& block);

private:
    void OlderOffsetsFromCounts();
    void OlderScalesToEditor(TrendChartRecord& chart, const std::array<ScaleFlagsBefore, 2>& before) const;
    uint32_t TextsSize() const;
    void RangeFromEditor(TrendChartRecord& chart);
    void RangeToEditor(TrendChartRecord& chart) const;
    void ChannelsFromEditor(TrendChartRecord& chart);
    void ChannelsToEditor(TrendChartRecord& chart) const;
    void DesignFromEditor(TrendChartRecord& chart);
    void SectionOffsetsFromCounts();
    void AlarmFromEditor(TrendChartRecord& chart);
    void AlarmToEditor(TrendChartRecord& chart) const;
    void ScaleGroupsFromEditor(TrendChartRecord& chart);
    void ScaleGroupFromEditor(TrendChartRecord& chart, int group);
    void ScaleGroupsToEditor(TrendChartRecord& chart) const;
    void FontFromEditor(TrendChartRecord& chart);
    void FontToEditor(TrendChartRecord& chart) const;
    void FrameFromEditor(TrendChartRecord& chart);
    void FrameToEditor(TrendChartRecord& chart);
    static int32_t s_KindCounter;
};
