// The header of the monitors' list control: a window may put a small bitmap button into the header
// item of a column (found by the column's title); pressing it opens a popup menu whose commands and
// command updates go to that window. The header owns the buttons.
#pragma once
#include "CHeaderCtrl.h"
#include "CMapStringToPtr.h"

#include "ColumnMenuButton.h"

class CColumnMenuHeaderCtrl : public CHeaderCtrl
{
public:
    // Construction
    CColumnMenuHeaderCtrl();
    ~CColumnMenuHeaderCtrl() override;
    CColumnMenuHeaderCtrl(const CColumnMenuHeaderCtrl&) = delete;
    CColumnMenuHeaderCtrl& operator=(const CColumnMenuHeaderCtrl&) = delete;

    // Operations
    // Stores a copy of the description under the title and creates its button, unless the title has
    // one already; in every case the column's item becomes owner-drawn.
    void AddColumnButton(int column, LPCSTR title, const ColumnMenuButton& button);
    void RemoveColumnButton(LPCSTR title);
    // The button registered under a title, or nullptr.
    ColumnMenuButton* FindButton(LPCSTR title) const;
    // The first registered button with a control id, or nullptr.
    ColumnMenuButton* FindButton(int controlId) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg void OnFirstButton();
    afx_msg void OnSecondButton();
    DECLARE_MESSAGE_MAP()

private:
    void OpenMenu(int controlId);
    void PlaceButton(const CString& title, const RECT& item);

    CMapStringToPtr m_buttons; // title -> ColumnMenuButton*
};
