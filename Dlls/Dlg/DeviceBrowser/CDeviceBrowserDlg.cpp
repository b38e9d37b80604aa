/*
 * Runs the device browser window: it takes a request, works out whether the controller's or the
 * internal device is shown, and keeps the area box, address, bit and station fields, comment and
 * usage list in step. A request is copied into m_request, which the handlers then work on; the
 * fields are turned back into an address through the device manager, whose text finds the
 * registered entry. Controllers with tags get an extra panel that sees notifications and commands
 * before the dialog's own fields do. Closing hides the window and ends the modal loop, so the same
 * window can take another request.
 */
#include "DeviceBrowser/CDeviceBrowserDlg.h"

#include <commctrl.h>
#include <cstdio>
#include <cstdlib>

#include "CIniFile.h"
#include "CWinApp.h"
#include "Contracts/Controls/TreeListMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "DeviceBrowser/DeviceNumberRules.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/RecordListCopy.h"
#include "Contracts/DialogLibrary/DeviceBrowserMessages.h"
#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "DeviceBrowser/CControllerTagPanel.h"
#include "DeviceBrowser/CRocPointPanel.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int IDC_AREA = 1125;
constexpr int IDC_EDITOR_LINK = 5122;
constexpr int IDC_CLOSE = 1139;
constexpr int IDC_SELECT = 1138;
constexpr int IDC_DELETE_UNUSED = 1131;
constexpr int IDC_DELETE = 1132;
constexpr int IDC_FIND = 1133;
constexpr int IDC_CHANGE = 1134;
constexpr int IDC_IMPORT = 1135;
constexpr int IDC_EXPORT = 1136;
constexpr int IDC_RESTYLE = 1137;
constexpr int IDC_PROJECT_NUMBER = 1140;
constexpr int IDC_DEVICE_KIND = 5231;
constexpr int IDC_STATION = 5109;
constexpr int IDC_STATION_SPIN = 5105;
constexpr int IDC_STATION_LABEL = 5110;
constexpr int IDC_SELECTED_AREA_ONLY = 5005;
constexpr int IDC_TAG_EDITOR = 5218;
constexpr int IDC_PLACEHOLDER = 1006;
constexpr int IDC_ADDRESS = 1126;
constexpr int IDC_BIT = 1127;
constexpr int IDC_COMMENT = 1128;
constexpr int IDC_ADDRESS_SPIN = 1360;
constexpr int IDC_BIT_SPIN = 1361;
// An area with this format number shows its addresses in octal digits, which OnAddressSpin has to
// respect after a step.
constexpr int32_t kOctalFormat = 17;
constexpr int IDC_NOTATION_ENTRY = 5141;
constexpr int IDC_NAME = 5217;
constexpr int IDC_IMPORT_COMMENTS = 1141;
// The device kinds' texts are those of the connection modes: the controller's, the panel's own device.
constexpr UINT TXT_UI_BROWSER_CONTROLLER_DEVICE = TXT_UI_CONNECTION_MODE_DIRECT;
constexpr UINT TXT_UI_BROWSER_INTERNAL_DEVICE = TXT_UI_CONNECTION_MODE_PANEL;
constexpr char kLogixProtocol[] = "Ethernet/IP(Logix Native Tag)";
constexpr char kRocProtocol[] = "ROC Protocol";
// The E_FAIL code. DecideStartMode and ReadUnlistedText treat it like the answer 0, as a refused
// address text.
constexpr LRESULT kNotValid = static_cast<LRESULT>(0x80004005L);

// A window that is gone, or a dialog whose controls are gone, is left alone.
bool HasChildWindow(HWND window)
{
    return window != nullptr && ::IsWindow(window) &&
           ::FindWindowExA(window, nullptr, nullptr, nullptr) != nullptr;
}
} // namespace

// The runtime class chain names CBaseDlg as the base because CDeviceBrowserBase declares no
// runtime class of its own.
IMPLEMENT_DYNAMIC(CDeviceBrowserDlg, CBaseDlg)

bool CDeviceBrowserDlg::IsPicking(int kind)
{
    // A picking caller waits for an address, so these kinds enable the select button, disable the
    // caller's window and keep a pointer to the caller's request.
    return kind == DM_BROWSER_ADDRESS_FIELD || kind == DM_BROWSER_COPY_BACK ||
           kind == DM_BROWSER_SINGLE_SCOPE_8;
}

bool CDeviceBrowserDlg::IsBrowsing(int kind)
{
    // The browsing kinds enable the editing buttons and leave the caller's window usable. A kind
    // may belong to neither group; UpdateCallerWindow then changes nothing.
    return kind == DM_BROWSER_WHOLE_PROJECT || kind == DM_BROWSER_ALL_SELECTED;
}

// clang-format off
BEGIN_MESSAGE_MAP(CDeviceBrowserDlg, CDeviceBrowserBase)
    ON_WM_CREATE()
    ON_WM_SHOWWINDOW()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
    ON_COMMAND(IDC_SELECT, OnSelect)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETCURSOR, OnSetCursorMessage)
    ON_WM_TIMER()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_MESSAGE(WM_DEVICE_BROWSER_APPLY_CONTENT, OnApplyBrowseContent)
    ON_MESSAGE(WM_DEVICE_BROWSER_SET_REQUEST_KIND, OnSetRequestKind)
    ON_MESSAGE(WM_DEVICE_BROWSER_IMPORT_TAG_TEXT, OnImportTagText)
    ON_MESSAGE(WM_DEVICE_BROWSER_REFRESH, OnRefresh)
    ON_MESSAGE(WM_DEVICE_BROWSER_GET_REQUEST_KIND, OnGetRequestKind)
    ON_MESSAGE(WM_DEVICE_BROWSER_SHOW_ADDRESS_NAMES, OnShowAddressNames)
    ON_MESSAGE(WM_TREELIST_ACTIVATE_ITEM, OnUsageRowActivated)
    ON_COMMAND(IDC_CLOSE, OnCloseBrowser)
    ON_COMMAND(IDCANCEL, OnCloseBrowser)
    ON_COMMAND(IDC_EDITOR_LINK, OnEditorLinkClicked)
    ON_COMMAND(IDC_PROJECT_NUMBER, OnProjectNumber)
    ON_COMMAND(IDC_RESTYLE, OnRestyleFrame)
    ON_COMMAND(IDC_IMPORT_COMMENTS, OnImportComments)
    ON_COMMAND(IDC_NOTATION_ENTRY, OnAddressEntry)
    ON_COMMAND(IDC_TAG_EDITOR, OnShowInTagEditor)
END_MESSAGE_MAP()
// clang-format on

CDeviceBrowserDlg::CDeviceBrowserDlg() {}

// Defined here, after the panel headers, so that the panel's type is complete where m_tagPanel
// deletes it.
CDeviceBrowserDlg::~CDeviceBrowserDlg() = default;

// The tag protocols' controllers show their tags in a panel of their own.
void CDeviceBrowserDlg::MakeTagPanel()
{
    // ControllerClass reads m_protocolName, so DecideStartMode must have run before. For plain
    // device addresses the panel stays null, which is why its users test the pointer first.
    const int controllerClass = ControllerClass();
    if (controllerClass == DM_TEXT_CONTROLLER_TAG)
        m_tagPanel = std::make_unique<CControllerTagPanel>(*this);
    else if (controllerClass == DM_TEXT_ROC_TAG)
        m_tagPanel = std::make_unique<CRocPointPanel>(*this);
    else
        m_tagPanel.reset();
}

