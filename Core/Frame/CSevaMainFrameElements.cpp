// How the frame's handlers reach the value-carrying elements of its ribbon and status bar: by
// command id, the edits' texts, the list boxes and the status-bar panes.
#include "Frame/CSevaMainFrame.h"

#include "CBCGPRibbonComboBox.h"
#include "CBCGPRibbonEdit.h"
#include "Frame/CVQRibbonEdit.h"

namespace
{
bool IsSelectionField(UINT id)
{
    return id >= SelectionSummary::kFirstField && id < SelectionSummary::kFirstField + SelectionSummary::kFieldCount;
}
} // namespace

// A layout field waiting to show the selection shows it before it is read or written, so that a
// text written now is not replaced by the older selection's afterwards.
CString CSevaMainFrame::RibbonText(UINT id) const
{
    if (IsSelectionField(id))
        const_cast<CSevaMainFrame*>(this)->ShowPendingSelectionFields();
    CBCGPBaseRibbonElement* element = const_cast<CSevaMainFrame*>(this)->m_wndRibbonBar.FindByID(id);
    if (auto* numeric = dynamic_cast<CVQRibbonEdit*>(element))
        return numeric->GetEditText();
    if (auto* edit = dynamic_cast<CBCGPRibbonEdit*>(element))
        return edit->GetEditText();
    return element != nullptr ? CString(element->GetText()) : CString();
}

// A numeric edit passes its text on to its copies on the quick-access toolbar.
void CSevaMainFrame::SetRibbonText(UINT id, const CString& text)
{
    if (IsSelectionField(id))
        ShowPendingSelectionFields();
    CBCGPBaseRibbonElement* element = m_wndRibbonBar.FindByID(id);
    if (auto* numeric = dynamic_cast<CVQRibbonEdit*>(element))
        numeric->SetEditText(text);
    else if (auto* edit = dynamic_cast<CBCGPRibbonEdit*>(element))
        edit->SetEditText(text);
    else if (element != nullptr)
    {
        element->SetText(text);
        element->Redraw();
    }
}

void CSevaMainFrame::SetStatusText(CBCGPBaseRibbonElement* pane, const CString& text)
{
    if (pane == nullptr)
        return;
    pane->SetText(text);
    pane->Redraw();
    if (m_wndStatusBar.GetSafeHwnd() != nullptr)
        m_wndStatusBar.Invalidate(FALSE);
}

// The position follows every mouse move: the pane's text alone is drawn again while its width stays,
// not the whole bar.
void CSevaMainFrame::SetPositionText(CBCGPBaseRibbonElement* pane, const CString& text)
{
    if (pane != nullptr)
        pane->SetText(text);
}

// The status-bar lists are the frame's own; their ribbon twins are found by id.
CBCGPRibbonComboBox* CSevaMainFrame::FindComboBox(UINT id)
{
    switch (id)
    {
    case kMessageTableStatusList:
        return m_messageTableList;
    case kSecurityGroupStatusList:
        return m_securityGroupList;
    default:
        return dynamic_cast<CBCGPRibbonComboBox*>(m_wndRibbonBar.FindByID(id));
    }
}
