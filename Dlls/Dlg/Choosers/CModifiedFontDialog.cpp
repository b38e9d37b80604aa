/*
 * Narrows the system font dialog to the choice of a face and copies three fields of the result
 * into the caller's font. The constructor selects the template, initialisation hides the other
 * controls, and DoModal copies back after IDOK.
 */
#include "Choosers/CModifiedFontDialog.h"

#include <dlgs.h>

#include <cstring>

#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "Choosers/FontFaceChoice.h"
#include "Module.h"

CModifiedFontDialog::CModifiedFontDialog(LOGFONTA* font, DWORD flags, HDC, CWnd* pParentWnd)
    : CFontDialog(font, flags, pParentWnd), m_font(font)
{
    // ChooseFont reads the instance and template name only when the flags hold CF_ENABLETEMPLATE;
    // nothing here adds that flag.
    m_cf.hInstance = AfxGetResourceHandle();
    m_cf.lpTemplateName = MAKEINTRESOURCEA(IDD_SEVA_FACE_NAME_FONT);
}

BOOL CModifiedFontDialog::OnInitDialog()
{
    for (int control : {cmb2, cmb3, psh3, grp1, chx1, chx2, stc6, stc2, cmb4})
        if (HWND item = ::GetDlgItem(m_hWnd, control))
            ::ShowWindow(item, SW_HIDE);
    if (m_font != nullptr)
        SelectFaceName(m_hWnd, m_font->lfFaceName);
    CFontDialog::OnInitDialog();
    return FALSE;
}

INT_PTR CModifiedFontDialog::DoModal()
{
    const INT_PTR result = CFontDialog::DoModal();
    if (result == IDOK && m_font != nullptr)
    {
        // A local structure receives the whole font, so that GetCurrentFont cannot overwrite the
        // caller's size and style.
        LOGFONTA chosen;
        GetCurrentFont(&chosen);
        std::memcpy(m_font->lfFaceName, chosen.lfFaceName, sizeof m_font->lfFaceName);
        m_font->lfCharSet = chosen.lfCharSet;
        m_font->lfPitchAndFamily = chosen.lfPitchAndFamily;
    }
    return result;
}