CDeviceBrowserBase* MakeDeviceBrowser()
{
    // No window exists yet after this. A request set now is just stored, and OnInitDialog fills
    // the controls from it later.
    return new CDeviceBrowserDlg;
}

CString CDeviceBrowserDlg::FormatStation(int station, int radix)
{
    CString text;
    // Station 15 becomes "17" in radix 8, "15" in radix 10 and "0x000F" otherwise. The last form
    // is masked to 16 bits and is six characters long, which is the text limit
    // SetUpStationControls sets for it.
    if (radix == 8)
        text.Format("%o", static_cast<unsigned>(station));
    else if (radix == 10)
        text.Format("%d", station);
    else
        text.Format("0x%04X", static_cast<unsigned>(station) & 0xFFFFu);
    return text;
}

const DeviceListEntry* CDeviceBrowserDlg::SelectedArea() const
{
    // Without a window or an area box there is no selection, so callers must expect null.
    if (GetSafeHwnd() == nullptr || ::GetDlgItem(m_hWnd, IDC_AREA) == nullptr)
        return nullptr;
    const int line = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_AREA, CB_GETCURSEL, 0, 0));
    // The box's line number is used directly as an index into m_areaSource, so the two must keep
    // the same order and length. CB_GETCURSEL gives a negative number when nothing is selected.
    if (line < 0 || line >= m_areaSource.m_Devices.GetSize())
        return nullptr;
    return static_cast<const DeviceListEntry*>(m_areaSource.m_Devices[line]);
}

// ---- intake ---------------------------------------------------------------------------------

void CDeviceBrowserDlg::SetRequest(HWND activeWindow, void* request)
{
    OpenWithRequest(CWnd::FromHandle(activeWindow), static_cast<DeviceBrowserRequest*>(request));
}

int CDeviceBrowserDlg::OpenWithRequest(CWnd* owner, DeviceBrowserRequest* request)
{
    // A null request is answered with 1 like a handled one and leaves the browser's state as it
    // was.
    if (request == nullptr)
        return 1;
    // The device manager frees a browse-only request as soon as the dispatcher returns: only a picking
    // caller, which waits in the loop, may be written back to.
    m_callerRequest = IsPicking(request->m_Context) ? request : nullptr;
    // Visibility is noted before the request changes anything, and just for an address field's
    // pick on a window that already exists.
    if (request->m_Context == DM_BROWSER_ADDRESS_FIELD && GetSafeHwnd() != nullptr)
        m_wasVisible = IsWindowVisible() ? 1 : 0;
    m_owner = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    // The show-the-selected-device choice is the browser's setting, carried in the request: no
    // request changes it.
    const int32_t showSelected = m_request.m_ShowSelectedDevice;
    m_request.ClearContent();
    m_request.CopyFrom(*request);
    m_request.m_ShowSelectedDevice = showSelected;
    // Replacements copied in with the request are dropped, so a new request starts without pending
    // ones.
    m_request.m_Replacements.clear();
    m_request.m_ReplacementMap.RemoveAll();
    m_notation = m_request.m_Notation;
    m_stationUsed = m_request.m_StationMode;
    m_stationRadix = m_request.m_StationRadix;
    // On the first request the controls do not exist yet and OnInitDialog does this work. On a
    // later one the area box is filled first, since OnAreaChanged reads its selection, and
    // GoToAddress comes after OnAreaChanged because that writes the area's first address into the
    // fields.
    if (GetSafeHwnd() != nullptr && ::GetDlgItem(m_hWnd, IDC_AREA) != nullptr)
    {
        FillAreaBox();
        EnableItem(IDC_SELECT, IsPicking(m_request.m_Context));
        for (int id : {IDC_CHANGE, IDC_DELETE_UNUSED, IDC_DELETE, IDC_IMPORT})
            EnableItem(id, IsBrowsing(m_request.m_Context));
        OnAreaChanged();
        GoToAddress(request->m_AddressText, DeviceAddress());
        // A new pick shows the tags anew (the last one's hand-back emptied the tree), but not while
        // the browser resets itself after a pick.
        if (m_tagPanel != nullptr && m_reloadSuppress == 0 && (m_displayMode == 2 || m_displayMode == 3))
        {
            m_tagPanel->Reload();
            m_tagPanel->ShowAddressText(request->m_AddressText);
        }
        UpdateCallerWindow(m_request.m_Context);
    }
    RefillUsageList(m_request, 1, true);
    return 1;
}

void CDeviceBrowserDlg::FillAreaBox()
{
    // m_areaSource is what SelectedArea indexes, so it is replaced together with the box's lines.
    m_areaSource.m_Devices = m_request.m_Devices;
    m_addressNotation.LoadRules();
    ::SendDlgItemMessageA(m_hWnd, IDC_AREA, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < m_areaSource.m_Devices.GetSize(); ++i)
    {
        // A null entry still gets a line, with empty text. Leaving it out would shift the
        // following lines against m_areaSource.
        const auto* area = static_cast<const DeviceListEntry*>(m_areaSource.m_Devices[i]);
        const char* name = area != nullptr ? static_cast<LPCSTR>(area->m_DisplayText) : "";
        ::SendDlgItemMessageA(m_hWnd, IDC_AREA, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_AREA, CB_SETCURSEL, 0, 0);
}

void CDeviceBrowserDlg::ListAreas(int mode)
{
    // The device manager's entries are copied into this library's own: the browser may outlive the
    // module that made them.
    DeviceBrowserRequest listed;
    // The query is given the current usage and the mode, and of its outcome just the device list
    // is taken over; the rest of m_request stays as it was.
    listed.m_Usage = m_request.m_Usage;
    SendToDeviceManager(WM_DM_LIST_DEVICES_FOR_BROWSER, static_cast<WPARAM>(mode),
               reinterpret_cast<LPARAM>(&listed));
    m_request.m_Devices = listed.m_Devices;
}

int CDeviceBrowserDlg::ControllerClass() const
{
    // A series without tag trees treats a tag protocol like any other and shows plain device
    // addresses. The protocol names are compared without regard to case.
    if (!DialogLibraryState::Series().browserTagTrees)
        return DM_TEXT_DEVICE_ADDRESS;
    if (m_protocolName.CompareNoCase(kLogixProtocol) == 0)
        return DM_TEXT_CONTROLLER_TAG;
    if (m_protocolName.CompareNoCase(kRocProtocol) == 0)
        return DM_TEXT_ROC_TAG;
    return DM_TEXT_DEVICE_ADDRESS;
}

// Which device the browser starts on: the internal device when the controller offers no areas, the
// caller asks for it or its text is no address; else the class of the caller's address.
void CDeviceBrowserDlg::DecideStartMode()
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    m_protocolName = settings.m_ProtocolName;
    // -1 marks that no connection mode was answered. If it is still there after the call, a
    // controller with plain addresses is asked for its areas, and an empty list counts as having
    // none; a tag controller counts as having areas.
    int32_t noAreas = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONNECTION_MODE, reinterpret_cast<WPARAM>(&m_protocolName),
               reinterpret_cast<LPARAM>(&noAreas));
    const int controllerClass = ControllerClass();
    if (noAreas == -1)
    {
        noAreas = 0;
        if (controllerClass == DM_TEXT_DEVICE_ADDRESS)
        {
            ListAreas(0);
            noAreas = m_request.m_Devices.GetSize() == 0 ? 1 : 0;
        }
    }
    m_noControllerAreas = noAreas == 1 ? 1 : 0;
    AddressTextRequest working;
    working.CopyFrom(m_request);
    int addressClass = working.m_TextKind;
    // The internal device wins over whatever the address text says. The text is still sent for
    // checking, but the answer does not affect the mode.
    if (m_noControllerAreas == 1 || addressClass == 1)
    {
        m_displayMode = 1;
        SendToDeviceManager(WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&working));
    }
    else
    {
        if (controllerClass == DM_TEXT_DEVICE_ADDRESS)
        {
            // Plain addresses are checked without brackets. This changes the working copy, while
            // the request keeps its text as given.
            working.m_AddressText.Remove('[');
            working.m_AddressText.Remove(']');
        }
        // The tag protocols' texts are checked by the tag views when they come; plain texts here.
        const UINT check = WM_DM_VALIDATE_ADDRESS;
        // An empty text is not sent and counts as accepted, so the chain below starts the browser
        // in the controller's class. A refused text, or one naming a device that is no controller
        // area, leads to class 1, the internal device.
        const LRESULT answer =
            working.m_AddressText.IsEmpty()
                ? 1
                : SendToDeviceManager(check, 0, reinterpret_cast<LPARAM>(&working));
        if (answer == 0 || answer == kNotValid)
            addressClass = 1;
        else if (working.m_AddressText.IsEmpty())
            addressClass = controllerClass;
        else if (DeviceNumberRules::IsControllerArea(working.m_Address.m_DeviceNumber))
            addressClass =
                working.m_Address.m_AddressKind >= 0 ? working.m_Address.m_AddressKind : controllerClass;
        else
            addressClass = 1;
        m_displayMode = addressClass;
    }
    // The request's text kind follows the controller's class and not the class found in the
    // address, so the two can differ when the address carries a kind of its own.
    m_request.m_TextKind = m_displayMode == 1 ? 1 : controllerClass;
}

