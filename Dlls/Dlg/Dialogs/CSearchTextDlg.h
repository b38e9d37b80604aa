// The search text and its two options (dialog code 24). The search button, enabled only while the
// text is not empty, writes the record back and ends with 1133, so that the caller searches and opens
// the dialog again; Cancel ends with 2 and changes nothing.
#pragma once
#include "Frame/CBaseDlg.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"

class CSearchTextDlg : public CBaseDlg
{
public:
    explicit CSearchTextDlg(SearchTextRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg void OnSearch();
    DECLARE_MESSAGE_MAP()

private:
    void EnableSearch();

    SearchTextRecord* m_record;
    CString m_text;
    BOOL m_firstOption = FALSE;
    BOOL m_secondOption = FALSE;
};
