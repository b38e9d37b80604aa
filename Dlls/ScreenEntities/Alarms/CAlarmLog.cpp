/*
 * Draws an alarm log as a table of date columns and a message column over the part's design, and
 * keeps the references to the messages that serve as column titles. GetTableLayout turns the
 * design layer, column widths, zoom and magnifications into one layout, from which the columns,
 * rows, lines and outline are placed. Draw sets m_monochrome before the table, because the table's
 * colours are converted by it. The rows hold samples: the current date and time in the date
 * columns, and consecutive messages from the number the project manager gives for the start
 * channel.
 */
#include "Alarms/CAlarmLog.h"

#include <algorithm>
#include <cstdlib>

#include "CFont.h"
#include "CPen.h"
#include "CStringArray.h"
#include "PartBases/DesignSizing.h"
#include "Entities/DottedFrame.h"
#include "Entities/PanelColours.h"
#include "FirstLine.h"
#include "CTime.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Entities/MessageFetch.h"

using namespace AlarmLogFields;

namespace
{
// While the titles are messages, this value in a date column or title colour is a marker and not a
// colour: the title message's own colour is shown instead.
constexpr uint32_t kMessageColour = 0xC8D0D4;
constexpr COLORREF kTableOutline = RGB(0, 0, 255);
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kChannels = 64;
constexpr int kBoundingWithTable = 92;
// The shown columns from left to right.
constexpr int kColumnOrder[] = {kFirstDateColumn, kMessageColumn, kSecondDateColumn, kThirdDateColumn};

// The record's codes are indexes into these tables, so a changed order would change what existing
// records show.
const char* const kDateFormats[] = {"%y/%m/%d", "%m/%d/%y", "%d/%m/%y", "%m/%d", "%d/%m"};
const char* const kTimeFormats[] = {"%H:%M", "%H:%M:%S"};

template <class T> LPARAM Param(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

double Magnification(uint32_t value)
{
    return value == 0 ? 0.5 : static_cast<double>(value);
}

// A panel font of the font manager at the part's magnifications; the LOGFONT stays zero without it.
bool PanelLogFont(UINT request, uint32_t kind, int32_t fontNumber, int32_t style, const EditorViewOptions& view,
                  PartsRecord& record, LOGFONTA* out)
{
    *out = {};
    ScreenRecord query = PanelFontRequest::Make(kind, fontNumber, style);
    if (SendToSlot(SLOT_FONT_MANAGER, request, 0, Param(&query)) == 0)
        return false;
    CScreenEntity::BuildPanelFont(PanelFontRequest::ReadDescription(query), &view,
                                  static_cast<int>(record.WidthScale()), static_cast<int>(record.HeightScale()), out);
    return true;
}

// The titles and date columns are one cell per character whatever the font's own metrics.
void ForceCell(LOGFONTA& font, PartsRecord& record, double zoom)
{
    // Scales of 2 at zoom 1.5 give a cell of 24 by 48. The height is positive, which GDI takes as
    // the height of the whole cell.
    font.lfWidth = static_cast<LONG>(Magnification(record.WidthScale()) * zoom * kCellWidth);
    font.lfHeight = static_cast<LONG>(Magnification(record.HeightScale()) * zoom * kCellHeight);
}
} // namespace

// Placed or rebuilt, the part takes its design's size.
CAlarmLog::CAlarmLog(int mode, const AlarmLogRecord& record)
{
    Build(mode, record);
    // The size is taken after Build because it is worked out on the member record.
    if (mode == CREATION_PLACED || mode == CREATION_NAMED)
        SizeToDesign(m_record);
}

CString CAlarmLog::FormatDate(uint32_t code)
{
    // A code past the table gives an empty text, which lets a column show the time alone: code 3
    // is month and day, code 5 nothing.
    return code < std::size(kDateFormats) ? CTime::GetCurrentTime().Format(kDateFormats[code]) : CString();
}

CString CAlarmLog::FormatTime(uint32_t code)
{
    return code < std::size(kTimeFormats) ? CTime::GetCurrentTime().Format(kTimeFormats[code]) : CString();
}

int CAlarmLog::StartChannel()
{
    if (ChannelSelectionFlag(m_record) != 1)
        return 0;
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // A high half of 4 with a low half of 0 sets bit 34, so the start is channel 34.
    const uint64_t mask = static_cast<uint64_t>(m_record.AlarmSetHigh()) << 32 | m_record.AlarmSetLow();
    for (int channel = 0; channel < kChannels; ++channel)
        if ((mask >> channel) & 1)
            return channel;
    // A selection without any channel starts at 0, as no selection does.
    return 0;
}

// Only while the titles are messages; the message manager may renumber a title, which the record keeps.
int CAlarmLog::ChangeTitleMessages(AlarmLogRecord& record, bool add)
{
    // Titles kept as plain text hold no references, and 1 leaves the callers' joined answer
    // unchanged.
    if (PartFields::TextSource(record) != 1)
        return 1;
    int answer = 1;
    for (int column : {kMessageColumn, kSecondDateColumn, kThirdDateColumn, kFirstDateColumn})
    {
        // Bound by reference, so that a number changed while adding lands in the column. With a
        // local copy the later release would name the old number.
        int32_t& number = TitleMessage(record.m_Columns[column]);
        // Every column is handled even after a failure, and a single 0 makes the whole answer 0.
        answer &= add ? AddMessageReference(&number, record) : ReleaseMessageReference(number, record);
    }
    return answer;
}

void CAlarmLog::MoveKindReferences(AlarmLogRecord& oldRecord, AlarmLogRecord& newRecord)
{
    ChangeTitleMessages(oldRecord, false);
    // The new record's title numbers may change here, so it must be the record that is kept and
    // not a passing copy.
    ChangeTitleMessages(newRecord, true);
}

int CAlarmLog::RegisterReferences()
{
    // With & both steps run even if one answers 0, which && would prevent. The language leaves
    // their order open, so neither may rely on the other having run.
    return CRecordPart::RegisterReferences() & ChangeTitleMessages(m_record, true);
}

int CAlarmLog::ReleaseReferences()
{
    return CRecordPart::ReleaseReferences() & ChangeTitleMessages(m_record, false);
}

void CAlarmLog::TakeNamedKindDefaults(AlarmLogRecord& record)
{
    // The answer is taken into a copy, so that titles, column widths and other fields not assigned
    // below stay as they are.
    AlarmLogRecord defaults(record);
    if (RequestKindDefaults(defaults) != 1)
        return;
    SeparatorLinesFlag(record) = SeparatorLinesFlag(defaults);
    LineColour(record) = LineColour(defaults);
    record.WidthScale() = defaults.WidthScale();
    record.HeightScale() = defaults.HeightScale();
    PartFields::PanelFontNumber(record) = PartFields::PanelFontNumber(defaults);
    // Just the date columns take a colour here; the message rows are drawn in each message's own
    // text colour.
    for (int column : {kThirdDateColumn, kFirstDateColumn, kSecondDateColumn})
        ColumnColour(record, column) = ColumnColour(defaults, column);
    TitleColour(record) = TitleColour(defaults);
}

int CAlarmLog::SelectStartPage(int item)
{
    switch (item)
    {
    case 5: StartPage(m_record) = 1; break;
    case 9: StartPage(m_record) = ExtendedSettings(m_record) == 1 ? 4 : 0; break;
    case 10: StartPage(m_record) = 5; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

int CAlarmLog::GetTableLayout(const EditorViewOptions& view, AlarmLogLayout* layout)
{
    PartsRecord copy(m_record);
    int32_t offsets[4] = {0, 0, 0, 0};
    // On 0 the layout is left unfilled, so callers must test the answer before they read it.
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN_LAYER, reinterpret_cast<WPARAM>(&copy), Param(offsets)) ==
            0 ||
        layout == nullptr)
        return 0;
    const double zoom = view.m_Zoom;
    const int32_t x = m_record.m_StartPoint.x;
    const int32_t y = m_record.m_StartPoint.y;
    // From here on the layer is in device pixels: a start of 10 and an offset of 5 at zoom 2 give
    // 30.
    layout->layer = {static_cast<LONG>((x + offsets[0]) * zoom), static_cast<LONG>((y + offsets[1]) * zoom),
                     static_cast<LONG>((x + offsets[2]) * zoom), static_cast<LONG>((y + offsets[3]) * zoom)};
    // The message column counts always, a date column just while its flag is 1. ColumnX follows
    // the same rule; if the two differed, the columns would no longer fit the table's width.
    int count = ColumnWidth(m_record.m_Columns[kMessageColumn]);
    for (int column : {kFirstDateColumn, kSecondDateColumn, kThirdDateColumn})
        if (DateColumnFlag(m_record, column) == 1)
            count += ColumnWidth(m_record.m_Columns[column]);
    layout->characterCount = count;
    // Ten characters at scale 1 and zoom 1 make 10 * 8 + 7 = 87 pixels.
    const int tableWidth = static_cast<int>(count * zoom * Magnification(m_record.WidthScale()) * kCellWidth + 7);
    // With extended settings the record's row height counts, in cells of 16: a height of 40 is 2.5
    // cells. Otherwise a row is one character high.
    const double cells = ExtendedSettings(m_record) == 1 ? RowHeightField(m_record) / static_cast<double>(kCellHeight)
                                                         : Magnification(m_record.HeightScale());
    layout->rowHeight = static_cast<uint8_t>(static_cast<int>(cells * zoom * kCellHeight));
    const int titleHeight = static_cast<int>(Magnification(m_record.HeightScale()) * kCellHeight);
    // The row height was cut to an unsigned byte, so the divisor is at least 3. At zoom 1 and
    // scale 1 a layer 120 high leaves 120 - 16 - 1 = 103 pixels below the title, which over a
    // pitch of 19 gives 5 rows.
    const int rows = (layout->layer.bottom - layout->layer.top - titleHeight - 1) / (layout->rowHeight + 3);
    // A layer too low for a row would give 0 or a negative count; one row is shown all the same.
    layout->rows = std::max<int16_t>(static_cast<int16_t>(rows), 1);
    RECT& table = layout->table;
    // ColumnX and FirstRowY use the same inset of 3 from the layer, so the three have to change
    // together.
    table.left = layout->layer.left + 3;
    table.top = layout->layer.top + 3;
    table.right = table.left + static_cast<int16_t>(tableWidth) - 1;
    table.bottom = table.top + static_cast<int16_t>((layout->rowHeight + 3) * layout->rows + titleHeight - 1) - 1;
    return 1;
}

// With the extended settings a row height field of 0 would be divided by: such a table has no rows.
bool CAlarmLog::RowsCanBePlaced()
{
    return ExtendedSettings(m_record) != 1 || RowHeightField(m_record) != 0;
}

int CAlarmLog::ColumnX(const AlarmLogLayout& layout, int column)
{
    // The character width is won back from the table in whole pixels: 246 pixels over 30
    // characters give 8. Behind a first date column of 14 characters the message column then
    // starts 14 * 8 = 112 pixels after the inset. A count of 0 must not be divided by and gives
    // width 0.
    const int width = layout.characterCount != 0 ? (layout.table.right - layout.table.left) / layout.characterCount : 0;
    int before = 0;
    for (int shown : kColumnOrder)
    {
        if (shown == column)
            break;
        if (shown == kMessageColumn || DateColumnFlag(m_record, shown) == 1)
            before += ColumnWidth(m_record.m_Columns[shown]);
    }
    return layout.layer.left + 3 + before * width;
}

int CAlarmLog::FirstRowY(const AlarmLogLayout& layout)
{
    // With titles the rows start below the title line, which itself stands 5 pixels under the
    // layer's top.
    int y = TitlesFlag(m_record) == 1 ? layout.layer.top + 5 + layout.rowHeight : layout.layer.top + 3;
    // The title takes one text line and not a whole row, so the difference is taken off. The
    // quotient cancels the record's row height and leaves one character at the current zoom: a row
    // of 48 at scale 1 and zoom 1 gives 48 * 16 / 48 = 16, which moves the start up by 32. It
    // divides by the row height field, so callers ask RowsCanBePlaced first.
    if (ExtendedSettings(m_record) == 1)
        y += static_cast<int>(layout.rowHeight * kCellHeight / static_cast<double>(RowHeightField(m_record)) *
                              Magnification(m_record.HeightScale())) -
             layout.rowHeight;
    return y;
}

void CAlarmLog::GetRecordFont(const EditorViewOptions& view, LOGFONTA* out)
{
    PanelLogFont(WM_FONT_GET_ALARM_LOG_FONT, PanelFontRequest::kOwnTexts, PartFields::PanelFontNumber(m_record),
                 static_cast<int32_t>(m_record.TextAttribute()), view, m_record, out);
    // Done even when the font manager gave no font, so that texts keep the cell size the columns
    // are laid out for.
    ForceCell(*out, m_record, view.m_Zoom);
}

// A title colour of 0xC8D0D4 over message titles leaves the colour the column set before.
void CAlarmLog::DrawColumnTitle(CDC* dc, const EditorViewOptions& view, int column, int x, int y, COLORREF before)
{
    AlarmLogColumn& entry = m_record.m_Columns[column];
    LOGFONTA logFont = {};
    int characterExtra = 0;
    CString text = TitleText(entry);
    COLORREF colour = TitleColour(m_record);
    if (PartFields::TextSource(m_record) == 1)
    {
        TextFontRecord message;
        // The message's first line replaces the text stored in the column, and its font decides
        // between its own and the panel font.
        FetchMessage(TitleMessage(entry), message);
        text = FirstLine(message.m_Text);
        if (HasOwnFont(message))
        {
            logFont = message.m_OwnFont->m_LogFont;
            characterExtra = message.m_OwnFont->m_CharacterSpacing;
        }
        else
        {
            PanelLogFont(WM_FONT_GET_PANEL_FONT, PanelFontRequest::kOwnTexts, message.m_FontNumber,
                         static_cast<int32_t>(m_record.TextAttribute()), view, m_record, &logFont);
            ForceCell(logFont, m_record, view.m_Zoom);
        }
        if (colour == kMessageColour)
            colour = before;
    }
    else
        GetRecordFont(view, &logFont);
    const int saved = dc->SaveDC();
    CFont font;
    font.CreateFontIndirect(&logFont);
    dc->SelectObject(&font);
    dc->SetTextCharacterExtra(characterExtra);
    // Converted last, because the marker value has to be compared with the colour as it is stored.
    dc->SetTextColor(PanelColours::Shown(colour, m_monochrome));
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(x, y, text, text.GetLength());
    dc->RestoreDC(saved);
}

void CAlarmLog::DrawDateColumn(CDC* dc, const EditorViewOptions& view, const AlarmLogLayout& layout, int column)
{
    AlarmLogColumn& entry = m_record.m_Columns[column];
    const CString date = FormatDate(DateCode(entry));
    const CString time = FormatTime(TimeCode(entry));
    CString sample;
    // The blank is put in just when both parts are there, so a date or a time alone stands without
    // one.
    sample.Format(!date.IsEmpty() && !time.IsEmpty() ? "%s %s" : "%s%s", static_cast<LPCSTR>(date),
                  static_cast<LPCSTR>(time));
    COLORREF colour = ColumnColour(m_record, column);
    if (PartFields::TextSource(m_record) == 1 && colour == kMessageColour)
    {
        TextFontRecord message;
        FetchMessage(TitleMessage(entry), message);
        colour = message.m_TextColour;
    }
    const int x = ColumnX(layout, column);
    if (TitlesFlag(m_record) == 1)
        DrawColumnTitle(dc, view, column, x, layout.layer.top + 5, colour);
    // The title is already drawn at this point, so a table without rows still shows its headings.
    if (!RowsCanBePlaced())
        return;
    LOGFONTA logFont;
    GetRecordFont(view, &logFont);
    const int saved = dc->SaveDC();
    CFont font;
    font.CreateFontIndirect(&logFont);
    dc->SelectObject(&font);
    dc->SetTextColor(PanelColours::Shown(colour, m_monochrome));
    dc->SetBkMode(TRANSPARENT);
    const int y0 = FirstRowY(layout);
    // The step of the row height and two is shared with the message rows and the separator lines;
    // changing it in one place would put the columns out of line.
    for (int k = 0; k < layout.rows; ++k)
        dc->TextOut(x, y0 + k * (layout.rowHeight + 2), sample, sample.GetLength());
    dc->RestoreDC(saved);
}

void CAlarmLog::DrawMessageColumn(CDC* dc, const EditorViewOptions& view, const AlarmLogLayout& layout)
{
    // With no characters in any shown column there is no character width to place the text by.
    if (layout.characterCount == 0)
        return;
    AlarmLogColumn& entry = m_record.m_Columns[kMessageColumn];
    COLORREF before = m_record.m_Colours[0];
    if (PartFields::TextSource(m_record) == 1)
    {
        TextFontRecord title;
        FetchMessage(TitleMessage(entry), title);
        before = title.m_TextColour;
    }
    const int x = ColumnX(layout, kMessageColumn);
    if (TitlesFlag(m_record) == 1)
        DrawColumnTitle(dc, view, kMessageColumn, x, layout.layer.top + 5, before);
    if (!RowsCanBePlaced())
        return;
    // Message 1 is the start if the project manager does not write a number.
    int32_t first = 1;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_ALARM_BLOCK_TEXT, static_cast<WPARAM>(StartChannel()), Param(&first));
    int y = FirstRowY(layout);
    const double magnificationY = Magnification(m_record.HeightScale());
    for (int32_t number = first; number < first + layout.rows; ++number)
    {
        TextFontRecord message;
        // A missing message does not use up a row, since y moves on just after drawing. If 1 and 3
        // exist and 2 does not, message 3 stands in the second row.
        if (!FetchMessage(number, message))
            continue;
        const bool ownFont = HasOwnFont(message);
        LOGFONTA logFont = {};
        int characterExtra = 0;
        int lineSpacing = 0;
        if (ownFont)
        {
            logFont = message.m_OwnFont->m_LogFont;
            characterExtra = message.m_OwnFont->m_CharacterSpacing;
            lineSpacing = message.m_OwnFont->m_LineSpacing;
        }
        else
            PanelLogFont(WM_FONT_GET_PANEL_FONT, PanelFontRequest::kMessageTexts, message.m_FontNumber,
                         static_cast<int32_t>(m_record.TextAttribute()), view, m_record, &logFont);
        CString text;
        if (ExtendedSettings(m_record) == 1)
        {
            CStringArray lines;
            SplitTextLines(message.m_Text, lines);
            // As many lines as fit the row: a height of 40 at scale 1 holds 2.5 and shows 2. The
            // message's own number of lines is the upper limit.
            const int shown = std::min(static_cast<int>(lines.GetSize()),
                                       static_cast<int>(RowHeightField(m_record) / (magnificationY * kCellHeight)));
            for (int i = 0; i < shown; ++i)
                text += lines[i] + "\r\n";
        }
        else
            text = FirstLine(message.m_Text);
        const int saved = dc->SaveDC();
        CFont font;
        font.CreateFontIndirect(&logFont);
        dc->SelectObject(&font);
        dc->SetTextColor(PanelColours::Shown(message.m_TextColour, m_monochrome));
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextCharacterExtra(characterExtra);
        DrawTextLines(dc, x, y, layout.layer.right + 3, layout.layer.bottom, text, 0, std::abs(logFont.lfHeight),
                      ownFont ? FALSE : TRUE, characterExtra, lineSpacing, -1);
        // Restored within each pass, because the font lives for one pass and must be deselected
        // before it is destroyed.
        dc->RestoreDC(saved);
        y += layout.rowHeight + 2;
    }
}

