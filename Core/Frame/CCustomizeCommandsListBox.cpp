/*
 * Resolves ids to ribbon elements and hands the accepted ones to the base list in one batch.
 * FillFromCategory reduces a category to its ids and goes through FillFromIds, so IsOffered
 * filters both routes.
 */
#include "Frame/CCustomizeCommandsListBox.h"

#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonComboBox.h"

CCustomizeCommandsListBox::CCustomizeCommandsListBox(CBCGPRibbonBar* ribbonBar, BOOL includeSeparator,
                                                     BOOL drawDefaultIcon)
    : CBCGPRibbonCommandsListBox(ribbonBar, includeSeparator, drawDefaultIcon)
{
    m_nTextOffset = 0;
}

void CCustomizeCommandsListBox::FillFromCategory(CBCGPRibbonCategory* category)
{
    ResetContent();
    m_nTextOffset = 0;
    if (category == nullptr)
        return;
    CList<UINT, UINT> ids;
    category->GetItemIDsList(ids, FALSE);
    FillFromIds(ids);
    // The closing separator entry is added directly, without passing IsOffered; with a null
    // m_pSeparator the list ends at the last command.
    if (m_pSeparator != nullptr)
        m_pSeparator->AddToListBox(this, FALSE);
}

void CCustomizeCommandsListBox::FillFromIds(const CList<UINT, UINT>& ids)
{
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> elements;
    for (POSITION position = ids.GetHeadPosition(); position != nullptr;)
    {
        const UINT id = ids.GetNext(position);
        if (id == 0)
        {
            // Several zeros in the list add the same m_pSeparator pointer several times.
            if (m_pSeparator != nullptr)
                elements.Add(m_pSeparator);
            continue;
        }
        CBCGPBaseRibbonElement* element =
            m_pRibbonBar != nullptr ? m_pRibbonBar->FindByID(id, FALSE, FALSE) : nullptr;
        // A null element, as when there is no ribbon, is rejected here, so its id simply drops
        // out.
        if (IsOffered(element))
            elements.Add(element);
    }
    FillFromArray(elements, FALSE, FALSE);
}

BOOL CCustomizeCommandsListBox::IsOffered(const CBCGPBaseRibbonElement* element)
{
    // The null test must stay first, because the tests after it dereference the element.
    if (element == nullptr || element->IsKindOf(RUNTIME_CLASS(CBCGPRibbonComboBox)))
        return FALSE;
    for (UINT excluded : ExcludedIds)
        if (element->GetID() == excluded)
            return FALSE;
    return TRUE;
}
