/*
 * Runs the sound dialog from start to close: it subclasses the template's controls, adds a tool
 * bar, shows the record and routes commands, table notices and keys to their handlers. Row r of
 * the table stands for sound number r + 1, and SoundAt leads from a number to its entry. Switches
 * and stored or removed sounds change the caller's record at once, while the address texts are
 * read from the controls at OK. OnOK validates first, then commits the library files and has the
 * device manager fill in the addresses; OnCancel reverts the files. PreTranslateMessage commits
 * open cell editors before the table sees the click.
 */
#include "Sounds/CSoundManagerDlg.h"

#include <commctrl.h>

#include "Frame/AddressCheck.h"
#include "CDataExchange.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaSoundManagerIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Module.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "SlotTable.h"
#include "Sounds/SoundFileRules.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr DWORD kHelpContext = 204689;
// Values for AddressTextRequest::m_Usage: one for each of the two global addresses and one shared
// by all sound rows. Checking, browsing and registering an address must use the same value.
constexpr int kRequestAddressA = 6;
constexpr int kRequestAddressB = 5;
constexpr int kRequestSound = 0;
constexpr WPARAM kAddressHelpKind = 35;
constexpr LRESULT kAddressChosen = 1;
constexpr const char* kWidthKey = "SOUNDMANAGER_COLUMN";
constexpr const char* kTipLibrary = "Seva\\SevaResEng.dll";
// The longest tip read from the string table, without its terminator; the buffer is one byte
// larger.
constexpr int kLongestTipSource = 250;
constexpr int kGapWidth = 6;

// The tool bar's buttons in order; 0 is a gap.
constexpr UINT kToolBarButtons[] = {ID_SOUND_ADD,  ID_SOUND_EXPORT, 0, ID_SOUND_COPY, ID_SOUND_PASTE, 0,
                                    ID_SOUND_PLAY, ID_SOUND_STOP};

// Beside the series' folder that holds the dialog library, for its strings only; released with the
// process.
HINSTANCE LoadTipLibrary()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(DialogLibraryState::Instance(), path, MAX_PATH);
    // Two rounds cut off the file name and then one folder: C:\App\Seva\SevaDlg.dll becomes
    // C:\App\Seva and then C:\App, to which the relative library name is added. A path with no
    // backslash left ends the loop early.
    CString folder = path;
    for (int level = 0; level < 2 && folder.ReverseFind('\\') >= 0; ++level)
        folder = folder.Left(folder.ReverseFind('\\'));
    // Loaded as a data file, the library gives access to its resources without running its code.
    HINSTANCE library = ::LoadLibraryExA(folder + "\\" + kTipLibrary, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // If the full path does not load, the relative name is tried through the system's own search
    // order.
    return library != nullptr ? library : ::LoadLibraryExA(kTipLibrary, nullptr, LOAD_LIBRARY_AS_DATAFILE);
}

BOOL CALLBACK MoveChildDown(HWND child, LPARAM offset)
{
    const POINT* by = reinterpret_cast<const POINT*>(offset);
    HWND parent = ::GetParent(child);
    // The bar itself stays at the top; TRUE keeps the enumeration going to the next child.
    if (::GetDlgCtrlID(child) == AFX_IDW_TOOLBAR)
        return TRUE;
    // SetWindowPos takes a child's position in its parent's coordinates, so the screen rectangle
    // is mapped first. With a bar 28 pixels high, a control at y = 10 lands at y = 38.
    RECT place;
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    ::SetWindowPos(child, nullptr, place.left + by->x, place.top + by->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CSoundManagerDlg, CBaseDlg)
    ON_MESSAGE(WM_COMMIT_NAME_EDIT, OnCommitNameEditMessage)
END_MESSAGE_MAP()
// clang-format on

CSoundManagerDlg::CSoundManagerDlg(SoundLibraryRecord* record)
    : CBaseDlg(IDD_SEVA_SOUND_MANAGER), m_record(record)
{
}

CSoundManagerDlg::~CSoundManagerDlg() = default;

void CSoundManagerDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
}

