#include "CBCGPRibbonStatusBar.h"

#include "CBCGPBaseRibbonElement.h"
#include "CBCGPRibbonSeparator.h"
#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNAMIC(CBCGPRibbonStatusBar, CBCGPRibbonElementHost)

CBCGPRibbonStatusBar::~CBCGPRibbonStatusBar()
{
    RemoveAll();
}

BOOL CBCGPRibbonStatusBar::CreateEx(CWnd* parentWnd, DWORD ctrlStyle, DWORD style, UINT id)
{
    if (parentWnd == nullptr)
        return FALSE;
    m_dwCtrlStyle = ctrlStyle;
    CRect rect(0, 0, 0, kHeight);
    return CWnd::Create(nullptr, nullptr, (style | WS_CHILD | WS_CLIPCHILDREN) & ~0xFFFFu, rect, parentWnd, id);
}

void CBCGPRibbonStatusBar::Add(std::vector<Entry>& area, CBCGPBaseRibbonElement* element, LPCSTR label, BOOL visible)
{
    if (element == nullptr)
        return;
    element->SetHost(this);
    area.push_back({element, CString(label != nullptr ? label : ""), visible});
}

void CBCGPRibbonStatusBar::AddElement(CBCGPBaseRibbonElement* element, LPCSTR label, BOOL visible)
{
    Add(m_main, element, label, visible);
}

void CBCGPRibbonStatusBar::AddExtendedElement(CBCGPBaseRibbonElement* element, LPCSTR label, BOOL visible)
{
    Add(m_extended, element, label, visible);
}

void CBCGPRibbonStatusBar::AddSeparator()
{
    Add(m_main, new CBCGPRibbonSeparator(FALSE), "", TRUE);
}

void CBCGPRibbonStatusBar::RemoveAll()
{
    for (std::vector<Entry>* area : {&m_main, &m_extended})
    {
        for (Entry& entry : *area)
            delete entry.element;
        area->clear();
    }
}

CBCGPBaseRibbonElement* CBCGPRibbonStatusBar::GetElement(int index) const
{
    return index >= 0 && index < GetCount() ? m_main[static_cast<size_t>(index)].element : nullptr;
}

CBCGPBaseRibbonElement* CBCGPRibbonStatusBar::GetExElement(int index) const
{
    return index >= 0 && index < GetExCount() ? m_extended[static_cast<size_t>(index)].element : nullptr;
}

const CBCGPRibbonStatusBar::Entry* CBCGPRibbonStatusBar::EntryOf(const CBCGPBaseRibbonElement* element) const
{
    for (const std::vector<Entry>* area : {&m_main, &m_extended})
        for (const Entry& entry : *area)
            if (entry.element == element)
                return &entry;
    return nullptr;
}

LPCSTR CBCGPRibbonStatusBar::GetLabel(const CBCGPBaseRibbonElement* element) const
{
    const Entry* entry = EntryOf(element);
    return entry != nullptr ? static_cast<LPCSTR>(entry->label) : nullptr;
}

BOOL CBCGPRibbonStatusBar::IsElementVisible(const CBCGPBaseRibbonElement* element) const
{
    const Entry* entry = EntryOf(element);
    return entry != nullptr && entry->visible;
}

void CBCGPRibbonStatusBar::ShowElement(CBCGPBaseRibbonElement* element, BOOL show)
{
    if (auto* entry = const_cast<Entry*>(EntryOf(element)))
        entry->visible = show;
    RecalcLayout();
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

CBCGPBaseRibbonElement* CBCGPRibbonStatusBar::FindElement(UINT id) const
{
    for (const std::vector<Entry>* area : {&m_main, &m_extended})
        for (const Entry& entry : *area)
            if (CBCGPBaseRibbonElement* found = entry.element->FindByID(id))
                return found;
    return nullptr;
}

void CBCGPRibbonStatusBar::RecalcLayout()
{
    CDC* dc = CBCGPVisualManager::MeasuringDC();
    if (m_hWnd == nullptr || dc == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    int right = client.right - 2;
    for (auto it = m_extended.rbegin(); it != m_extended.rend(); ++it)
    {
        if (!it->visible)
        {
            it->element->SetRect(CRect());
            continue;
        }
        CSize size = it->element->GetRegularSize(dc);
        it->element->SetRect(CRect(right - size.cx, 1, right, kHeight - 1));
        right -= size.cx + 2;
    }
    int left = 2;
    for (Entry& entry : m_main)
    {
        CSize size = entry.element->GetRegularSize(dc);
        if (!entry.visible || left + size.cx > right)
        {
            entry.element->SetRect(CRect());
            continue;
        }
        if (entry.element->IsSeparator())
            size.cx = 6;
        entry.element->SetRect(CRect(left, 1, left + size.cx, kHeight - 1));
        left += size.cx;
    }
}

void CBCGPRibbonStatusBar::GetShownElements(std::vector<CBCGPBaseRibbonElement*>& elements)
{
    for (const std::vector<Entry>* area : {&m_main, &m_extended})
        for (const Entry& entry : *area)
            if (entry.visible)
                elements.push_back(entry.element);
}

void CBCGPRibbonStatusBar::GetUpdatedElements(std::vector<CBCGPBaseRibbonElement*>& elements)
{
    GetShownElements(elements);
}
