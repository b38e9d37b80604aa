// The drop-down list of an in-place combo box, attached the first time the list is coloured: a
// button release on an entry the combo box disables is swallowed, so it cannot be picked.
#pragma once
#include "CWnd.h"

class CInPlaceComboBox;

class CInPlaceComboList : public CWnd
{
public:
    explicit CInPlaceComboList(CInPlaceComboBox* pComboBox) : m_pComboBox(pComboBox) {}

protected:
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CInPlaceComboBox* m_pComboBox;
};