int CSoundManagerDlg::ShowMessage(int number, UINT type)
{
    return AfxShowMessageBox(m_hWnd, MessageText(number), nullptr, type, 0);
}

BOOL CSoundManagerDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // The core fills this structure in place; its IME flag then decides for all the edit controls
    // and the name box below.
    ProjectFlagsSetting settings;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, reinterpret_cast<LPARAM>(&settings));
    m_imeAllowed = settings.m_ImeInDeviceSettings != 0;
    // The wrappers are bound to the template's controls before any of them is used; the calls
    // further down rely on their window handles.
    m_table.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SOUND_TABLE));
    m_table.PreSubclassWindow();
    m_nameEditor.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SOUND_NAME_EDITOR));
    m_numberEditor.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SOUND_NUMBER_EDITOR));
    m_hiddenEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SOUND_HIDDEN_EDIT));
    m_addressA.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SOUND_ADDRESS_A));
    m_addressB.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SOUND_ADDRESS_B));
    for (CImeControlEdit* edit : {&m_hiddenEdit, &m_addressA, &m_addressB})
        edit->SetImeAllowed(m_imeAllowed ? TRUE : FALSE);
    m_nameEditor.SetImeAllowed(m_imeAllowed ? 1 : 0);
    // Without its tool bar the dialog closes as cancelled, before m_files is created.
    if (!CreateToolBar())
    {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Must follow the creation of the bar, because the distance to move comes from the bar's
    // height.
    MakeRoomForToolBar();
    m_keys.Load(IDR_SEVA_SOUND_KEYS);
    // Without a record the address boxes keep their template state, and OnOK later closes as
    // cancelled.
    if (m_record != nullptr)
    {
        ShowGlobalAddress(IDC_SOUND_ADDRESS_A_SWITCH, IDC_SOUND_ADDRESS_A, IDC_SOUND_ADDRESS_A_BROWSE,
                          m_record->m_FirstControlEnabled, m_record->m_FirstControlAddress);
        ShowGlobalAddress(IDC_SOUND_ADDRESS_B_SWITCH, IDC_SOUND_ADDRESS_B, IDC_SOUND_ADDRESS_B_BROWSE,
                          m_record->m_SecondControlEnabled, m_record->m_SecondControlAddress);
        m_currentNumber = m_record->m_CurrentSoundNumber;
    }
    m_table.SetDrawMode(2);
    m_table.SetColumnsResizable(0);
    m_table.ModifyStyle(0, LVS_REPORT | LVS_SHOWSELALWAYS);
    m_table.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    SetupColumns();
    CString projectFolder;
    SendToProjectManager(WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&projectFolder));
    if (!projectFolder.IsEmpty() && projectFolder[projectFolder.GetLength() - 1] != '\\')
        projectFolder += "\\";
    // Without a project there is no library folder: nothing is copied in or swept.
    m_files.reset(new SoundLibraryFiles(projectFolder.IsEmpty() ? CString() : projectFolder + "Slib\\"));
    FillSoundList();
    // Several rows may be chosen for export and delete.
    m_table.ModifyStyle(LVS_SINGLESEL, 0);
    m_nameEditor.SetTypeAhead(1);
    UpdateToolBarState();
    // FALSE tells the dialog manager not to set the default focus itself.
    return FALSE;
}

