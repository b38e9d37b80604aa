#include "Screens/COpenScreensDlg.h"

#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScreenFileDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Frame/DialogLibraryState.h"
#include "Screens/ScreenListRows.h"

namespace
{
constexpr int kNoSelectAll = -1;
// The download dialog's screen selection runs this dialog in its own mode, under its own title.
constexpr int32_t kDownloadSelectionMode = 68;
// The chosen entries are the offered ones themselves: the screen list deletes only the offered entries,
// so a copy would outlive every owner.
const CScreenChoiceDlg::Layout kOpenLayout = {IDD_SEVA_OPEN_SCREENS, IDC_OPEN_SCREENS_LIST, IDC_OPEN_SCREENS_KIND,
                                              kNoSelectAll, "OPEN_SCREENS"};
} // namespace

COpenScreensDlg::COpenScreensDlg(ScreenListRecord* record, CWnd* pParentWnd)
    : CScreenChoiceDlg(kOpenLayout, record, pParentWnd)
{
}

BOOL COpenScreensDlg::OnInitDialog()
{
    CScreenChoiceDlg::OnInitDialog();
    if (Record() != nullptr && Record()->m_TypeCode == kDownloadSelectionMode)
        SetWindowText(UiText(TXT_UI_DL_SCREEN_SELECTION_TITLE));
    if (List().GetItemCount() > 0)
    {
        List().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        List().SetFocus();
    }
    else
        Kinds().SetFocus();
    EnableOk();
    return FALSE;
}

// The release of the button that ended the double click confirms the dialog. A series that asks for it
// repaints the hidden button after the dialog's own painting.
BOOL COpenScreensDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_PAINT && DialogLibraryState::Series().openScreensRepaintsHiddenButton)
    {
        const LRESULT painted = Default();
        if (HWND button = ::GetDlgItem(GetSafeHwnd(), IDC_SCREENS_HIDDEN_BUTTON))
            ::RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        if (pResult != nullptr)
            *pResult = painted;
        return TRUE;
    }
    const auto* notice = message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
    if (notice != nullptr && notice->hwndFrom == List().GetSafeHwnd() && notice->code == NM_DBLCLK &&
        ScreenListRows::SelectedCount(List()) == 1)
        m_CloseOnClick = 1;
    return CScreenChoiceDlg::OnWndMsg(message, wParam, lParam, pResult);
}
