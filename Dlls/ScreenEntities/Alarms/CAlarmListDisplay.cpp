/*
 * Draws an alarm list display in the editor and keeps the message references and addresses its
 * record implies. A sample message number, from the record or the project's channel table, leads
 * the drawing: its text is shown, and its longest line sets the width of the list area. The
 * representation manager lays out the design layer, which gives the area's position and the number
 * of rows. Registering, releasing and moving references go through one routine over the own alarm
 * words, so the uses balance as long as the source, first number and word count stay the same in
 * between.
 */
#include "Alarms/CAlarmListDisplay.h"

#include <algorithm>

#include "CFont.h"
#include "CPen.h"
#include "CStringArray.h"
#include "PartBases/DesignSizing.h"
#include "Entities/DottedFrame.h"
#include "FirstLine.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Entities/MessageFetch.h"

using namespace AlarmListFields;

namespace
{
constexpr int kBitsPerWord = 16;
constexpr uint32_t kChannelRows = 128;
constexpr COLORREF kListOutline = RGB(0, 0, 255);
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

template <class T> LPARAM Param(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

// A magnification of 0 is half a cell.
double Magnification(uint32_t value)
{
    return value == 0 ? 0.5 : static_cast<double>(value);
}

// The rows of a layer: its height and two over a row pitch of three more than the row, as the panel
// counts them in 16 bits; at least one.
int RowsOf(const RECT& layer, int rowHeight)
{
    // A layer 100 high with rows of 16 has a span of 102 and a pitch of 19, which makes 5 rows.
    const int16_t span = static_cast<int16_t>(layer.bottom - layer.top + 2);
    const int16_t pitch = static_cast<int16_t>(rowHeight + 3);
    const int rows = pitch != 0 ? span / pitch : 0;
    return std::max(rows, 1);
}
} // namespace

// Placed or rebuilt, the part takes its design's size.
CAlarmListDisplay::CAlarmListDisplay(int mode, const AlarmListDisplayRecord& record)
{
    Build(mode, record);
    // Sizing works on the member record and not on the argument, so it has to follow Build.
    if (mode == CREATION_PLACED || mode == CREATION_NAMED)
        SizeToDesign(m_record);
}

int CAlarmListDisplay::UsedAlarmWords(AlarmListDisplayRecord& record)
{
    // The smaller of the count and the entries held keeps the loops inside the table: a count of 8
    // with 5 entries gives 5.
    return std::min<int>(AlarmWordCount(record), static_cast<int>(record.m_FlagTables.GetSize()));
}

int CAlarmListDisplay::UsedAlarmWords()
{
    return UsedAlarmWords(m_record);
}

PartAddressSet CAlarmListDisplay::AddressSet(AlarmListDisplayRecord& record)
{
    PartAddressSet set;
    set.Add(WriteAddress(record));
    // Entries still held in the flag tables are passed over when the alarms come from elsewhere.
    if (AlarmSource(record) != ALARMS_FROM_OWN_WORDS)
        return set;
    for (int i = 0; i < UsedAlarmWords(record); ++i)
        set.Add(record.m_FlagTables[i].WordAddressHandle());
    return set;
}

PartAddressSet CAlarmListDisplay::CopiedAddressSet(AlarmListDisplayRecord& record)
{
    PartAddressSet set;
    set.Add(WriteAddress(record));
    return set;
}

void CAlarmListDisplay::CheckKindAddresses(ObjectListsRecord& check, int32_t&)
{
    // The list is counted even when it has no address to collect.
    check.AlarmListCount() += 1;
    if (AlarmSource(m_record) == ALARMS_FROM_OWN_WORDS)
        for (int i = 0; i < UsedAlarmWords(m_record); ++i)
            CollectAddress(&m_record.m_FlagTables[i].WordAddressHandle(), 1, check, 1);
    if (WriteAddressFlag(m_record) == 1)
        CollectAddress(&WriteAddress(m_record), 2, check, 1);
}

// Every bit of every own alarm word names a message; the manager's answered number is not kept,
// since the numbering follows from the first message number alone.
int CAlarmListDisplay::ChangeMessageUses(AlarmListDisplayRecord& record, bool add)
{
    // Nothing to do answers 1, because the callers join this answer to the common one with &,
    // where 0 would turn a success into a failure.
    if (AlarmSource(record) != ALARMS_FROM_OWN_WORDS)
        return 1;
    int answer = 1;
    const int first = FirstMessageNumber(record);
    // One copy serves every bit: each add sends the copy with its own number in the returned word.
    PartsRecord copy(record);
    for (int word = 0; word < UsedAlarmWords(record); ++word)
        for (int bit = 0; bit < kBitsPerWord; ++bit)
        {
            // With a first number of 100, word 0 covers 100 to 115, and bit 5 of word 2 is 100 +
            // 32 + 5 = 137.
            int32_t number = first + kBitsPerWord * word + bit;
            // Number 0 is no message. A first number of 0 therefore leaves bit 0 of word 0 without
            // one, while bit 1 still uses message 1.
            if (number == 0)
                continue;
            answer = add ? AddMessageReference(&number, copy) : ReleaseMessageReference(number, copy);
        }
    return answer;
}

void CAlarmListDisplay::MoveKindReferences(AlarmListDisplayRecord& oldRecord, AlarmListDisplayRecord& newRecord)
{
    // Each record is walked by its own source, first number and word count, so the uses given up
    // are the old record's even when the edit changed all three.
    ChangeMessageUses(oldRecord, false);
    ChangeMessageUses(newRecord, true);
}

int CAlarmListDisplay::RegisterReferences()
{
    // Both steps run whatever the first one answers; a 0 from either makes the joined answer 0.
    const int common = CRecordPart::RegisterReferences();
    return ChangeMessageUses(m_record, true) & common;
}

int CAlarmListDisplay::ReleaseReferences()
{
    const int common = CRecordPart::ReleaseReferences();
    return ChangeMessageUses(m_record, false) & common;
}

void CAlarmListDisplay::TakeNamedKindDefaults(AlarmListDisplayRecord& record)
{
    // The request works on a copy, so that just the fields assigned below change and the rest of
    // the record keeps its values.
    AlarmListDisplayRecord defaults(record);
    if (RequestKindDefaults(defaults) != 1)
        return;
    FontStyle(record) = FontStyle(defaults);
    record.WidthScale() = defaults.WidthScale();
    record.HeightScale() = defaults.HeightScale();
    SeparatorLinesFlag(record) = SeparatorLinesFlag(defaults);
    LineColour(record) = LineColour(defaults);
}

int CAlarmListDisplay::SelectStartPage(int item)
{
    // The page is stored in the record. Item 9 leads to page 3 with extended settings and
    // otherwise falls back to page 0, as items other than 10 do.
    if (item == 9)
        StartPage(m_record) = ExtendedSettings(m_record) == 1 ? 3 : 0;
    else
        StartPage(m_record) = item == 10 ? 4 : 0;
    return 1;
}

int32_t CAlarmListDisplay::GetSampleMessageNumber()
{
    if (AlarmSource(m_record) == ALARMS_FROM_OWN_WORDS)
        return FirstMessageNumber(m_record);
    CellTableSetting channels(kChannelRows, kBitsPerWord);
    // The first cell may be read only after an answer of 1 with a row in use and cells present;
    // otherwise 0 tells the callers that there is no sample.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_DEVICE_RECORD, 0, Param(&channels)) != 1 ||
        channels.RowsInUse() == 0 || channels.m_Cells.GetSize() == 0)
        return 0;
    return channels.Cell(0, 0).MessageNumber();
}