bool CSoundManagerDlg::CreateToolBar()
{
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT,
                            WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                            CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !m_toolBar.LoadToolBar(IDR_SEVA_SOUND_TOOLBAR))
        return false;
    // Counts images for real buttons and not for gaps, so the picture strip holds none for a gap:
    // ID_SOUND_COPY stands at index 3 but takes image 2.
    int image = 0;
    // For a separator the last argument of SetButtonInfo is its width in pixels; for a button it
    // is the image index. The order must match the tool bar resource, since buttons are addressed
    // by position.
    for (int index = 0; index < static_cast<int>(sizeof kToolBarButtons / sizeof kToolBarButtons[0]); ++index)
        if (kToolBarButtons[index] == 0)
            m_toolBar.SetButtonInfo(index, 0, TBSTYLE_SEP, kGapWidth);
        else
            m_toolBar.SetButtonInfo(index, kToolBarButtons[index], TBSTYLE_BUTTON, image++);
    return true;
}

// Every control moves down by the bar's height, and the dialog grows by as much.
void CSoundManagerDlg::MakeRoomForToolBar()
{
    // Measured before the dialog grows. The width is the part used below, and adding height does
    // not change it.
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    // One height serves three purposes: the shift of the controls, the growth of the frame and the
    // size of the bar. That way the controls keep their distance to the bottom edge.
    const int height = m_toolBar.CalcHeight();
    POINT offset = {0, height};
    ::EnumChildWindows(m_hWnd, MoveChildDown, reinterpret_cast<LPARAM>(&offset));
    RECT frame;
    ::GetWindowRect(m_hWnd, &frame);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + height,
                   SWP_NOMOVE | SWP_NOZORDER);
    ::SetWindowPos(m_toolBar.GetSafeHwnd(), nullptr, 0, 0, client.right, height, SWP_NOZORDER);
}

void CSoundManagerDlg::ShowGlobalAddress(int switchId, int editId, int buttonId, int enabled,
                                         uint32_t address)
{
    ::CheckDlgButton(m_hWnd, switchId, enabled == 1 ? BST_CHECKED : BST_UNCHECKED);
    ::EnableWindow(::GetDlgItem(m_hWnd, editId), enabled == 1);
    ::EnableWindow(::GetDlgItem(m_hWnd, buttonId), enabled == 1);
    // An address that is switched off leaves its box empty and costs no request to the device
    // manager. Just the value 1 counts as on.
    if (enabled != 1)
        return;
    CString text;
    // The record holds the address as a number; the device manager turns it into the text the user
    // edits.
    SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, address, reinterpret_cast<LPARAM>(&text));
    ::SetDlgItemTextA(m_hWnd, editId, text);
}

void CSoundManagerDlg::OnAddressSwitch(int switchId)
{
    const bool first = switchId == IDC_SOUND_ADDRESS_A_SWITCH;
    const int editId = first ? IDC_SOUND_ADDRESS_A : IDC_SOUND_ADDRESS_B;
    const bool on = ::IsDlgButtonChecked(m_hWnd, switchId) == BST_CHECKED;
    ::EnableWindow(::GetDlgItem(m_hWnd, editId), on);
    ::EnableWindow(::GetDlgItem(m_hWnd, first ? IDC_SOUND_ADDRESS_A_BROWSE : IDC_SOUND_ADDRESS_B_BROWSE), on);
    // Switching off drops the typed text, so switching on again starts with an empty box, which OK
    // refuses until it is filled.
    if (!on)
        ::SetDlgItemTextA(m_hWnd, editId, "");
    // The flag reaches the record at once because OnOK reads it from there. The address number
    // follows later: OnOK sets it to 0 when off, and RegisterAddresses looks it up when on.
    if (m_record != nullptr)
        (first ? m_record->m_FirstControlEnabled : m_record->m_SecondControlEnabled) = on ? 1 : 0;
    m_modified = true;
}

void CSoundManagerDlg::BrowseGlobalAddress(int editId, int requestKind)
{
    AddressTextRequest request;
    request.m_Usage = requestKind;
    request.m_SpareValue = 1;
    // The request works in both directions: it carries the present text into the address help and
    // brings the chosen text back. Any answer other than kAddressChosen leaves the box as it was.
    CWnd::FromHandle(::GetDlgItem(m_hWnd, editId))->GetWindowText(request.m_AddressText);
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpKind,
                   reinterpret_cast<LPARAM>(&request)) == kAddressChosen)
        ::SetDlgItemTextA(m_hWnd, editId, request.m_AddressText);
}

