/*
 * Edits one host of the project record: address, port, up to four values and, for some protocols,
 * a tag file. OnInitDialog loads the address and port into their controls and copies the four
 * values to m_stationValues, then ShowBlock turns each value's group of controls into a number, a
 * choice or a check box. Spin clicks arrive through OnNotify and button clicks through OnCommand.
 * OnOK checks port and address first, then the blocks in order, and closes the dialog when all
 * pass. Blocks are numbered from 1, while the arrays behind them start at 0.
 */
#include "ProjectSettings/CHostTagImportDlg.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaHostNetworkIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ProjectSettings/HostTagFileImport.h"
#include "ProjectSettings/RadixNumber.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CHostTagImportDlg, CBaseDlg)

const CHostTagImportDlg::Block CHostTagImportDlg::kBlocks[HostStationValues::kValueCount] = {
    {IDC_HSD_VALUE1_CAPTION, IDC_HSD_VALUE1, IDC_HSD_VALUE1_SPIN, IDC_HSD_VALUE1_CHECK, IDC_HSD_VALUE1_CHOICE},
    {IDC_HSD_VALUE2_CAPTION, IDC_HSD_VALUE2, IDC_HSD_VALUE2_SPIN, IDC_HSD_VALUE2_CHECK, IDC_HSD_VALUE2_CHOICE},
    {IDC_HSD_VALUE3_CAPTION, IDC_HSD_VALUE3, IDC_HSD_VALUE3_SPIN, IDC_HSD_VALUE3_CHECK, IDC_HSD_VALUE3_CHOICE},
    {IDC_HSD_VALUE4_CAPTION, IDC_HSD_VALUE4, IDC_HSD_VALUE4_SPIN, IDC_HSD_VALUE4_CHECK, IDC_HSD_VALUE4_CHOICE},
};

namespace
{
using Steps = GeneralPageSteps;

constexpr int kPortHighest = 65535;
// The digits of octal 177777, which is 65535, written as a decimal literal because an up-down
// control counts in base 10 or 16 and has no octal base.
constexpr int kOctalSpinHighest = 177777;
constexpr DWORD kTagEditorWait = 500;

// The message comes before the focus change, so that the faulty entry is selected when the user
// returns to the dialog.
void Refuse(CWnd& dialog, int control, const CString& text)
{
    AfxShowMessageBox(dialog.GetSafeHwnd(), text, nullptr, MB_OK | MB_ICONSTOP, 0);
    Steps::FocusAndSelect(dialog, control);
}
} // namespace

// m_values is built on the same record pointer as m_record, so both work on one record, which must
// outlive the dialog. A null record is accepted here; the message handlers test for it before they
// use it.
CHostTagImportDlg::CHostTagImportDlg(ProjectSettings* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_HOST_STATION_DLG, pParentWnd), m_record(record), m_values(record)
{
}

CHostTagImportDlg::~CHostTagImportDlg() = default;

// A damaged index names no host: the dialog then edits host 0.
int CHostTagImportDlg::Host() const
{
    const int host = m_record->m_CurrentHostIndex;
    return host >= 0 && host < HostStationValues::kStationCount ? host : 0;
}

// True for block 1 of a kLogixTags host. Such a block may take its limits from the name list, and
// it is the one whose display brings up the tag file controls.
bool CHostTagImportDlg::HasSpecialRange(int n) const
{
    return n == 1 && HostStationValues::TagProtocolKind(*m_record) == HostStationValues::kLogixTags;
}

