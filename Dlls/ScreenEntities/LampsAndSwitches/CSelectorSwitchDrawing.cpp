// How the selector switch draws itself in the editor: its design, the lever in the design's knob
// area and the notch labels in its label area, then the editor labels.
#include "LampsAndSwitches/CSelectorSwitch.h"

#include <algorithm>
#include <cstdlib>

#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Records/Messages/TextFontRecord.h"
#include "Entities/MessageFetch.h"

using namespace SelectorSwitchFields;

namespace
{
// Counted in the label area's own units, before the zoom. It keeps labels off the left, right and
// top edges; the bottom edge takes no inset.
constexpr int kLabelInset = 3;
constexpr int kLargestMagnification = 8;
// These values go unchanged to both text routines, DrawMessageTextAligned and DrawTextLines, so
// they must keep the meaning those two give them.
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;

// The font, spacings and text of one notch label.
struct LabelFont
{
    LOGFONTA logFont = {};
    int characterExtra = 0;
    int lineSpacing = 0;
    // Stays -1 until a font has been found.
    int codePage = -1;
    // While this is false the logFont above is still all zeros and describes no font.
    bool known = false;
};

// Holds a stored magnification within 0 to 8: -1 becomes 0 and 12 becomes 8.
int Magnification(int32_t value)
{
    return std::clamp<int>(value, 0, kLargestMagnification);
}


// A panel font of the font manager at the view's zoom and the record's magnifications.
LabelFont PanelLabelFont(uint32_t kind, int32_t number, uint8_t style, const EditorViewOptions& view,
                         PartsRecord& record)
{
    LabelFont font;
    ScreenRecord request = PanelFontRequest::Make(kind, number, style);
    // On a zero answer the caller gets the untouched default, with known still false. A panel font
    // also leaves both spacings at 0, as only a message's own font sets them.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, reinterpret_cast<LPARAM>(&request)) == 0)
        return font;
    const PanelFontDescription description = PanelFontRequest::ReadDescription(request);
    CScreenEntity::BuildPanelFont(description, &view, Magnification(PartFields::MagnificationX(record)),
                                  Magnification(PartFields::MagnificationY(record)), &font.logFont);
    font.codePage = description.codePage;
    font.known = true;
    return font;
}

// A message with its own font brings its stored spacings and code page along; any other message
// goes through the panel font it names by number, with style 0.
LabelFont MessageLabelFont(const TextFontRecord& message, const EditorViewOptions& view, PartsRecord& record)
{
    if (!HasOwnFont(message))
        return PanelLabelFont(PanelFontRequest::kMessageTexts, message.m_FontNumber, 0, view, record);
    LabelFont font;
    font.logFont = message.m_OwnFont->m_LogFont;
    font.characterExtra = message.m_OwnFont->m_CharacterSpacing;
    font.lineSpacing = message.m_OwnFont->m_LineSpacing;
    font.codePage = message.m_OwnFont->m_CodePage;
    font.known = true;
    return font;
}
} // namespace

// The order of the tests matters: a part the list filter hides counts as drawn and answers 1, even
// without a device context. The answer otherwise is that of the design alone, whatever becomes of
// the knob and labels. The record must hold at least one notch, since the first notch's address is
// read for the editor labels.
int CSelectorSwitch::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const EditorViewOptions view(*options);
    const int answer = DrawPartDesign(dc, view, m_record);
    DesignItems items;
    LayoutDesignItems(view, items);
    DrawKnob(dc, view, items);
    DrawNotchLabels(dc, view, items.labels);
    DrawButtonLabels(dc, view, NotchAddress(m_record.m_Positions.ElementAt(0)));
    return answer;
}

int CSelectorSwitch::LayoutDesignItems(const EditorViewOptions& view, DesignItems& items)
{
    // The requests work on a copy, so the layout leaves the part's own record as it is.
    PartsRecord request(m_record);
    // The first four words are the knob rectangle relative to the part's start point, and the next
    // two are the centre offsets; the last two are not used here. Zeros beforehand mean that a
    // request that fills nothing leaves an empty rectangle at the start point.
    int32_t knob[8] = {};
    int32_t labels[4] = {};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN_ITEMS, reinterpret_cast<WPARAM>(&request),
               reinterpret_cast<LPARAM>(knob));
    const int answer =
        static_cast<int>(SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ITEM,
                                    reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(labels)));
    const int32_t left = m_record.m_StartPoint.x;
    const int32_t top = m_record.m_StartPoint.y;
    items.knob = {ToView(left + knob[0], view.m_Zoom), ToView(top + knob[1], view.m_Zoom),
                  ToView(left + knob[2], view.m_Zoom), ToView(top + knob[3], view.m_Zoom)};
    items.knobOffset = {knob[4], knob[5]};
    // Left unzoomed, unlike the knob, because DrawNotchLabels adds each label's position first and
    // zooms the sum; zooming here as well would apply it twice.
    items.labels = {left + labels[0], top + labels[1], left + labels[2], top + labels[3]};
    return answer;
}

