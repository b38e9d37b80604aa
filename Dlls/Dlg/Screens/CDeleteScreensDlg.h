// The screens to delete (dialog code 4): the screens the project manager offers; it deletes the chosen
// ones after IDOK, each after its own question.
#pragma once
#include "Screens/CScreenChoiceDlg.h"

class CDeleteScreensDlg : public CScreenChoiceDlg
{
public:
    explicit CDeleteScreensDlg(ScreenListRecord* record, CWnd* pParentWnd = nullptr);
};