BOOL CHostTagImportDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    if (m_record == nullptr)
        return TRUE;
    const int host = Host();
    SetDlgItemText(IDC_HSD_STATION_CAPTION, UiText(TXT_UI_HOST_STATION_COLUMN_NUMBER));
    Steps::SetNumber(*this, IDC_HSD_HOST_INDEX, host);
    CString hostType = m_record->m_ProtocolName;
    CStringArray captions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_STATION_PARAMETER_LABELS, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&captions));
    // Four blocks read captions 0 to 3, so a shorter answer is ignored as a whole and the captions
    // of the template remain. The text goes to both the label and the check box, as the block's
    // kind decides later which of them is visible.
    if (captions.GetSize() > 3)
        for (int n = 0; n < HostStationValues::kValueCount; ++n)
        {
            SetDlgItemText(kBlocks[n].caption, captions[n]);
            SetDlgItemText(kBlocks[n].check, captions[n]);
        }
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    const HostTextEntry& station = m_record->m_HostTexts[static_cast<size_t>(host)];
    int fields[4] = {};
    std::sscanf(station.m_Text, "%d.%d.%d.%d", &fields[0], &fields[1], &fields[2], &fields[3]);
    ::SendDlgItemMessageA(m_hWnd, IDC_HSD_ADDRESS, IPM_SETADDRESS, 0,
                       static_cast<LPARAM>(MAKEIPADDRESS(fields[0] & 0xFF, fields[1] & 0xFF, fields[2] & 0xFF,
                                                         fields[3] & 0xFF)));
    ::SendDlgItemMessageA(m_hWnd, IDC_HSD_PORT, EM_LIMITTEXT, 5, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_HSD_PORT_SPIN, UDM_SETBASE, 10, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_HSD_PORT_SPIN, UDM_SETRANGE32, 0, kPortHighest);
    Steps::SetNumber(*this, IDC_HSD_PORT, station.m_Port);
    // A working copy: the checks change this array, and OnOK copies it back to the record.
    m_stationValues = m_values.StationValues(host);
    // The choices have to be loaded before the loop below reads the names and before ShowBlock
    // asks for bounds taken from them.
    m_values.LoadDialogChoices();
    for (int n = 1; n <= HostStationValues::kValueCount; ++n)
    {
        if (m_values.Kind(n) != HostStationValues::kKindChoice)
            continue;
        const int combo = kBlocks[n - 1].choice;
        ::SendDlgItemMessageA(m_hWnd, combo, CB_RESETCONTENT, 0, 0);
        const CStringArray& names = m_values.Names(n);
        for (int i = 0; i < names.GetSize(); ++i)
            ::SendDlgItemMessageA(m_hWnd, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(names[i])));
        // The stored value is turned into its name and the name into a list index. When no entry
        // matches, the first one is selected, and OK then stores that entry's value.
        const int selected = m_values.FindName(n, m_values.NameOf(n, m_stationValues[static_cast<size_t>(n - 1)]), false);
        ::SendDlgItemMessageA(m_hWnd, combo, CB_SETCURSEL, static_cast<WPARAM>(selected >= 0 ? selected : 0), 0);
    }
    // Hidden before the blocks are laid out, since ShowBlock brings these controls back where they
    // apply; in the reverse order they would vanish again.
    Steps::Show(*this, {IDC_HSD_TAG_FILE_CAPTION, IDC_HSD_TAG_FILE, IDC_HSD_IMPORT_TAG_FILE, IDC_HSD_TAG_BROWSER},
                false);
    for (int n = 1; n <= HostStationValues::kValueCount; ++n)
        ShowBlock(n);
    SetDlgItemText(IDC_HSD_TAG_FILE, HostTagFileImport::TagFileNameOf(*m_record, host));
    return TRUE;
}

