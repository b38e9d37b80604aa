// The record of the alarm list display (kind 513), on the family without a condition: the class
// header with name and comment, the offsets of its design and tail blocks, the display block (line
// height, scales, colours, the list area cut to whole lines), the notification address, the list
// block, up to 64 alarm words each with its two masks and address, the design with its two attribute
// lists, the tail block, in a library screen the security number, and sixteen values per alarm word.
#pragma once
#include <array>

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Alarms/AlarmListBlocks.h"
#include "Records/PartBases/CNoConditionPartFileRecord.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"

class AlarmListDisplayRecord;

class CAlarmListDisplayFileRecord : public CNoConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 513;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_ALARM_LIST_DISPLAY;
    static constexpr uint8_t kKindTag = 29;
    static constexpr uint32_t kMostEntries = 64;
    static constexpr uint32_t kValuesPerEntry = 16;

    // construction
    CAlarmListDisplayFileRecord();
    // A copy takes the whole record: screen kind, name, comment and lists included.
    CAlarmListDisplayFileRecord(const CAlarmListDisplayFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // Each alarm word's address; the notification address is not collected.
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Class.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // Only the second number is kept: 32 bits on a library screen, else its low byte.
    void SetLevelPair(int32_t unused, int32_t security) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    // The general row names the part, its notification address and its alarm words; the texts row
    // its first message number; the design row its place, size, design and two colours.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // A library screen's security number follows the tail in a format whose parts keep levels.
    bool StoresLibraryBlock() const;
    // The offsets of the design and tail blocks from the class header, by the counts held.
    uint32_t LayoutOffset() const;
    uint32_t TailOffset() const;
    // Whether the stored offsets are those of the counts and texts held.
    bool OffsetsAgree() const
    {
        return m_Offsets.m_DesignOffset == LayoutOffset() && m_Offsets.m_NextOffset == TailOffset();
    }

    // attributes, as stored
    AlarmClassHeader m_Class;
    AlarmOffsetBlock m_Offsets;
    AlarmListDisplayBlock m_Display;
    UsedTagEntry m_NotifyAddress;
    AlarmListBlock m_List;
    std::array<AlarmWordMasks, kMostEntries> m_Masks = {};
    std::array<UsedTagEntry, kMostEntries> m_EntryAddresses = {};
    AlarmDesignBlock m_Design;
    AlarmListTailBlock m_Tail;
    LibraryLevelBlock m_LibrarySecurity;
    std::array<uint16_t, kMostEntries* kValuesPerEntry> m_Values = {};

private:
    void ExchangeTail(CArchive& ar);
    uint32_t TailSize() const;
    void DisplayFromEditor(AlarmListDisplayRecord& list);
    void ListAreaFromEditor(AlarmListDisplayRecord& list);
    void EntriesFromEditor(AlarmListDisplayRecord& list);
    void TailFromEditor(AlarmListDisplayRecord& list);
    void DisplayToEditor(AlarmListDisplayRecord& list) const;
    void EntriesToEditor(AlarmListDisplayRecord& list) const;

    static int32_t s_KindCounter;
};
