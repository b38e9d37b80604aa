/*
 * Shows the host stations in an editable grid, with address and port, protocol values or tag files
 * depending on the host type: tag-name, ROC or plain. The constructor fetches the station number
 * range; OnInitDialog then builds columns, widths and rows once and asks for missing tag files.
 * Grid rows are indexes into the record's station arrays, while the number shown adds the lowest
 * station number. The reset and import buttons change the record at once, but OnOK takes addresses
 * and ports from the grid. m_tagFilesChanged tells OnCancel to have the tag files opened again.
 */
#include "ProjectSettings/CHostIFNetworkPPage.h"

#include <commctrl.h>

#include <algorithm>

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaHostNetworkIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ProjectSettings/HostTagFileImport.h"
#include "HostTagFileName.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CHostIFNetworkPPage, CPropertyPage)

namespace
{
using Steps = GeneralPageSteps;

constexpr char kColumnKey[] = "HOST_IF_NETWORK";
constexpr int kListKind = 6;
constexpr int kStoredWidthMinimum = 10;
constexpr int kCaptionMargin = 16;
constexpr int kAddressWidth = 100;
constexpr int kNarrowWidth = 40;
constexpr DWORD kTagEditorWait = 500;
// The leading backslash joins it to the template folder, and the two parent steps climb two
// levels: from C:\A\B\C the file is looked up below C:\A.
constexpr char kRocSource[] = "\\..\\..\\EmersonROCProtocol\\floboss107.host.tag";

CString WithoutAmpersands(CString caption)
{
    // Dialog labels mark their access key with an ampersand, which means nothing in a column
    // header. A doubled ampersand goes as well.
    caption.Replace("&", "");
    return caption;
}

bool TagEditorStarted()
{
    int32_t started = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_TAG_EDITOR_STARTED, 0, reinterpret_cast<LPARAM>(&started));
    return started == 1;
}

void ReloadTagEditorSettings()
{
    // The hub is told first, then the calling thread sleeps for half a second, so the window does
    // not respond during the wait.
    SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, 0, 0);
    ::Sleep(kTagEditorWait);
}
} // namespace

CHostIFNetworkPPage::CHostIFNetworkPPage() : CPropertyPage(IDD_SEVA_HOST_IF_NETWORK_PAGE), m_values(nullptr) {}

CHostIFNetworkPPage::CHostIFNetworkPPage(ProjectSettings* record)
    : CPropertyPage(IDD_SEVA_HOST_IF_NETWORK_PAGE), m_record(record), m_values(record)
{
    m_psp.dwFlags |= PSP_HASHELP;
    if (m_record == nullptr)
        return;
    m_details = m_record->m_ShowDetails == 1;
    uint16_t lowest = 0;
    uint16_t highest = 0;
    // The project manager's range is preferred; the core is asked only if that message returns 0.
    if (SendToProjectManager(WM_PM_GET_NUMBER_RANGE, reinterpret_cast<WPARAM>(&lowest),
                   reinterpret_cast<LPARAM>(&highest)) == 0)
        SendToSlot(SLOT_CORE, WM_CORE_GET_STATION_RANGE, reinterpret_cast<WPARAM>(&lowest),
                   reinterpret_cast<LPARAM>(&highest));
    // The two words are read as signed, so 0xFFFF becomes -1 and not 65535.
    m_lowest = static_cast<int16_t>(lowest);
    m_highest = static_cast<int16_t>(highest);
}

CHostIFNetworkPPage::~CHostIFNetworkPPage() = default;

CProjectSettingPSheet* CHostIFNetworkPPage::Sheet() const
{
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CProjectSettingPSheet))
               ? static_cast<CProjectSettingPSheet*>(parent)
               : nullptr;
}

// The project folder keeps its trailing backslash; the base is the folder and the project's name.
CString CHostIFNetworkPPage::PathBase() const
{
    // A folder without its closing backslash gets one in this copy: C:\P and Line give C:\P\Line.
    // An empty folder adds none, which leaves the bare project name.
    CString folder = m_record->m_ProjectFolder;
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '\\')
        folder += "\\";
    return folder + m_record->m_ProjectName;
}

