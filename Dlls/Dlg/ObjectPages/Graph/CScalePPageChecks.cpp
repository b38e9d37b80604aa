// The Scale page's checks of Apply and OK: divisions, point size, label digits and decimals.
#include "ObjectPages/Graph/CScalePPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/Hub/HubMessages.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "ObjectPages/Button/WordConstantText.h"

namespace
{
using Steps = GeneralPageSteps;
} // namespace

// --- the checks ---

void CScalePPage::Refuse(int edit, const CString& message)
{
    // The box is modal, so the focus is set after it closes; set earlier, it would be taken away
    // by the box.
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_ICONSTOP, 0);
    Steps::FocusAndSelect(*this, edit);
}

// Stops at the first edit refused, so the user gets one message at a time and the focus stays on
// the edit it names.
bool CScalePPage::CheckDivisions()
{
    for (const ScaleControls& scale : kScales)
        for (const ControlNumber& edit : {ControlNumber{scale.main, TXT_MSG_SCALE_MAIN_DIVISIONS_RANGE},
                                          ControlNumber{scale.sub, TXT_MSG_SCALE_SUB_DIVISIONS_RANGE}})
        {
            // An edit that is shown but disabled is still checked, so the divisions of a
            // switched-off scale must be in range too.
            if (!::IsWindowVisible(::GetDlgItem(m_hWnd, edit.control)))
                continue;
            const CString text = Steps::TextOf(*this, edit.control);
            const int value = Steps::NumberOf(*this, edit.control);
            // The text must pass as an integer and the number must lie in range: 1 and 20 pass,
            // while 0, 21 and an empty edit are refused.
            if (!text.IsEmpty() && WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text) &&
                InRange(value, kDivisionsLowest, kDivisionsHighest))
                continue;
            Refuse(edit.control, MessageText(edit.number));
            return false;
        }
    return true;
}

bool CScalePPage::CheckLabelDigits(int scale)
{
    const ScaleControls& controls = kScales[static_cast<size_t>(scale)];
    HWND edit = ::GetDlgItem(m_hWnd, controls.digits);
    // Value labels that are off have their edits disabled, and their digits then hold nothing up.
    if (!::IsWindowVisible(edit) || !::IsWindowEnabled(edit))
        return true;
    int digits = 0;
    if (!Steps::InSpinRange(*this, controls.digits, controls.digitsSpin, digits))
    {
        Refuse(controls.digits, MessageText(TXT_MSG_DIGIT_COUNT_INVALID));
        return false;
    }
    if (BothBoundsFromDevices())
        return true;
    HWND decimalsEdit = ::GetDlgItem(m_hWnd, controls.decimals);
    bool due = false;
    if (::IsWindowVisible(decimalsEdit) && ::IsWindowEnabled(decimalsEdit))
    {
        const int decimals = Steps::NumberOf(*this, controls.decimals);
        // The digits left of the decimal point are compared: 6 digits with 2 decimals leave 4,
        // which is due for a question if 5 are required. Fewer digits than decimals is not asked
        // about here, because CheckLabelDecimals, run next by OnApply, refuses it.
        due = digits >= decimals && digits - decimals < m_requiredDigits;
    }
    else
        due = digits < m_requiredDigits;
    if (!due)
        return true;
    // Unlike a count outside the spin range, too few digits is only a question: OK keeps the
    // count, anything else returns to the edit.
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DIGIT_COUNT_INVALID), nullptr,
                          MB_OKCANCEL | MB_ICONEXCLAMATION, 0) == IDOK)
        return true;
    // Refuse is not used here, since it would show a second box after the one just answered.
    Steps::FocusAndSelect(*this, controls.digits);
    return false;
}

bool CScalePPage::CheckLabelDecimals(int scale)
{
    const ScaleControls& controls = kScales[static_cast<size_t>(scale)];
    HWND edit = ::GetDlgItem(m_hWnd, controls.decimals);
    if (!::IsWindowVisible(edit) || !::IsWindowEnabled(edit))
        return true;
    int decimals = 0;
    // Decimals may equal the digits: 3 of 3 passes, 4 of 3 is refused.
    if (Steps::InSpinRange(*this, controls.decimals, controls.decimalsSpin, decimals) &&
        decimals <= Steps::NumberOf(*this, controls.digits))
        return true;
    Refuse(controls.decimals, MessageText(TXT_MSG_DECIMAL_PLACES_INVALID));
    return false;
}

BOOL CScalePPage::OnApply()
{
    // With no record or no window there is nothing to check or write, and TRUE lets the sheet go
    // on.
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    if (!CheckDivisions())
        return FALSE;
    if (Titles())
    {
        if (!CheckTitles())
            return FALSE;
        SaveToRecord();
        return TRUE;
    }
    // The check made while typing lets a size below 8 through, so a 5 left in the edit is caught
    // here.
    if (::IsWindowVisible(::GetDlgItem(m_hWnd, IDC_SCALE_POINT_SIZE)) &&
        !InRange(Steps::NumberOf(*this, IDC_SCALE_POINT_SIZE), kPointSizeLowest, kPointSizeHighest))
    {
        CString message;
        message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), kPointSizeLowest, kPointSizeHighest);
        Refuse(IDC_SCALE_POINT_SIZE, message);
        return FALSE;
    }
    // The second scale goes first, so if both are wrong the user is sent to the second one.
    for (int scale : {1, 0})
        if (!CheckLabelDigits(scale) || !CheckLabelDecimals(scale))
            return FALSE;
    // Reached only when no check has refused, so Apply writes either the whole page or nothing
    // here.
    SaveToRecord();
    return TRUE;
}
