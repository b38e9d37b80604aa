/*
 * Draws one key by letting its key design paint the face and then centring the label on that
 * design's extent. The shape owns the key design: it deletes it on replacement and destruction and
 * copies it when the shape is copied. Moving, scaling and colouring are passed on to the key
 * design, and without one these calls do nothing.
 */
#include "CSwitchShape.h"

#include <cstdlib>

#include "CPartDesign.h"
#include "DrawingAnswers.h"
#include "KeyLabelFontSelection.h"

namespace
{
// Quotes turn into spaces before the trim, so quotes around a text vanish with the outer blanks
// while an inner quote stays as a space: "ESC" in quotes becomes ESC.
CString Cleaned(CString text)
{
    text.Replace('"', ' ');
    text.Trim();
    return text;
}

} // namespace

// The key code is stored as given; only the label and the two further texts are cleaned.
CSwitchShape::CSwitchShape(int32_t switchNumber, const CString& keyCode, const CString& label,
                           const CString& text3, const CString& text4, const std::array<int32_t, 5>& values)
    : CDesignShape(SHAPE_SWITCH), m_keyCode(keyCode), m_label(Cleaned(label)), m_text3(Cleaned(text3)),
      m_text4(Cleaned(text4)), m_values(values), m_switchNumber(switchNumber)
{
}

// The key design is duplicated, since each shape deletes its own and a shared pointer would be
// deleted twice.
CSwitchShape::CSwitchShape(const CSwitchShape& source)
    : CDesignShape(source), m_keyCode(source.m_keyCode), m_label(source.m_label), m_text3(source.m_text3),
      m_text4(source.m_text4), m_values(source.m_values), m_position(source.m_position),
      m_switchNumber(source.m_switchNumber),
      m_keyDesign(source.m_keyDesign != nullptr ? new CPartDesign(*source.m_keyDesign) : nullptr)
{
}

CSwitchShape::~CSwitchShape()
{
    delete m_keyDesign;
}

void CSwitchShape::SetKeyDesign(CPartDesign* design)
{
    // Setting the design already held must not delete it, or the member would point to freed
    // memory.
    if (design != m_keyDesign)
        delete m_keyDesign;
    m_keyDesign = design;
}

void CSwitchShape::Draw(const PartsRecord& record, CDC* dc)
{
    KeyLabelFontSelection fonts(dc);
    Draw(record, dc, fonts);
}

void CSwitchShape::Draw(const PartsRecord& record, CDC* dc, KeyLabelFontSelection& fonts)
{
    if (m_keyDesign == nullptr)
        return;
    // Runs even with a null dc; only the label needs a context.
    m_keyDesign->DrawKey(record, dc);
    if (dc == nullptr)
        return;
    RECT extent = m_keyDesign->GetExtent(0);
    int32_t centreX = extent.left + std::abs(extent.right - extent.left) / 2;
    int32_t centreY = extent.top + std::abs(extent.bottom - extent.top) / 2;
    COLORREF previousColour = dc->SetTextColor(static_cast<COLORREF>(m_keyDesign->TextColor()));
    LOGFONTA face = {};
    // A negative height asks for the character height without internal leading. At 96 dots per
    // inch, 12 points give -16.
    face.lfHeight = -MulDiv(12, dc->GetDeviceCaps(LOGPIXELSY), 72);
    lstrcpynA(face.lfFaceName, DrawingAnswers::PanelFace(), LF_FACESIZE);
    fonts.Select(face);
    // Measured after the font is selected, because the size depends on it. With a centre at x 30
    // and a label 20 wide, the text starts at 20.
    CSize size = dc->GetTextExtent(m_label, m_label.GetLength());
    int previousMode = dc->SetBkMode(TRANSPARENT);
    dc->TextOut(centreX - size.cx / 2, centreY - size.cy / 2, m_label, m_label.GetLength());
    dc->SetBkMode(previousMode);
    dc->SetTextColor(previousColour);
}

void CSwitchShape::Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY)
{
    // m_position is not scaled or shifted along with the design.
    if (m_keyDesign != nullptr)
        m_keyDesign->TransformAll(scaleX, scaleY, shiftX, shiftY);
}

int32_t CSwitchShape::GetKeyCode() const
{
    char* end = nullptr;
    long code = strtol(m_keyCode, &end, 16);
    // strtol stops at the first character that is not a hexadecimal digit, so "1B" gives 27 and
    // "1B z" does too. An end pointer still at the start means nothing was read.
    return end == static_cast<LPCSTR>(m_keyCode) ? -1 : static_cast<int32_t>(code);
}

void CSwitchShape::PlaceKeyDesign()
{
    if (m_keyDesign != nullptr)
        m_keyDesign->MoveAllBy(m_position);
}

void CSwitchShape::UnplaceKeyDesign()
{
    // m_position is kept, so PlaceKeyDesign can use it again afterwards.
    if (m_keyDesign != nullptr)
        m_keyDesign->RestoreAll(POINT{0, 0});
}

void CSwitchShape::SetKeyTextColor(int32_t colour)
{
    if (m_keyDesign != nullptr)
        m_keyDesign->SetTextColor(colour);
}

BOOL CSwitchShape::IsKeyDesignSuppressed() const
{
    return m_keyDesign != nullptr ? m_keyDesign->KeySuppressed() : FALSE;
}
