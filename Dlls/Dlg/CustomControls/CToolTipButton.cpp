/*
 * Creates the tooltip late, because it needs the button's window, and feeds it the button's
 * messages from PreTranslateMessage. A text set before that window exists is dropped, so the
 * caller sets it afterwards.
 */
#include "CustomControls/CToolTipButton.h"

#include "CRect.h"

CToolTipButton::~CToolTipButton()
{
    if (m_toolTip.GetSafeHwnd() != nullptr)
        m_toolTip.DestroyWindow();
}

void CToolTipButton::EnsureToolTip()
{
    if (m_toolTip.GetSafeHwnd() != nullptr || GetSafeHwnd() == nullptr)
        return;
    m_toolTip.Create(this, 0);
    // Stays inactive until a text is set, so no tip is offered while there is no tool.
    m_toolTip.Activate(FALSE);
    m_toolTip.SetMaxTipWidth(kMaxTipWidth);
}

BOOL CToolTipButton::PreTranslateMessage(MSG* pMsg)
{
    EnsureToolTip();
    if (m_toolTip.GetSafeHwnd() != nullptr)
        m_toolTip.RelayEvent(pMsg);
    return CButton::PreTranslateMessage(pMsg);
}

void CToolTipButton::SetToolTipText(LPCSTR text, BOOL activate)
{
    if (text == nullptr)
        return;
    EnsureToolTip();
    if (m_toolTip.GetSafeHwnd() == nullptr)
        return;
    if (m_toolTip.GetToolCount() == 0)
    {
        CRect client;
        GetClientRect(&client);
        m_toolTip.AddTool(this, text, &client, kTool);
    }
    // Repeats the text for a tool just added; for one that already exists this is what changes it.
    m_toolTip.UpdateTipText(text, this, kTool);
    m_toolTip.Activate(activate);
}

void CToolTipButton::SetToolTipText(UINT stringId, BOOL activate)
{
    CString text;
    if (!text.LoadString(stringId) || text.IsEmpty())
        return;
    SetToolTipText(static_cast<LPCSTR>(text), activate);
}

void CToolTipButton::ActivateToolTip(BOOL activate)
{
    if (m_toolTip.GetSafeHwnd() != nullptr && m_toolTip.GetToolCount() > 0)
        m_toolTip.Activate(activate);
}
