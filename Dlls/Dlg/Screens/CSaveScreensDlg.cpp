#include "Screens/CSaveScreensDlg.h"

#include <cstdlib>

#include "Contracts/ResourceLibrary/SevaScreenFileDialogIds.h"
#include "Screens/ScreenListRows.h"

namespace
{
const CScreenChoiceDlg::Layout kSaveLayout = {IDD_SEVA_SAVE_SCREENS, IDC_SAVE_SCREENS_LIST, IDC_SAVE_SCREENS_KIND,
                                              IDC_SAVE_SCREENS_ALL, "SAVE_SCREENS"};
} // namespace

CSaveScreensDlg::CSaveScreensDlg(ScreenListRecord* record, CWnd* pParentWnd)
    : CScreenChoiceDlg(kSaveLayout, record, pParentWnd)
{
}

int CSaveScreensDlg::RowOf(const ScreenViewInfo& entry)
{
    const CString kind = ScreenListRows::KindText(entry.m_ScreenKind);
    for (int row = 0; row < List().GetItemCount(); ++row)
        if (std::atoi(List().GetItemText(row, 0)) == entry.m_ScreenNumber && List().GetItemText(row, 2) == kind)
            return row;
    return -1;
}

// The preselected screen is found among the shown rows by its number and kind, so that hidden entries
// before it do not move the choice to another screen; the last listed entry of that number wins (the
// popup screens follow the base screens), the top row when none has it.
BOOL CSaveScreensDlg::OnInitDialog()
{
    CScreenChoiceDlg::OnInitDialog();
    ScreenListRecord* record = Record();
    const ScreenViewInfo* preselected = nullptr;
    for (int i = 0; record != nullptr && i < record->m_Screens.GetSize(); ++i)
    {
        const ScreenViewInfo* entry = ScreenListRows::EntryAt(record->m_Screens, i);
        if (entry != nullptr && entry->m_Provisional == 0 &&
            entry->m_ScreenNumber == record->m_DialogParams[kPreselectedNumberParam])
            preselected = entry;
    }
    int row = preselected != nullptr ? RowOf(*preselected) : -1;
    if (row < 0 && List().GetItemCount() > 0)
        row = 0;
    if (row >= 0)
    {
        List().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        List().EnsureVisible(row, FALSE);
    }
    EnableOk();
    return TRUE;
}
