// The extended host communication page around its table: opening, the controller kind, the link
// addresses, the write-back into the record's sub-host settings and Apply.
#include "ProjectSettings/CExtendHostCommunicationPPage.h"

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ProjectSettings/RadixNumber.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CExtendHostCommunicationPPage, CProjectSettingsPage)

namespace
{
using Steps = GeneralPageSteps;

constexpr char kColumnKey[] = "SUB_HOST_DEVICE_LIST";
constexpr int kNarrowestStoredWidth = 10;
constexpr BYTE kColumnTypes[3] = {50, 55, 56};
constexpr int kColumnTexts[3] = {TXT_UI_SUBHOST_COLUMN_ROW, TXT_UI_SUBHOST_COLUMN_ADDRESS,
                                 TXT_UI_SUBHOST_COLUMN_KIND};
// Indexed by the controller box's selection in WriteBack, which lets only 0 and 1 through.
constexpr int kProtocolNames[2] = {TXT_MSG_SER_SUBHOST_TYPE_0, TXT_MSG_SER_SUBHOST_TYPE_1};

// Any id other than the first link's edit yields the second link's field.
AddressField LinkField(int edit)
{
    return edit == IDC_EHC_LINK1 ? AddressField{IDC_EHC_LINK1, IDC_EHC_LINK1_BROWSE,
                                                CExtendHostCommunicationPPage::kLinkAddressKind, 1}
                                 : AddressField{IDC_EHC_LINK2, IDC_EHC_LINK2_BROWSE,
                                                CExtendHostCommunicationPPage::kLinkAddressKind, 1};
}
} // namespace

CExtendHostCommunicationPPage::CExtendHostCommunicationPPage()
    : CProjectSettingsPage(IDD_SEVA_EXTEND_HOST_COMM_PAGE, nullptr, kHelpContext)
{
}

CExtendHostCommunicationPPage::CExtendHostCommunicationPPage(ProjectSettings* record)
    : CProjectSettingsPage(IDD_SEVA_EXTEND_HOST_COMM_PAGE, record, kHelpContext)
{
    if (record == nullptr)
        return;
    // Points into the record instead of copying, so the record must outlive the page, and changes
    // to the rows show in it at once.
    m_subHost = &record->m_TextList;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LINK_DEVICE_NAMES, 0, reinterpret_cast<LPARAM>(&m_controllers));
    uint16_t lowest = 0;
    uint16_t highest = 255;
    // The project manager is asked first, and the core only when it answers 0. The range starts as
    // 0 to 255, which holds unless one of them overwrites it.
    if (SendToProjectManager(WM_PM_GET_NUMBER_RANGE, reinterpret_cast<WPARAM>(&lowest),
                   reinterpret_cast<LPARAM>(&highest)) == 0)
        SendToSlot(SLOT_CORE, WM_CORE_GET_STATION_RANGE, reinterpret_cast<WPARAM>(&lowest),
                   reinterpret_cast<LPARAM>(&highest));
    m_stationLowest = static_cast<int16_t>(lowest);
    m_stationHighest = static_cast<int16_t>(highest);
    // a record that never had the page (or a damaged one) gets its 64 rows, the existing ones kept
    if (m_subHost->m_SubHostHandles.GetSize() < kRows)
        m_subHost->m_SubHostHandles.SetSize(kRows);
}

CExtendHostCommunicationPPage::~CExtendHostCommunicationPPage() = default;

void CExtendHostCommunicationPPage::DoDataExchange(CDataExchange* pDX)
{
    CProjectSettingsPage::DoDataExchange(pDX);
    // Data exchange can run many times in a window's life, but a control may be subclassed only
    // once, hence the handle test before each of the three.
    if (m_grid.GetSafeHwnd() == nullptr)
        if (HWND grid = ::GetDlgItem(m_hWnd, IDC_EHC_TABLE))
            m_grid.SubclassWindow(grid);
    if (m_link1.GetSafeHwnd() == nullptr)
        if (HWND edit = ::GetDlgItem(m_hWnd, IDC_EHC_LINK1))
            m_link1.SubclassWindow(edit);
    if (m_link2.GetSafeHwnd() == nullptr)
        if (HWND edit = ::GetDlgItem(m_hWnd, IDC_EHC_LINK2))
            m_link2.SubclassWindow(edit);
}