// Every answer of 0 or below is a refusal with its own message; 0 also goes into the log.
bool CSoundManagerDlg::ValidateGlobalAddress(int editId, int requestKind, int invalidMessage)
{
    HWND edit = ::GetDlgItem(m_hWnd, editId);
    CString text;
    CWnd::FromHandle(edit)->GetWindowText(text);
    // Starts as the refusal for an empty box, so empty text never reaches the check. From here on
    // a message number of 0 means accepted.
    int message = TXT_MSG_ADDRESS_EMPTY;
    if (!text.IsEmpty())
    {
        AddressTextRequest request;
        request.m_Usage = requestKind;
        request.m_AddressText = text;
        request.m_SpareValue = 1;
        const LRESULT answer = AddressCheck::Validate(request);
        message = answer == 0 ? invalidMessage : AddressCheck::MessageOfAnswer(answer);
    }
    if (message == 0)
        return true;
    // Just this refusal is kept in the log, besides the message box that follows for any refusal.
    if (message == invalidMessage)
    {
        m_log.SetAddressMessage(MessageText(invalidMessage));
        RefreshLog();
    }
    // After the message the focus returns to the box with its whole text selected, so that typing
    // replaces it.
    AfxShowMessageBox(m_hWnd, AddressCheck::MessageTextOf(message), nullptr, MB_OK | MB_ICONSTOP, 0);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    return false;
}

bool CSoundManagerDlg::ValidateSoundAddress(int row, const CString& text)
{
    // Works like the check of the global addresses, but an answer of 0 has no message of its own
    // here and nothing is written to the log.
    int message = TXT_MSG_ADDRESS_EMPTY;
    if (!text.IsEmpty())
    {
        AddressTextRequest request;
        request.m_Usage = kRequestSound;
        request.m_AddressText = text;
        request.m_SpareValue = 1;
        // The project's protocol kind tells the check how to read the text. If the project manager
        // does not deliver the settings, the request keeps its default kind.
        ProjectSettings settings;
        if (SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0,
                       reinterpret_cast<LPARAM>(&settings)))
            request.m_TextKind = static_cast<int32_t>(settings.m_TagProtocolKind);
        message = AddressCheck::MessageOfAnswer(AddressCheck::Validate(request));
    }
    if (message == 0)
        return true;
    AfxShowMessageBox(m_hWnd, AddressCheck::MessageTextOf(message), nullptr, MB_OK | MB_ICONSTOP, 0);
    // The address sits in a table cell, so the row is selected instead of focusing an edit box.
    SelectOnly(row);
    return false;
}

bool CSoundManagerDlg::ValidateSounds()
{
    // Walks all numbers the table can show and skips the unused ones. The first sound that fails
    // ends the check with its row selected, so the user meets one problem at a time.
    for (int number = 1; number <= SoundFileRules::kHighestNumber; ++number)
    {
        SoundEntry* sound = SoundAt(number);
        if (sound == nullptr)
            continue;
        const int row = number - 1;
        // 0 means the sound's file was not found in the library folder; OnPaste sets this flag
        // that way.
        if (sound->m_LastFlag == 0)
        {
            ShowMessage(TXT_MSG_SOUND_FILE_MISSING, MB_OK | MB_ICONSTOP);
            SelectOnly(row);
            return false;
        }
        // Stays true while each byte of the name is below 128. The letter A is 0x41 and passes; a
        // byte such as 0xE9 has the bit 0x80 set and fails. An empty name passes.
        bool plainText = true;
        for (int index = 0; index < sound->m_FileName.GetLength(); ++index)
            plainText = plainText && (static_cast<unsigned char>(sound->m_FileName[index]) & 0x80) == 0;
        // A name outside ASCII is refused just for sounds with m_NoData set to 1; for others the
        // result of the loop has no effect.
        if (sound->m_NoData == 1 && !plainText)
        {
            const CString text = UiText(TXT_UI_SOUND_NAME_NOT_ASCII);
            AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
            SelectOnly(row);
            AddLogError(sound->m_FileName, text);
            return false;
        }
        // The text comes from the table cell and not from the entry, because m_Text is brought up
        // to date only in RegisterAddresses, after this check.
        if (sound->m_WithoutAddress == 0 &&
            !ValidateSoundAddress(row, m_table.GetItemText(row, ColumnAddress)))
            return false;
    }
    return true;
}

