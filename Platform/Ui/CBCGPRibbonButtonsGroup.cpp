#include "CBCGPRibbonButtonsGroup.h"

#include <algorithm>

#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonButtonsGroup, CBCGPBaseRibbonElement)

CBCGPRibbonButtonsGroup::CBCGPRibbonButtonsGroup(CBCGPBaseRibbonElement* button)
{
    AddButton(button);
}

CBCGPRibbonButtonsGroup::~CBCGPRibbonButtonsGroup()
{
    for (int index = 0; index < m_buttons.GetSize(); ++index)
        delete m_buttons[index];
}

void CBCGPRibbonButtonsGroup::AddButton(CBCGPBaseRibbonElement* button)
{
    if (button == nullptr)
        return;
    button->SetParentElement(this);
    button->SetParentCategory(m_pParent);
    m_buttons.Add(button);
}

void CBCGPRibbonButtonsGroup::SetImages(CBCGPToolBarImages* images, CBCGPToolBarImages*, CBCGPToolBarImages*)
{
    m_pImages = images;
}

const CBCGPToolBarImages* CBCGPRibbonButtonsGroup::GetImages(BOOL large) const
{
    if (m_pImages != nullptr && !large)
        return m_pImages;
    return CBCGPBaseRibbonElement::GetImages(large);
}

void CBCGPRibbonButtonsGroup::GetChildren(CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& children) const
{
    children.Append(m_buttons);
}

CSize CBCGPRibbonButtonsGroup::GetRegularSize(CDC* dc)
{
    CSize size(0, 22);
    for (int index = 0; index < m_buttons.GetSize(); ++index)
    {
        CSize member = m_buttons[index]->GetRegularSize(dc);
        size.cx += member.cx;
        size.cy = std::max<int>(size.cy, member.cy);
    }
    return size;
}

// The members side by side from the left, each as wide as it asks in the kit's font.
void CBCGPRibbonButtonsGroup::SetRect(const CRect& rect)
{
    m_rect = rect;
    CDC* dc = CBCGPVisualManager::MeasuringDC();
    int left = rect.left;
    for (int index = 0; index < m_buttons.GetSize(); ++index)
    {
        CSize member = dc != nullptr ? m_buttons[index]->GetRegularSize(dc) : CSize();
        m_buttons[index]->SetRect(rect.IsRectEmpty() ? CRect() : CRect(left, rect.top, left + member.cx, rect.bottom));
        left += member.cx;
    }
}

void CBCGPRibbonButtonsGroup::OnDraw(CDC* dc)
{
    for (int index = 0; index < m_buttons.GetSize(); ++index)
        if (!m_buttons[index]->GetRect().IsRectEmpty())
            m_buttons[index]->OnDraw(dc);
}

void CBCGPRibbonButtonsGroup::OnShow(BOOL show)
{
    CBCGPBaseRibbonElement::OnShow(show);
    for (int index = 0; index < m_buttons.GetSize(); ++index)
        m_buttons[index]->OnShow(show);
}

CBCGPBaseRibbonElement* CBCGPRibbonButtonsGroup::HitTest(CPoint point)
{
    for (int index = 0; index < m_buttons.GetSize(); ++index)
        if (CBCGPBaseRibbonElement* hit = m_buttons[index]->HitTest(point))
            return hit;
    return nullptr;
}