void CDeviceBrowserDlg::SetUpDeviceKinds()
{
    m_deviceKindCount = 0;
    if (m_noControllerAreas != 1)
        m_deviceKinds[m_deviceKindCount++] = TXT_UI_BROWSER_CONTROLLER_DEVICE;
    m_deviceKinds[m_deviceKindCount++] = TXT_UI_BROWSER_INTERNAL_DEVICE;
    ::SendDlgItemMessageA(m_hWnd, IDC_DEVICE_KIND, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < m_deviceKindCount; ++i)
        ::SendDlgItemMessageA(m_hWnd, IDC_DEVICE_KIND, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(m_deviceKinds[i]))));
    // The line is chosen from the mode, so DecideStartMode has to come first. CB_SETCURSEL sends
    // no CBN_SELCHANGE, hence OnDeviceKindChanged does not run here.
    const int line = m_displayMode == 1 ? m_deviceKindCount - 1 : 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_DEVICE_KIND, CB_SETCURSEL, line, 0);
}

void CDeviceBrowserDlg::OnDeviceKindChanged()
{
    const int line = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_DEVICE_KIND, CB_GETCURSEL, 0, 0));
    if (line < 0 || line >= m_deviceKindCount)
        return;
    // The entry chosen decides, not its position: the internal device is class 1, the controller the
    // protocol's class, so that a later pick takes the tag path where the protocol has tags.
    const bool internal = m_deviceKinds[line] == TXT_UI_BROWSER_INTERNAL_DEVICE;
    m_request.m_TextKind = internal ? 1 : ControllerClass();
    m_displayMode = internal ? 1 : ControllerClass();
    // The new mode must be stored before the areas are asked for, the areas must be in the box
    // before OnAreaChanged reads its selection, and the panel is laid out last. The panel's tags
    // are loaded again just for the controller.
    ListAreas(m_displayMode);
    FillAreaBox();
    OnAreaChanged();
    if (m_tagPanel != nullptr)
    {
        m_tagPanel->ApplyLayout(m_displayMode);
        if (!internal)
            m_tagPanel->Reload();
    }
}

void CDeviceBrowserDlg::SetUpStationControls()
{
    // A project without station numbers hides the label, field and spin. ComposeFieldAddress then
    // uses station 0.
    if (m_stationUsed != 1)
    {
        for (int id : {IDC_STATION_LABEL, IDC_STATION, IDC_STATION_SPIN})
            if (HWND item = ::GetDlgItem(m_hWnd, id))
                ::ShowWindow(item, SW_HIDE);
        return;
    }
    // A radix other than 8 or 10 means hexadecimal. The spin control itself knows base 10 and 16
    // only, so an octal station runs as a decimal position that OnStationSpin translates. The text
    // limit of 3 fits 255 as well as the octal 377.
    const int radix = m_stationRadix == 8 || m_stationRadix == 10 ? m_stationRadix : 16;
    ::SendDlgItemMessageA(m_hWnd, IDC_STATION_SPIN, UDM_SETBASE, radix == 16 ? 16 : 10, 0);
    if (m_displayMode != 3)
        ::SetDlgItemTextA(m_hWnd, IDC_STATION, FormatStation(m_stationLow, radix));
    ::SendDlgItemMessageA(m_hWnd, IDC_STATION, EM_LIMITTEXT, radix == 16 ? 6 : 3, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_STATION_SPIN, UDM_SETRANGE32, m_stationLow, m_stationHigh);
}

int CDeviceBrowserDlg::RunModalLoop()
{
    // The caller stops waiting once this returns and may then release its request, so ForgetCaller
    // runs first.
    const int result = CDeviceBrowserBase::RunModalLoop();
    ForgetCaller();
    return result;
}

LRESULT CDeviceBrowserDlg::OnApplyBrowseContent(WPARAM wParam, LPARAM lParam)
{
    // With wParam 1 the content is merged into the request, otherwise it replaces it. The
    // browser's own request may be passed as well: it is then neither merged nor cleared, since
    // clearing it before the copy would lose what it holds.
    auto* content = reinterpret_cast<DeviceBrowserRequest*>(lParam);
    if (content == nullptr)
        return 1;
    // The request kind and the show-selected choice belong to the open browser, not to the content
    // that arrives, so they are saved here and put back after the copy or merge.
    const int32_t kind = m_request.m_Context;
    const int32_t showSelected = m_request.m_ShowSelectedDevice;
    if (content != &m_request && wParam == 1)
        MergeScreenContent(*content);
    else if (content != &m_request)
    {
        m_request.ClearContent();
        m_request.CopyFrom(*content);
    }
    m_request.m_Context = kind;
    m_request.m_ShowSelectedDevice = showSelected;
    // A merge refills the list from the arrived content, a replacement from the whole request.
    // Another wParam updates the request and the buttons but leaves the rows alone.
    if (wParam == 1)
        RefillUsageList(*content, 0, false);
    else if (wParam == 0)
        RefillUsageList(m_request, 0, true);
    UpdateListButtons();
    return 1;
}