BOOL CExtendHostCommunicationPPage::OnInitDialog()
{
    // The base call comes first because its data exchange attaches the grid and link edits that
    // the steps below use.
    const BOOL result = CProjectSettingsPage::OnInitDialog();
    if (m_record == nullptr)
        return result;
    CWnd* controllers = GetDlgItem(IDC_EHC_CONTROLLER);
    for (int i = 0; i < m_controllers.GetSize(); ++i)
        controllers->SendMessage(CB_ADDSTRING, 0,
                                 reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_controllers[i])));
    // Any stored selection other than 1 shows the first controller. CB_SETCURSEL sends no
    // CBN_SELCHANGE, so OnControllerChange does not run here and clear the stored rows.
    controllers->SendMessage(CB_SETCURSEL, m_subHost->m_SubHostSelection == 1 ? 1 : 0);
    Steps::ApplyImeSetting({&m_link1, &m_link2});
    ShowDetailsFromRecord();
    // Reads the controller's name from the box, so the selection must already be set. Opening
    // passes mode 0, a later change of controller passes 1.
    SetUpController(0);

    for (int column = 0; column < 3; ++column)
        m_grid.InsertColumn(column, UiText(kColumnTexts[column]), LVCFMT_LEFT,
                            ColumnWidths::kReplacementWidth);
    const std::vector<int> widths = ColumnWidths::Load(kColumnKey, 3, kNarrowestStoredWidth);
    // Stops at the shorter of three columns and the widths returned; a column without a stored
    // width keeps the replacement width it was inserted with.
    for (int column = 0; column < 3 && column < static_cast<int>(widths.size()); ++column)
        m_grid.SetColumnWidth(column, widths[static_cast<size_t>(column)]);
    m_grid.SetColumnTypes(kColumnTypes, 3);
    m_grid.SetDrawMode(2);
    m_grid.SetExtendedStyle(m_grid.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_grid.SetOptionByte(1);

    BuildTable();
    ShowStationZero();
    InsertRows();
    // Opening ends with the rows being filled; OnControllerChange repeats the steps before this
    // one but leaves it out, as it has just emptied the handles.
    FillRows();

    Steps::Check(*this, IDC_EHC_LINK1_USED, m_subHost->m_SubHostFlag1 != 0);
    Steps::Check(*this, IDC_EHC_LINK2_USED, m_subHost->m_SubHostFlag2 != 0);
    Steps::Check(*this, IDC_EHC_OPTION3, m_subHost->m_SubHostFlag3 != 0);
    Steps::ShowAddress(*this, IDC_EHC_LINK1, m_subHost->m_SubHostHandle1);
    Steps::ShowAddress(*this, IDC_EHC_LINK2, m_subHost->m_SubHostHandle2);
    // Whatever flag was stored, the first link is shown as used and its box is locked, so
    // WriteBack stores 1 for it.
    Steps::Check(*this, IDC_EHC_LINK1_USED, true);
    Steps::Enable(*this, {IDC_EHC_LINK1_USED}, false);
    UpdateButtons();
    // Must follow the ShowAddress calls: with the second box off, this empties the field they have
    // just filled.
    UpdateLinkFields(true);
    LimitAddressField();

    // A single acceleration entry with an increment of 1 keeps the spins at one step at a time,
    // however long the button is held.
    UDACCEL step = {1, 1};
    for (int spin : {IDC_EHC_ADDRESS_SPIN, IDC_EHC_BIT_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    ::SendDlgItemMessageA(m_hWnd, IDC_EHC_ADDRESS_SPIN, UDM_SETRANGE32, 0, -1);
    ::SendDlgItemMessageA(m_hWnd, IDC_EHC_STATION_SPIN, UDM_SETRANGE32, static_cast<WPARAM>(m_stationLowest),
                          m_stationHighest);
    return result;
}

// The controller's definition file and station radix from the project database (16 when it knows
// neither), then the device manager's sub-host devices of that file.
void CExtendHostCommunicationPPage::SetUpController(WPARAM openMode)
{
    CString name = Steps::TextOf(*this, IDC_EHC_CONTROLLER);
    CString definition;
    // The definition received here is the key for both the radix request and the device manager's
    // open call, so this has to come first.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SUBHOST_FILE, reinterpret_cast<WPARAM>(&name),
               reinterpret_cast<LPARAM>(&definition));
    int32_t radix = 16;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SUBHOST_RADIX, reinterpret_cast<WPARAM>(&radix),
               reinterpret_cast<LPARAM>(&definition));
    // Any answer other than 8 or 10 becomes 16, so the rest of the page has just three bases to
    // handle.
    m_radix = radix == 8 || radix == 10 ? radix : 16;
    SendToDeviceManager(WM_DM_SUBHOST_OPEN, openMode, reinterpret_cast<LPARAM>(&definition));
    SendToDeviceManager(WM_DM_SET_SUBHOST_RADIX, 0, m_radix);
}

