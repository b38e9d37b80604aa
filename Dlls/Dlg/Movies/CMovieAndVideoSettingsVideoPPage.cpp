/*
 * Shows a record's video mode as two radio buttons: OnInitDialog marks one, OnCommand stores a
 * click at once, and OnApply runs OnOK, which stores the marked button again.
 */
#include "Movies/CMovieAndVideoSettingsVideoPPage.h"

#include "Contracts/ResourceLibrary/SevaMovieVideoIds.h"
#include "Records/Project/SizeLimitsSetting.h"

IMPLEMENT_DYNCREATE(CMovieAndVideoSettingsVideoPPage, CPropertyPage)

CMovieAndVideoSettingsVideoPPage::CMovieAndVideoSettingsVideoPPage() : CMovieAndVideoSettingsVideoPPage(nullptr)
{
}

CMovieAndVideoSettingsVideoPPage::CMovieAndVideoSettingsVideoPPage(SizeLimitsSetting* record)
    : CPropertyPage(IDD_SEVA_MOVIE_VIDEO_PAGE), m_record(record)
{
    m_psp.dwFlags |= PSP_HASHELP;
}

BOOL CMovieAndVideoSettingsVideoPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // Anything but 1 shows as mode 0, so an unexpected stored value becomes 0 at OK unless the
    // user picks mode 1.
    const bool second = m_record != nullptr && m_record->m_VideoMode == 1;
    ::CheckRadioButton(m_hWnd, IDC_MOVIE_VIDEO_MODE_0, IDC_MOVIE_VIDEO_MODE_1,
                     second ? IDC_MOVIE_VIDEO_MODE_1 : IDC_MOVIE_VIDEO_MODE_0);
    return TRUE;
}

BOOL CMovieAndVideoSettingsVideoPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && m_record != nullptr &&
        (id == IDC_MOVIE_VIDEO_MODE_0 || id == IDC_MOVIE_VIDEO_MODE_1))
        m_record->m_VideoMode = id == IDC_MOVIE_VIDEO_MODE_1 ? 1 : 0;
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CMovieAndVideoSettingsVideoPPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CMovieAndVideoSettingsVideoPPage::OnOK()
{
    // A page that was never opened has no window. Reading its button would give "unchecked" and
    // overwrite a stored 1 with 0, hence the test.
    if (m_record != nullptr && GetSafeHwnd() != nullptr)
        m_record->m_VideoMode = ::IsDlgButtonChecked(m_hWnd, IDC_MOVIE_VIDEO_MODE_1) == BST_CHECKED ? 1 : 0;
}

CPropertyPage* __cdecl CreateMovieAndVideoSettingsVideoPPage(void* record)
{
    return new CMovieAndVideoSettingsVideoPPage(static_cast<SizeLimitsSetting*>(record));
}
