// The calendar (type code 520): shows the panel's date and time as one line of text and ties the
// clock and each date and time field (two sets) to device addresses. The editor draws a sample of the
// current local time in the design's text area; the addresses are kept, checked and registered as
// written words.
#pragma once
#include "PartBases/CRecordPart.h"
#include "InputsAndDisplays/NumericPartFields.h"
#include "Records/ScreenObjects/CalendarRecord.h"

class CTime;

namespace CalendarFields
{
using namespace PartEditorFields;
using NumericPartFields::Alignment;
using NumericPartFields::CommonAddress;
using NumericPartFields::DataType;
using NumericPartFields::DisplayTextColour;
using NumericPartFields::ExtendedSettings;
using NumericPartFields::FontSizeCode;
using NumericPartFields::StyleWord;
constexpr int kFieldCount = 7; // year, month, day, weekday, hour, minute, second
// The record's own readings of its words (see CalendarRecord).
inline uint32_t& AddressMode(CalendarRecord& r) { return r.AddressMode(); }
inline uint32_t& Content(CalendarRecord& r) { return r.Content(); }
inline uint32_t& DateOrder(CalendarRecord& r) { return r.DateOrder(); }
inline uint32_t& FourDigitYearFlag(CalendarRecord& r) { return r.FourDigitYearFlag(); }
inline uint32_t& MonthNameFlag(CalendarRecord& r) { return r.MonthNameFlag(); }
inline uint32_t& SecondsFlag(CalendarRecord& r) { return r.SecondsFlag(); }
inline uint32_t& FieldAddressFlag(CalendarRecord& r) { return r.FieldAddressFlag(); }
inline uint32_t& ClockAddress(CalendarRecord& r) { return r.ClockAddress(); }
inline uint32_t& FieldAddress(CalendarRecord& r, int index) { return r.FieldAddress(index); }
inline uint32_t& SecondSetFlag(CalendarRecord& r) { return r.SecondSetFlag(); }
} // namespace CalendarFields

class CCalendar : public CRecordPart<CalendarRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CCalendar() = default;
    CCalendar(int mode, const CalendarRecord& record) { Build(mode, record); }

    // operations: the sample text of a time and the width in characters the panel gives it
    void BuildDisplayText(const CTime& time, CString& out);
    void BuildDateText(const CTime& time, CString& out);
    int GetCharacterCount();
    int GetShortDateCharacterCount();
    // Draws the sample; the answer is the font manager's answer for the sample font.
    int DrawSample(CDC* dc, const EditorViewOptions& view);

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;

protected:
    bool NamedAsTextFrame() const override { return true; }
    PartAddressSet AddressSet(CalendarRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    bool ChecksCondition(int) override { return UsesClockAddress(); }
    bool TakesObjectSerial() const override { return false; }
    void PrepareNewRecord(CalendarRecord& record, int mode) override;
    void TakeNamedKindDefaults(CalendarRecord& record) override
    {
        TakeNamedNumericDefaults(record, true);
    }

private:
    bool UsesClockAddress();
    bool FieldAddressNeeded(int index);
    void FitMagnificationToText(int characterWidth);
    LOGFONTA SampleFont(const EditorViewOptions& view, int* answer);
    RECT SampleRect(const RECT& area, int width, int height);
};