void CSoundManagerDlg::SetRecordCurrentSound()
{
    const SoundEntry* sound = SoundAt(m_currentNumber);
    // An unused number is still remembered, with an empty name, so the next run can return to the
    // same row. The caller must have made sure that m_record is not null.
    m_record->m_CurrentSoundNumber = sound != nullptr ? sound->m_SoundNumber : m_currentNumber;
    m_record->m_CurrentSoundName = sound != nullptr ? sound->m_FileName : CString();
}

void CSoundManagerDlg::RegisterAddresses()
{
    struct Global
    {
        int32_t enabled;
        // A reference into the record: the device manager writes the found address straight to its
        // final place, without copying back.
        uint32_t& address;
        int editId;
        int kind;
    } globals[] = {
        {m_record->m_SecondControlEnabled, m_record->m_SecondControlAddress, IDC_SOUND_ADDRESS_B,
         kRequestAddressB},
        {m_record->m_FirstControlEnabled, m_record->m_FirstControlAddress, IDC_SOUND_ADDRESS_A,
         kRequestAddressA},
    };
    for (Global& global : globals)
    {
        // Addresses that are switched off were already set to 0 by OnOK and are left alone.
        if (global.enabled != 1)
            continue;
        AddressTextRequest request;
        request.m_Usage = global.kind;
        request.m_SpareValue = 1;
        CWnd::FromHandle(::GetDlgItem(m_hWnd, global.editId))->GetWindowText(request.m_AddressText);
        SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(&global.address));
    }
    for (int number = 1; number <= SoundFileRules::kHighestNumber; ++number)
    {
        SoundEntry* sound = SoundAt(number);
        // A sound without an address keeps its entry as it is; its cell text is not looked up.
        if (sound == nullptr || sound->m_WithoutAddress == 1)
            continue;
        AddressTextRequest request;
        request.m_Usage = kRequestSound;
        request.m_SpareValue = 1;
        request.m_AddressText = m_table.GetItemText(number - 1, ColumnAddress);
        SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(&sound->m_Address));
        // Asked for the address just found, so it must come after the lookup. It starts at 0,
        // which is stored if the device manager writes nothing.
        int32_t kind = 0;
        SendToDeviceManager(WM_DM_GET_DEVICE_ADDRESS_KIND, sound->m_Address,
                   reinterpret_cast<LPARAM>(&kind));
        // Text, number and kind of an address are stored together, so that they describe the same
        // address.
        sound->m_Text = request.m_AddressText;
        sound->m_AddressKind = kind;
    }
}