// Shows or hides all five controls of the block first, then hides those its kind does not use. The
// tag file part stands before the early return and follows the visibility of block 1.
void CHostTagImportDlg::ShowBlock(int n)
{
    const Block& block = kBlocks[n - 1];
    const bool shown = m_values.IsShown(n);
    Steps::Show(*this, {block.caption, block.edit, block.spin, block.check, block.choice}, shown);
    // a series without tag-name addresses offers no host tag file
    if (HasSpecialRange(n) && DialogLibraryState::Series().addressTags)
    {
        CString hostType = m_record->m_ProtocolName;
        int32_t usesTagFile = 0;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_USES_HOST_TAG_FILE, reinterpret_cast<WPARAM>(&hostType),
                   reinterpret_cast<LPARAM>(&usesTagFile));
        if (usesTagFile == 1)
        {
            SetDlgItemText(IDC_HSD_TAG_FILE_CAPTION, UiText(TXT_UI_HOST_TAG_FILE_CAPTION));
            Steps::Show(*this, {IDC_HSD_TAG_FILE_CAPTION, IDC_HSD_TAG_FILE, IDC_HSD_IMPORT_TAG_FILE}, shown);
            int32_t started = 0;
            SendToSlot(SLOT_HUB, WM_HUB_IS_TAG_EDITOR_STARTED, 0, reinterpret_cast<LPARAM>(&started));
            // The browser button also needs the tag editor to be running at this moment;
            // OnTagBrowser asks again when the button is pressed.
            Steps::Show(*this, {IDC_HSD_TAG_BROWSER}, shown && started == 1);
        }
    }
    if (!shown)
        return;
    const uint16_t value = m_stationValues[static_cast<size_t>(n - 1)];
    const int32_t kind = m_values.Kind(n);
    if (kind == HostStationValues::kKindNumber)
    {
        Steps::Show(*this, {block.check, block.choice}, false);
        const int radix = m_values.Radix(n);
        int lowest = 0;
        // The spin sees octal digits as a decimal number, so its upper end must be 177777 for the
        // octal block to reach 65535.
        int highest = radix == 8 ? kOctalSpinHighest : HostStationValues::kHighest;
        // Six characters hold the longest 16-bit value in base 8; bounds taken from the names
        // shorten the entry to two characters.
        int limit = 6;
        if (HasSpecialRange(n) && m_values.BoundsFromNames(1, lowest, highest))
            limit = 2;
        ::SendDlgItemMessageA(m_hWnd, block.spin, UDM_SETBASE, radix == 16 ? 16 : 10, 0);
        ::SendDlgItemMessageA(m_hWnd, block.spin, UDM_SETRANGE32, static_cast<WPARAM>(lowest), highest);
        ::SendDlgItemMessageA(m_hWnd, block.edit, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
        // One step at once and no faster ones later, so holding the arrow down keeps moving by 1.
        UDACCEL step = {1, 1};
        ::SendDlgItemMessageA(m_hWnd, block.spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
        SetDlgItemText(block.edit, RadixNumber::Format(value, radix));
    }
    else if (kind == HostStationValues::kKindChoice)
        Steps::Show(*this, {block.edit, block.spin, block.check}, false);
    else
    {
        Steps::Show(*this, {block.edit, block.spin, block.choice}, false);
        // Any value other than 0 appears checked, and CheckBlock writes it back as 1: a loaded 5
        // becomes 1 after OK.
        Steps::Check(*this, block.check, value != 0);
    }
}

// Below position 1 going down the block shows 0; in base 8 the dialog steps the octal digits itself.
LRESULT CHostTagImportDlg::OnBlockSpin(int n, const NMUPDOWN& notice)
{
    const Block& block = kBlocks[n - 1];
    const int radix = m_values.Radix(n);
    // A nonzero return tells the up-down control to drop its own move, because the text has been
    // set here. At position 1 a step of -1 gives 0, which is below 1, so the block shows 0.
    if (notice.iPos + notice.iDelta < 1 && notice.iDelta < 0)
    {
        SetDlgItemText(block.edit, RadixNumber::Format(0, radix));
        return TRUE;
    }
    // FALSE lets the control make the step itself in base 10 or 16.
    if (radix != 8)
        return FALSE;
    const CString text = Steps::TextOf(*this, block.edit);
    const int digits = text.IsEmpty() ? notice.iPos : std::atoi(text);
    // With 17 in the edit the value is 15; one step up gives 16, shown as 20. Left to itself the
    // control would count on to 18. An empty edit starts from the spin position instead.
    int value = RadixNumber::OctalDigitsValue(digits) + notice.iDelta;
    value = value < 0 ? 0 : (value > HostStationValues::kHighest ? HostStationValues::kHighest : value);
    SetDlgItemText(block.edit, RadixNumber::Format(value, 8));
    return TRUE;
}

// Both entries must pass before either reaches the record, so a bad address leaves the old port in
// place as well.
bool CHostTagImportDlg::CheckPortAndAddress()
{
    const CString portText = Steps::TextOf(*this, IDC_HSD_PORT);
    const long port = std::strtol(portText, nullptr, 10);
    if (portText.IsEmpty() || port < 0 || port > kPortHighest)
    {
        CString text;
        text.Format(MessageText(TXT_MSG_HOST_PORT_RANGE), 0, kPortHighest);
        Refuse(*this, IDC_HSD_PORT, text);
        return false;
    }
    DWORD address = 0;
    // The control returns the number of fields filled in, so an address with a blank field is
    // refused.
    if (::SendDlgItemMessageA(m_hWnd, IDC_HSD_ADDRESS, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address)) != 4)
    {
        CString text;
        text.Format(MessageText(TXT_MSG_HOST_ADDRESS_INVALID), 0, 255);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
        GetDlgItem(IDC_HSD_ADDRESS)->SetFocus();
        return false;
    }
    HostTextEntry& station = m_record->m_HostTexts[static_cast<size_t>(Host())];
    station.m_Port = static_cast<uint16_t>(port);
    station.m_Text.Format("%d.%d.%d.%d", static_cast<int>(FIRST_IPADDRESS(address)),
                          static_cast<int>(SECOND_IPADDRESS(address)), static_cast<int>(THIRD_IPADDRESS(address)),
                          static_cast<int>(FOURTH_IPADDRESS(address)));
    return true;
}