bool CHostIFNetworkPPage::IsRoc() const
{
    return HostStationValues::TagProtocolKind(*m_record) == HostStationValues::kRocTags;
}

// A series without tag-name addresses keeps no tag files of the host stations.
bool CHostIFNetworkPPage::IsLogix() const
{
    return HostStationValues::TagProtocolKind(*m_record) == HostStationValues::kLogixTags;
}

void CHostIFNetworkPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // The exchange runs again with each UpdateData, and OnInitDialog calls it once more itself;
    // the handle test keeps the list from being subclassed twice.
    if (m_list.GetSafeHwnd() == nullptr)
        if (HWND list = ::GetDlgItem(m_hWnd, IDC_HNP_STATION_LIST))
            m_list.SubclassWindow(list);
}

BOOL CHostIFNetworkPPage::OnInitDialog()
{
    // The base class runs the data exchange, which attaches m_list to the list window; the grid
    // calls below need that.
    CPropertyPage::OnInitDialog();
    // A second initialisation would insert the columns and rows again, so m_built lets the setup
    // run only once.
    if (m_record == nullptr || m_built)
        return FALSE;
    m_built = true;
    m_list.SetDrawMode(2);
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.m_gridLines = 1;
    m_list.SetListMode(kListKind);
    m_list.CreateEditors(TRUE);
    m_list.SetRowHeight(CListGridCtrl::WorkspaceRowHeight());
    CString hostType = m_record->m_ProtocolName;
    // The receiver gets the record itself and not a copy, so whatever it fills in is there before
    // any OK and is not taken back by this page's OnCancel.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_HOST_VALUES, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(m_record));
    m_values.ReadDescriptors();
    CStringArray captions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_STATION_PARAMETER_LABELS, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&captions));
    // The columns come before the widths, which are set for the columns the header then has, and
    // the rows last, since FillRows writes into the columns.
    SetUpColumns(captions);
    SetUpWidths();
    m_values.LoadPageChoices();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    FillRows();
    Steps::Enable(*this, {IDC_HNP_STATION_DIALOG}, false);
    UpdateData(FALSE);
    EnsureHostTagFiles();
    return TRUE;
}

void CHostIFNetworkPPage::SetUpColumns(const CStringArray& captions)
{
    m_list.InsertColumn(0, UiText(TXT_UI_HOST_STATION_COLUMN_NUMBER), LVCFMT_LEFT, 30);
    // A ROC host type gets the address and port columns with width 0 rather than none, so the
    // later columns keep the same indexes for each host type.
    m_list.InsertColumn(1, UiText(TXT_UI_HOST_STATION_COLUMN_ADDRESS), LVCFMT_LEFT, IsRoc() ? 0 : 100);
    m_list.InsertColumn(2, UiText(TXT_UI_HOST_STATION_COLUMN_PORT), LVCFMT_LEFT, IsRoc() ? 0 : 30);
    // The lambda does not check its index, so each use below tests the number of captions first.
    auto caption = [&captions](int entry) { return WithoutAmpersands(captions[entry]); };
    if (IsLogix())
    {
        CString hostType = m_record->m_ProtocolName;
        int32_t usesTagFile = 0;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_USES_HOST_TAG_FILE, reinterpret_cast<WPARAM>(&hostType),
                   reinterpret_cast<LPARAM>(&usesTagFile));
        if (usesTagFile == 1)
        {
            Steps::Show(*this, {IDC_HNP_IMPORT_TAG_FILE, IDC_HNP_TAG_BROWSER}, true);
            m_list.InsertColumn(3, captions.GetSize() > 0 ? caption(0) : CString(), LVCFMT_LEFT, 50);
            m_list.InsertColumn(4, UiText(TXT_UI_HOST_STATION_COLUMN_TAG_FILE), LVCFMT_LEFT, 50);
        }
        // The two tag buttons are enabled only if the tag editor runs. If it does not, the hub is
        // told of the tag files and the page opens half a second later.
        const bool started = TagEditorStarted();
        Steps::Enable(*this, {IDC_HNP_IMPORT_TAG_FILE, IDC_HNP_TAG_BROWSER}, started);
        if (!started)
            ReloadTagEditorSettings();
    }
    else if (IsRoc())
    {
        Steps::Show(*this, {IDC_HNP_STATION_DIALOG, IDC_HNP_RESET}, false);
        Steps::Show(*this, {DialogLibraryState::Series().hostPageButtons.defaults}, true);
        for (int entry = 0; entry < 2; ++entry)
            m_list.InsertColumn(kFirstValueColumn + entry, entry < captions.GetSize() ? caption(entry) : CString(),
                                LVCFMT_LEFT, 50);
    }
    else if (captions.GetSize() > 3)
        for (int entry = 0; entry < 4; ++entry)
            m_list.InsertColumn(kFirstValueColumn + entry, caption(entry), LVCFMT_LEFT, 50);
}