void CSoundManagerDlg::OnOK()
{
    // With no record there is nothing to save, and the code below would use a null pointer.
    if (m_record == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    // An address in use must pass its check, and a refusal keeps the dialog open. One that is
    // switched off is stored as 0, so no old number stays behind.
    if (m_record->m_FirstControlEnabled == 1)
    {
        if (!ValidateGlobalAddress(IDC_SOUND_ADDRESS_A, kRequestAddressA, TXT_MSG_SOUND_ADDRESS_A_INVALID))
            return;
    }
    else
        m_record->m_FirstControlAddress = 0;
    if (m_record->m_SecondControlEnabled == 1)
    {
        if (!ValidateGlobalAddress(IDC_SOUND_ADDRESS_B, kRequestAddressB, TXT_MSG_SOUND_ADDRESS_B_INVALID))
            return;
    }
    else
        m_record->m_SecondControlAddress = 0;
    SetRecordCurrentSound();
    // Clears the selection first, so that a check that fails leaves its own row as the marked one.
    for (int row = 0; row < m_table.GetItemCount(); ++row)
        m_table.SetItemState(row, 0, LVIS_SELECTED);
    if (!ValidateSounds())
        return;
    // Runs after the last check that can return. Until then the dialog may stay open and Cancel
    // must still be able to take the imports back.
    m_files->Commit(NamesInUse());
    RegisterAddresses();
    std::vector<int> widths;
    // Stored in the order of the Column values. This happens on OK, so widths changed in a
    // cancelled run are not saved.
    for (int column = 0; column < ColumnCount; ++column)
        widths.push_back(m_table.GetColumnWidth(column));
    ColumnWidths::Save(kWidthKey, widths);
    EndDialog(IDOK);
}

void CSoundManagerDlg::OnCancel()
{
    // Asks just when something was changed; Cancel in that question returns to the dialog with
    // everything kept.
    if (m_modified && ShowMessage(TXT_MSG_SOUND_DISCARD, MB_OKCANCEL) == IDCANCEL)
        return;
    // m_files exists only once OnInitDialog has got past the tool bar.
    if (m_files)
        m_files->Revert();
    EndDialog(IDCANCEL);
}

BOOL CSoundManagerDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // Tool bar buttons, menu items and accelerators all arrive here as command ids, so one case
    // serves each of these ways in.
    switch (id)
    {
    case ID_SOUND_ADD:
        OnAdd();
        return TRUE;
    case ID_SOUND_EXPORT:
        OnExport();
        return TRUE;
    case ID_SOUND_PLAY:
        OnPlay();
        return TRUE;
    // A null name makes sndPlaySoundA stop the sound that is playing.
    case ID_SOUND_STOP:
        ::sndPlaySoundA(nullptr, 0);
        return TRUE;
    case ID_SOUND_COPY:
        OnCopy();
        return TRUE;
    case ID_SOUND_PASTE:
        OnPaste();
        return TRUE;
    case ID_SOUND_DELETE:
        OnDelete();
        return TRUE;
    case ID_SOUND_CHOOSE_FILE:
        OnChooseFile();
        return TRUE;
    case IDC_SOUND_CLEAR_LOG:
        OnClearLog();
        return TRUE;
    case IDC_SOUND_SAVE_LOG:
        OnSaveLog();
        return TRUE;
    case IDC_SOUND_ADDRESS_A_SWITCH:
    case IDC_SOUND_ADDRESS_B_SWITCH:
        // Just a click toggles the address; other notifications of the check box are swallowed
        // without effect.
        if (HIWORD(wParam) == BN_CLICKED)
            OnAddressSwitch(static_cast<int>(id));
        return TRUE;
    case IDC_SOUND_ADDRESS_A_BROWSE:
        BrowseGlobalAddress(IDC_SOUND_ADDRESS_A, kRequestAddressA);
        return TRUE;
    case IDC_SOUND_ADDRESS_B_BROWSE:
        BrowseGlobalAddress(IDC_SOUND_ADDRESS_B, kRequestAddressB);
        return TRUE;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}

BOOL CSoundManagerDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* notice = reinterpret_cast<NMHDR*>(lParam);
    // Tested before the sender, because these notices come from a tool tip window and the table
    // test below would pass them on to the base class.
    if (notice->code == TTN_NEEDTEXTA || notice->code == TTN_NEEDTEXTW)
    {
        *pResult = OnToolTipText(notice) ? 1 : 0;
        return TRUE;
    }
    if (notice->hwndFrom != m_table.GetSafeHwnd())
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    // This layout fits the mouse notices. LVN_KEYDOWN carries a different structure and is cast
    // again in its own case; the fields of item must not be read there.
    const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
    switch (notice->code)
    {
    case NM_CLICK:
        OnTableClick(item->iItem, item->iSubItem);
        break;
    case NM_DBLCLK:
        OnTableDoubleClick(item->iItem, item->iSubItem);
        break;
    case NM_RCLICK:
        OnTableRightClick(item->iItem, item->iSubItem, item->ptAction);
        break;
    case LVN_KEYDOWN:
        OnTableKey(reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey);
        break;
    default:
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    }
    *pResult = 0;
    return TRUE;
}