void CAlarmLog::DrawSeparatorLines(CDC* dc, const AlarmLogLayout& layout)
{
    if (!RowsCanBePlaced())
        return;
    // The height of the title line, worked out as in FirstRowY; with extended settings it is one
    // character and not the whole row.
    const int offset = ExtendedSettings(m_record) == 1
                           ? static_cast<int>(layout.rowHeight * kCellHeight /
                                              static_cast<double>(RowHeightField(m_record)) *
                                              Magnification(m_record.HeightScale()))
                           : layout.rowHeight;
    const int saved = dc->SaveDC();
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, PanelColours::Shown(LineColour(m_record), m_monochrome));
    dc->SelectObject(&pen);
    dc->SelectStockObject(NULL_BRUSH);
    for (int k = 0; k < layout.rows; ++k)
    {
        // With titles this is the top of row k. A row of 48 at zoom 1 and scale 1 has an offset of
        // 16, so the lines stand 21, 71 and 121 pixels below the layer's top.
        const int y = layout.layer.top + offset + 5 + k * (layout.rowHeight + 2);
        dc->MoveTo(layout.layer.left + 3, y);
        dc->LineTo(layout.layer.right + 3, y);
    }
    dc->RestoreDC(saved);
}

void CAlarmLog::DrawTableBody(CDC* dc, const EditorViewOptions& view)
{
    AlarmLogLayout layout;
    // Without a layout the part shows its design and labels and no table.
    if (GetTableLayout(view, &layout) == 0)
        return;
    if (DateColumnFlag(m_record, kFirstDateColumn) == 1)
        DrawDateColumn(dc, view, layout, kFirstDateColumn);
    DrawMessageColumn(dc, view, layout);
    for (int column : {kSecondDateColumn, kThirdDateColumn})
        if (DateColumnFlag(m_record, column) == 1)
            DrawDateColumn(dc, view, layout, column);
    // The outline and the lines follow the columns, so that text does not cover them.
    if (DrawsOutlines(view))
        DrawDottedFrame(dc, layout.table, PanelColours::Shown(kTableOutline, m_monochrome));
    if (SeparatorLinesFlag(m_record) == 1)
        DrawSeparatorLines(dc, layout);
}