// Stored widths count only for plain host types; a width missing there, or any for a tag-name or ROC
// host type, is 60 or its caption's. ROC keeps its hidden address and port columns at 0.
void CHostIFNetworkPPage::SetUpWidths()
{
    const int columns = m_list.GetHeaderCtrl() != nullptr ? m_list.GetHeaderCtrl()->GetItemCount() : 0;
    std::vector<int> widths;
    if (!IsLogix() && !IsRoc())
    {
        // 0: no width stored, or one below the minimum
        widths = ColumnWidths::Load(kColumnKey, kColumnCount, kStoredWidthMinimum, 0);
        // The list is cut or filled up with zeros to the columns that exist; a zero means the
        // replacement width is used below.
        widths.resize(static_cast<size_t>(std::min(columns, kColumnCount)));
    }
    for (int column = 0; column < columns && column < kColumnCount; ++column)
    {
        // A ROC host type's address and port stay hidden.
        if (IsRoc() && (column == 1 || column == 2))
            continue;
        const int stored = column < static_cast<int>(widths.size()) ? widths[static_cast<size_t>(column)] : 0;
        const int width = stored != 0 ? stored : ReplacementWidth(column);
        m_list.SetColumnWidth(column, width);
    }
}

// A column without a stored width takes 60, widened to show its whole caption, and the address
// column a whole dotted address.
int CHostIFNetworkPPage::ReplacementWidth(int column) const
{
    char caption[128] = {};
    LVCOLUMNA item = {};
    item.mask = LVCF_TEXT;
    item.pszText = caption;
    item.cchTextMax = sizeof caption;
    ::SendMessageA(m_list.GetSafeHwnd(), LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    const int captionWidth = static_cast<int>(
        ::SendMessageA(m_list.GetSafeHwnd(), LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(caption)));
    // The station number and the port are short: their captions alone decide.
    const int narrowest = column == 0 || column == 2 ? kNarrowWidth : ColumnWidths::kReplacementWidth;
    // A port caption 20 pixels wide gives 36, so 40 is taken; one 30 wide gives 46 and keeps it.
    // An address caption of 50 gives 66, which the next step raises to 100.
    int width = std::max(narrowest, captionWidth + kCaptionMargin);
    if (column == 1)
        width = std::max(width, kAddressWidth);
    return width;
}

void CHostIFNetworkPPage::FillRows()
{
    // A plain or tag-name host type without the network link has one station; a ROC host type
    // lists its stations regardless of the link flag.
    const bool stations = IsRoc() || m_record->m_LinkFlag != 0;
    // The record keeps 32 stations: a wider or reversed range shows what it can.
    const int count = m_highest >= m_lowest ? m_highest - m_lowest + 1 : 1;
    // Stations 1 to 10 give 10 rows, 0 to 99 are cut to 32, and a range of 5 to 3 gives one row.
    // The limit also keeps row indexes inside the record's station array.
    m_rows = stations ? std::min(count, HostStationValues::kStationCount) : 1;
    for (int row = 0; row < m_rows; ++row)
    {
        CString number;
        number.Format("%d", m_lowest + row);
        m_list.InsertItem(row, number);
        FillRowTexts(row);
    }
    FillValueColumns();
}

void CHostIFNetworkPPage::FillRowTexts(int row)
{
    if (!IsRoc())
    {
        const HostTextEntry& station = m_record->m_HostTexts[static_cast<size_t>(row)];
        CString port;
        port.Format("%d", station.m_Port);
        m_list.SetItemText(row, 1, station.m_Text);
        m_list.SetItemText(row, 2, port);
    }
    if (IsLogix())
        m_list.SetItemText(row, kTagFileColumn, HostTagFileImport::TagFileNameOf(*m_record, row));
}

void CHostIFNetworkPPage::EnsureHostTagFiles()
{
    if (IsLogix())
    {
        // Every station of the record is covered, not just the rows shown, and a file that is
        // already there is left alone.
        for (int host = 0; host < HostStationValues::kStationCount; ++host)
        {
            // The file system compares names without regard to case, as the tag files' names are.
            CString path = HostTagFileName(PathBase(), host);
            if (::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
                continue;
            int number = host;
            SendToCurrentSerializer(WM_SER_WRITE_STATION_TAG_XML, reinterpret_cast<WPARAM>(&path),
                       reinterpret_cast<LPARAM>(&number));
        }
    }
    else if (IsRoc())
    {
        CString folder;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEMPLATE_FOLDER, static_cast<WPARAM>(m_record->m_ModelDataKey),
                   reinterpret_cast<LPARAM>(&folder));
        CString source = folder + kRocSource;
        CString base = PathBase();
        // Here the serializer is asked each time the page is initialised, without a test for an
        // existing file.
        SendToCurrentSerializer(WM_SER_WRITE_NATIVE_TAG_XML, reinterpret_cast<WPARAM>(&base),
                   reinterpret_cast<LPARAM>(&source));
    }
}

BOOL CHostIFNetworkPPage::OnSetActive()
{
    if (m_record != nullptr)
        m_details = m_record->m_ShowDetails == 1;
    return CPropertyPage::OnSetActive();
}

BOOL CHostIFNetworkPPage::OnKillActive()
{
    if (m_record == nullptr)
        return CPropertyPage::OnKillActive();
    m_record->m_ShowDetails = m_details ? 1 : 0;
    // An edit still open in a cell is put into the list first; OnApply and OnOK read the list's
    // texts and would otherwise miss it.
    if (m_list.GetSafeHwnd() != nullptr)
        m_list.CommitEdit();
    if (IsLogix())
    {
        CString base = PathBase();
        SendToDeviceManager(WM_DM_OPEN_TAG_FILE, reinterpret_cast<WPARAM>(&m_record->m_TagProtocolKind),
                   reinterpret_cast<LPARAM>(&base));
    }
    return CPropertyPage::OnKillActive();
}

BOOL CHostIFNetworkPPage::OnApply()
{
    if (m_record == nullptr || m_list.GetSafeHwnd() == nullptr)
        return TRUE;
    // Only checks: nothing is stored before OnOK. A ROC host type passes at once, as its ports are
    // hidden and not written back.
    return IsRoc() || CheckPorts() ? TRUE : FALSE;
}

// A ROC host type shows neither address nor port: its stations keep theirs.
void CHostIFNetworkPPage::OnOK()
{
    if (m_record != nullptr && m_list.GetSafeHwnd() != nullptr)
    {
        if (!IsRoc())
            for (int row = 0; row < m_rows; ++row)
            {
                HostTextEntry& station = m_record->m_HostTexts[static_cast<size_t>(row)];
                station.m_Text = m_list.GetItemText(row, 1);
                // The number is cut to 16 bits without a test here, so the port check in OnApply
                // has to come first.
                station.m_Port = static_cast<uint16_t>(std::atoi(m_list.GetItemText(row, 2)));
            }
        ColumnWidths::SaveFrom(kColumnKey, m_list, kColumnCount);
    }
    CPropertyPage::OnOK();
}

void CHostIFNetworkPPage::OnCancel()
{
    // Only a tag file change needs work here: the tag file cells of the selected rows are emptied,
    // and the device manager opens the files again from the project's path.
    if (m_record != nullptr && m_tagFilesChanged != 0)
    {
        if (m_list.GetSafeHwnd() != nullptr)
            for (int row : SelectedRows())
                m_list.SetItemText(row, kTagFileColumn, "");
        CString base = PathBase();
        SendToDeviceManager(WM_DM_OPEN_TAG_FILE, reinterpret_cast<WPARAM>(&m_record->m_TagProtocolKind),
                   reinterpret_cast<LPARAM>(&base));
        // Read again, the lists match the files: the sheet's own call after the framework's reset of
        // every page reads nothing twice.
        m_tagFilesChanged = 0;
    }
    CPropertyPage::OnCancel();
}

std::vector<int> CHostIFNetworkPPage::SelectedRows() const
{
    std::vector<int> rows;
    HWND list = m_list.GetSafeHwnd();
    if (list == nullptr)
        return rows;
    // The search starts at -1 so that row 0 is included, and each hit becomes the starting point
    // of the next call until -1 ends it. The rows therefore come out in ascending order.
    for (int row = -1; (row = static_cast<int>(::SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row),
                                                                LVNI_SELECTED))) >= 0;)
        rows.push_back(row);
    return rows;
}

