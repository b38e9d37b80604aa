// The screens to save (dialog code 5): the open screens the screen list offers, the screen of the
// record's preselected number chosen at the start, select all. OK appends the chosen entries to the
// record's chosen screens, in list order.
#pragma once
#include "Screens/CScreenChoiceDlg.h"

class CSaveScreensDlg : public CScreenChoiceDlg
{
public:
    static constexpr int kPreselectedNumberParam = 2;

    explicit CSaveScreensDlg(ScreenListRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

private:
    // The row that shows the entry (same number and kind); -1 when the filter hides it.
    int RowOf(const ScreenViewInfo& entry);
};
