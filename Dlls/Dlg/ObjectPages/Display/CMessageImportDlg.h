// The message texts of a CSV or text file (dialog code 26), read into the grid in the file's layout;
// OK appends the selected rows, in grid order, to the caller's row array. A file written in UTF-16
// is refused with the open-failure box: its conversion is not offered by this build.
#pragma once
#include "CBaseDlg.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Messages/MessageImportRow.h"

class CMessageImportDlg : public CBaseDlg
{
public:
    explicit CMessageImportDlg(MessageImportRows* rows, CWnd* pParentWnd = nullptr);
    explicit CMessageImportDlg(CWnd* pParentWnd);

    // The separator of a filter entry (counted from 1): entries 2 and 4 ";", the others ",".
    static char SeparatorOfFilter(int filterIndex);

    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnButtonListFile();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ReadFile(const CString& path, char separator);

    MessageImportRows* m_rows = nullptr;
    CString m_filePath;
    CListGridCtrl m_grid;
};