// The spin knows bases 10 and 16 only: the page steps octal stations itself.
void CExtendHostCommunicationPPage::ShowStationZero()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_EHC_STATION_SPIN, UDM_SETBASE, m_radix == 16 ? 16 : 10, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_EHC_STATION, RadixNumber::Format(0, m_radix));
    ::SendDlgItemMessageA(m_hWnd, IDC_EHC_STATION, EM_LIMITTEXT, m_radix == 16 ? 6 : 3, 0);
}

void CExtendHostCommunicationPPage::OnControllerChange()
{
    // Sets m_radix, which ShowStationZero needs for formatting the station and limiting its
    // length: six characters in base 16, otherwise three, enough for octal 377 (255).
    SetUpController(1);
    ShowStationZero();
    // SetSize alone would keep the existing handles; emptying the list first makes all rows start
    // at zero. This changes the record at once, without waiting for Apply.
    m_subHost->m_SubHostHandles.RemoveAll();
    m_subHost->m_SubHostHandles.SetSize(kRows);
    BuildTable();
    InsertRows();
    UpdateButtons();
}

BOOL CExtendHostCommunicationPPage::OnSetActive()
{
    TakeDetailsFlag();
    if (GetSafeHwnd() != nullptr)
        ShowDetailsFromRecord();
    return CPropertyPage::OnSetActive();
}

// The first link address is always in use; a box unchecked at opening empties its field.
void CExtendHostCommunicationPPage::UpdateLinkFields(bool opening)
{
    Steps::Enable(*this, {IDC_EHC_LINK1, IDC_EHC_LINK1_BROWSE}, true);
    const bool second = Steps::IsChecked(*this, IDC_EHC_LINK2_USED);
    Steps::Enable(*this, {IDC_EHC_LINK2, IDC_EHC_LINK2_BROWSE}, second);
    // Unchecking the box later leaves the text in the disabled field, so checking it again brings
    // the address back; WriteBack stores 0 for it while it is off.
    if (opening && !second)
        ::SetDlgItemTextA(m_hWnd, IDC_EHC_LINK2, "");
}

void CExtendHostCommunicationPPage::BrowseLink(int edit)
{
    m_tagKind = Steps::Browse(*this, Sheet(), LinkField(edit));
}

BOOL CExtendHostCommunicationPPage::CheckLink(int edit)
{
    // CheckAddress needs a variable for the kind; what it leaves there is not kept, only the
    // verdict is returned.
    int32_t protocolKind = 1;
    return Steps::CheckAddress(*this, LinkField(edit), false, protocolKind);
}