LRESULT CDeviceBrowserDlg::OnSetRequestKind(WPARAM, LPARAM lParam)
{
    // Just the stored kind changes; the buttons that depend on it follow at the next
    // UpdateListButtons, for example on an idle message.
    m_request.m_Context = static_cast<int32_t>(lParam);
    return 1;
}

LRESULT CDeviceBrowserDlg::OnGetRequestKind(WPARAM, LPARAM lParam)
{
    if (auto* answer = reinterpret_cast<int*>(lParam))
        *answer = m_request.m_Context;
    return 1;
}

LRESULT CDeviceBrowserDlg::OnImportTagText(WPARAM, LPARAM lParam)
{
    // The text is converted in place through lParam, and just while the browser works in the
    // alternate notation.
    if (m_notation == 1 && lParam != 0)
        SendToDeviceManager(WM_DM_FROM_DISPLAY_NOTATION, 0, lParam);
    return 1;
}

LRESULT CDeviceBrowserDlg::OnRefresh(WPARAM, LPARAM lParam)
{
    // A hidden browser ignores the refresh.
    if (GetSafeHwnd() == nullptr || !IsWindowVisible())
        return 0;
    if (lParam == DLG_REFRESH_WHOLE_PROJECT)
    {
        // A fresh request is filled and then applied like one sent from outside: with 0 to replace
        // the content for the whole project, with 1 to merge for the active screen.
        DeviceBrowserRequest fresh;
        SendToDeviceManager(WM_DM_GET_BROWSER_DEVICES, 0, reinterpret_cast<LPARAM>(&fresh));
        OnApplyBrowseContent(0, reinterpret_cast<LPARAM>(&fresh));
    }
    else if (lParam == DLG_REFRESH_ACTIVE_SCREEN)
    {
        HWND mainWindow = nullptr;
        SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, reinterpret_cast<LPARAM>(&mainWindow));
        // The active screen is found in steps: the hub names the main window, that window gives
        // the screen's key, and the project manager turns the key into a record with the screen
        // number. A key of 0 skips the record.
        LPARAM screenKey = 0;
        if (mainWindow != nullptr)
            ::SendMessageA(mainWindow, WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0,
                           reinterpret_cast<LPARAM>(&screenKey));
        ScreenFileRequest screen;
        if (screenKey != 0)
            SendToProjectManager(WM_PM_GET_OPEN_SCREEN_RECORD, static_cast<WPARAM>(screenKey),
                       reinterpret_cast<LPARAM>(&screen));
        DeviceBrowserRequest fresh;
        // This kind tells the device manager what to collect. It does not change the browser's own
        // kind, which OnApplyBrowseContent restores.
        fresh.m_Context = DM_BROWSER_WHOLE_PROJECT;
        SendToDeviceManager(WM_DM_GET_BROWSER_SCREEN_DEVICES,
                   static_cast<WPARAM>(screen.ScreenNumber()), reinterpret_cast<LPARAM>(&fresh));
        OnApplyBrowseContent(1, reinterpret_cast<LPARAM>(&fresh));
    }
    return 0;
}

void CDeviceBrowserDlg::UpdateCallerWindow(int requestKind)
{
    if (!HasChildWindow(m_owner))
        return;
    // A pick disables the caller's window, as a modal dialog would, and browsing enables it. The
    // editor link's check box is set to the same state because OnEditorLinkClicked later reads it
    // to decide about the window again.
    BOOL enable = FALSE;
    if (IsBrowsing(requestKind))
        enable = TRUE;
    else if (!IsPicking(requestKind))
        return;
    ::EnableWindow(m_owner, enable);
    EnableItem(IDC_EDITOR_LINK, enable != FALSE);
    CheckEditorLink(enable);
}

void CDeviceBrowserDlg::UpdateListButtons()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // Finding and exporting need rows, importing needs a browsing kind, and changing or deleting
    // needs both. Since OnKickIdle calls this too, the buttons follow changes of the list without
    // the changing code having to call it.
    const bool rows = UsageRowCount() != 0;
    const bool browsing = IsBrowsing(m_request.m_Context);
    EnableItem(IDC_DELETE_UNUSED, rows && browsing);
    EnableItem(IDC_DELETE, rows && browsing);
    EnableItem(IDC_FIND, rows);
    EnableItem(IDC_CHANGE, rows && browsing);
    EnableItem(IDC_EXPORT, rows);
    EnableItem(IDC_IMPORT, browsing);
    // The tip explains greyed buttons just while a pick is running. In a browsing kind the text is
    // empty, even if an empty list has greyed them.
    m_greyedTip.Attach(m_hWnd, {IDC_CHANGE, IDC_DELETE_UNUSED, IDC_DELETE},
                       browsing ? CString() : UiText(TXT_UI_BROWSER_CHANGE_FROM_EDITOR));
}

LRESULT CDeviceBrowserDlg::OnSetCursorMessage(WPARAM, LPARAM)
{
    // A disabled button gets no mouse messages, so the dialog's own WM_SETCURSOR is used to track
    // the pointer over it. Default then still sets the cursor's shape.
    m_greyedTip.Follow();
    return Default();
}

void CDeviceBrowserDlg::OnTimer(UINT_PTR nIDEvent)
{
    // The tip's watch timer does not depend on mouse movement; other timers go on to the base
    // class.
    if (nIDEvent == CGreyedButtonTip::kWatchTimer)
        m_greyedTip.Follow();
    else
        CDeviceBrowserBase::OnTimer(nIDEvent);
}

void CDeviceBrowserDlg::OnProjectNumber()
{
    ProjectSettingsBundle bundle;
    // The dialog is opened just when the project manager answers 1, because it works on the bundle
    // filled here. The bundle is a local and lives until the dialog call returns.
    if (SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) == 1)
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MEMORY_ALLOCATION,
                   reinterpret_cast<LPARAM>(&bundle));
}

// ---- the usage list and the panels (their own parts fill these in) ---------------------------


void CDeviceBrowserDlg::EnableStation(bool enable)
{
    // Switching off clears the field. Switching on acts just on a disabled field, so a typed
    // station survives the change between two areas that both use stations; after a stationless
    // area the field restarts at 0 or at the lowest station, as the series has it.
    const HWND field = ::GetDlgItem(m_hWnd, IDC_STATION);
    if (field == nullptr)
        return;
    if (!enable)
    {
        ::SetWindowTextA(field, "");
        ::EnableWindow(field, FALSE);
        EnableItem(IDC_STATION_SPIN, false);
        return;
    }
    if (::IsWindowEnabled(field))
        return;
    ::EnableWindow(field, TRUE);
    EnableItem(IDC_STATION_SPIN, true);
    ::SetWindowTextA(field, FormatStation(DialogLibraryState::Series().stationRestartsAtZero ? 0 : m_stationLow,
                                          m_stationRadix));
}

