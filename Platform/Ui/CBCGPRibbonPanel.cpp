#include "CBCGPRibbonPanel.h"

#include <algorithm>

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonSeparator.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonPanel, CObject)

namespace
{
constexpr int kRows = 3;
constexpr int kRowHeight = 22;
constexpr int kPadding = 4;
constexpr int kLaunchSize = 14;
} // namespace

CBCGPRibbonPanel::CBCGPRibbonPanel(LPCSTR name, HICON) : m_strName(name != nullptr ? name : "") {}

CBCGPRibbonPanel::~CBCGPRibbonPanel()
{
    for (int index = 0; index < m_elements.GetSize(); ++index)
        delete m_elements[index];
    delete m_pLaunchButton;
}

void CBCGPRibbonPanel::SetParentCategory(CBCGPRibbonCategory* category)
{
    m_pParent = category;
    for (int index = 0; index < m_elements.GetSize(); ++index)
        m_elements[index]->SetParentCategory(category);
    if (m_pLaunchButton != nullptr)
        m_pLaunchButton->SetParentCategory(category);
}

void CBCGPRibbonPanel::EnableLaunchButton(UINT id, int iconIndex, LPCSTR keys)
{
    delete m_pLaunchButton;
    m_pLaunchButton = new CBCGPRibbonButton(id, "", iconIndex, -1);
    m_pLaunchButton->SetKeys(keys);
    m_pLaunchButton->SetParentPanel(this);
    m_pLaunchButton->SetParentCategory(m_pParent);
}

void CBCGPRibbonPanel::Add(CBCGPBaseRibbonElement* element)
{
    Insert(element, -1);
}

void CBCGPRibbonPanel::Insert(CBCGPBaseRibbonElement* element, int index)
{
    if (element == nullptr)
        return;
    element->SetParentPanel(this);
    element->SetParentCategory(m_pParent);
    if (index < 0 || index >= m_elements.GetSize())
        m_elements.Add(element);
    else
        m_elements.InsertAt(index, element);
}

void CBCGPRibbonPanel::AddSeparator()
{
    Add(new CBCGPRibbonSeparator(FALSE));
}

void CBCGPRibbonPanel::GetShownElements(CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const
{
    elements.Append(m_elements);
    if (m_pLaunchButton != nullptr)
        elements.Add(m_pLaunchButton);
}

CBCGPBaseRibbonElement* CBCGPRibbonPanel::FindByID(UINT id) const
{
    for (int index = 0; index < m_elements.GetSize(); ++index)
        if (CBCGPBaseRibbonElement* found = m_elements[index]->FindByID(id))
            return found;
    return m_pLaunchButton != nullptr ? m_pLaunchButton->FindByID(id) : nullptr;
}

void CBCGPRibbonPanel::GetElementsByID(UINT id, CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const
{
    for (int index = 0; index < m_elements.GetSize(); ++index)
        m_elements[index]->GetElementsByID(id, elements);
    if (m_pLaunchButton != nullptr)
        m_pLaunchButton->GetElementsByID(id, elements);
}

void CBCGPRibbonPanel::GetItemIDsList(CList<UINT, UINT>& ids) const
{
    for (int index = 0; index < m_elements.GetSize(); ++index)
        m_elements[index]->GetItemIDsList(ids);
}

int CBCGPRibbonPanel::Layout(CDC* dc, int left, int top)
{
    int x = left + kPadding;
    int columnWidth = 0;
    int row = 0;
    auto closeColumn = [&]()
    {
        x += columnWidth;
        columnWidth = 0;
        row = 0;
    };
    for (int index = 0; index < m_elements.GetSize(); ++index)
    {
        CBCGPBaseRibbonElement* element = m_elements[index];
        CSize size = element->GetRegularSize(dc);
        if (element->IsSeparator() || element->IsLargeLayout())
        {
            if (row > 0)
                closeColumn();
            element->SetRect(CRect(x, top + 2, x + size.cx, top + 2 + kContentHeight));
            x += size.cx + 1;
            continue;
        }
        if (row == kRows)
            closeColumn();
        element->SetRect(CRect(x, top + 2 + row * kRowHeight, x + size.cx, top + 2 + (row + 1) * kRowHeight));
        columnWidth = std::max<int>(columnWidth, size.cx + 2);
        ++row;
    }
    closeColumn();
    SIZE caption = {0, 0};
    ::GetTextExtentPoint32A(dc->GetSafeHdc(), m_strName, m_strName.GetLength(), &caption);
    const int launch = m_pLaunchButton != nullptr ? kLaunchSize + 2 : 0;
    const int right = std::max<int>(x + kPadding, left + caption.cx + 2 * kPadding + launch);
    m_rect = CRect(left, top, right, top + 2 + kContentHeight + kCaptionHeight + 2);
    if (m_pLaunchButton != nullptr)
        m_pLaunchButton->SetRect(CRect(right - kLaunchSize - 2, m_rect.bottom - kLaunchSize - 2, right - 2,
                                       m_rect.bottom - 2));
    return m_rect.Width();
}

void CBCGPRibbonPanel::Hide()
{
    m_rect = CRect();
    for (int index = 0; index < m_elements.GetSize(); ++index)
        m_elements[index]->SetRect(CRect());
    if (m_pLaunchButton != nullptr)
        m_pLaunchButton->SetRect(CRect());
}

void CBCGPRibbonPanel::OnDraw(CDC* dc) const
{
    if (m_rect.IsRectEmpty())
        return;
    CBCGPVisualManager::FillFramed(dc, m_rect, CBCGPVisualManager::PanelFace());
    CRect caption(m_rect.left, m_rect.bottom - kCaptionHeight - 2, m_rect.right, m_rect.bottom - 1);
    CBCGPVisualManager::Fill(dc, CRect(caption.left + 1, caption.top, caption.right - 1, caption.bottom),
                             CBCGPVisualManager::BarFace());
    ::SetTextColor(dc->GetSafeHdc(), CBCGPVisualManager::Text());
    ::DrawTextA(dc->GetSafeHdc(), m_strName, -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