int CAlarmLog::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    // The filter comes before the test of the context, so a hidden part answers 1 even without
    // one.
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawWholeDesign(dc, *options, m_record);
    // Asked at every draw, so that a change of the panel model shows at the next one.
    m_monochrome = PanelColours::IsMonochromeModel();
    DrawTableBody(dc, *options);
    DrawLabelsBelow(dc, *options);
    return result;
}

void CAlarmLog::DrawLabelsBelow(CDC* dc, const EditorViewOptions& view)
{
    RECT rect;
    GetNormalizedRect(m_record, &rect);
    rect.left += 2;
    DrawNameAndAddressLabels(dc, view, m_record, &rect, 0, FALSE);
    DrawTriggerTextLabel(dc, view, m_record, &rect, 1);
    if (view.m_ViewKind == 0 && view.m_ShowListNumber1 == 1)
        DrawListNumberLabel(dc, view, &rect, PartFields::ListNumber1(m_record));
}

int CAlarmLog::GetBoundingRect(RECT* out, int code)
{
    if (out == nullptr)
        return 0;
    GetNormalizedRect(m_record, out);
    AlarmLogLayout layout;
    // A default view is used and not an editor's, so the rectangle does not depend on the zoom of
    // any open view. If the layout fails, the part's own rectangle stands.
    if (code == kBoundingWithTable && GetTableLayout(EditorViewOptions(), &layout) == 1)
    {
        // The rectangle can grow but not shrink. The table's width follows its columns and may
        // reach beyond the design.
        out->right = std::max(out->right, layout.table.right);
        out->bottom = std::max(out->bottom, layout.table.bottom);
    }
    return 1;
}

