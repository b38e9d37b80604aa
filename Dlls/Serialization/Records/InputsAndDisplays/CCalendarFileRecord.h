// The record of the calendar (kind 520): the part header and its display condition, the head with the
// empty text, the name and the comment, the display block with the font, colours, alignment and the
// two date-time settings (packed-decimal constants or addresses), the clock address, the design
// block with its lists, the security byte and, on a library screen, the security word.
#pragma once
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/InputsAndDisplays/CalendarRecordBlocks.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"

class CalendarRecord;

class CCalendarFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 520;
    static constexpr UINT kKindTextId = 20034;
    static constexpr uint8_t kKindTag = 17;

    // construction: a copy takes the whole record, screen kind, name, comment and lists included
    CCalendarFileRecord() = default;
    CCalendarFileRecord(const CCalendarFileRecord& source);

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
    int32_t GetKindNumber() const override { return m_Head.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // The security number: a word on a library screen, else its low byte.
    void SetLevelPair(int32_t unused, int32_t level) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    // The general row: row number, kind, the clock address unless there is none, the display condition
    // and, when the settings are addresses, the used components' addresses of each setting.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size, the design (none while the calendar shows no design), its colours
    // and pattern, and the plate colour.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    bool FromAddresses() const { return m_Display.m_FromAddresses != 0; }
    bool UsesSecondSet() const { return m_Display.m_SecondSet == 1; }
    // The bytes after the head: the leading text (empty but as a load read it) and the name, each ended by
    // a zero, padded so that the head and the texts end on a 4-byte boundary.
    static uint32_t TextAreaSize(const CString& name, const CString& leadText = CString());
    uint32_t HeadLength() const;

    // attributes, as stored
    CalendarHead m_Head;
    CString m_LeadText; // never the editor's: empty in a new record, kept as a load read it
    CalendarDisplayBlock m_Display;
    UsedTagEntry m_ClockAddress;
    PartFieldBlock m_Design;
    CalendarSecurityBlock m_Security;
    LibraryLevelBlock m_LibraryLevel;

protected:
    void TakeProfileDefaults() override;
    // Whether the record follows the older calendar's font and design rules (RecordProfile).
    bool OlderCalendar() const;
    // The steps an older format stores otherwise: what comes before the head (the part header and the
    // display condition), the display block, and the level blocks after the design.
    virtual void SerializeHead(CArchive& ar);
    virtual void ExchangeDisplay(CArchive& ar);
    virtual void ExchangeLevels(CArchive& ar);
    // Whether the general row holds the display condition and the components' address cells.
    virtual bool RowHoldsConditionAndComponents() const { return true; }
    // The leading text and the name, each up to its zero, then the padding both lengths give.
    void ExchangeTextArea(CArchive& ar);

private:
    void DisplayFromEditor(CalendarRecord& calendar);
    void ComponentsFromEditor(CalendarRecord& calendar);
    void FontFromEditor(CalendarRecord& calendar);
    void DisplayToEditor(CalendarRecord& calendar) const;
    void ComponentsToEditor(CalendarRecord& calendar) const;
    // The used components' addresses of both settings as they are stored, in the order given.
    template <class Visit> void ForEachComponentAddress(const int (&slots)[7], Visit visit) const;

    static int32_t s_KindCounter;
};
