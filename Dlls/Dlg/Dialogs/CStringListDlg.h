// The string list dialog (code 138, template 2042): a heading and the caller's strings in a list of
// several selections, which a button shows or hides. It changes nothing in the caller's list.
#pragma once
#include "CButton.h"
#include "CDialog.h"
#include "CListBox.h"
#include "CStringArray.h"

class CStringListDlg : public CDialog
{
    DECLARE_DYNAMIC(CStringListDlg)
public:
    static constexpr int kInitialEntries = 1024;

    // construction: the strings are copied now
    explicit CStringListDlg(CStringArray* strings, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CButton m_toggle;
    CListBox m_list;
    CWnd m_heading;
    CStringArray m_strings;
    int m_count = 0;
};
