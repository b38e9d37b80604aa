/*
 * Draws a date and time display with the current time as its sample text, and handles the
 * addresses, start page and queries of the part. BuildDisplayText makes the text from the record's
 * flags, while GetCharacterCount works out the sample's width separately from the same flags, so a
 * change of format concerns both. Draw puts the design down first, then the sample, then the
 * labels. The address mode decides whether the sample is drawn and whether the clock and field
 * addresses are checked.
 */
#include "InputsAndDisplays/CCalendar.h"

#include "CDC.h"
#include "CFont.h"
#include "CPen.h"
#include "CTime.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "PartBases/DateTimeCodes.h"
#include "Entities/DottedFrame.h"
#include "InputsAndDisplays/NumericValueDrawing.h"

using namespace CalendarFields;

namespace
{
constexpr uint32_t kAddressModeWithoutSample = 1;
constexpr int kWrittenAddress = 2;

// The first three bytes of a name and a period; a name of exactly three letters stays whole.
CString Abbreviated(const CString& name, bool keepThreeLetters)
{
    // With keepThreeLetters, May stays May while September becomes Sep., so an English month takes
    // three or four characters.
    if (keepThreeLetters && name.GetLength() == 3)
        return name;
    return name.Left(3) + ".";
}

UINT AlignmentFormat(uint32_t alignment)
{
    switch (alignment)
    {
    case 1: return DT_CENTER;
    case 2: return DT_RIGHT;
    default: return DT_LEFT;
    }
}

} // namespace

bool CCalendar::UsesClockAddress()
{
    return AddressMode(m_record) == 1 || AddressMode(m_record) == 2;
}

void CCalendar::BuildDateText(const CTime& time, CString& out)
{
    out.Empty();
    CString year;
    year.Format("%d", time.GetYear());
    // Keeps the last two digits: 2024 becomes 24.
    if (FourDigitYearFlag(m_record) == 0)
        year = year.Right(2);
    CString month;
    month.Format("%02d", time.GetMonth());
    if (MonthNameFlag(m_record) == 1)
        month = Abbreviated(time.Format("%B"), true);
    CString day;
    day.Format("%02d", time.GetDay());
    const DateFieldOrder order = DateFieldOrderOf(static_cast<int32_t>(DateOrder(m_record)));
    // Separators go only between fields. In the order year, month, day, with the year and month
    // flags at 0, 5 March 2024 gives 24/03/05.
    for (int i = 0; i < order.count; ++i)
    {
        if (i > 0)
            out += "/";
        switch (order.fields[i])
        {
        case DateField::Year: out += year; break;
        case DateField::Month: out += month; break;
        case DateField::Day: out += day; break;
        }
    }
}

void CCalendar::BuildDisplayText(const CTime& time, CString& out)
{
    const CString clock = time.Format(TimeFormatOf(static_cast<int32_t>(SecondsFlag(m_record))));
    const CString weekday = Abbreviated(time.Format("%A"), false);
    CString date;
    BuildDateText(time, date);
    const uint32_t order = DateOrder(m_record);
    switch (Content(m_record))
    {
    case 0: out = clock; break;
    case 1: out = weekday + " " + clock; break;
    case 2: out = date + " " + clock; break;
    // The date order also places the weekday: after the date for orders 0 and 3, before it for 1,
    // 2 and 4. An order above 4 empties the text here, while content 2 still shows what
    // DateFieldOrderOf gives.
    case 3:
        if (order == 0 || order == 3)
            out = date + " " + weekday + " " + clock;
        else if (order == 1 || order == 2 || order == 4)
            out = weekday + " " + date + " " + clock;
        else
            out.Empty();
        break;
    default: out.Empty(); break;
    }
}

// With all three flags at 0 the count is 5 + 3 + 3 = 11.
int CCalendar::GetShortDateCharacterCount()
{
    return (SecondsFlag(m_record) == 1 ? 8 : 5) + (FourDigitYearFlag(m_record) != 0 ? 5 : 3) +
           (MonthNameFlag(m_record) != 0 ? 5 : 3);
}

