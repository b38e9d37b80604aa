// The editor's overlay labels of a part: name, device address, trigger texts, list numbers and the
// input order, white (the address yellow) on black in a small font at the part's unzoomed rectangle.
#include "PartBases/CPartsObject.h"

#include "CFont.h"
#include "CPen.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "ScreenObjectSeries.h"
#include "SlotTable.h"

namespace
{
constexpr COLORREF kWhite = 0xFFFFFF;
// A COLORREF holds red in its lowest byte and blue in its third, so 0x00FFFF is red plus green,
// which is yellow.
constexpr COLORREF kYellow = 0x00FFFF;
constexpr UINT kMeasure = DT_CALCRECT | DT_NOCLIP;

// The face name is passed by pointer, so the font manager may change it. A refusal or an emptied
// name leads to the fixed fallback face.
CString LabelFace()
{
    CString face("MiscFont");
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_CHECK_FACE, 0, reinterpret_cast<LPARAM>(&face)) == 0 || face.IsEmpty())
        face = "MS UI Gothic";
    return face;
}

// Draws one label at the rectangle's left edge and current top; with stacking the rectangle's top
// moves to the label's bottom and its right edge to its left edge.
void DrawLabel(CDC* dc, const EditorViewOptions& view, RECT* rect, const CString& text, COLORREF colour,
               UINT extraFormat, bool stack)
{
    // The restore at the end takes the local font and pen out of the device context before their
    // destructors run. Without it they would still be selected while being deleted.
    const int saved = dc->SaveDC();
    CFont font;
    // The size is in tenths of a point: zoom 1 gives 100, a 10 point font, and zoom 1.5 gives 15
    // points.
    font.CreatePointFont(static_cast<int>(view.m_Zoom * 100), LabelFace(), dc);
    CPen pen;
    pen.CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    dc->SelectObject(&font);
    dc->SelectObject(&pen);
    dc->SelectStockObject(WHITE_BRUSH);
    dc->SetBkColor(RGB(0, 0, 0));
    dc->SetBkMode(OPAQUE);
    dc->SetTextColor(colour);
    RECT label = *rect;
    // The first call draws nothing and fits the rectangle to the text; the second draws into it.
    // Both need the same extra format, or the measured height would not match the label.
    dc->DrawText(text, text.GetLength(), &label, kMeasure | extraFormat);
    dc->DrawText(text, text.GetLength(), &label, DT_NOCLIP | extraFormat);
    dc->RestoreDC(saved);
    if (stack)
    {
        // A caller that hands the same rectangle to several label methods gets the labels one
        // below the other.
        rect->top = label.bottom;
        rect->right = rect->left;
    }
}

bool LabelsShowInView(const EditorViewOptions& view)
{
    return view.m_ViewKind == 0 || (view.m_ViewKind == 1 && view.m_ExtraFlag == 1);
}
} // namespace

int CPartsObject::DrawNameAndAddressLabels(CDC* dc, const EditorViewOptions& view, PartsRecord& record, RECT* rect,
                                           uint32_t numberOrHandle, BOOL numberFlag)
{
    // Having nothing to draw counts as success here, so the answer is 1 for a missing device
    // context as well as for hidden labels.
    if (dc == nullptr || rect == nullptr || !LabelsShowInView(view) ||
        (view.m_ShowNames != 1 && view.m_ShowAddresses != 1))
        return 1;
    if (view.m_ShowNames == 1)
        DrawLabel(dc, view, rect, PartFields::Name(record), kWhite, 0, true);
    if (view.m_ShowAddresses == 1)
    {
        CString text;
        // The flag decides how the value is read: as a plain decimal number or as a handle to be
        // turned into address text. An empty text is replaced below, so the label stays visible.
        if (numberFlag)
            text.Format("%lu", static_cast<unsigned long>(numberOrHandle));
        else
            GetAddressText(&text, numberOrHandle);
        if (text.IsEmpty())
            text = "???";
        DrawLabel(dc, view, rect, text, kYellow, 0, true);
    }
    return 1;
}

int CPartsObject::DrawTriggerTextLabel(CDC* dc, const EditorViewOptions& view, PartsRecord& record, RECT* rect,
                                       int trigger)
{
    if (dc == nullptr || rect == nullptr || view.m_ViewKind != 0 || view.m_ShowTriggerTexts != 1)
        return 1;
    // The series without trigger conditions draw no label of the activation trigger.
    if (trigger == 2 && !ScreenObjectSeries().activationTriggers)
        return 1;
    CString text;
    // Trigger 2 has its own text message; the others share one. The number sent is the condition
    // the record holds for that trigger.
    SendToSlot(SLOT_TRIGGER_CONDITIONS, trigger == 2 ? WM_TRIG_GET_TEXT_2 : WM_TRIG_GET_TEXT,
               PartFields::ConditionNumber(record, trigger), reinterpret_cast<LPARAM>(&text));
    DrawLabel(dc, view, rect, text, kWhite, DT_NOPREFIX, true);
    return 1;
}

// List number 0 shows a message text instead. Other numbers are looked up with m_OwnerScreenKey,
// which DrawPartDesign sets, so the part must be drawn before its label.
int CPartsObject::DrawListNumberLabel(CDC* dc, const EditorViewOptions& view, RECT* rect, int32_t listNumber)
{
    if (dc == nullptr || rect == nullptr || view.m_ViewKind != 0)
        return 1;
    CString text;
    if (listNumber == 0)
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_NO_LIST_NUMBER, reinterpret_cast<LPARAM>(&text));
    else
        GetListNumberText(&text, listNumber, m_OwnerScreenKey);
    DrawLabel(dc, view, rect, text, kWhite, DT_NOPREFIX, true);
    return 1;
}

int CPartsObject::DrawInputOrderLabel(CDC* dc, const EditorViewOptions& view, RECT* rect, int number)
{
    // Unlike the other labels, this one answers 0 when nothing is drawn.
    if (view.m_ShowInputOrder == 0)
        return 0;
    if (dc == nullptr || rect == nullptr)
        return 0;
    CString text;
    text.Format("%d", number);
    // Stacking is off, so the caller's rectangle stays where it was.
    DrawLabel(dc, view, rect, text, kWhite, 0, false);
    return 1;
}