// The tag file's buttons act on the first station when no row is selected.
std::vector<int> CHostIFNetworkPPage::SelectedRowsOrFirst() const
{
    std::vector<int> rows = SelectedRows();
    if (rows.empty())
        rows.push_back(0);
    return rows;
}

bool CHostIFNetworkPPage::EverySelectedHasTagFile(const std::vector<int>& rows) const
{
    // An empty list would count as true; OnResetStations tests for that beforehand and the other
    // callers pass at least the first row.
    for (int row : rows)
        if (m_list.GetItemText(row, kTagFileColumn).IsEmpty())
            return false;
    return true;
}

void CHostIFNetworkPPage::OnStationDialog(int row)
{
    if (row < 0 || row >= m_rows)
        return;
    // The dialog works on the record itself, so a full copy is kept. It is taken before
    // m_CurrentHostIndex is set, and a cancel therefore puts back the old index too.
    ProjectSettings copy(*m_record);
    m_record->m_CurrentHostIndex = row;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_HOST_TAG_IMPORT,
                   reinterpret_cast<LPARAM>(m_record)) == IDOK)
    {
        FillValueColumns();
        for (int each = 0; each < m_rows; ++each)
            FillRowTexts(each);
        return;
    }
    m_record->CopyFrom(copy);
}

