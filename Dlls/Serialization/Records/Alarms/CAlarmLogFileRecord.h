// The record of the alarm log (kind 514), on the family without a condition: the class header with
// name and comment, the offsets of its design block and of what follows the display block, the
// display block (line height, scales, seven colours with their style flags, the list area cut to
// whole lines, font and options), in a library screen the security number, six column blocks each
// followed by its caption, and the design with its two attribute lists. It has no addresses.
#pragma once
#include <array>

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Alarms/AlarmLogBlocks.h"
#include "Records/PartBases/CNoConditionPartFileRecord.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"

class AlarmLogRecord;

class CAlarmLogFileRecord : public CNoConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 514;
    static constexpr UINT kKindTextId = TXT_UI_SER_KIND_ALARM_LOG;
    static constexpr uint8_t kKindTag = 31;
    static constexpr int kColumns = 6;
    static constexpr int kEditorColumns = 4; // columns 5 and 6 keep their defaults but their captions

    // construction
    CAlarmLogFileRecord();
    // A copy takes the whole record: screen kind, name, comment and lists included.
    CAlarmLogFileRecord(const CAlarmLogFileRecord& source);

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
    int32_t GetKindNumber() const override { return m_Class.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // Only the second number is kept: 32 bits on a library screen, else its low byte.
    void SetLevelPair(int32_t unused, int32_t security) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    // The general row names the part; the texts row adds where the texts come from, the four column
    // captions and the title colour; the design row its place, size, design and two colours.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // A library screen keeps the level block in a format whose parts store levels.
    bool StoresLibraryBlock() const;
    uint32_t CaptionsSize() const;
    // The four text groups (the captions of columns 1 to 4) into the editor's record as every older format
    // (2.00 to 2.70) reads them, held being the editor's record before the load: the caption, the value
    // byte, for groups 1, 3 and 4 the mode (bit 0 clear: 5; a stored mode above 4 keeps the held one) and
    // the second setting (bit 1: 0, else 2), and the text number sign-extended.
    void ConvertTextGroups(AlarmLogRecord& held, AlarmLogRecord& log) const;
    // The offsets of the design block and of the first column from the class header; neither counts
    // the security block of a library screen.
    uint32_t LayoutOffset() const;
    uint32_t ColumnsOffset() const;
    // Whether the stored offsets are those of the counts and texts held.
    bool OffsetsAgree() const
    {
        return m_Offsets.m_DesignOffset == LayoutOffset() && m_Offsets.m_NextOffset == ColumnsOffset();
    }

    // attributes, as stored
    AlarmClassHeader m_Class;
    AlarmOffsetBlock m_Offsets;
    AlarmLogDisplayBlock m_Display;
    LibraryLevelBlock m_LibrarySecurity;
    std::array<AlarmLogColumnBlock, kColumns> m_Columns = {};
    std::array<CString, kColumns> m_Captions;
    AlarmDesignBlock m_Design;

protected:
    // The display block as the format stores it: the memory image, unless an older format lays it out
    // otherwise.
    virtual void ExchangeDisplay(CArchive& ar);
    virtual uint32_t DisplaySize() const { return sizeof m_Display; }

private:
    void DisplayFromEditor(AlarmLogRecord& log);
    void ListAreaFromEditor(AlarmLogRecord& log);
    void ColumnsFromEditor(AlarmLogRecord& log);
    void DisplayToEditor(AlarmLogRecord& log) const;
    void ColumnsToEditor(AlarmLogRecord& log) const;
    void DesignToEditor(AlarmLogRecord& log) const;

    static int32_t s_KindCounter;
};