// The area's first address and the station fields as the area has them.
void CDeviceBrowserDlg::OnAreaChanged()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const DeviceListEntry* area = SelectedArea();
    if (area == nullptr)
        return;
    if (m_stationUsed == 1)
        EnableStation(!DeviceNumberRules::IsStationless(area->m_DeviceNumber));
    CString number;
    // The first address is written in hexadecimal, so a range start of 256 appears as "100".
    // Writing the fields raises EN_CHANGE, and OnCommand therefore looks up comment and names
    // while this method is still running.
    number.Format("%lX", static_cast<unsigned long>(static_cast<uint32_t>(area->m_FirstRangeStart)));
    ::SetDlgItemTextA(m_hWnd, IDC_ADDRESS, number);
    ::SetDlgItemTextA(m_hWnd, IDC_BIT, "");
    LimitAddressField(*area);
    m_current.m_DeviceNumber = area->m_DeviceNumber;
    m_current.m_BitNumber = DeviceAddress::kWholeWord;
    // The notation comes after the plain number is in the field.
    UpdateNotationControls();
    if (m_notation == 1)
        ToAlternateNotation(*area);
    ShowCommentOfAddress();
    // With the box ticked the usage list depends on the selected area, so the filter is applied
    // anew.
    if (::IsDlgButtonChecked(m_hWnd, IDC_SELECTED_AREA_ONLY) == BST_CHECKED)
        OnAreaFilterClicked();
}

void CDeviceBrowserDlg::LimitAddressField(const DeviceListEntry& area)
{
    // A width of 0 or less leaves the present limit in place; sent to the field, EM_LIMITTEXT with
    // 0 would lift the limit to the control's maximum.
    const int width = m_addressNotation.FieldWidth(area, m_notation == 1);
    if (width > 0)
        ::SendDlgItemMessageA(m_hWnd, IDC_ADDRESS, EM_LIMITTEXT, width, 0);
}

void CDeviceBrowserDlg::UpdateNotationControls()
{
    const DeviceListEntry* area = SelectedArea();
    // The entry button and the address spin exclude each other. The button appears for an area
    // with stations while a notation is set; without an area, or for a stationless one, the spin
    // is shown.
    const bool entryButton = m_notation != 0 && area != nullptr && !DeviceNumberRules::IsStationless(area->m_DeviceNumber);
    if (HWND button = ::GetDlgItem(m_hWnd, IDC_NOTATION_ENTRY))
        ::ShowWindow(button, entryButton ? SW_SHOW : SW_HIDE);
    if (HWND spin = ::GetDlgItem(m_hWnd, IDC_ADDRESS_SPIN))
    {
        ::ShowWindow(spin, entryButton ? SW_HIDE : SW_SHOW);
        ::EnableWindow(spin, entryButton ? FALSE : TRUE);
    }
}

LRESULT CDeviceBrowserDlg::OnStationSpin(int position, int delta)
{
    // Answering 1 makes the spin control drop the change, so the station does not go below 0.
    if (position == 0 && delta <= -1)
        return 1;
    CString shown;
    if (m_stationRadix == 8)
    {
        // The position's decimal digits are octal ones: 17 is station 15.
        int value = 0;
        for (int rest = position, scale = 1; rest > 0; rest /= 10, scale *= 8)
            value += (rest % 10) * scale;
        value += delta;
        value = value > 255 ? 255 : value < 0 ? 0 : value;
        shown.Format("%o", static_cast<unsigned>(value));
        ::SetDlgItemTextA(m_hWnd, IDC_STATION, shown);
        // The position is left one step short of the text, since the control adds its own step
        // after the answer 0. Stepping up from "17" gives 15 + 1 = 16, shown as "20", and the
        // position is set to 19.
        const int next = std::atoi(shown) + (delta == 1 ? -1 : 1);
        ::SendDlgItemMessageA(m_hWnd, IDC_STATION_SPIN, UDM_SETPOS32, 0, next);
    }
    else if (m_stationRadix == 10 && DialogLibraryState::Series().stationSpinWritesDecimal)
    {
        // The position is already the decimal station here, so the text can be written from it
        // directly. Other cases leave the text to the spin control.
        shown.Format("%d", position + delta);
        ::SetDlgItemTextA(m_hWnd, IDC_STATION, shown);
    }
    return 0;
}

// ---- the address fields -----------------------------------------------------------------------

int CDeviceBrowserDlg::FindEntryByAddressText(const CString& text, int skipReplaced) const
{
    // The texts are compared exactly, including case, and the first match decides. With
    // skipReplaced set, a match whose uses moved away ends the search with -1, like no match.
    for (int i = 0; i < m_request.m_Addresses.GetSize(); ++i)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(m_request.m_Addresses[i]);
        if (entry == nullptr || entry->m_AddressText.Compare(text) != 0)
            continue;
        // Flag 1: the entry was removed or replaced away.
        if (skipReplaced != 0 && (entry->m_StateBits & BrowserAddressEntry::kUsesMovedAway) != 0)
            return -1;
        return i;
    }
    return -1;
}

// The address as the register command builds it: the area's device, the station in the project's
// radix, the hexadecimal digits and the bit; the device manager's text of it is the entries' key.
bool CDeviceBrowserDlg::ComposeFieldAddress(DeviceAddress& address, CString& text) const
{
    const DeviceListEntry* area = SelectedArea();
    if (area == nullptr)
        return false;
    char buffer[64] = {};
    address.m_DeviceNumber = area->m_DeviceNumber;
    ::GetDlgItemTextA(m_hWnd, IDC_ADDRESS, buffer, sizeof(buffer));
    // Text that is no hexadecimal number leaves this at 0, so an empty field stands for address 0.
    unsigned long number = 0;
    std::sscanf(buffer, "%lX", &number);
    address.m_AddressNumber = static_cast<uint32_t>(number);
    ::GetDlgItemTextA(m_hWnd, IDC_BIT, buffer, sizeof(buffer));
    // Just a bit from 0 to 15 in an enabled field is taken. "7" gives bit 7, while "16", an empty
    // field or a disabled one makes the address a whole word.
    int bit = -1;
    const HWND bitField = ::GetDlgItem(m_hWnd, IDC_BIT);
    if (bitField != nullptr && ::IsWindowEnabled(bitField) && buffer[0] != '\0' &&
        std::sscanf(buffer, "%d", &bit) == 1 && bit >= 0 && bit <= 15)
        address.m_BitNumber = static_cast<int16_t>(bit);
    else
        address.m_BitNumber = DeviceAddress::kWholeWord;
    address.m_StationNumber = 0;
    if (m_stationUsed == 1)
    {
        ::GetDlgItemTextA(m_hWnd, IDC_STATION, buffer, sizeof(buffer));
        // With base 16 strtoul accepts the "0x" that FormatStation writes, so "0x000F" reads as
        // 15. The station is stored in one byte: above 255 it becomes 0, as with the octal "400",
        // which is 256.
        const unsigned long station =
            std::strtoul(buffer, nullptr, m_stationRadix == 8 || m_stationRadix == 10 ? m_stationRadix : 16);
        address.m_StationNumber = static_cast<uint8_t>(station <= 255 ? station : 0);
    }
    address.m_AddressKind = DM_TEXT_DEVICE_ADDRESS;
    // The result is the device manager's verdict. On false the text must not be used for a lookup.
    return SendToDeviceManager(WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&address),
                      reinterpret_cast<LPARAM>(&text)) != 0;
}

