/*
 * Edits the card folder name, one bit address and up to four option boxes, and moves them between
 * the dialog and the project record. OnInitDialog loads the record into the controls, OnApply runs
 * the folder and address checks, and OnOK fetches the controls and writes them back. The tick of
 * the address box governs the address and the options: without it they are disabled, cleared and
 * stored as zero. The simple or detailed view travels separately, read from the record when the
 * page becomes active and written when it is left.
 */
#include "ProjectSettings/CCFCardPPage.h"

#include <mbctype.h>

#include <cctype>

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "CDataExchange.h"
#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DataExchangeNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "UserComm/UserProtocolLists.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNCREATE(CCFCardPPage, CPropertyPage)

namespace
{
using Steps = GeneralPageSteps;

// The index of a box here is also the index of its option in the record.
const int kOptionBoxes[4] = {IDC_CARD_OPTION_1, IDC_CARD_OPTION_2, IDC_CARD_OPTION_3, IDC_CARD_OPTION_4};

// The series' options: the first N of four.
int Choices()
{
    // The count is used to index kOptionBoxes without a check, so it must not exceed 4.
    return DialogLibraryState::Series().cardOutputChoices;
}

// The page's settings are the binary project file's system block 4, reached through the record's names.
uint32_t& OptionOf(ProjectSettings& record, int index)
{
    // A reference is returned, so the same helper serves for loading in OnInitDialog and for
    // storing in OnOK.
    return record.MemoryCardOption(index);
}
uint32_t& AddressUsed(ProjectSettings& record)
{
    return record.MemoryCardAddressUsed();
}
uint32_t& AddressHandleOf(ProjectSettings& record)
{
    return record.MemoryCardAddress();
}
} // namespace

// IMPLEMENT_DYNCREATE needs this constructor. m_record stays null, and the handlers that use the
// record test for that.
CCFCardPPage::CCFCardPPage() : CPropertyPage(IDD_SEVA_CF_CARD_PAGE) {}

CCFCardPPage::CCFCardPPage(ProjectSettings* record) : CPropertyPage(IDD_SEVA_CF_CARD_PAGE), m_record(record)
{
    if (m_record == nullptr)
        return;
    m_details = m_record->m_ShowDetails == 1;
    if (m_record->MemoryCardFolder().IsEmpty())
        m_record->MemoryCardFolder() = UiText(TXT_UI_CARD_DEFAULT_FOLDER);
}

CProjectSettingPSheet* CCFCardPPage::Sheet() const
{
    // The type is tested before the cast because the page may sit in another kind of parent, or in
    // none; callers then get null.
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CProjectSettingPSheet))
               ? static_cast<CProjectSettingPSheet*>(parent)
               : nullptr;
}

void CCFCardPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // This runs on every UpdateData, so the edit is subclassed just the first time, while
    // m_address has no window yet.
    if (m_address.GetSafeHwnd() == nullptr)
        if (HWND edit = ::GetDlgItem(m_hWnd, IDC_CARD_ADDRESS))
            m_address.SubclassWindow(edit);
    DDX_Text(pDX, IDC_CARD_FOLDER, m_folder);
    DDV_MaxChars(pDX, m_folder, kFolderLimit);
    if (!pDX->m_bSaveAndValidate)
        Steps::Check(*this, IDC_CARD_ADDRESS_USED, m_addressUsed != FALSE);
    else
        m_addressUsed = Steps::IsChecked(*this, IDC_CARD_ADDRESS_USED) ? TRUE : FALSE;
}