int CAlarmListDisplay::GetLongestSampleLine()
{
    const int32_t number = GetSampleMessageNumber();
    if (number == 0)
        return 0;
    CStringArray lines;
    SplitTextLines(FetchMessage(number).m_Text, lines);
    // The longest line counts, not the first, since the list area must be wide enough for every
    // line of the sample.
    int longest = 0;
    for (int i = 0; i < lines.GetSize(); ++i)
        longest = std::max(longest, lines[i].GetLength());
    return longest;
}

// The design's list layer, relative to the part's left and top.
bool CAlarmListDisplay::LayoutListLayer(RECT* layer)
{
    // The copy holds just the PartsRecord portion, and whatever the handler does to it does not
    // reach the part's own record.
    PartsRecord copy(m_record);
    // Zeros stand for an unanswered request: the layer is then empty at the part's start point,
    // and RowsOf still counts one row for it. GetListArea and DrawSeparatorLines rely on this, as
    // they do not look at the answer.
    int32_t offsets[4] = {0, 0, 0, 0};
    const LRESULT answer = SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN_LAYER,
                                      reinterpret_cast<WPARAM>(&copy), Param(offsets));
    *layer = {offsets[0], offsets[1], offsets[2], offsets[3]};
    return answer != 0;
}

RECT CAlarmListDisplay::GetListArea(const EditorViewOptions& view)
{
    RECT layer;
    LayoutListLayer(&layer);
    const double zoom = view.m_Zoom;
    const int characterHeight = static_cast<int>(Magnification(m_record.HeightScale()) * kCellHeight);
    const int rows = RowsOf(layer, characterHeight);
    // A longest line of 10 bytes at width scale 1 and zoom 2 is 10 * 8 * 2 = 160 pixels wide;
    // without a sample the width is 0.
    const int width = static_cast<int>(GetLongestSampleLine() * kCellWidth * zoom * Magnification(m_record.WidthScale()));
    // In list form 1 the height spans all rows: 2 rows of 16 give 19 * 2 - 1 = 37. In other forms
    // it is the record's row height.
    const int height = ListForm(m_record) == 1 ? (characterHeight + 3) * rows - 1 : RowHeight(m_record);
    RECT area = {};
    area.left = static_cast<int>((m_record.m_StartPoint.x + layer.left + 1) * zoom);
    area.top = static_cast<int>((m_record.m_StartPoint.y + layer.top + 1) * zoom);
    area.right = width != 0 ? area.left + width - 1 : 0;
    area.bottom = area.top + height - 1;
    return area;
}