// Only the fields that Apply checked are registered, with the kind they were checked as; the second
// one while it is off keeps no address.
void CExtendHostCommunicationPPage::WriteBack(bool registerLinks)
{
    // OnKillActive and OnOK test only for a window, so a page without a record or a table is
    // stopped here, before the stored handles are cleared.
    if (m_record == nullptr || m_table == nullptr)
        return;
    // Has to come before the loop below, so that edits the device manager applies to the table are
    // in the entries when their handles are read.
    SendToDeviceManager(WM_DM_SUBHOST_APPLY_BROWSER_EDITS, 0,
               reinterpret_cast<LPARAM>(m_table.get()));
    m_subHost->m_SubHostHandles.RemoveAll();
    StoreDetailsFlag();
    // With nothing selected this is CB_ERR (-1): the stored selection stays, the protocol name
    // remains empty and the three codes end up as 0.
    const int selection =
        static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_EHC_CONTROLLER, CB_GETCURSEL, 0, 0));
    CString protocol;
    if (selection == 0 || selection == 1)
    {
        m_subHost->m_SubHostSelection = selection;
        protocol = MessageText(kProtocolNames[selection]);
    }
    for (int row = 0; row < kRows; ++row)
    {
        const FourTextRecord* entry = Entry(row);
        const bool empty = m_grid.GetItemText(row, 1).IsEmpty();
        // Each row adds one value, so a handle's position is its row. A row with an empty address
        // text stores 0 even if its entry has a handle: with only rows 0 and 2 filled, the list
        // starts handle, 0, handle, 0.
        m_subHost->m_SubHostHandles.Add(entry != nullptr && !empty ? entry->m_Handle : 0);
    }
    m_subHost->m_SubHostFlag3 = Steps::IsChecked(*this, IDC_EHC_OPTION3) ? 1 : 0;
    m_subHost->m_SubHostFlag1 = Steps::IsChecked(*this, IDC_EHC_LINK1_USED) ? 1 : 0;
    m_subHost->m_SubHostFlag2 = Steps::IsChecked(*this, IDC_EHC_LINK2_USED) ? 1 : 0;
    // On leaving the page this is false: the addresses have not been checked then, so the record
    // keeps its previous link handles.
    if (registerLinks)
    {
        m_subHost->m_SubHostHandle1 = Steps::StoreAddress(*this, Sheet(), LinkField(IDC_EHC_LINK1));
        m_subHost->m_SubHostHandle2 = m_subHost->m_SubHostFlag2 != 0
                                          ? Steps::StoreAddress(*this, Sheet(), LinkField(IDC_EHC_LINK2))
                                          : 0;
    }
    // Cleared before the requests so that no code or option of the previous controller survives
    // when there is no protocol name or no answer.
    m_subHost->m_SubHostCode = 0;
    m_subHost->m_SubHostOption1 = 0;
    m_subHost->m_SubHostOption2 = 0;
    if (!protocol.IsEmpty())
    {
        const auto name = reinterpret_cast<WPARAM>(&protocol);
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SUBHOST_CODE, name,
                   reinterpret_cast<LPARAM>(&m_subHost->m_SubHostCode));
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SUBHOST_OPTION1, name,
                   reinterpret_cast<LPARAM>(&m_subHost->m_SubHostOption1));
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SUBHOST_OPTION2, name,
                   reinterpret_cast<LPARAM>(&m_subHost->m_SubHostOption2));
    }
}

BOOL CExtendHostCommunicationPPage::OnKillActive()
{
    // Leaving the page saves the rows, flags and controller but not the link addresses, so an
    // unfinished address does not hold up a page change.
    if (GetSafeHwnd() != nullptr)
        WriteBack(false);
    return CPropertyPage::OnKillActive();
}

BOOL CExtendHostCommunicationPPage::OnApply()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return TRUE;
    // A disabled second link is not checked. Both links are tested before OnOK, so the first
    // failure stops Apply with nothing written back.
    for (int edit : {IDC_EHC_LINK1, IDC_EHC_LINK2})
        if (Steps::IsEnabled(*this, edit) && !CheckLink(edit))
            return FALSE;
    OnOK();
    return TRUE;
}

