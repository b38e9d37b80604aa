#include "Screens/CCloseScreensDlg.h"

#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"

namespace
{
const CScreenChoiceDlg::Layout kCloseLayout = {IDD_SEVA_CLOSE_SCREENS, IDC_CLOSE_SCREENS_LIST, IDC_CLOSE_SCREENS_KIND,
                                               IDC_CLOSE_SCREENS_ALL, "CLOSE_SCREENS"};
} // namespace

CCloseScreensDlg::CCloseScreensDlg(ScreenListRecord* record, CWnd* pParentWnd)
    : CScreenChoiceDlg(kCloseLayout, record, pParentWnd)
{
}