void CHostIFNetworkPPage::ClearTagFile(int row)
{
    // The cell, the file name in the record and the import entry go together; leaving one behind
    // would make the grid and the record disagree. The device manager is told last, and
    // m_tagFilesChanged makes a later OnCancel open the files again.
    if (IsLogix())
        m_list.SetItemText(row, kTagFileColumn, "");
    HostTagFileImport::SetTagFileName(*m_record, row, "");
    HostTagFileImport::RemoveFromImport(*m_record, row);
    m_tagFilesChanged = 1;
    SendToDeviceManager(WM_DM_TEST_OR_RELEASE_HOST_TAGS, static_cast<WPARAM>(row), 1);
}

void CHostIFNetworkPPage::ResetStation(int row)
{
    HostTextEntry& station = m_record->m_HostTexts[static_cast<size_t>(row)];
    station.m_Text = "0.0.0.0";
    CString hostType = m_record->m_ProtocolName;
    HostTextEntry defaults;
    // The old port stays if the database has no default to give.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_TEXT, reinterpret_cast<WPARAM>(&hostType),
                   reinterpret_cast<LPARAM>(&defaults)) != 0)
        station.m_Port = defaults.m_Port;
    if (DialogLibraryState::Series().addressTags)
        ClearTagFile(row);
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_HOST_VALUES, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(m_record));
    m_values.SetDefaults(row);
}

