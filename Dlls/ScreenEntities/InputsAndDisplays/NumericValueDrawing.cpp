/*
 * Draws a numeric part's sample value, and its label message when the record shows one, into the
 * text area of the design. DrawNumericValue first settles the magnifications in the record, then
 * builds the value font from them, measures with that font selected and draws last. The record is
 * shared working state: magnifications written to it are read again when a panel font is built,
 * and they stay in it after the drawing. Fonts are asked of the font manager and label texts of
 * the message manager, both through SendToSlot.
 */
#include "InputsAndDisplays/NumericValueDrawing.h"

#include <algorithm>

#include "CDC.h"
#include "CFont.h"
#include "CPen.h"
#include "PartBases/CPartsObject.h"
#include "Entities/DottedFrame.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "InputsAndDisplays/NumericPartFields.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Messages/MessageFont.h"
#include "Records/Messages/TextFontRecord.h"
#include "Entities/ScreenFontCache.h"
#include "ScreenObjectSeries.h"
#include "SlotTable.h"

using namespace NumericPartFields;

namespace
{
constexpr uint8_t kFixedFontQuote = '"';
constexpr uint8_t kFixedFontB = 'B';
constexpr int kCellHeight = 16;

template <class T> LPARAM Param(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

int Width(const RECT& r)
{
    return r.right - r.left;
}

int Height(const RECT& r)
{
    return r.bottom - r.top;
}

// Gives only the horizontal DrawText flag; callers add the vertical and single-line flags. An
// alignment outside 0 to 2 counts as left, so the table is not read out of bounds.
UINT AlignmentFormat(int32_t alignment)
{
    static const UINT kAlign[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    return alignment >= 0 && alignment <= 2 ? kAlign[alignment] : DT_LEFT;
}

// The left edge of a box of the given width in the area by the alignment.
int AlignedLeft(const RECT& area, int width, int32_t alignment)
{
    // Left and right keep one unit free at the edge. For an area from 10 to 110 and a width of 40,
    // left gives 11, centre (120 - 40) / 2 = 40 and right 110 - 40 - 1 = 69.
    switch (alignment)
    {
    case 1: return (area.left + area.right - width) / 2;
    case 2: return area.right - width - 1;
    default: return area.left + 1;
    }
}

CString FirstLine(const CString& text)
{
    // The cut is at the first carriage return, so "AB\r\nCD" gives "AB"; a line feed without one
    // before it does not end the line.
    const int end = text.FindOneOf("\r");
    return end < 0 ? text : text.Left(end);
}

bool HasOwnFont(const TextFontRecord& message)
{
    // Both tests are needed: LabelLogFont dereferences the font pointer as soon as this answers
    // true.
    return message.m_OwnFontFlag != 0 && message.m_OwnFont != nullptr;
}

// The panel font of a description at the record's magnifications.
LOGFONTA PanelLogFont(const PanelFontDescription& description, const EditorViewOptions& view, PartsRecord& record)
{
    LOGFONTA font = {};
    // The magnifications are read from the record at this moment, so a step that changes them has
    // to run before the font is built.
    CScreenEntity::BuildPanelFont(description, &view, static_cast<int>(ValueMagnificationX(record)),
                                  static_cast<int>(ValueMagnificationY(record)), &font);
    return font;
}

// The font a label message is drawn and measured in: its own Windows font, else the panel font of
// its font number; false when the font manager does not answer for a panel font.
bool LabelLogFont(const TextFontRecord& message, const EditorViewOptions& view, PartsRecord& record, LOGFONTA* out,
                  int* spacing)
{
    *spacing = 0;
    // Only an own font brings a character spacing; panel fonts keep the 0 set above.
    if (HasOwnFont(message))
    {
        *out = message.m_OwnFont->m_LogFont;
        *spacing = message.m_OwnFont->m_CharacterSpacing;
        return true;
    }
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kMessageTexts, message.m_FontNumber, 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, Param(&request)) == 0)
        return false;
    *out = PanelLogFont(PanelFontRequest::ReadDescription(request), view, record);
    return true;
}

// The extent of one text set's label: in its own font less the spacing after the last character,
// or in cells of the panel font (a doubled backslash counting once), fixed at 8 x 16 for size code 0
// and 16 x 16 for size code 1.
SIZE MeasureLabel(CDC* dc, const TextFontRecord& message, const EditorViewOptions& view, PartsRecord& record)
{
    SIZE size = {0, 0};
    LOGFONTA logFont = {};
    int spacing = 0;
    if (!LabelLogFont(message, view, record, &logFont, &spacing))
        return size;
    // The lines after the first count neither for the width nor for the height.
    CString text = FirstLine(message.m_Text);
    const ScreenFontCache::Lease font = ScreenFontCache::Shared().Font(logFont);
    HGDIOBJ old = dc->SelectObject(font.Get());
    if (HasOwnFont(message))
    {
        // The spacing has to be set on the device context before measuring, since GetTextExtent
        // includes it after each character. With three characters and a spacing of 2 the extent
        // holds 6 extra units, and 2 of them are taken off again below.
        const int oldExtra = dc->SetTextCharacterExtra(spacing);
        const CSize extent = dc->GetTextExtent(text, text.GetLength());
        dc->SetTextCharacterExtra(oldExtra);
        size = {extent.cx - (text.IsEmpty() ? 0 : spacing), extent.cy};
    }
    else
    {
        // This works on the local copy only, so the message keeps its doubled backslashes.
        text.Replace("\\\\", "\\");
        TEXTMETRICA metrics = {};
        dc->GetTextMetrics(&metrics);
        int cellWidth = metrics.tmAveCharWidth;
        int cellHeight = metrics.tmHeight;
        // The fixed cells replace the measured ones for these two codes. Five characters at size
        // code 0 give 5 * 8 = 40 wide and 16 + 4 = 20 high.
        if (FontSizeCode(record) == 0 || FontSizeCode(record) == 1)
        {
            cellWidth = FontSizeCode(record) == 0 ? 8 : 16;
            cellHeight = kCellHeight;
        }
        size = {text.GetLength() * cellWidth, cellHeight + 4};
    }
    ::SelectObject(dc->GetSafeHdc(), old);
    return size;
}

// The label's rectangle: as wide and high as the largest text of any text set.
RECT LabelRect(CDC* dc, const EditorViewOptions& view, PartsRecord& record, const RECT& area, int32_t alignment)
{
    // Starts at 0 so that without an answer the loop is skipped and the label gets an empty
    // rectangle.
    int32_t sets = 0;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_COUNT, reinterpret_cast<WPARAM>(&sets), 0);
    SIZE largest = {0, 0};
    for (int32_t set = 0; set < sets; ++set)
    {
        TextFontRecord message;
        int32_t which[2] = {LabelMessage(record), set};
        if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE_IN_LANGUAGE, reinterpret_cast<WPARAM>(&message),
                       Param(which)) == 0)
            continue;
        const SIZE size = MeasureLabel(dc, message, view, record);
        // Width and height grow independently: texts of 60 x 16 and 40 x 24 give a label of 60 x
        // 24.
        largest.cx = std::max(largest.cx, size.cx);
        largest.cy = std::max(largest.cy, size.cy);
    }
    const int left = AlignedLeft(area, largest.cx, alignment);
    const int top = (area.top + area.bottom - largest.cy) / 2;
    return {left, top, left + largest.cx, top + largest.cy};
}