LRESULT CSoundManagerDlg::OnCommitNameEditMessage(WPARAM, LPARAM)
{
    // The editor may already be closed when the message arrives; then there is nothing left to
    // commit.
    if (IsShown(m_nameEditor))
        CommitNameEdit();
    return 1;
}

// The tip of a button or control is its string in the series' resource library.
bool CSoundManagerDlg::OnToolTipText(NMHDR* notice)
{
    UINT id = static_cast<UINT>(notice->idFrom);
    const auto* narrow = reinterpret_cast<NMTTDISPINFOA*>(notice);
    if ((narrow->uFlags & TTF_IDISHWND) != 0)
        id = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(notice->idFrom)));
    if (id == 0)
        return false;
    // Loaded at the first tip and kept. A failed load is not tried again, and the tips then stay
    // empty.
    static HINSTANCE s_tips = LoadTipLibrary();
    char text[kLongestTipSource + 1] = {};
    if (s_tips != nullptr)
        ::LoadStringA(s_tips, id, text, sizeof text);
    // The tip window may ask in ANSI or in Unicode. The string is read as ANSI and widened for the
    // second case. Both copy into the notice's own buffer, which outlives this call; the local
    // text does not.
    if (notice->code == TTN_NEEDTEXTA)
    {
        auto* tip = reinterpret_cast<NMTTDISPINFOA*>(notice);
        lstrcpynA(tip->szText, text, sizeof tip->szText);
        tip->lpszText = tip->szText;
    }
    else
    {
        auto* tip = reinterpret_cast<NMTTDISPINFOW*>(notice);
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, tip->szText, sizeof tip->szText / sizeof tip->szText[0]);
        // MultiByteToWideChar writes no terminator when the text does not fit, so the last place
        // is set by hand. A longer tip is cut there.
        tip->szText[sizeof tip->szText / sizeof tip->szText[0] - 1] = L'\0';
        tip->lpszText = tip->szText;
    }
    ::SetWindowPos(notice->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    return true;
}

void CSoundManagerDlg::UpdateToolBarState()
{
    HWND bar = m_toolBar.GetSafeHwnd();
    // Messages can pass through PreTranslateMessage before the bar has a window.
    if (bar == nullptr)
        return;
    // Export, play, stop and copy need a sound under the current number. Paste depends on a copy
    // made in this dialog, not on what another program put on the clipboard.
    const BOOL withSound = SoundAt(m_currentNumber) != nullptr;
    for (UINT id : {ID_SOUND_EXPORT, ID_SOUND_PLAY, ID_SOUND_STOP, ID_SOUND_COPY})
        ::SendMessageA(bar, TB_ENABLEBUTTON, id, MAKELONG(withSound, 0));
    ::SendMessageA(bar, TB_ENABLEBUTTON, ID_SOUND_PASTE, MAKELONG(m_clipboardFilled ? TRUE : FALSE, 0));
}