void CDeviceBrowserDlg::ShowCommentOfAddress()
{
    DeviceAddress address;
    CString text;
    // An address that is not registered, or cannot be formatted, clears the comment so that the
    // previous one does not stay beside the new address.
    const int found = ComposeFieldAddress(address, text) ? FindEntryByAddressText(text, 0) : -1;
    const CString comment =
        found >= 0 ? static_cast<const BrowserAddressEntry*>(m_request.m_Addresses[found])->m_Comment
                   : CString();
    ::SetDlgItemTextA(m_hWnd, IDC_COMMENT, comment);
}

void CDeviceBrowserDlg::OnAddressSpin(int delta)
{
    const DeviceListEntry* area = SelectedArea();
    if (area == nullptr)
        return;
    DeviceAddress address;
    address.m_DeviceNumber = area->m_DeviceNumber;
    char buffer[64] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_ADDRESS, buffer, sizeof(buffer));
    unsigned long number = 0;
    std::sscanf(buffer, "%lX", &number);
    address.m_AddressNumber = static_cast<uint32_t>(number);
    // A delta of -1 means forward here, to the next address, and another delta means back.
    // OnBitSpin uses the same direction.
    const UINT step = delta == -1 ? WM_DM_NEXT_ADDRESS : WM_DM_PREVIOUS_ADDRESS;
    // The device manager does the step, starting from the number in the field and the selected
    // area's device. On the answer 0 the field keeps its text.
    if (SendToDeviceManager(step, 0, reinterpret_cast<LPARAM>(&address)) != 0)
    {
        CString shown;
        shown.Format("%lX", static_cast<unsigned long>(address.m_AddressNumber));
        if (area->m_FormatNumber == kOctalFormat &&
            shown.SpanIncluding("01234567").GetLength() != shown.GetLength())
        {
            // Decimal digits taken as octal ones, then stepped: "18" is 1 * 8 + 8.
            long value = 0;
            for (int i = 0; i < shown.GetLength() && shown[i] >= '0' && shown[i] <= '9'; ++i)
                value = value * 8 + (shown[i] - '0');
            value += delta == -1 ? 1 : -1;
            shown.Format("%o", static_cast<unsigned>(value < 0 ? 0 : value));
        }
        ::SetDlgItemTextA(m_hWnd, IDC_ADDRESS, shown);
    }
    ShowCommentOfAddress();
    OnShowAddressNames(0, 0);
}

void CDeviceBrowserDlg::OnBitSpin(int delta)
{
    const DeviceListEntry* area = SelectedArea();
    if (area == nullptr)
        return;
    DeviceAddress address;
    address.m_DeviceNumber = area->m_DeviceNumber;
    char buffer[16] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_BIT, buffer, sizeof(buffer));
    // An empty bit field counts as bit 0, so the step starts from there. Just the device and the
    // bit are filled in, not the address number. A refused step leaves the field as it was.
    int bit = 0;
    if (buffer[0] != '\0')
        std::sscanf(buffer, "%d", &bit);
    address.m_BitNumber = static_cast<int16_t>(bit);
    const UINT step = delta == -1 ? WM_DM_NEXT_BIT : WM_DM_PREVIOUS_BIT;
    if (SendToDeviceManager(step, 0, reinterpret_cast<LPARAM>(&address)) != 0)
    {
        CString shown;
        shown.Format("%d", static_cast<int>(address.m_BitNumber));
        ::SetDlgItemTextA(m_hWnd, IDC_BIT, shown);
    }
    ShowCommentOfAddress();
}

LRESULT CDeviceBrowserDlg::OnShowAddressNames(WPARAM, LPARAM)
{
    // In mode 2 the address comes from the tag panel and not from these fields, so there is
    // nothing to look up.
    if (m_displayMode == 2 || GetSafeHwnd() == nullptr)
        return 0;
    BrowserAddressEntry names;
    CString text;
    if (!ComposeFieldAddress(names.m_Address, text))
        return 0;
    // m_current follows the fields from here, even if the empty-field test below leaves the name
    // alone.
    m_current.m_AddressNumber = names.m_Address.m_AddressNumber;
    m_current.m_BitNumber = names.m_Address.m_BitNumber;
    SendToDeviceManager(WM_DM_FILL_ENTRY_TAG_TEXTS, reinterpret_cast<WPARAM>(&names), 0);
    if (::GetWindowTextLengthA(::GetDlgItem(m_hWnd, IDC_ADDRESS)) == 0)
        return 0;
    ::SetDlgItemTextA(m_hWnd, IDC_NAME, names.m_TagName);
    // A registered entry's comment has priority and was put there by ShowCommentOfAddress, which
    // the callers in this file run first. The device manager's comment is shown just for an
    // address without an entry.
    if (FindEntryByAddressText(text, 0) < 0)
        ::SetDlgItemTextA(m_hWnd, IDC_COMMENT, names.m_Comment);
    return 0;
}

BOOL CDeviceBrowserDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The usage list comes first, then the tag panel, then the dialog's own spins, and the rest
    // goes to the base class. Whoever handles the message ends the chain.
    if (OnUsageNotify(wParam, lParam, pResult))
        return TRUE;
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    LRESULT answer = 0;
    if (header != nullptr && m_tagPanel != nullptr && m_tagPanel->OnNotify(*header, answer))
    {
        if (pResult != nullptr)
            *pResult = answer;
        return TRUE;
    }
    if (header != nullptr && header->code == UDN_DELTAPOS &&
        (header->idFrom == IDC_ADDRESS_SPIN || header->idFrom == IDC_BIT_SPIN ||
         header->idFrom == IDC_STATION_SPIN))
    {
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        if (header->idFrom == IDC_STATION_SPIN)
        {
            // The answer of the station spin matters, as 1 cancels the change. The address and bit
            // spins are answered with 0, because their handlers work from the field's text and
            // ignore the spin's position.
            if (pResult != nullptr)
                *pResult = OnStationSpin(change->iPos, change->iDelta);
            return TRUE;
        }
        if (header->idFrom == IDC_ADDRESS_SPIN)
            OnAddressSpin(change->iDelta);
        else
            OnBitSpin(change->iDelta);
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return CDeviceBrowserBase::OnNotify(wParam, lParam, pResult);
}