// The value font, answered by the kind's request; an all-zero font without an answer.
LOGFONTA ValueLogFont(const EditorViewOptions& view, PartsRecord& record, const NumericValueLook& look,
                      PanelFontDescription* description)
{
    // The request carries the size code and style word of the record; the request message itself
    // comes from the look, which is how input and display get different fonts.
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, static_cast<int32_t>(FontSizeCode(record)),
                                                  static_cast<int32_t>(StyleWord(record)));
    LOGFONTA font = {};
    if (SendToSlot(SLOT_FONT_MANAGER, look.fontRequest, 0, Param(&request)) == 0)
        return font;
    *description = PanelFontRequest::ReadDescription(request);
    // These members are set after ReadDescription because its result replaces the whole
    // description and would overwrite them.
    description->code = look.fontKind;
    description->cell = TextSizeByte(record);
    description->boldWord = static_cast<int32_t>(StyleWord(record));
    return PanelLogFont(*description, view, record);
}

// A fixed-font label implies the magnification of its size byte.
void TakeLabelMagnification(PartsRecord& record)
{
    // Three conditions must hold together: a shown label, one of the two fixed-font kinds and a
    // series with fixed-size font codes. Otherwise the record's magnifications stand.
    const uint8_t kind = TextKindByte(record);
    // The series without fixed-size font codes draw with the magnifications of the record.
    if (LabelFlag(record) != 1 || (kind != kFixedFontQuote && kind != kFixedFontB) ||
        !ScreenObjectSeries().fixedSizeFontCodes)
        return;
    // A size byte of 40 writes magnification 4 to both directions; one outside the table gives 0
    // and leaves the record as it is.
    const int magnification = LabelMagnificationForSize(TextSizeByte(record));
    if (magnification == 0)
        return;
    ValueMagnificationX(record) = static_cast<uint32_t>(magnification);
    ValueMagnificationY(record) = static_cast<uint32_t>(magnification);
}