// Stores the block's entry in m_stationValues and returns false once a refusal has been shown. A
// hidden block passes and keeps the value it was loaded with.
bool CHostTagImportDlg::CheckBlock(int n)
{
    if (!m_values.IsShown(n))
        return true;
    const Block& block = kBlocks[n - 1];
    uint16_t& value = m_stationValues[static_cast<size_t>(n - 1)];
    const int32_t kind = m_values.Kind(n);
    if (kind == HostStationValues::kKindChoice)
    {
        const int selected = static_cast<int>(::SendDlgItemMessageA(m_hWnd, block.choice, CB_GETCURSEL, 0, 0));
        // The selected index is used directly on the values, which works as long as the combo box
        // keeps the names in the order they were added. Without a selection the index is -1 and
        // the loaded value stays.
        if (selected >= 0 && selected < m_values.Values(n).GetSize())
            value = static_cast<uint16_t>(m_values.Values(n)[selected]);
        return true;
    }
    if (kind != HostStationValues::kKindNumber)
    {
        value = Steps::IsChecked(*this, block.check) ? 1 : 0;
        return true;
    }
    const int radix = m_values.Radix(n);
    int lowest = 0;
    int highest = HostStationValues::kHighest;
    if (HasSpecialRange(n))
        m_values.BoundsFromNames(1, lowest, highest);
    int number = 0;
    if (!RadixNumber::Read(Steps::TextOf(*this, block.edit), radix, number) || number < lowest ||
        number > highest)
    {
        CString text;
        // The limits are written in the block's own base, to match what the user types: in an
        // octal block a limit of 16 reads 20.
        text.Format(MessageText(TXT_MSG_HOST_VALUE_RANGE), static_cast<LPCSTR>(RadixNumber::Format(lowest, radix)),
                    static_cast<LPCSTR>(RadixNumber::Format(highest, radix)));
        Refuse(*this, block.edit, text);
        return false;
    }
    value = static_cast<uint16_t>(number);
    return true;
}