// Shows the address of the text: a registered one with its comment, else the caller's address or,
// where the series reads an unlisted text itself, the address the device manager reads in it as one
// of the browser's current kind and area.
void CDeviceBrowserDlg::GoToAddress(const CString& given, const DeviceAddress& fallback)
{
    if (given.IsEmpty() || GetSafeHwnd() == nullptr)
        return;
    CString text = given;
    // The tag modes look the text up as given, brackets included.
    if (m_displayMode != 2 && m_displayMode != 3)
    {
        text.Remove('[');
        text.Remove(']');
    }
    DeviceAddress shown;
    const int found = FindEntryByAddressText(text, 0);
    if (found >= 0)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(m_request.m_Addresses[found]);
        ::SetDlgItemTextA(m_hWnd, IDC_COMMENT, entry->m_Comment);
        shown.CopyFrom(entry->m_Address);
    }
    else if (!DialogLibraryState::Series().browserValidatesUnlistedText || !ReadUnlistedText(text, shown))
        shown.CopyFrom(fallback);
    // In the other modes nothing more is shown here; the tag panel gets the text through
    // ShowAddressText.
    if (m_displayMode != 0 && m_displayMode != 1)
        return;
    // The area is found by device number, and -1 clears the selection and leaves the address
    // fields alone. Selecting by message raises no CBN_SELCHANGE, so OnAreaChanged does not
    // overwrite the address with the area's first one.
    int line = -1;
    for (int i = 0; i < m_areaSource.m_Devices.GetSize() && line < 0; ++i)
    {
        const auto* area = static_cast<const DeviceListEntry*>(m_areaSource.m_Devices[i]);
        if (area != nullptr && area->m_DeviceNumber == shown.m_DeviceNumber)
            line = i;
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_AREA, CB_SETCURSEL, line, 0);
    if (line < 0)
        return;
    if (m_stationUsed == 1)
        ::SetDlgItemTextA(m_hWnd, IDC_STATION, FormatStation(shown.m_StationNumber, m_stationRadix));
    CString number;
    number.Format("%lX", static_cast<unsigned long>(shown.m_AddressNumber));
    ::SetDlgItemTextA(m_hWnd, IDC_ADDRESS, number);
    // The text stays empty for a whole word, which ComposeFieldAddress reads back as a whole word.
    CString bit;
    if (shown.m_BitNumber != DeviceAddress::kWholeWord && shown.m_BitNumber >= 0)
        bit.Format("%d", static_cast<int>(shown.m_BitNumber));
    ::SetDlgItemTextA(m_hWnd, IDC_BIT, bit);
    // The whole address is stored after the fields are written, because each change of the address
    // or bit field can already have put a half-updated number and bit into m_current.
    m_current.CopyFrom(shown);
    if (m_notation == 1)
        if (const DeviceListEntry* area = SelectedArea())
            ToAlternateNotation(*area);
}

// The browser's own kind stays as it is whatever kind the device manager reads the text as.
bool CDeviceBrowserDlg::ReadUnlistedText(const CString& text, DeviceAddress& address)
{
    // The text is read into a local record, so the kind that comes back does not reach m_request.
    // The selected area's device number is filled in beforehand as the device manager's starting
    // point.
    AddressTextRequest record;
    record.m_TextKind = m_displayMode;
    record.m_AddressText = text;
    if (const DeviceListEntry* area = SelectedArea())
        record.m_Address.m_DeviceNumber = area->m_DeviceNumber;
    const LRESULT answer = SendToDeviceManager(WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&record));
    // On a refusal the caller's address stays untouched, and GoToAddress goes on to its fallback.
    if (answer == 0 || answer == kNotValid)
        return false;
    address.CopyFrom(record.m_Address);
    return true;
}

BOOL CDeviceBrowserDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (OnUsageCommand(wParam, lParam))
        return TRUE;
    // A non-zero lParam means that a control sent the command; menu and accelerator commands do
    // not go to the panel.
    if (m_tagPanel != nullptr && lParam != 0 && m_tagPanel->OnCommand(LOWORD(wParam), HIWORD(wParam)))
        return TRUE;
    if (LOWORD(wParam) == IDC_AREA && HIWORD(wParam) == CBN_SELCHANGE)
    {
        OnAreaChanged();
        return TRUE;
    }
    if ((LOWORD(wParam) == IDC_ADDRESS || LOWORD(wParam) == IDC_BIT) && HIWORD(wParam) == EN_CHANGE)
    {
        // This runs for typing as well as for text set by the program. It writes the comment and
        // name fields and not the address or bit, so it does not trigger itself. The comment
        // lookup must precede the names, which fill in a comment just for unregistered addresses.
        ShowCommentOfAddress();
        OnShowAddressNames(0, 0);
        return TRUE;
    }
    if (LOWORD(wParam) == IDC_DEVICE_KIND && HIWORD(wParam) == CBN_SELCHANGE)
    {
        OnDeviceKindChanged();
        return TRUE;
    }
    return CDeviceBrowserBase::OnCommand(wParam, lParam);
}

// ---- window -----------------------------------------------------------------------------------

int CDeviceBrowserDlg::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    return CDeviceBrowserBase::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

BOOL CDeviceBrowserDlg::OnInitDialog()
{
    CDeviceBrowserBase::OnInitDialog();
    const CString title = UiText(TXT_UI_DEVICE_BROWSER_TITLE);
    if (!title.IsEmpty())
        SetWindowText(title);
    // The settings come first because the show-selected box below is set from them.
    // DecideStartMode then supplies the protocol name and mode that the device kinds, the areas,
    // the station controls and the tag panel depend on.
    LoadBrowserSettings();
    if (HWND placeholder = ::GetDlgItem(m_hWnd, IDC_PLACEHOLDER))
        ::ShowWindow(placeholder, SW_HIDE);
    InitUsageList();
    DecideStartMode();
    SetUpDeviceKinds();
    // The tag views fill their own panels; their areas come from the device manager alike.
    ListAreas(m_displayMode);
    FillAreaBox();
    ::CheckDlgButton(m_hWnd, IDC_SELECTED_AREA_ONLY,
                     m_request.m_ShowSelectedDevice == 1 ? BST_CHECKED : BST_UNCHECKED);
    SetUpStationControls();
    MakeTagPanel();
    if (m_tagPanel != nullptr)
    {
        m_tagPanel->Start();
        if (m_displayMode == 2 || m_displayMode == 3)
            m_tagPanel->ShowAddressText(m_request.m_AddressText);
    }
    RefillUsageList(m_request, 1, true);
    // The area's first address is written before GoToAddress, so a given address replaces it and
    // an empty one leaves it standing. The tag modes skip this step.
    if (m_displayMode != 2 && m_displayMode != 3)
        OnAreaChanged();
    EnableItem(IDC_SELECT, IsPicking(m_request.m_Context));
    UpdateCallerWindow(m_request.m_Context);
    if (!m_request.m_AddressText.IsEmpty())
        GoToAddress(m_request.m_AddressText, m_request.m_Address);
    // Filling the window is no edit, so the browser starts without changes that closing would ask
    // about.
    m_modified = 0;
    UpdateListButtons();
    // If the hub gives no answer, this stays 0 and the tag editor button is disabled.
    int32_t started = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_TAG_EDITOR_STARTED, 0, reinterpret_cast<LPARAM>(&started));
    if (started != 1)
        EnableItem(IDC_TAG_EDITOR, false);
    // The link box is hidden, yet its check state is still used to decide whether the caller's
    // window is enabled.
    if (HWND link = ::GetDlgItem(m_hWnd, IDC_EDITOR_LINK))
        ::ShowWindow(link, SW_HIDE);
    return TRUE;
}

void CDeviceBrowserDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDeviceBrowserBase::OnShowWindow(bShow, nStatus);
    if (bShow != TRUE)
    {
        // The tip is a helper of the visible browser and must not remain on the screen after it.
        m_greyedTip.Hide();
        return;
    }
    // The caller's window is enabled and raised first, then OnEditorLinkClicked sets its state
    // from the box. In the reverse order a pick would leave the caller's window enabled.
    ReleaseMainWindow();
    UpdateListButtons();
    OnEditorLinkClicked();
}

void CDeviceBrowserDlg::OnSize(UINT nType, int cx, int cy)
{
    CDeviceBrowserBase::OnSize(nType, cx, cy);
    // The whole window is repainted, not just the newly exposed part.
    Invalidate();
}

