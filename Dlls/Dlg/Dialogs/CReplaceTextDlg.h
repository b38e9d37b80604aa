// The texts and options of a replace run (dialog code 25): the text to find, its replacement, whole
// words only and matching case. The caller runs the replacement; the dialog only edits the request,
// and only on OK.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"

class CReplaceTextDlg : public CBaseDlg
{
public:
    static constexpr int kTextLength = 40;

    explicit CReplaceTextDlg(SearchTextRecord* request, CWnd* pParentWnd = nullptr);
    explicit CReplaceTextDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void TextsChanged(bool findChanged);

    SearchTextRecord* m_request = nullptr;
    CString m_findText;
    CString m_replaceText;
    int32_t m_wholeWord = 0;
    int32_t m_matchCase = 0;
    bool m_showing = false;
};