int CAlarmListDisplay::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    // A part hidden by the filter answers 1, even without a device context; a null context is a
    // failure just for a part that is to be drawn.
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    // The design goes first, since the outline, lines and text lie on top of it. Its result is the
    // answer, whatever the later steps find.
    const int result = DrawWholeDesign(dc, *options, m_record);
    const RECT area = GetListArea(*options);
    if (area.right != 0 && DrawsOutlines(*options))
        DrawDottedFrame(dc, area, kListOutline);
    if (ListForm(m_record) == 1 && SeparatorLinesFlag(m_record) == 1)
        DrawSeparatorLines(dc, *options);
    DrawSampleText(dc, *options);
    DrawLabelsBelow(dc, *options);
    return result;
}

// The lines stand a row height and two apart, while the rows are counted at a row height and three.
void CAlarmListDisplay::DrawSeparatorLines(CDC* dc, const EditorViewOptions& view)
{
    RECT layer;
    LayoutListLayer(&layer);
    // The row height in character cells: with extended settings a height of 24 is 1.5 cells, which
    // at zoom 2 makes a row of 1.5 * 2 * 16 = 48.
    const double cells = ExtendedSettings(m_record) == 1 ? RowHeight(m_record) / static_cast<double>(kCellHeight)
                                                        : Magnification(m_record.HeightScale());
    const int rowHeight = static_cast<int>(cells * view.m_Zoom * kCellHeight);
    const int rows = RowsOf(layer, rowHeight);
    // Restoring the context at the end deselects the pen before its destructor runs; a pen still
    // selected must not be deleted.
    const int saved = dc->SaveDC();
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, LineColour(m_record));
    dc->SelectObject(&pen);
    const int left = m_record.m_StartPoint.x + layer.left;
    const int right = m_record.m_StartPoint.x + layer.right;
    // Counting from 1 puts lines between rows alone: 5 rows get 4 lines and a single row gets
    // none.
    for (int k = 1; k < rows; ++k)
    {
        const int y = m_record.m_StartPoint.y + layer.top + k * (rowHeight + 2);
        dc->MoveTo(left, y);
        dc->LineTo(right, y);
    }
    dc->RestoreDC(saved);
}

