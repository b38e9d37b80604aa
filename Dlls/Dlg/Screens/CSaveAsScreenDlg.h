// The save-screen-as dialog (dialog code 6): a new number and name for the screen being saved, either
// typed or taken from a listed screen of its kind. OK writes the number and name into the record and
// the chosen listed screen, if any, into its chosen screens.
#pragma once
#include "Frame/CBaseDlg.h"
#include "CButton.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"

class ScreenFileRequest;

class CSaveAsScreenDlg : public CBaseDlg
{
public:
    static constexpr int kNameLength = 40;

    explicit CSaveAsScreenDlg(ScreenFileRequest* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    void TakeClickedRow();

    ScreenFileRequest* m_record;
    CListGridCtrl m_list;
    CString m_name;
    CString m_numberText;
    int32_t m_largestNumber = 3000;
};
