/*
 * Carries a print command's settings between its record and the controls of a host window. Open
 * fills the controls, OnClick writes the kind and the mode at once, and Commit reads the name and
 * the option, so the controls must still exist when Commit runs. The second kind allows neither
 * the second mode nor the option, and both Open and OnClick disable those controls for it.
 */
#include "ObjectPages/Button/PrintCommandSteps.h"

#include "CWnd.h"
#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"

namespace
{
constexpr uint32_t kSecondKind = 1;
constexpr uint32_t kSecondMode = 2;
} // namespace

// Host and record are held by reference and must outlive this object. An option value other than 1
// counts as unchecked.
PrintCommandSteps::PrintCommandSteps(CWnd& host, PrintCommandRecord& record)
    : m_host(host), m_record(record), m_optionChecked(record.PrintOption() == 1 ? 1 : 0)
{
}

void PrintCommandSteps::Open()
{
    HWND window = m_host.GetSafeHwnd();
    ::SetDlgItemTextA(window, IDC_PRINTOP_NAME, m_record.m_KindName);
    ::SendDlgItemMessageA(window, IDC_PRINTOP_NAME, EM_LIMITTEXT, kNameLength, 0);
    // A stored kind other than 1 is shown as the first kind, and a stored mode other than 2 as the
    // first mode.
    const bool secondKind = m_record.PrintKind() == kSecondKind;
    GeneralPageSteps::Check(m_host, IDC_PRINTOP_KIND_1, secondKind);
    GeneralPageSteps::Check(m_host, IDC_PRINTOP_KIND_0, !secondKind);
    GeneralPageSteps::Enable(m_host, {IDC_PRINTOP_KIND_0}, true);
    GeneralPageSteps::Enable(m_host, {IDC_PRINTOP_OPTION, IDC_PRINTOP_MODE_2}, !secondKind);
    const bool secondMode = m_record.PrintMode() == kSecondMode;
    GeneralPageSteps::Check(m_host, IDC_PRINTOP_MODE_2, secondMode);
    GeneralPageSteps::Check(m_host, IDC_PRINTOP_MODE_0, !secondMode);
    GeneralPageSteps::Check(m_host, IDC_PRINTOP_OPTION, m_optionChecked == 1);
}

bool PrintCommandSteps::OnClick(int id)
{
    switch (id)
    {
    case IDC_PRINTOP_KIND_0:
        // Going back to the first kind only enables the controls again. A mode 2 chosen earlier is
        // not restored, because the second kind has set the mode to 0.
        m_record.PrintKind() = 0;
        GeneralPageSteps::Enable(m_host, {IDC_PRINTOP_MODE_2, IDC_PRINTOP_OPTION}, true);
        return true;
    case IDC_PRINTOP_KIND_1:
        // the second kind prints in the first mode only, without the option
        m_record.PrintKind() = kSecondKind;
        m_record.PrintMode() = 0;
        GeneralPageSteps::Check(m_host, IDC_PRINTOP_MODE_0, true);
        GeneralPageSteps::Check(m_host, IDC_PRINTOP_MODE_2, false);
        // The box has to be cleared as well as disabled, since Commit reads its check state even
        // when it is disabled.
        GeneralPageSteps::Check(m_host, IDC_PRINTOP_OPTION, false);
        GeneralPageSteps::Enable(m_host, {IDC_PRINTOP_MODE_2, IDC_PRINTOP_OPTION}, false);
        return true;
    case IDC_PRINTOP_MODE_0:
        m_record.PrintMode() = 0;
        return true;
    case IDC_PRINTOP_MODE_2:
        m_record.PrintMode() = kSecondMode;
        return true;
    default:
        return false;
    }
}

void PrintCommandSteps::Commit()
{
    m_record.m_KindName = GeneralPageSteps::TextOf(m_host, IDC_PRINTOP_NAME);
    m_optionChecked = GeneralPageSteps::IsChecked(m_host, IDC_PRINTOP_OPTION) ? 1 : 0;
    m_record.PrintOption() = static_cast<uint32_t>(m_optionChecked);
}