void CAlarmListDisplay::DrawSampleText(CDC* dc, const EditorViewOptions& view)
{
    const int32_t number = GetSampleMessageNumber();
    if (number == 0)
        return;
    const TextFontRecord message = FetchMessage(number);
    LOGFONTA logFont = {};
    int characterExtra = 0;
    int lineSpacing = 0;
    const bool ownFont = HasOwnFont(message);
    const double zoom = view.m_Zoom;
    const double magnificationX = Magnification(m_record.WidthScale());
    const double magnificationY = Magnification(m_record.HeightScale());
    if (ownFont)
    {
        // A message's own font is taken with its spacings, and the cell size set in the other
        // branch is not forced on it.
        logFont = message.m_OwnFont->m_LogFont;
        characterExtra = message.m_OwnFont->m_CharacterSpacing;
        lineSpacing = message.m_OwnFont->m_LineSpacing;
    }
    else
    {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, message.m_FontNumber,
                                                      static_cast<int32_t>(FontStyle(m_record)));
        if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_ALARM_LIST_FONT, 0, Param(&request)) != 0)
            BuildPanelFont(PanelFontRequest::ReadDescription(request), &view,
                           static_cast<int>(m_record.WidthScale()), static_cast<int>(m_record.HeightScale()), &logFont);
        // The cell size replaces what the panel font brought and is set even when the font manager
        // answers 0, so the sample keeps its size. Scales of 0 at zoom 1 give 4 by 8.
        logFont.lfWidth = static_cast<LONG>(magnificationX * zoom * kCellWidth);
        logFont.lfHeight = static_cast<LONG>(magnificationY * zoom * kCellHeight);
    }

    CString text;
    if (ExtendedSettings(m_record) == 1)
    {
        CStringArray lines;
        SplitTextLines(message.m_Text, lines);
        // The number of text lines a row holds: a row height of 40 at scale 1 gives 2.5, cut to 2
        // below. A height of 8 gives 0.5 and is raised to one line, while a height of 0 stays at
        // none.
        double rowLines = RowHeight(m_record) / (magnificationY * kCellHeight);
        if (rowLines > 0 && rowLines < 1)
            rowLines = 1;
        const int shown = std::min(static_cast<int>(lines.GetSize()), static_cast<int>(rowLines));
        for (int i = 0; i < shown; ++i)
            text += lines[i] + "\r\n";
    }
    else
        text = FirstLine(message.m_Text);

    const bool ownColour = ExtendedSettings(m_record) == 1 && OwnTextColourFlag(m_record) == 1;
    const int saved = dc->SaveDC();
    CFont font;
    font.CreateFontIndirect(&logFont);
    dc->SelectObject(&font);
    dc->SetTextCharacterExtra(characterExtra);
    const RECT area = GetListArea(view);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(ownColour ? OwnTextColour(m_record) : message.m_TextColour);
    // A LOGFONT height may be negative, which asks for a character height instead of a cell
    // height, so the line height passed on is its absolute value.
    DrawTextLines(dc, area.left, area.top, area.right, area.bottom, text, 0, std::abs(logFont.lfHeight),
                  ownFont ? FALSE : TRUE, characterExtra, lineSpacing, -1);
    // The font must be deselected here, before it is destroyed at the end of the method.
    dc->RestoreDC(saved);
}

void CAlarmListDisplay::DrawLabelsBelow(CDC* dc, const EditorViewOptions& view)
{
    RECT rect;
    GetNormalizedRect(m_record, &rect);
    rect.left += 2;
    DrawNameAndAddressLabels(dc, view, m_record, &rect, 0, FALSE);
    DrawTriggerTextLabel(dc, view, m_record, &rect, 1);
    if (view.m_ViewKind == 0 && view.m_ShowListNumber1 == 1)
        DrawListNumberLabel(dc, view, &rect, PartFields::ListNumber1(m_record));
}

int CAlarmListDisplay::Query(int code, void* data)
{
    int answer = 0;
    // On false the answer set by the common step is final. The data may be taken for an
    // ObjectTextRecord only after it has returned true.
    if (!BeginDisplayQuery(code, data, answer))
        return answer;
    auto& info = *static_cast<ObjectTextRecord*>(data);
    GetListNumberText(&info.m_Security1Text, PartFields::ListNumber1(m_record), m_record.m_OwnerKey);
    // With the channel table as source the record has no first message of its own to report, so
    // the number and texts are not filled here.
    if (AlarmSource(m_record) == ALARMS_FROM_OWN_WORDS)
    {
        info.m_MessageNumberText.Format("%d", static_cast<int>(FirstMessageNumber(m_record)));
        info.m_MessageText = info.m_DisplayText = FetchMessage(FirstMessageNumber(m_record)).m_Text;
    }
    // In other placement states the flag is not touched here.
    if (m_PlacementState == 2)
        info.m_ShadeFlag = m_Problem == 1 ? 1 : 0;
    return 1;
}

int CAlarmListDisplay::UpdateFromRecord(int code, void* data)
{
    if (code == kQueryListNumbers)
        return UpdateDisplayListNumber(data);
    return UpdatePartFromRecord(m_record, code, data);
}
