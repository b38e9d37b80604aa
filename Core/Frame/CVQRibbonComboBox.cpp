#include "Frame/CVQRibbonComboBox.h"

IMPLEMENT_DYNCREATE(CVQRibbonComboBox, CBCGPRibbonComboBox)

// The box is cut to the width from the left; the edit window sits in it without the arrow part.
void CVQRibbonComboBox::OnAfterChangeRect(CDC* dc)
{
    CBCGPRibbonComboBox::OnAfterChangeRect(dc);
}

void CVQRibbonComboBox::OnLButtonDown(CPoint point)
{
    CBCGPBaseRibbonElement::OnLButtonDown(point);
    if (ArrowRect().PtInRect(point) && !IsDroppedDown())
    {
        m_bIsPressed = FALSE;
        DropDownList();
    }
}

void CVQRibbonComboBox::OnLButtonUp(CPoint point)
{
    if (!ArrowRect().PtInRect(point))
        CBCGPRibbonComboBox::OnLButtonUp(point);
}
