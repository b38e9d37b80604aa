#include "Sounds/CSoundSelectDlg.h"

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"

namespace
{
constexpr DWORD kSoundSelectHelp = 204646;
} // namespace

CSoundSelectDlg::CSoundSelectDlg(PartsRecord* part, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_SOUND_SELECT, pParentWnd), m_part(part), m_ownerScreen(part->m_OwnerKey),
      m_libraryScreen(SecurityGroupLists::IsLibraryScreen(part->m_OwnerKey))
{
}

CSoundSelectDlg::CSoundSelectDlg(ScreenFileRequest* screen, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_SOUND_SELECT, pParentWnd), m_screen(screen), m_ownerScreen(screen->OwnerScreenKey()),
      m_libraryScreen(SecurityGroupLists::IsLibraryScreen(screen->OwnerScreenKey()))
{
}

bool CSoundSelectDlg::HasOneSound(int32_t typeCode)
{
    return (typeCode >= 509 && typeCode <= 520) || typeCode == 534 || typeCode == 543;
}

bool CSoundSelectDlg::SecondShown() const
{
    return !ScreenMode() && !HasOneSound(m_part->m_TypeCode);
}

uint32_t& CSoundSelectDlg::FirstNumber()
{
    return ScreenMode() ? m_screen->m_SecurityGroup : m_part->m_FirstUserGroup;
}

uint32_t& CSoundSelectDlg::SecondNumber()
{
    return m_part->m_SecondUserGroup;
}

SecurityGroupLists CSoundSelectDlg::Lists() const
{
    return SecurityGroupLists(m_ownerScreen, m_libraryScreen);
}

// A negative number (several screens that differ) selects nothing.
void CSoundSelectDlg::FillLists()
{
    const auto first = static_cast<int32_t>(FirstNumber());
    Lists().Fill(m_first, first);
    if (first < 0)
        m_first.SetCurSel(-1);
    const bool second = SecondShown() && m_part->m_MultiObjectFlag != 1;
    if (SecondShown())
    {
        const auto number = static_cast<int32_t>(SecondNumber());
        Lists().Fill(m_second, number);
        if (number < 0)
            m_second.SetCurSel(-1);
    }
    if (m_libraryScreen)
    {
        SecurityGroupLists::LibraryScope scope(true);
        Lists().ShowLibraryName(m_first, first);
        if (second)
            Lists().ShowLibraryName(m_second, static_cast<int32_t>(SecondNumber()));
    }
}

BOOL CSoundSelectDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kSoundSelectHelp);
    m_first.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SOUNDSEL_FIRST));
    m_second.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SOUNDSEL_SECOND));
    const std::initializer_list<int> secondControls = {IDC_SOUNDSEL_SECOND, IDC_SOUNDSEL_SECOND_LABEL,
                                                       IDC_SOUNDSEL_SECOND_CHOOSE};
    if (!ScreenMode())
        SetDlgItemText(IDC_SOUNDSEL_FIRST_LABEL, UiText(TXT_UI_SOUND_SELECT_FIRST_LABEL));
    if (!SecondShown())
        GeneralPageSteps::Show(*this, secondControls, false);
    else if (m_part->m_MultiObjectFlag == 1)
        GeneralPageSteps::Enable(*this, secondControls, false);
    FillLists();
    return TRUE;
}

BOOL CSoundSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && (id == IDC_SOUNDSEL_FIRST || id == IDC_SOUNDSEL_SECOND))
    {
        if (id == IDC_SOUNDSEL_FIRST)
            Selected(m_first, FirstNumber());
        else if (SecondShown())
            Selected(m_second, SecondNumber());
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_SOUNDSEL_FIRST_CHOOSE)
    {
        Choose(m_first, FirstNumber());
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_SOUNDSEL_SECOND_CHOOSE && SecondShown())
    {
        Choose(m_second, SecondNumber());
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

// The item's number; an entry without text, or no entry, is no sound.
void CSoundSelectDlg::Selected(CDisabledItemComboBox& list, uint32_t& number)
{
    const int selection = list.GetCurSel();
    if (selection < 0 || SecurityGroupLists::SelectedText(list).IsEmpty())
        number = 0;
    else
        number = static_cast<uint32_t>(list.GetItemData(selection));
}

void CSoundSelectDlg::Choose(CDisabledItemComboBox& list, uint32_t& number)
{
    int32_t chosen = static_cast<int32_t>(number);
    if (!Lists().EditGroups(list, chosen))
        return;
    number = chosen < 1 ? 0 : static_cast<uint32_t>(chosen);
    FillLists();
}

void CSoundSelectDlg::OnOK()
{
    SecurityGroupLists::LibraryScope scope(m_libraryScreen);
    uint32_t number = 0;
    if (Lists().AppliedGroup(m_first, number))
        FirstNumber() = number;
    if (!ScreenMode() && !SecondShown())
        SecondNumber() = 0;
    else if (SecondShown() && m_part->m_MultiObjectFlag != 1 && Lists().AppliedGroup(m_second, number))
        SecondNumber() = number;
    EndDialog(IDOK);
}