void CHostIFNetworkPPage::OnResetStations()
{
    const std::vector<int> rows = SelectedRows();
    if (!DialogLibraryState::Series().addressTags)
    {
        // no tag files: the selected stations go back to their defaults without a question
        for (int row : rows)
            ResetStation(row);
        for (int row = 0; row < m_rows; ++row)
            FillRowTexts(row);
        FillValueColumns();
        return;
    }
    // Collects the stations changed below so that the hub hears of them in one message; if none
    // was changed, no message goes out.
    CDWordArray touched;
    // The question appears only if all selected stations have a tag file. Yes resets the stations
    // with their files, no clears just the files, and cancel changes no station.
    if (!rows.empty() && EverySelectedHasTagFile(rows))
    {
        m_tagFilesChanged = 1;
        const int answer = AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_HOST_RESET_TAG_FILES), nullptr,
                                             MB_YESNOCANCEL | MB_ICONQUESTION, 0);
        if (answer == IDYES)
            for (int row : rows)
            {
                ResetStation(row);
                touched.Add(static_cast<DWORD>(row));
            }
        else if (answer == IDNO)
            for (int row : rows)
            {
                ClearTagFile(row);
                touched.Add(static_cast<DWORD>(row));
            }
    }
    else if (rows.empty())
        HostTagFileImport::AddToImport(*m_record, 0);
    else
        for (int row : rows)
        {
            ResetStation(row);
            touched.Add(static_cast<DWORD>(row));
        }
    if (touched.GetSize() > 0)
        SendToSlot(SLOT_HUB, WM_HUB_UPDATE_TAG_FILE_LIST2, reinterpret_cast<WPARAM>(m_record),
                   reinterpret_cast<LPARAM>(&touched));
    for (int row = 0; row < m_rows; ++row)
        FillRowTexts(row);
    FillValueColumns();
}

// With every selected station holding a tag file, each is asked whether its tags are replaced; a
// cancel ends the import. A chosen file that does not exist is reported and the choice offered again.
// With no row selected the import is the first station's, as the import list and the tag browser
// take it: its file name is kept and the tag editor asked for its tags, where the list alone named
// a station whose tags never came.
void CHostIFNetworkPPage::OnImportTagFile()
{
    m_tagFilesChanged = 0;
    const std::vector<int> rows = SelectedRowsOrFirst();
    if (EverySelectedHasTagFile(rows))
        for (int row : rows)
        {
            const int answer = AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_HOST_REPLACE_TAG_FILE), nullptr,
                                                 MB_YESNOCANCEL | MB_ICONQUESTION, 0);
            if (answer == IDCANCEL)
                return;
            m_tagFilesChanged = answer == IDYES ? 1 : 0;
            m_replaceTags = answer == IDYES ? 1 : 0;
            if (answer == IDYES)
                SendToDeviceManager(WM_DM_TEST_OR_RELEASE_HOST_TAGS, static_cast<WPARAM>(row), 1);
            if (m_replaceTags != 0)
            {
                // The question is put per station, so the hub is told of one row at a time, before
                // a file has been chosen.
                CDWordArray one;
                one.Add(static_cast<DWORD>(row));
                SendToSlot(SLOT_HUB, WM_HUB_UPDATE_TAG_FILE_LIST2, reinterpret_cast<WPARAM>(m_record),
                           reinterpret_cast<LPARAM>(&one));
            }
        }
    const CString path = HostTagFileImport::ChooseFile(this);
    // An empty path means that no file was chosen: neither the cells nor the import list are
    // changed then.
    if (path.IsEmpty())
        return;
    CDWordArray hosts;
    for (int row : rows)
    {
        // All chosen stations get the same file; the cell shows its name alone, while Store
        // receives the full path.
        hosts.Add(static_cast<DWORD>(row));
        m_list.SetItemText(row, kTagFileColumn, HostTagFileImport::FileNameOf(path));
    }
    HostTagFileImport::Store(*m_record, path, hosts, m_replaceTags != 0);
}

