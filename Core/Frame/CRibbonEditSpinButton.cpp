#include "Frame/CRibbonEditSpinButton.h"

#include "Frame/CVQRibbonEdit.h"

// A step is allowed (0); the field takes the buddy's text as it stands before the step.
BOOL CRibbonEditSpinButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message != WM_NOTIFY || header == nullptr || header->code != UDN_DELTAPOS)
        return CSpinButtonCtrl::OnChildNotify(message, wParam, lParam, pResult);
    CWnd* buddy = GetBuddy();
    if (buddy != nullptr && buddy->GetSafeHwnd() != nullptr)
    {
        CString text;
        buddy->GetWindowText(text);
        m_owner.ApplyText(text);
    }
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}