void CExtendHostCommunicationPPage::OnOK()
{
    if (GetSafeHwnd() != nullptr)
    {
        // Stores the link addresses without checking them itself; OnApply makes those checks
        // before it calls here.
        WriteBack(true);
        // Widths are saved here only, so resizing a column and merely switching pages does not
        // store them.
        ColumnWidths::SaveFrom(kColumnKey, m_grid, 3);
    }
    CProjectSettingsPage::OnOK();
}

BOOL CExtendHostCommunicationPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The handlers work through m_subHost, which is null without a record, so this test and the
    // one before the click cases guard them all.
    if (m_record != nullptr && code == CBN_SELCHANGE)
    {
        if (id == IDC_EHC_CONTROLLER)
        {
            OnControllerChange();
            return TRUE;
        }
        if (id == IDC_EHC_DEVICE_TYPE)
        {
            OnDeviceTypeChange();
            return TRUE;
        }
    }
    if (m_record != nullptr && code == BN_CLICKED)
        switch (id)
        {
        case IDC_EHC_LINK2_USED:
            UpdateLinkFields(false);
            return TRUE;
        case IDC_EHC_LINK1_BROWSE:
            BrowseLink(IDC_EHC_LINK1);
            return TRUE;
        case IDC_EHC_LINK2_BROWSE:
            BrowseLink(IDC_EHC_LINK2);
            return TRUE;
        case IDC_EHC_SET:
            OnSet();
            return TRUE;
        case IDC_EHC_FILL:
            OnFill();
            return TRUE;
        case IDC_EHC_CLEAR:
            OnClear();
            return TRUE;
        case IDC_EHC_UP:
            // The argument is the direction: -1 moves towards the first row, 1 towards the last.
            OnMove(-1);
            return TRUE;
        case IDC_EHC_DOWN:
            OnMove(1);
            return TRUE;
        case IDC_EHC_IMPORT:
            // Import and export share one handler; the serializer message passed in tells them
            // apart.
            OnImportExport(WM_SER_IMPORT_CSV_WITH_DIALOG);
            return TRUE;
        case IDC_EHC_EXPORT:
            OnImportExport(WM_SER_EXPORT_CSV_WITH_DIALOG);
            return TRUE;
        default:
            break;
        }
    return CProjectSettingsPage::OnCommand(wParam, lParam);
}

BOOL CExtendHostCommunicationPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (m_record != nullptr && header != nullptr)
    {
        // UDN_DELTAPOS arrives before the spin changes its position, and a nonzero result forbids
        // the change. The address and bit spins always answer 1, so their handlers do the stepping
        // and the control's own position never moves.
        if (header->code == UDN_DELTAPOS)
        {
            auto& notice = *reinterpret_cast<NMUPDOWN*>(lParam);
            if (header->idFrom == IDC_EHC_ADDRESS_SPIN)
            {
                OnAddressSpin(notice.iDelta);
                *pResult = 1;
                return TRUE;
            }
            if (header->idFrom == IDC_EHC_BIT_SPIN)
            {
                OnBitSpin(notice.iDelta);
                *pResult = 1;
                return TRUE;
            }
            // Here the handler's result decides whether the control steps by itself, because only
            // octal stations need the page to do it.
            if (header->idFrom == IDC_EHC_STATION_SPIN)
            {
                *pResult = OnStationSpin(notice);
                return TRUE;
            }
        }
        // Mouse clicks and item changes share a handler, whose argument is true for a click. There
        // is no return, so the base class still gets the notice.
        if (header->idFrom == IDC_EHC_TABLE && (header->code == NM_CLICK || header->code == LVN_ITEMCHANGED))
            OnTableClick(header->code == NM_CLICK);
    }
    return CProjectSettingsPage::OnNotify(wParam, lParam, pResult);
}

CPropertyPage* __cdecl CreateExtendHostCommunicationPPage(void* record)
{
    // The pointer is cast without a check: it must be null or point to a ProjectSettings. Null
    // gives a page whose command and notice handlers pass everything to the base class.
    return new CExtendHostCommunicationPPage(static_cast<ProjectSettings*>(record));
}