BOOL CSoundManagerDlg::PreTranslateMessage(MSG* pMsg)
{
    // Type-ahead is switched on with each message; the Delete and Backspace branch below turns it
    // off for the key at hand.
    m_nameEditor.SetTypeAhead(1);
    // Accelerators come first: a key they translate does not reach the cell editors.
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN)
    {
        HWND combo = m_nameEditor.GetSafeHwnd();
        // The combo box has an edit control as its child, and that child receives the keys, so its
        // parent is compared too.
        const bool inCombo = pMsg->hwnd == combo || ::GetParent(pMsg->hwnd) == combo;
        // Enter, and below it Tab and Escape, go to the open editor before the base class, whose
        // dialog handling would turn them into OK, a change of focus or Cancel. A FALSE result
        // passes the key on to the control itself.
        if (inCombo && pMsg->wParam == VK_RETURN)
            return NameEditKey(VK_RETURN) ? TRUE : FALSE;
        if (inCombo && (pMsg->wParam == VK_DELETE || pMsg->wParam == VK_BACK))
            m_nameEditor.SetTypeAhead(0);
        if (inCombo && (pMsg->wParam == VK_TAB || pMsg->wParam == VK_ESCAPE))
            return NameEditKey(static_cast<UINT>(pMsg->wParam)) ? TRUE : FALSE;
        if (pMsg->hwnd == m_numberEditor.GetSafeHwnd() &&
            (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_TAB || pMsg->wParam == VK_ESCAPE))
            return NumberEditKey(static_cast<UINT>(pMsg->wParam)) ? TRUE : FALSE;
        if (pMsg->hwnd == m_table.GetSafeHwnd() && pMsg->wParam == VK_RETURN)
        {
            // Enter in the table finishes both kinds of editor and is used up here, so it does not
            // press the default button and close the dialog.
            NameEditKey(VK_RETURN);
            NumberEditKey(VK_RETURN);
            return TRUE;
        }
    }
    // A click in the table first commits what is being edited, while the table still shows the old
    // row. The message then goes on to the table as usual.
    if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_table.GetSafeHwnd())
    {
        CommitNameEdit();
        // A number that is not accepted closes both editors, so none stays lying over a cell when
        // the click moves on.
        if (!CommitNumberEdit())
        {
            m_nameEditor.ShowWindow(SW_HIDE);
            m_numberEditor.ShowWindow(SW_HIDE);
        }
    }
    // Refreshing here after the key and mouse handling keeps the buttons in step with the current
    // number without a call in each handler.
    UpdateToolBarState();
    return CBaseDlg::PreTranslateMessage(pMsg);
}

void CSoundManagerDlg::SelectOnly(int row)
{
    m_table.SelectOnly(row);
}

std::vector<int> CSoundManagerDlg::SelectedRows() const
{
    std::vector<int> rows;
    // The search starts above the first row and goes on from each hit, so the rows come out in
    // ascending order; with nothing selected the result is empty.
    for (int row = m_table.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_table.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

SoundEntry* CSoundManagerDlg::SoundAt(int number) const
{
    SoundEntry* sound = nullptr;
    // Null covers both a missing record and an unused number, so callers need just one test. The
    // record keeps ownership of the entry.
    if (m_record == nullptr || !m_record->m_Sounds.Lookup(number, sound))
        return nullptr;
    return sound;
}

// No sound is kept under a number the table cannot show.
void CSoundManagerDlg::StoreSound(int number, SoundEntry* sound)
{
    // Takes over the sound in either case: a refused one is deleted here, so the caller must not
    // use its pointer afterwards.
    if (m_record == nullptr || !SoundFileRules::IsValidNumber(number))
    {
        delete sound;
        return;
    }
    // The entry carries its own number and Add receives no other, so it must be set first. A
    // pasted sound gets the number of its target row this way.
    sound->m_SoundNumber = number;
    m_record->Add(sound);
}

void CSoundManagerDlg::RemoveSound(int number)
{
    SoundEntry* sound = SoundAt(number);
    if (sound == nullptr)
        return;
    // The key goes before the object, so the map never holds a pointer to a deleted sound.
    m_record->m_Sounds.RemoveKey(number);
    delete sound;
}