void CHostIFNetworkPPage::OnTagBrowser()
{
    if (!TagEditorStarted())
        return;
    // For this host type the files are announced only if the stations concerned all have one, and
    // without the wait. The others announce and wait each time. The address help is opened in both
    // cases.
    if (m_record->m_ProtocolName.CompareNoCase("Ethernet/IP(Logix Native Tag)") != 0)
        ReloadTagEditorSettings();
    else
    {
        if (EverySelectedHasTagFile(SelectedRowsOrFirst()))
            SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, 0, 0);
    }
    SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, DM_ADDRESS_HELP_MODE, 0);
}

void CHostIFNetworkPPage::OnDetails()
{
    m_details = !m_details;
    if (CProjectSettingPSheet* sheet = Sheet())
        sheet->SetDetailButton(TRUE, UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
}

BOOL CHostIFNetworkPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // Commands without a record end here, so the handlers below use m_record without testing it.
    if (HIWORD(wParam) != BN_CLICKED || m_record == nullptr)
        return CPropertyPage::OnCommand(wParam, lParam);
    // the build's template numbers the defaults button
    if (id == DialogLibraryState::Series().hostPageButtons.defaults)
    {
        OnRocDefaults();
        return TRUE;
    }
    // The defaults button's number is known only at run time and cannot be a case label, hence the
    // test above.
    switch (id)
    {
    case CProjectSettingPSheet::ID_DETAILS_BUTTON:
        OnDetails();
        return TRUE;
    case IDC_HNP_STATION_DIALOG:
    {
        const std::vector<int> rows = SelectedRows();
        if (!rows.empty())
            OnStationDialog(rows.front());
        return TRUE;
    }
    case IDC_HNP_RESET:
        OnResetStations();
        return TRUE;
    case IDC_HNP_IMPORT_TAG_FILE:
        OnImportTagFile();
        return TRUE;
    case IDC_HNP_TAG_BROWSER:
        OnTagBrowser();
        return TRUE;
    default:
        return CPropertyPage::OnCommand(wParam, lParam);
    }
}

BOOL CHostIFNetworkPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == IDC_HNP_STATION_LIST && m_record != nullptr)
    {
        if (header->code == LVN_ITEMCHANGED)
            Steps::Enable(*this, {IDC_HNP_STATION_DIALOG}, SelectedRows().size() == 1);
        else if (header->code == NM_DBLCLK)
        {
            OnDoubleClick();
            *pResult = 0;
            return TRUE;
        }
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

LRESULT CHostIFNetworkPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LISTGRID_CELL_EDITED && m_record != nullptr)
        return OnCellEdited(static_cast<int>(wParam), static_cast<int>(lParam));
    // wParam is the sender's own string array, passed by address, so the message has to be sent
    // and not posted.
    if (message == WM_LISTGRID_GET_COMBO_ITEMS && m_record != nullptr)
        return OnChoicesWanted(reinterpret_cast<CStringArray*>(wParam), static_cast<int>(lParam));
    return CPropertyPage::WindowProc(message, wParam, lParam);
}

CPropertyPage* __cdecl CreateHostIFNetworkPPage(void* record)
{
    // Expects a ProjectSettings or null, unchecked. The page keeps the address, so the record must
    // stay alive as long as the page.
    return new CHostIFNetworkPPage(static_cast<ProjectSettings*>(record));
}
