// The screens to close (dialog code 3): the open screens the project manager offers; it closes the
// chosen ones after IDOK.
#pragma once
#include "Screens/CScreenChoiceDlg.h"

class CCloseScreensDlg : public CScreenChoiceDlg
{
public:
    explicit CCloseScreensDlg(ScreenListRecord* record, CWnd* pParentWnd = nullptr);
};
