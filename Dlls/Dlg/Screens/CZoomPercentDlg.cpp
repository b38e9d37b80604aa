/*
 * Shows a zoom factor as a whole percentage and writes it back on OK. OnInitDialog turns the
 * factor into text; OnOK reads the text through ParsePercent and divides by 100, so the caller's
 * float changes only after a valid entry.
 */
#include "Screens/CZoomPercentDlg.h"

#include <cmath>

#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"

namespace
{
// Three digits are enough for kHighest and keep the sum in ParsePercent far from overflow.
constexpr int kLength = 3;
}

CZoomPercentDlg::CZoomPercentDlg(float* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_ZOOM_PERCENT, pParentWnd), m_record(record)
{
}

BOOL CZoomPercentDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    ::SendDlgItemMessageA(m_hWnd, IDC_ZOOM_PERCENT, EM_LIMITTEXT, kLength, 0);
    GeneralPageSteps::SetSpinRange(*this, IDC_ZOOM_PERCENT_SPIN, kLowest, kHighest);
    const float factor = m_record != nullptr ? *m_record : 1.0f;
    CString text;
    // Rounds to a whole percent: a factor of 0.666 shows as 67, so OK on the untouched text stores
    // 0.67.
    text.Format("%0.0f", static_cast<double>(factor) * 100.0);
    ::SetDlgItemTextA(m_hWnd, IDC_ZOOM_PERCENT, text);
    return TRUE;
}

bool CZoomPercentDlg::ParsePercent(const CString& text, int& percent)
{
    const int length = text.GetLength();
    if (length == 0 || length > kLength)
        return false;
    int value = 0;
    for (int i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value < kLowest || value > kHighest)
        return false;
    // Written only on success; a refused text leaves the caller's value as it was.
    percent = value;
    return true;
}

// A text that is no whole number counts as out of range, so nothing unparsed reaches the view.
void CZoomPercentDlg::OnOK()
{
    int percent = 0;
    if (!ParsePercent(GeneralPageSteps::TextOf(*this, IDC_ZOOM_PERCENT), percent))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ZOOM_PERCENT_RANGE), nullptr, MB_OK, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_ZOOM_PERCENT);
        return;
    }
    if (m_record != nullptr)
        *m_record = static_cast<float>(percent) / 100.0f;
    EndDialog(IDOK);
}