// Needs the value font selected in the device context, as all measures come from it.
RECT ValueRect(CDC* dc, const RECT& area, const CString& sample, const NumericValueLook& look)
{
    TEXTMETRICA metrics = {};
    dc->GetTextMetrics(&metrics);
    const int countWidth = look.characterCount * metrics.tmAveCharWidth;
    int width = countWidth;
    int height = metrics.tmHeight + 4;
    // The text extent, limited to the area, only decides where the rectangle starts; its size
    // still comes from the character count and the font height. In an area from 0 to 100, a
    // centred text 40 wide with a count width of 64 starts at (100 - 40) / 2 = 30 and the
    // rectangle ends at 94.
    if (look.sizedByExtent)
    {
        const CSize extent = dc->GetTextExtent(sample, sample.GetLength());
        width = std::min<int>(extent.cx, Width(area));
        height = std::min<int>(extent.cy, Height(area));
    }
    const int left = AlignedLeft(area, width, look.alignment);
    const int top = (area.top + area.bottom - height) / 2;
    return {left, top, left + countWidth, top + metrics.tmHeight + 4};
}

// The value and its message as one line: the message's line breaks become blanks and it is cut to the
// label's length; the whole line is in the message's font when the message and its font are found, else
// in the value's, which is selected.
void DrawValueAndMessageLine(CDC* dc, const EditorViewOptions& view, PartsRecord& record, const CString& sample,
                             const NumericValueLook& look, const RECT& area)
{
    TextFontRecord message;
    // Only the answer 1 counts as found here; other answers keep the line in the value's font.
    const bool found = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(LabelMessage(record)),
                                  Param(&message)) == 1;
    const CString text = ValueAndMessageLine(sample, message.m_Text, LabelByte(record));
    LOGFONTA logFont = {};
    int spacing = 0;
    // LabelLogFont is asked only for a found message, and the spacing stays 0 when it is not
    // asked.
    const bool messageFont = found && LabelLogFont(message, view, record, &logFont, &spacing);
    const ScreenFontCache::Lease font = ScreenFontCache::Shared().Font(logFont);
    // A null old font marks that nothing was selected, so the value font chosen by the caller
    // stays in use and nothing is set back below.
    HGDIOBJ old = messageFont ? dc->SelectObject(font.Get()) : nullptr;
    const int oldExtra = dc->SetTextCharacterExtra(spacing);
    RECT box = area;
    // The line is aligned in the whole text area, not in the value's rectangle, because value and
    // message are a single text here.
    dc->DrawText(text, text.GetLength(), &box, AlignmentFormat(look.alignment) | DT_VCENTER | DT_SINGLELINE);
    dc->SetTextCharacterExtra(oldExtra);
    if (old != nullptr)
        ::SelectObject(dc->GetSafeHdc(), old);
}

