/*
 * Draws a check box element as a framed square with its text to the right, reading the checked,
 * highlighted and disabled flags from the base element at draw time and changing none of them.
 */
#include "CBCGPRibbonCheckBox.h"

#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonCheckBox, CBCGPBaseRibbonElement)

namespace
{
constexpr int kBoxSize = 13;
} // namespace

CBCGPRibbonCheckBox::CBCGPRibbonCheckBox(UINT id, LPCSTR text)
{
    m_nID = id;
    SetText(text);
}

CSize CBCGPRibbonCheckBox::GetRegularSize(CDC* dc)
{
    // The 10 covers 3 pixels before the box, 4 between box and text, and 3 left over at the right;
    // a text 40 wide gives 63. OnDraw lays out with the same offsets, so change them together.
    return CSize(kBoxSize + 10 + TextExtent(dc, m_strText).cx, 22);
}

void CBCGPRibbonCheckBox::OnDraw(CDC* dc)
{
    if (m_bIsHighlighted && !m_bIsDisabled)
        CBCGPVisualManager::FillFramed(dc, m_rect, CBCGPVisualManager::Highlight());
    const int top = m_rect.top + (m_rect.Height() - kBoxSize) / 2;
    CRect box(m_rect.left + 3, top, m_rect.left + 3 + kBoxSize, top + kBoxSize);
    CBCGPVisualManager::FillFramed(dc, box, CBCGPVisualManager::EditFace());
    if (m_bIsChecked)
    {
        POINT mark[3] = {{box.left + 3, box.top + 6}, {box.left + 5, box.top + 9}, {box.left + 10, box.top + 3}};
        ::Polyline(dc->GetSafeHdc(), mark, 3);
    }
    CRect text(box.right + 4, m_rect.top, m_rect.right, m_rect.bottom);
    DrawTextIn(dc, m_strText, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}
