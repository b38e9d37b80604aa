// An owner-drawn drop list with a display text, drawn in its edit area while no item is selected
// (its window text while the display text is empty). Every item counts as enabled: each is drawn
// normally and can be chosen.
#pragma once
#include "CComboBox.h"

class CDisabledItemComboBox : public CComboBox
{
public:
    void SetDisplayText(LPCSTR text);
    const CString& GetDisplayText() const { return m_displayText; }
    virtual BOOL IsItemEnabled(UINT index) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    // What the edit area shows with no item selected.
    CString EmptySelectionText() const;

private:
    CString m_displayText;
};
