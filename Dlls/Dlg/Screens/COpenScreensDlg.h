// The screens to open (dialog code 2): the closed screens the screen list offers, the top row chosen
// at the start, a double click on a single row confirming at once. OK appends the chosen entries to
// the record's chosen screens.
#pragma once
#include "Screens/CScreenChoiceDlg.h"

class COpenScreensDlg : public CScreenChoiceDlg
{
public:
    explicit COpenScreensDlg(ScreenListRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