void CSelectorSwitch::KnobGeometry(const RECT& area, POINT offset, uint32_t switchMode, POINT lever[4],
                                   POINT indicator[2])
{
    // Half the shorter side, so that without an offset the lever stays inside the area. For an
    // area from 0,0 to 40,40 and no offset, r is 20 and the centre 20,20; the lever runs from 15,1
    // to 25,39 and the indicator from 20,3 to 20,20.
    const int r = std::min((area.right - area.left) / 2, (area.bottom - area.top) / 2);
    const int cx = (area.left + area.right) / 2 + offset.x;
    const int cy = (area.top + area.bottom) / 2 + offset.y;
    const int x0 = cx - r / 4;
    // Measured from x0 and not from the centre, so the width is exactly r / 2 despite the
    // rounding: with r = 6 the lever reaches from cx - 1 to cx + 2.
    const int x1 = x0 + r / 2;
    const int y0 = cy - r + 1;
    const int y1 = y0 + std::abs(2 - 2 * r);
    lever[0] = {x0, y0};
    lever[1] = {x1, y0};
    lever[2] = {x1, y1};
    lever[3] = {x0, y1};
    // Mode 2 leans its indicator one unit to the right at the top.
    if (switchMode == 2)
    {
        indicator[0] = {cx + 1, cy - r + 3};
        indicator[1] = {cx, cy - 1};
    }
    else
    {
        indicator[0] = {cx, cy - r + 3};
        indicator[1] = {cx, cy};
    }
}

void CSelectorSwitch::DrawKnob(CDC* dc, const EditorViewOptions& view, const DesignItems& items)
{
    POINT lever[4];
    POINT indicator[2];
    KnobGeometry(items.knob, items.knobOffset, SwitchMode(m_record), lever, indicator);
    // The matching RestoreDC selects the earlier pen and brush back before the local ones are
    // destroyed; GDI does not delete an object that is still selected.
    const int saved = dc->SaveDC();
    const COLORREF colour = KnobColour(m_record);
    CBrush fill;
    fill.CreateSolidBrush(colour);
    // The outline has the fill's colour, so the polygon shows no border of its own; the edge lines
    // below give it relief.
    CPen outline;
    outline.CreatePen(PS_SOLID, 1, colour);
    dc->SelectObject(&fill);
    dc->SelectObject(&outline);
    dc->Polygon(lever, 4);
    CPen white;
    white.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    dc->SelectObject(&white);
    const int x0 = lever[0].x, y0 = lever[0].y, x1 = lever[2].x, y1 = lever[2].y;
    // White goes on the right and bottom edges, one pixel inside the lever. LineTo leaves out its
    // end point, so the top right and bottom left corners stay free for the black lines. With the
    // lever from 15,1 to 25,39 the white line climbs from 24,38 to 24,3, and the black one then
    // covers 24,2.
    dc->MoveTo(x1 - 1, y1 - 1);
    dc->LineTo(x1 - 1, y0 + 1);
    dc->MoveTo(x1 - 1, y1 - 1);
    dc->LineTo(x0 + 1, y1 - 1);
    CPen black;
    black.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    dc->SelectObject(&black);
    dc->MoveTo(x0 + 1, y0 + 1);
    dc->LineTo(x1, y0 + 1);
    dc->MoveTo(x0 + 1, y0 + 1);
    dc->LineTo(x0 + 1, y1);
    CPen line;
    // The indicator thickens with the zoom; a width that casts to 0 is still drawn one pixel wide
    // by GDI.
    line.CreatePen(PS_SOLID, static_cast<int>(view.m_Zoom), RGB(0, 0, 0));
    dc->SelectObject(&line);
    dc->MoveTo(indicator[0].x, indicator[0].y);
    dc->LineTo(indicator[1].x, indicator[1].y);
    dc->RestoreDC(saved);
}

// The first notch takes the full width between the insets and ignores labelWidth. The middle one
// of three is centred, and the last one ends at the right inset, which with two notches is notch
// 1. With an area 100 wide and a label 20 wide the spans are 3 to 97, 40 to 60 and 77 to 97. A
// label wider than the area gives a negative left.
void CSelectorSwitch::NotchLabelSpan(int notch, int notchCount, int areaWidth, int labelWidth, int* left,
                                     int* right)
{
    if (notch == 0)
    {
        *left = kLabelInset;
        *right = areaWidth - kLabelInset;
    }
    else if (notch == 1 && notchCount == 3)
    {
        *left = (areaWidth - labelWidth) / 2;
        *right = *left + labelWidth;
    }
    else
    {
        *left = areaWidth - labelWidth - kLabelInset;
        *right = areaWidth - kLabelInset;
    }
}

