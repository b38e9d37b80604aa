/*
 * Turns the panel's elements into a Windows popup menu: the regular elements first, then the
 * recent-files sub-menu if one was asked for, then the bottom elements. The bottom elements live
 * in a list of their own, m_bottom, which the base class does not search, so the lookups here run
 * the base version and then go through that list.
 */
#include "CBCGPRibbonMainPanel.h"

#include "CBCGPRibbonButton.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonMainPanel, CBCGPRibbonPanel)

namespace
{
// Adds one element as a separator, a plain command or a sub-menu. Once appended with MF_POPUP, the
// sub-menu belongs to the menu and is destroyed with it.
void AppendCommand(HMENU menu, const CBCGPBaseRibbonElement* element)
{
    if (element->IsSeparator())
    {
        ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    const auto* button = dynamic_cast<const CBCGPRibbonButton*>(element);
    HMENU popup = button != nullptr ? button->BuildPopupMenu() : nullptr;
    if (popup == nullptr)
    {
        ::AppendMenuA(menu, MF_STRING, element->GetID(), element->GetText());
        return;
    }
    // The button's own command leads its sub-menu, so that it can still be chosen.
    ::InsertMenuA(popup, 0, MF_BYPOSITION | MF_STRING, element->GetID(), element->GetText());
    ::AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), element->GetText());
}
} // namespace

// The panel owns the elements given to AddToBottom, so they must be allocated with new and not
// deleted elsewhere.
CBCGPRibbonMainPanel::~CBCGPRibbonMainPanel()
{
    for (int index = 0; index < m_bottom.GetSize(); ++index)
        delete m_bottom[index];
}

void CBCGPRibbonMainPanel::AddRecentFilesList(LPCSTR label, int width)
{
    m_bRecentFiles = TRUE;
    m_strRecentLabel = label != nullptr ? label : "";
    m_nRecentWidth = width;
}

void CBCGPRibbonMainPanel::AddToBottom(CBCGPBaseRibbonElement* button)
{
    if (button == nullptr)
        return;
    button->SetParentPanel(this);
    // The category is taken as it is now: m_pParent must be set before this call for the element
    // to get it.
    button->SetParentCategory(m_pParent);
    m_bottom.Add(button);
}

// Each call creates a new menu, which the caller has to destroy.
HMENU CBCGPRibbonMainPanel::BuildMenu() const
{
    HMENU menu = ::CreatePopupMenu();
    for (int index = 0; index < m_elements.GetSize(); ++index)
        AppendCommand(menu, m_elements[index]);
    if (m_bRecentFiles)
    {
        // The sub-menu gets a single entry here, with the ID kFirstRecentFile and the same label
        // as the sub-menu itself.
        HMENU recent = ::CreatePopupMenu();
        ::AppendMenuA(recent, MF_STRING, kFirstRecentFile, m_strRecentLabel);
        ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), m_strRecentLabel);
    }
    if (m_bottom.GetSize() > 0)
        ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    for (int index = 0; index < m_bottom.GetSize(); ++index)
        AppendCommand(menu, m_bottom[index]);
    return menu;
}

CBCGPBaseRibbonElement* CBCGPRibbonMainPanel::FindByID(UINT id) const
{
    // A regular element wins over a bottom one with the same ID; GetElementsByID collects from
    // both.
    if (CBCGPBaseRibbonElement* found = CBCGPRibbonPanel::FindByID(id))
        return found;
    for (int index = 0; index < m_bottom.GetSize(); ++index)
        if (CBCGPBaseRibbonElement* found = m_bottom[index]->FindByID(id))
            return found;
    return nullptr;
}

void CBCGPRibbonMainPanel::GetElementsByID(UINT id,
                                           CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements) const
{
    CBCGPRibbonPanel::GetElementsByID(id, elements);
    for (int index = 0; index < m_bottom.GetSize(); ++index)
        m_bottom[index]->GetElementsByID(id, elements);
}

void CBCGPRibbonMainPanel::GetItemIDsList(CList<UINT, UINT>& ids) const
{
    CBCGPRibbonPanel::GetItemIDsList(ids);
    for (int index = 0; index < m_bottom.GetSize(); ++index)
        m_bottom[index]->GetItemIDsList(ids);
}
