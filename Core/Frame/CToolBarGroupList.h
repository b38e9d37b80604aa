// The security-group list of the classic tool bar: text 484 and then the project's group names of
// the user manager; enabled only while the project has open screens and uses security groups.
#pragma once
#include "CComboBox.h"

class CToolBarGroupList : public CComboBox
{
public:
    static constexpr UINT kFirstEntryText = 484;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Fills the list and selects the entry (0 when it is beyond the last).
    void Fill(int* selection);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg BOOL OnKillFocusReflect();
    afx_msg BOOL OnCloseUp();
    DECLARE_MESSAGE_MAP()

    void UpdateEnabled();
    BOOL m_bUpdating = FALSE;
};