BOOL CCFCardPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    SetDlgItemText(IDC_CARD_CAPTION, UiText(TXT_UI_CARD_FOLDER_CAPTION));
    ::SendDlgItemMessageA(m_hWnd, IDC_CARD_FOLDER, EM_LIMITTEXT, kFolderLimit, 0);
    if (m_record == nullptr)
        return TRUE;
    // This first exchange makes sure that m_address is attached to its edit before the IME setting
    // is applied to it. The second one below then shows the values taken from the record.
    UpdateData(FALSE);
    Steps::ApplyImeSetting({&m_address});
    Steps::ShowAddress(*this, IDC_CARD_ADDRESS, AddressHandleOf(*m_record));
    m_addressUsed = AddressUsed(*m_record) == 1 ? TRUE : FALSE;
    m_folder = m_record->MemoryCardFolder();
    UpdateData(FALSE);
    // With a series of two options, boxes 3 and 4 are hidden and the later loops leave them alone.
    for (int i = Choices(); i < 4; ++i)
        Steps::Show(*this, {kOptionBoxes[i]}, false);
    // It reads the address box, so it must follow the exchange that set it, and it ticks all the
    // options when the address is used. The record's own option values therefore have to be put in
    // afterwards.
    OnAddressUsed();
    for (int i = 0; i < Choices(); ++i)
        Steps::Check(*this, kOptionBoxes[i], OptionOf(*m_record, i) == 1);
    return TRUE;
}

// The address group follows the box; switching it on sets all the options, off clears them and the address.
void CCFCardPPage::OnAddressUsed()
{
    // A click does not run a data exchange, so the member is refreshed from the box here.
    m_addressUsed = Steps::IsChecked(*this, IDC_CARD_ADDRESS_USED) ? TRUE : FALSE;
    const bool on = m_addressUsed != FALSE;
    Steps::Enable(*this,
                  {IDC_CARD_ADDRESS, IDC_CARD_OPTION_1, IDC_CARD_OPTION_2, IDC_CARD_OPTION_3, IDC_CARD_OPTION_4,
                   IDC_CARD_BROWSE, IDC_CARD_ADDRESS_LABEL},
                  on);
    for (int i = 0; i < Choices(); ++i)
        Steps::Check(*this, kOptionBoxes[i], on);
    if (!on)
        SetDlgItemText(IDC_CARD_ADDRESS, "");
}

void CCFCardPPage::Browse()
{
    m_protocolKind = Steps::Browse(*this, Sheet(), AddressField{IDC_CARD_ADDRESS, IDC_CARD_BROWSE, kAddressKind, 1});
}

bool CCFCardPPage::CheckFolder()
{
    const CString name = Steps::TextOf(*this, IDC_CARD_FOLDER);
    int message = 0;
    if (name.IsEmpty())
        message = TXT_MSG_FOLDER_NAME_EMPTY;
    else
    {
        // The hub is given the address of a copy, so the name checked below is the one that was
        // typed.
        CString asked = name;
        int32_t valid = 1; // the hub's result; a hub that does not answer leaves the letters to the check below
        SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_ALNUM, reinterpret_cast<WPARAM>(&asked), reinterpret_cast<LPARAM>(&valid));
        if (valid == 0)
            message = TXT_MSG_FOLDER_NAME_INVALID;
        // The letters are checked here whatever the hub said, and the loop ends at the first bad
        // one: "AB_1" fails at index 2, "ABC1" passes. Lead bytes and bytes from 0x80 up are
        // refused before isalnum, which could accept some of them in certain locales. The casts
        // matter because isalnum is undefined for negative values.
        for (int i = 0; message == 0 && i < name.GetLength(); ++i)
            if (_ismbblead(static_cast<unsigned char>(name[i])) || static_cast<unsigned char>(name[i]) >= 0x80 ||
                ::isalnum(static_cast<unsigned char>(name[i])) == 0)
                message = TXT_MSG_FOLDER_NAME_INVALID;
    }
    if (message == 0)
        return true;
    UserProtocolLists::ShowStop(m_hWnd, message);
    Steps::FocusAndSelect(*this, IDC_CARD_FOLDER);
    return false;
}

