#include "Screens/CDeleteScreensDlg.h"

#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"

namespace
{
const CScreenChoiceDlg::Layout kDeleteLayout = {IDD_SEVA_DELETE_SCREENS, IDC_DELETE_SCREENS_LIST,
                                                IDC_DELETE_SCREENS_KIND, IDC_DELETE_SCREENS_ALL, "DELETE_SCREENS"};
} // namespace

CDeleteScreensDlg::CDeleteScreensDlg(ScreenListRecord* record, CWnd* pParentWnd)
    : CScreenChoiceDlg(kDeleteLayout, record, pParentWnd)
{
}