int CAlarmLog::Query(int code, void* data)
{
    int answer = 0;
    if (!BeginDisplayQuery(code, data, answer))
        return answer;
    auto& info = *static_cast<ObjectTextRecord*>(data);
    GetListNumberText(&info.m_Security1Text, PartFields::ListNumber1(m_record), m_record.m_OwnerKey);
    AlarmLogColumn& entry = m_record.m_Columns[kMessageColumn];
    int32_t fontNumber = PartFields::PanelFontNumber(m_record);
    // A title message's own font wins. Failing that, the font manager is asked for the message's
    // font number or, for plain text titles, the record's.
    bool fontTaken = false;
    if (PartFields::TextSource(m_record) == 1)
    {
        TextFontRecord message;
        FetchMessage(TitleMessage(entry), message);
        info.m_MessageNumberText.Format("%d", TitleMessage(entry));
        info.m_MessageText = info.m_DisplayText = message.m_Text;
        fontNumber = message.m_FontNumber;
        if (HasOwnFont(message))
        {
            info.m_Font = message.m_OwnFont->m_LogFont;
            fontTaken = true;
        }
    }
    else
        info.m_DisplayText = TitleText(entry);
    if (!fontTaken)
    {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
        // When the answer is 0 the font in the caller's data is not written here.
        if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, Param(&request)) != 0)
            info.m_Font = PanelFontRequest::ReadLogFont(request);
    }
    if (m_PlacementState == 2)
        info.m_ShadeFlag = m_Problem == 1 ? 1 : 0;
    return 1;
}

int CAlarmLog::UpdateFromRecord(int code, void* data)
{
    // List numbers have their own path; the remaining codes go to the general update of the part's
    // record.
    if (code == kQueryListNumbers)
        return UpdateDisplayListNumber(data);
    return UpdatePartFromRecord(m_record, code, data);
}