// Expects the part that DrawNumericValue cut out of the combined box, plus the full text area for
// centring a text in its own font.
void DrawLabelText(CDC* dc, const EditorViewOptions& view, PartsRecord& record, const RECT& part, const RECT& area)
{
    TextFontRecord message;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(LabelMessage(record)), Param(&message));
    const CString text = FirstLine(message.m_Text);
    LOGFONTA logFont = {};
    int spacing = 0;
    LabelLogFont(message, view, record, &logFont, &spacing);
    const ScreenFontCache::Lease font = ScreenFontCache::Shared().Font(logFont);
    HGDIOBJ old = dc->SelectObject(font.Get());
    const int oldExtra = dc->SetTextCharacterExtra(spacing);
    // A text in its own font starts at the part's left edge and is centred by its measured height
    // in the area, while a panel font text is centred in the part by DrawText.
    if (HasOwnFont(message))
    {
        const CSize extent = dc->GetTextExtent(text, text.GetLength());
        dc->TextOut(part.left, (area.top + area.bottom - extent.cy) / 2, text, text.GetLength());
    }
    else
    {
        RECT box = part;
        dc->DrawText(text, text.GetLength(), &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    dc->SetTextCharacterExtra(oldExtra);
    ::SelectObject(dc->GetSafeHdc(), old);
}
} // namespace

CString ValueAndMessageLine(const CString& value, const CString& message, int length)
{
    CString line = message;
    // The pairs go first: replacing the single line feeds before them would leave the carriage
    // returns in the line.
    line.Replace("\r\n", " ");
    line.Replace('\n', ' ');
    // Only the message is cut, never the value, and a negative length counts as 0. The value
    // "12.5" with the message "AB\r\nCD" and length 4 gives "12.5AB C".
    return value + line.Left(std::max(length, 0));
}

void FitValueMagnification(PartsRecord& record, const CString& sample, int cellWidth)
{
    if (sample.IsEmpty())
        return;
    // The result is stored in the record, so it is worked out at zoom 1 and does not depend on the
    // zoom of the view being drawn.
    EditorViewOptions unzoomed;
    unzoomed.m_Zoom = 1.0f;
    RECT area;
    if (CPartsObject::LayoutDesignRect(unzoomed, record, &area) == 0)
        return;
    int horizontal = 0;
    int vertical = 0;
    // The text has to fit in the area less two units in each direction; an area 102 wide offers
    // 100.
    CScreenEntity::FitTextMagnification(&horizontal, &vertical, 1, Width(area) - 2, Height(area) - 2, sample,
                                        cellWidth, TRUE);
    ValueMagnificationX(record) = static_cast<uint32_t>(horizontal);
    ValueMagnificationY(record) = static_cast<uint32_t>(vertical);
}

int LabelMagnificationForSize(int sizeByte)
{
    static const struct
    {
        int from;
        int to;
        int magnification;
    } kSizes[] = {{8, 15, 1}, {16, 23, 2}, {24, 31, 3}, {32, 63, 4}, {64, 128, 8}};
    // Both ends of a range belong to it, so 15 gives 1 and 16 gives 2. Sizes below 8 or above 128
    // match no range.
    for (const auto& size : kSizes)
        if (sizeByte >= size.from && sizeByte <= size.to)
            return size.magnification;
    return 0;
}