void CSelectorSwitch::DrawNotchLabels(CDC* dc, const EditorViewOptions& view, const RECT& labelArea)
{
    const int count = NotchCount(m_record);
    // Message labels show their messages; the record keeps the texts of the later notches.
    if (PartFields::TextSource(m_record) == 1)
        for (int i = 1; i < count; ++i)
        {
            // Drawing therefore changes the part's record. The loop starts at 1, so the first
            // notch's stored text is not overwritten.
            StateTextRecord& notch = m_record.m_Positions.ElementAt(i);
            NotchText(notch) = FetchMessage(NotchMessage(notch)).m_Text;
        }
    const int width = labelArea.right - labelArea.left;
    for (int i = 0; i < count; ++i)
    {
        StateTextRecord& notch = m_record.m_Positions.ElementAt(i);
        // The first label is not measured, because its span does not depend on the width.
        const int labelWidth = i == 0 ? 0 : MeasureLabel(dc, view, notch);
        int left = 0;
        int right = 0;
        NotchLabelSpan(i, count, width, labelWidth, &left, &right);
        const RECT rect = {
            ToView(labelArea.left + left, view.m_Zoom), ToView(labelArea.top + kLabelInset, view.m_Zoom),
            ToView(labelArea.left + right, view.m_Zoom), ToView(labelArea.bottom, view.m_Zoom)};
        // The cases mirror those of NotchLabelSpan; a change to one needs the same change in the
        // other, or a label is aligned against the wrong side of its rectangle.
        const int alignment = i == 0 ? kAlignLeft : (i == 1 && count == 3 ? kAlignCentre : kAlignRight);
        DrawNotchLabel(dc, view, notch, rect, alignment);
    }
}

// The widest line of the label in its font at the view's zoom, without the font's character
// spacing; 0 when the font manager cannot give the font.
int CSelectorSwitch::MeasureLabel(CDC* dc, const EditorViewOptions& view, StateTextRecord& notch)
{
    LabelFont font;
    CString text;
    if (PartFields::TextSource(m_record) == 1)
    {
        const TextFontRecord message = FetchMessage(NotchMessage(notch));
        font = MessageLabelFont(message, view, m_record);
        text = message.m_Text;
    }
    else
    {
        font = PanelLabelFont(PanelFontRequest::kOwnTexts, PartFields::PanelFontNumber(m_record),
                              PartFields::TextSizeByte(m_record), view, m_record);
        text = NotchText(notch);
    }
    if (!font.known)
        return 0;
    CFont created;
    created.CreateFontIndirect(&font.logFont);
    HGDIOBJ previous = dc->SelectObject(&created);
    // Set before measuring, so that the extents include the spacing the label is drawn with.
    const int previousExtra = dc->SetTextCharacterExtra(font.characterExtra);
    CStringArray lines;
    SplitTextLines(text, lines);
    int widest = 0;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        const CString& line = lines.GetAt(i);
        // GDI adds the spacing after the last character too, and that one is taken off again: five
        // characters of 10 with a spacing of 2 measure 60 and count as 58.
        widest = std::max(widest, static_cast<int>(dc->GetTextExtent(line, line.GetLength()).cx) -
                                      font.characterExtra);
    }
    dc->SetTextCharacterExtra(previousExtra);
    // The earlier font must be back in the device context before created is destroyed at the end
    // of the method.
    dc->SelectObject(previous);
    return widest;
}

void CSelectorSwitch::DrawNotchLabel(CDC* dc, const EditorViewOptions& view, StateTextRecord& notch,
                                     const RECT& rect, int alignment)
{
    // A message label leaves its font and text to the shared message routine; only the colour
    // still comes from the notch.
    if (PartFields::TextSource(m_record) == 1)
    {
        DrawMessageTextAligned(dc, NotchMessage(notch), &rect, &view,
                               Magnification(PartFields::MagnificationX(m_record)),
                               Magnification(PartFields::MagnificationY(m_record)),
                               PanelFontRequest::kMessageTexts, NotchColour(notch), alignment, FALSE);
        return;
    }
    const LabelFont font = PanelLabelFont(PanelFontRequest::kOwnTexts, PartFields::PanelFontNumber(m_record),
                                          PartFields::TextSizeByte(m_record), view, m_record);
    const int saved = dc->SaveDC();
    CFont created;
    created.CreateFontIndirect(&font.logFont);
    dc->SelectObject(&created);
    dc->SetTextColor(NotchColour(notch));
    // Lets the design drawn earlier show between the letters.
    dc->SetBkMode(TRANSPARENT);
    const int previousExtra = dc->SetTextCharacterExtra(font.characterExtra);
    DrawTextLines(dc, rect.left, rect.top, rect.right, rect.bottom, NotchText(notch), alignment,
                  std::abs(font.logFont.lfHeight), TRUE, font.characterExtra, font.lineSpacing,
                  font.codePage);
    dc->SetTextCharacterExtra(previousExtra);
    dc->RestoreDC(saved);
}