// A month name widens a date with a year by two characters; seconds widen every count by three.
int CCalendar::GetCharacterCount()
{
    const uint32_t content = Content(m_record);
    const uint32_t order = DateOrder(m_record);
    const uint32_t yearFlag = FourDigitYearFlag(m_record);
    // Stays 0 for an unknown content, or for a full date with a year flag above 1. Apart from the
    // seconds, the sample rectangle is then only its fixed padding wide.
    int count = 0;
    if (content == 0)
        count = 5;
    else if (content == 1)
        count = 10;
    else if (content == 2 || content == 3)
    {
        const bool withWeekday = content == 3;
        if (order == 3 || order == 4)
            count = GetShortDateCharacterCount() + (withWeekday ? 5 : 0);
        else if (yearFlag == 0 || yearFlag == 1)
            count = (withWeekday ? 19 : 14) + (yearFlag == 1 ? 2 : 0) + (MonthNameFlag(m_record) == 1 ? 2 : 0);
    }
    if (SecondsFlag(m_record) == 1)
        count += 3;
    return count;
}

// The font manager's sample font at the record's magnifications, fitted first to the text when the
// user's automatic resizing is due; the device's default font (all zero) without an answer.
LOGFONTA CCalendar::SampleFont(const EditorViewOptions& view, int* answer)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, static_cast<int32_t>(FontSizeCode(m_record)),
                                                  static_cast<int32_t>(StyleWord(m_record)));
    LOGFONTA font = {};
    *answer = static_cast<int>(
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CALENDAR_FONT, 0, reinterpret_cast<LPARAM>(&request)));
    if (*answer == 0)
        return font;
    PanelFontDescription description = PanelFontRequest::ReadDescription(request);
    // These three values come from the record and replace those in the font manager's description.
    description.code = PartFields::TextKindByte(m_record);
    description.cell = PartFields::TextSizeByte(m_record);
    description.boldWord = static_cast<int32_t>(StyleWord(m_record));
    // Has to come before the scales are read from the record below, so that the font is built at
    // the fitted magnification.
    if (IsTextRefitRequested(nullptr) != 0)
        FitMagnificationToText(description.width);
    CScreenEntity::BuildPanelFont(description, &view, static_cast<int>(m_record.WidthScale()),
                                  static_cast<int>(m_record.HeightScale()), &font);
    return font;
}

// Fits to the text as it reads now, not to the width GetCharacterCount allows for.
void CCalendar::FitMagnificationToText(int characterWidth)
{
    CString text;
    BuildDisplayText(CTime::GetCurrentTime(), text);
    FitValueMagnification(m_record, text, characterWidth);
}

// Placed in the text area by the alignment (any other alignment at x = 0), centred vertically; the
// divisions truncate toward zero.
RECT CCalendar::SampleRect(const RECT& area, int width, int height)
{
    // An area from 10 to 111 and a width of 40 give x = 11, 40 and 70 for alignments 0, 1 and 2.
    int x = 0;
    switch (Alignment(m_record))
    {
    case 0: x = area.left + 1; break;
    case 1: x = (area.left + area.right - width) / 2; break;
    case 2: x = area.right - width - 1; break;
    default: break;
    }
    const int y = (area.top + area.bottom - height) / 2;
    return {x, y, x + width, y + height};
}

int CCalendar::DrawSample(CDC* dc, const EditorViewOptions& view)
{
    const int saved = dc->SaveDC();
    CString text;
    BuildDisplayText(CTime::GetCurrentTime(), text);
    int answer = 0;
    LOGFONTA logFont = SampleFont(view, &answer);
    CFont font;
    font.CreateFontIndirect(&logFont);
    // The previous font is kept so that it can be selected again before the local font is
    // destroyed; a GDI font must not be deleted while a device context holds it.
    HGDIOBJ oldFont = dc->SelectObject(&font);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    RECT area = {0, 0, 0, 0};
    // Without a layout the sample is still drawn, placed around an empty area at the origin.
    if (LayoutDesignRect(view, m_record, &area) == 0)
        area = {0, 0, 0, 0};
    TEXTMETRICA metrics = {};
    // Measures the selected font, so it has to follow the selection and precede the rectangle.
    // Fourteen characters of average width 8 give a rectangle 14 * 8 + 20 = 132 wide.
    dc->GetTextMetrics(&metrics);
    RECT sample = SampleRect(area, GetCharacterCount() * metrics.tmAveCharWidth + 20, metrics.tmHeight + 4);
    if (DrawsOutlines(view))
        DrawDottedFrame(dc, area, PartFields::DesignSource(m_record) == DESIGN_PLAIN ? RGB(0, 0, 0) : RGB(255, 255, 255));
    const COLORREF oldColour = dc->SetTextColor(DisplayTextColour(m_record));
    dc->DrawText(text, text.GetLength(), &sample, DT_SINGLELINE | DT_VCENTER | AlignmentFormat(Alignment(m_record)));
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
    ::SelectObject(dc->GetSafeHdc(), oldFont);
    dc->RestoreDC(saved);
    // SampleFont asks whether a refit is due, so the mark is cleared only after that call.
    m_RefitPending = 0;
    return answer;
}