void CDeviceBrowserDlg::OnRestyleFrame()
{
    const LONG style = ::GetWindowLongA(m_hWnd, GWL_STYLE);
    ::SetWindowLongA(m_hWnd, GWL_STYLE, style & ~WS_THICKFRAME);
    ::SetWindowLongA(m_hWnd, GWL_STYLE, style);
}

LRESULT CDeviceBrowserDlg::OnKickIdle(WPARAM, LPARAM)
{
    // RunModalLoop sends this message when the queue runs empty, so the buttons are refreshed
    // after each burst of input.
    UpdateListButtons();
    return 0;
}

void CDeviceBrowserDlg::OnDestroy()
{
    // The trees' items hold node references: they go with the items, before the window takes them.
    if (m_tagPanel != nullptr)
        m_tagPanel->ClearTrees();
    CDeviceBrowserBase::OnDestroy();
}

LRESULT CDeviceBrowserDlg::OnSysCommand(WPARAM wParam, LPARAM lParam)
{
    // Windows uses the low four bits of the command itself, so they are masked off before the
    // comparison. The tree is emptied before the default handling turns the command into WM_CLOSE.
    if ((wParam & 0xFFF0u) == SC_CLOSE && m_tagPanel != nullptr && DialogLibraryState::Series().addressTags)
        m_tagPanel->EmptyTagTree();
    return DefWindowProc(WM_SYSCOMMAND, wParam, lParam);
}

void CDeviceBrowserDlg::OnClose()
{
    // The base handler is not called: the window is hidden by OnCancel and not destroyed, which
    // keeps it ready for the next request.
    OnCancel();
}

void CDeviceBrowserDlg::OnCancel()
{
    // The caller's window is enabled before the browser is hidden, since Windows cannot activate a
    // disabled window and would pick another one. This way of closing neither asks about pending
    // edits nor saves settings; OnCloseBrowser does both.
    ReleaseMainWindow();
    CheckEditorLink(FALSE);
    ForgetCaller();
    EndModalLoop(IDCANCEL);
    ShowWindow(SW_HIDE);
}

void CDeviceBrowserDlg::PostNcDestroy()
{
    // A window can be destroyed without passing through the close handlers, so the caller is
    // forgotten here too.
    ForgetCaller();
    CDeviceBrowserBase::PostNcDestroy();
}

// ---- settings, the editor link and closing ---------------------------------------------------

CString CDeviceBrowserDlg::SettingsFilePath()
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    // No separator is inserted, so the folder from the hub has to end with one.
    return folder + "VQ.INI";
}

void CDeviceBrowserDlg::LoadBrowserSettings()
{
    CIniFile settings(SettingsFilePath(), kSettingsSection, 0);
    m_optionsFlag = settings.GetInt("Options", 0) != 0 ? 1 : 0;
    m_filterIndex = settings.GetInt("ShowRangeType", 0);
    // A screen filter outside its box falls back to the first line.
    if (m_filterIndex < 0 || m_filterIndex > 9)
        m_filterIndex = 0;
    m_request.m_ShowSelectedDevice = settings.GetInt("ShowTheSelectedDevice", m_filterIndex) != 0 ? 1 : 0;
    m_expansionStyle = settings.GetInt("CrossReference", m_filterIndex);
    // Just the styles 0 to 2 are kept; a stored number outside them becomes 0.
    if (m_expansionStyle < 0 || m_expansionStyle > 2)
        m_expansionStyle = 0;
}

void CDeviceBrowserDlg::SaveBrowserSettings()
{
    // The same file, section and keys are used as in LoadBrowserSettings. A key changed here must
    // change there too, or the choice is lost at the next start.
    CIniFile settings(SettingsFilePath(), kSettingsSection, 0);
    settings.WriteInt("Options", m_optionsFlag);
    settings.WriteInt("ShowRangeType", m_filterIndex);
    settings.WriteInt("ShowTheSelectedDevice", static_cast<int>(m_request.m_ShowSelectedDevice));
    settings.WriteInt("CrossReference", m_expansionStyle);
}

void CDeviceBrowserDlg::OnEditorLinkClicked()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // If the caller's window is gone, the application's main window takes its place, and m_owner
    // keeps it for later calls.
    if (!HasChildWindow(m_owner))
    {
        CWnd* main = AfxGetMainWnd();
        m_owner = main != nullptr ? main->GetSafeHwnd() : nullptr;
    }
    const bool ticked = ::IsDlgButtonChecked(m_hWnd, IDC_EDITOR_LINK) == BST_CHECKED;
    if (m_owner != nullptr && ::IsWindow(m_owner))
        ::EnableWindow(m_owner, ticked ? TRUE : FALSE);
    // Whatever state the caller's window gets, the browser itself stays enabled.
    EnableWindow(TRUE);
}

void CDeviceBrowserDlg::ReleaseMainWindow()
{
    if (!HasChildWindow(m_owner))
        return;
    // Just a disabled window is enabled again, while raising it happens either way.
    if (!::IsWindowEnabled(m_owner))
        ::EnableWindow(m_owner, TRUE);
    ::BringWindowToTop(m_owner);
}

void CDeviceBrowserDlg::OnCloseBrowser()
{
    // The result stays a cancel unless edits were pending, the user agreed and the device manager
    // answered 1. Without pending edits no question is asked.
    int result = IDCANCEL;
    if (m_modified == 1)
    {
        // The selector changes the wording of the question; both texts lead to the same hand-over.
        const int text =
            m_questionSelector == 1 ? TXT_MSG_BROWSER_APPLY_AFTER_REPLACEMENT : TXT_MSG_BROWSER_APPLY_CHANGES;
        if (AfxShowMessageBox(m_hWnd, MessageText(text), nullptr, MB_OKCANCEL | MB_ICONQUESTION, 0) == IDOK)
        {
            // A refused hand-over leaves the changes pending: the caller must not hear success.
            if (SendToDeviceManager(WM_DM_APPLY_BROWSER_EDITS, 0,
                           reinterpret_cast<LPARAM>(&m_request)) == 1)
            {
                m_modified = 0;
                result = static_cast<int>(BROWSER_EDITS_APPLIED);
            }
        }
    }
    // This marks the loop as ended but does not leave this handler. The steps below still run
    // before RunModalLoop returns to its caller.
    EndModalLoop(result);
    CheckEditorLink(FALSE);
    // The columns are saved while the list window still exists, and the caller's window is enabled
    // again before the browser hides, for the same reason as in OnCancel.
    m_usageList.SaveColumns();
    SaveBrowserSettings();
    m_suppress = 1;
    ReleaseMainWindow();
    ShowWindow(SW_HIDE);
}

// ---- helpers ----------------------------------------------------------------------------------

void CDeviceBrowserDlg::EnableItem(int id, bool enable)
{
    // A control missing from the dialog is skipped, so callers need not check for it.
    if (HWND item = ::GetDlgItem(m_hWnd, id))
        ::EnableWindow(item, enable ? TRUE : FALSE);
}

void CDeviceBrowserDlg::CheckEditorLink(BOOL checked)
{
    // Setting the check this way sends no command, so OnEditorLinkClicked does not run and the
    // caller's window keeps its state.
    if (GetSafeHwnd() != nullptr)
        ::CheckDlgButton(m_hWnd, IDC_EDITOR_LINK, checked ? BST_CHECKED : BST_UNCHECKED);
}