// The page takes a bit address, a bit device's or a word's bit; the device browser lists the word
// devices for their bits, so a whole word picked there is refused by saying that a bit is wanted.
bool CCFCardPPage::CheckAddress()
{
    // An address that is not used needs neither a valid text nor an option.
    if (!Steps::IsChecked(*this, IDC_CARD_ADDRESS_USED))
        return true;
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    if (AddressCheck::CheckEditOfKind(*this, IDC_CARD_ADDRESS, request) == FALSE)
        return false;
    // One ticked box among those the series offers is enough.
    for (int i = 0; i < Choices(); ++i)
        if (Steps::IsChecked(*this, kOptionBoxes[i]))
            return true;
    UserProtocolLists::ShowStop(m_hWnd, TXT_MSG_CARD_NO_OPTION);
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_CARD_OPTION_1));
    return false;
}

BOOL CCFCardPPage::OnApply()
{
    if (m_record == nullptr)
        return CPropertyPage::OnApply();
    // The folder comes first and a failure ends the test, so the user gets one refusal at a time.
    // Returning FALSE stops the apply before the record is written.
    if (!CheckFolder() || !CheckAddress())
        return FALSE;
    return CPropertyPage::OnApply();
}

void CCFCardPPage::OnOK()
{
    // When the exchange fails, nothing is stored, yet the base class is still called at the end.
    if (m_record != nullptr && UpdateData(TRUE))
    {
        const bool on = m_addressUsed != FALSE;
        AddressUsed(*m_record) = on ? 1 : 0;
        if (on)
        {
            // Apply's commit and the sheet's that follows it register one text once.
            const CString text = Steps::TextOf(*this, IDC_CARD_ADDRESS);
            // The lookup is repeated when the text has changed or when the last one gave no
            // handle. Two commits of the same text thus use one lookup if the first returned a
            // nonzero handle.
            if (text != m_registeredText || m_registeredHandle == 0)
            {
                AddressHandle handle = 0;
                CBasePSheet::FindTagByName(kAddressKind, text, &handle);
                m_registeredText = text;
                m_registeredHandle = handle;
            }
            AddressHandleOf(*m_record) = m_registeredHandle;
        }
        else
            AddressHandleOf(*m_record) = 0;
        // The condition groups as (on and ticked), so an unused address stores 0 for each offered
        // option. Options beyond the series' count keep the value they had in the record.
        for (int i = 0; i < Choices(); ++i)
            OptionOf(*m_record, i) = on && Steps::IsChecked(*this, kOptionBoxes[i]) ? 1 : 0;
        m_record->MemoryCardFolder() = m_folder;
    }
    CPropertyPage::OnOK();
}

BOOL CCFCardPPage::OnSetActive()
{
    // Another page may have changed the view in the record meanwhile, so the member is read afresh
    // on each activation.
    if (m_record != nullptr)
        m_details = m_record->m_ShowDetails == 1;
    return CPropertyPage::OnSetActive();
}

BOOL CCFCardPPage::OnKillActive()
{
    // The view is stored before the exchange, so it is kept even when UpdateData fails and the
    // page refuses to be left.
    if (m_record != nullptr)
        m_record->m_ShowDetails = m_details ? 1 : 0;
    return UpdateData(TRUE);
}

void CCFCardPPage::ToggleDetails()
{
    // Just the member changes here; the record follows in OnKillActive. The button names the view
    // a further click leads to, so the detailed view shows the text for the simple one.
    m_details = !m_details;
    if (CProjectSettingPSheet* sheet = Sheet())
        sheet->SetDetailButton(TRUE, UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
}

BOOL CCFCardPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    // This button belongs to the sheet, not to the page's template, but its click is handled here.
    case CProjectSettingPSheet::ID_DETAILS_BUTTON:
        ToggleDetails();
        return TRUE;
    case IDC_CARD_ADDRESS_USED:
        OnAddressUsed();
        return TRUE;
    case IDC_CARD_BROWSE:
        Browse();
        return TRUE;
    default:
        return CPropertyPage::OnCommand(wParam, lParam);
    }
}

CPropertyPage* __cdecl CreateCFCardPage(void* record)
{
    // The untyped pointer must really be a ProjectSettings, as the cast checks nothing. The page
    // keeps it without a copy, so the record has to outlive the page.
    return new CCFCardPPage(static_cast<ProjectSettings*>(record));
}
