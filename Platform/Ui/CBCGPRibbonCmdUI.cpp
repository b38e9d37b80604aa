/*
 * Carries the calls of a command's update handler over to one ribbon element, which it neither
 * owns nor checks for null. Each setter compares first and redraws only on a real change, so
 * repeated updates do not flicker.
 */
#include "CBCGPRibbonCmdUI.h"

#include "CBCGPBaseRibbonElement.h"

CBCGPRibbonCmdUI::CBCGPRibbonCmdUI(CBCGPBaseRibbonElement* element) : m_pElement(element)
{
    m_nID = element->GetID();
}

void CBCGPRibbonCmdUI::Enable(BOOL on)
{
    m_bEnableChanged = TRUE;
    // Equal values mean the state must change: disabled (1) with on 1 enables, enabled (0) with on
    // 0 disables.
    if (m_pElement->IsDisabled() == on)
    {
        m_pElement->SetEnabledState(on);
        m_pElement->Redraw();
    }
}

void CBCGPRibbonCmdUI::SetCheck(int check)
{
    BOOL checked = check != 0;
    if (m_pElement->IsChecked() != checked)
    {
        m_pElement->SetCheckedState(checked);
        m_pElement->Redraw();
    }
}

void CBCGPRibbonCmdUI::SetRadio(BOOL on)
{
    SetCheck(on ? 1 : 0);
}

void CBCGPRibbonCmdUI::SetText(LPCSTR text)
{
    if (text != nullptr && m_pElement->GetText() != CString(text))
    {
        m_pElement->SetText(text);
        m_pElement->Redraw();
    }
}