int CCalendar::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    // A part the list filter leaves out answers 1, as handled, even with a null device context.
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawPartDesign(dc, *options, m_record);
    // Mode 1 gets no sample although it uses a clock address; modes 0 and 2 both get one.
    if (AddressMode(m_record) != kAddressModeWithoutSample)
        DrawSample(dc, *options);
    // A copy, so that hiding the addresses in mode 0 does not reach the caller's options.
    EditorViewOptions view(*options);
    if (AddressMode(m_record) == 0)
        view.m_ShowAddresses = 0;
    DrawButtonLabels(dc, view, ClockAddress(m_record), false);
    return result;
}

// The clock, the common address and the fourteen field addresses, whatever the settings: a handle
// of 0 is no reference.
PartAddressSet CCalendar::AddressSet(CalendarRecord& record)
{
    PartAddressSet set;
    set.Add(ClockAddress(record));
    set.Add(CommonAddress(record));
    for (int i = 0; i < 2 * kFieldCount; ++i)
        set.Add(FieldAddress(record, i));
    return set;
}

// A field address is needed while its field is in use, and in the second set only while that set is.
bool CCalendar::FieldAddressNeeded(int index)
{
    // Both sets share one use flag per field. With seven fields, index 9 tests flag 2 and then
    // needs the second set as well.
    if (m_record.ItemUseFlag(index % kFieldCount) != 1)
        return false;
    return index < kFieldCount || SecondSetFlag(m_record) == 1;
}

void CCalendar::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    if (!UsesClockAddress())
        return;
    if (CheckUsedAddress(ClockAddress(m_record), check, problem))
        CollectAddress(&ClockAddress(m_record), kWrittenAddress, check, 1);
    if (FieldAddressFlag(m_record) != 1)
        return;
    for (int i = 0; i < 2 * kFieldCount; ++i)
    {
        uint32_t& handle = FieldAddress(m_record, i);
        // Only a zero handle that no field needs is passed over. A needed zero goes on to the
        // check, and so does a non-zero handle whose field is off.
        if (handle == 0 && !FieldAddressNeeded(i))
            continue;
        if (CheckUsedAddress(handle, check, problem))
            CollectAddress(&handle, kWrittenAddress, check, 1);
    }
}

void CCalendar::PrepareNewRecord(CalendarRecord& record, int mode)
{
    // Other creation modes leave the record as it came.
    if (mode == CREATION_NAMED)
        AlignNamedDisplay(record);
}

int CCalendar::SelectStartPage(int item)
{
    switch (item)
    {
    case 8: StartPage(m_record) = 4; break;
    // Item 9 opens page 5 only with the extended settings on; otherwise it falls back to page 0
    // like an unlisted item.
    case 9: StartPage(m_record) = ExtendedSettings(m_record) == 1 ? 5 : 0; break;
    case 10: StartPage(m_record) = 6; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

int CCalendar::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryObjectInfo: {
        const int answer = QueryDataPart(code, data, UsesClockAddress() ? &ClockAddress(m_record) : nullptr, false);
        // The data is treated as an object text record only after a non-zero answer, so an
        // unanswered query gets no format written.
        if (answer != 0)
            static_cast<ObjectTextRecord*>(data)->m_DataFormat = DataType(m_record);
        return answer;
    }
    case kQueryListNumbers:
        return QueryDisplayListNumber(data);
    default:
        return QueryDataPart(code, data, nullptr);
    }
}

int CCalendar::UpdateFromRecord(int code, void* data)
{
    // List numbers take their own path, as in Query; other codes go to the common part update.
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    return UpdateDisplayListNumber(data);
}