// Only the widths are added; top and bottom are those of the higher box. A value from 0 to 50 and
// a label 40 wide that starts lower make a box from 0 to 90. In an area from 0 to 200 it moves to
// 110..200 for alignment 2 and to 55..145 for alignment 1.
RECT CombinedValueBox(const RECT& value, const RECT& label, const RECT& area, int32_t alignment)
{
    const bool labelHigher = label.top < value.top;
    RECT box = labelHigher ? label : value;
    box.right += labelHigher ? Width(value) : Width(label);
    if (alignment == 2)
        OffsetRect(&box, area.right - box.right, 0);
    else if (alignment == 1)
        OffsetRect(&box, (area.left + area.right - Width(box)) / 2 - box.left,
                   (area.top + area.bottom - Height(box)) / 2 - box.top);
    return box;
}

int DrawNumericValue(CDC* dc, const EditorViewOptions& view, PartsRecord& record, const CString& sample,
                     const NumericValueLook& look, bool autoResizeDue, NumericValueBoxes* boxes)
{
    RECT area;
    // Leaves before anything is written, so on the answer 0 the record and the caller's boxes are
    // unchanged.
    if (dc == nullptr || CPartsObject::LayoutDesignRect(view, record, &area) == 0)
        return 0;
    const bool hasLabel = LabelFlag(record) == 1;
    // Has to come before ValueLogFont, which builds the font with the record's magnifications.
    TakeLabelMagnification(record);
    PanelFontDescription description;
    LOGFONTA logFont = ValueLogFont(view, record, look, &description);
    // A label rules out the automatic fit. After a fit the font is built a second time, because
    // the first one still has the old magnifications and served only for the cell width.
    if (autoResizeDue && !hasLabel)
    {
        FitValueMagnification(record, sample, description.width);
        logFont = ValueLogFont(view, record, look, &description);
    }
    // The value sets back the font, background mode and colour it changes (its frames and label set
    // back their own) rather than restoring a saved state, which under Wine selects its font again.
    const ScreenFontCache::Lease font = ScreenFontCache::Shared().Font(logFont);
    HGDIOBJ oldFont = dc->SelectObject(font.Get());
    const int oldBkMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc->SetTextColor(look.textColour);
    NumericValueBoxes drawn;
    drawn.hasLabel = hasLabel;
    drawn.value = ValueRect(dc, area, sample, look);
    // In these series no combined box and no dotted frame are made: the caller gets the plain
    // value rectangle, and the label rectangle stays zero although hasLabel is true.
    if (hasLabel && ScreenObjectSeries().oneLineNumberMessage)
    {
        DrawValueAndMessageLine(dc, view, record, sample, look, area);
        dc->SetTextColor(oldColour);
        dc->SetBkMode(oldBkMode);
        ::SelectObject(dc->GetSafeHdc(), oldFont);
        if (boxes != nullptr)
            *boxes = drawn;
        return 1;
    }
    RECT valuePart = drawn.value;
    if (hasLabel)
    {
        drawn.label = LabelRect(dc, view, record, area, look.alignment);
        const RECT box = CombinedValueBox(drawn.value, drawn.label, area, look.alignment);
        if (DrawsOutlines(view))
            DrawDottedFrame(dc, box);
        // The label takes its own width at the right end of the box and the value the rest. A box
        // from 110 to 200 with a label 40 wide gives the value 110..160 and the label 160..200;
        // these shares, not the measured rectangles, go to the caller.
        valuePart = box;
        valuePart.right = box.right - Width(drawn.label);
        RECT labelPart = box;
        labelPart.left = valuePart.right;
        drawn.value = valuePart;
        drawn.label = labelPart;
    }
    else if (DrawsOutlines(view))
        DrawDottedFrame(dc, drawn.value);
    dc->DrawText(sample, sample.GetLength(), &valuePart, AlignmentFormat(look.alignment) | DT_VCENTER | DT_SINGLELINE);
    if (hasLabel)
        DrawLabelText(dc, view, record, drawn.label, area);
    // The old font is selected back while the lease of the value font is still held, as the lease
    // ends only when the method returns.
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldBkMode);
    ::SelectObject(dc->GetSafeHdc(), oldFont);
    if (boxes != nullptr)
        *boxes = drawn;
    return 1;
}