// The port and address are written once both pass, the four values at every press (those not yet
// checked as loaded): a caller that must undo a cancel keeps its own copy.
void CHostTagImportDlg::OnOK()
{
    if (m_record == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    bool passed = CheckPortAndAddress();
    // The loop ends at the first failure, so one press of OK brings up one message at most.
    for (int n = 1; passed && n <= HostStationValues::kValueCount; ++n)
        passed = CheckBlock(n);
    m_values.StationValues(Host()) = m_stationValues;
    if (passed)
        EndDialog(IDOK);
}

void CHostTagImportDlg::OnImportTagFile()
{
    // With a tag file already named the user decides first. Cancel ends here with nothing changed,
    // Yes sends the device manager a message for this host, and No clears m_replaceTags, which is
    // passed to Store below. Where no file is named the question is left out.
    if (!Steps::TextOf(*this, IDC_HSD_TAG_FILE).IsEmpty())
    {
        const int answer = AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_HOST_REPLACE_TAG_FILE), nullptr,
                                             MB_YESNOCANCEL | MB_ICONQUESTION, 0);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES)
            SendToDeviceManager(WM_DM_TEST_OR_RELEASE_HOST_TAGS, static_cast<WPARAM>(Host()), 1);
        else
            m_replaceTags = 0;
    }
    const CString path = HostTagFileImport::ChooseFile(this);
    if (path.IsEmpty())
        return;
    CDWordArray hosts;
    hosts.Add(static_cast<DWORD>(Host()));
    // Store receives the record itself during the import, without waiting for OK.
    HostTagFileImport::Store(*m_record, path, hosts, m_replaceTags != 0);
    SetDlgItemText(IDC_HSD_TAG_FILE, HostTagFileImport::FileNameOf(path));
}

void CHostTagImportDlg::OnTagBrowser()
{
    int32_t started = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_TAG_EDITOR_STARTED, 0, reinterpret_cast<LPARAM>(&started));
    // Asked again because the editor may have been closed since the button was shown.
    if (started != 1)
        return;
    // The announcement goes out first, then the dialog's thread sleeps for half a second before
    // the address help is requested. The dialog does not respond during that time.
    SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, 0, 0);
    ::Sleep(kTagEditorWait);
    SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, DM_ADDRESS_HELP_MODE, 0);
}

void CHostTagImportDlg::OnHelpButton()
{
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = static_cast<int>(::GetDlgCtrlID(m_hWnd));
    info.hItemHandle = m_hWnd;
    // The button has its own help context, different from the one set on the window in
    // OnInitDialog.
    info.dwContextId = kHelpButtonContext;
    SendToSlot(SLOT_HUB, WM_HUB_SHOW_HELP, 1, reinterpret_cast<LPARAM>(&info));
}

BOOL CHostTagImportDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The record is tested once here for the three handlers, of which the import reads it without
    // a further test.
    if (HIWORD(wParam) == BN_CLICKED && m_record != nullptr)
        switch (LOWORD(wParam))
        {
        case IDC_HSD_IMPORT_TAG_FILE:
            OnImportTagFile();
            return TRUE;
        case IDC_HSD_TAG_BROWSER:
            OnTagBrowser();
            return TRUE;
        case IDC_HSD_HELP:
            OnHelpButton();
            return TRUE;
        default:
            break;
        }
    return CBaseDlg::OnCommand(wParam, lParam);
}

BOOL CHostTagImportDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The sender is matched to a block by its spin identifier. The port's spin is in no block, so
    // its notice goes on to the base class and the control counts by itself.
    if (header != nullptr && header->code == UDN_DELTAPOS && m_record != nullptr)
        for (int n = 1; n <= HostStationValues::kValueCount; ++n)
            if (header->idFrom == static_cast<UINT_PTR>(kBlocks[n - 1].spin))
            {
                *pResult = OnBlockSpin(n, *reinterpret_cast<const NMUPDOWN*>(lParam));
                return TRUE;
            }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}
