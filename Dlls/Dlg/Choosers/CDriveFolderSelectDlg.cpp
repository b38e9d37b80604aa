/*
 * Asks for a drive and a folder name and writes both to the caller's record on OK. The drive list
 * is built from the default project path and the logical drives; the folder starts from the
 * project settings and can be refreshed through their dialog. Selections go through
 * SelectItemBeginning, which compares only the start of an item, since items carry a suffix after
 * the letter. OnOK checks the folder before it touches the record, and its count of confirmed runs
 * decides whether the next opening restores the record's drive.
 */
#include "Choosers/CDriveFolderSelectDlg.h"

#include <mbctype.h>
#include <winnetwk.h>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
// Tells the project manager which page of its settings dialog is wanted.
constexpr WPARAM kProjectSettingsPage = 4;

bool FetchSettings(ProjectSettings& settings)
{
    return SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)) == 1;
}

CString ComboText(HWND dialog)
{
    HWND combo = ::GetDlgItem(dialog, IDC_DRIVE_COMBO);
    const LRESULT item = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    // No selection gives an empty text, which OnInitDialog later reads as a request for the
    // default path.
    if (item == CB_ERR)
        return CString();
    CString text;
    // The reported length leaves out the terminator, hence the extra character.
    const int length = static_cast<int>(::SendMessageA(combo, CB_GETLBTEXTLEN, item, 0));
    ::SendMessageA(combo, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.GetBuffer(length + 1)));
    text.ReleaseBuffer();
    return text;
}

bool HasLeadByte(const CString& text)
{
    // Goes byte by byte in the current multibyte code page. A trail byte is never misjudged, since
    // its lead byte has already ended the search; plain ASCII text gives false.
    for (LPCSTR c = text; *c != '\0'; ++c)
        if (_ismbblead(static_cast<unsigned char>(*c)))
            return true;
    return false;
}
} // namespace

CDriveFolderSelectDlg::CDriveFolderSelectDlg(DriveFolderRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_DRIVE_FOLDER, pParentWnd), m_record(record)
{
}

CDriveFolderSelectDlg::~CDriveFolderSelectDlg() = default;

int& CDriveFolderSelectDlg::ConfirmedRuns()
{
    // Shared by all instances and returned by reference so that OnOK can count it up.
    static int s_runs = 0;
    return s_runs;
}

void CDriveFolderSelectDlg::AddDrives()
{
    const CString suffix = UiText(TXT_UI_DRIVE_SUFFIX);
    const DWORD drives = ::GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter)
        if ((drives & (1u << letter)) != 0)
        {
            CString item;
            item.Format("%c%s", 'A' + letter, static_cast<LPCSTR>(suffix));
            ::SendDlgItemMessageA(m_hWnd, IDC_DRIVE_COMBO, CB_ADDSTRING, 0,
                                  reinterpret_cast<LPARAM>(static_cast<LPCSTR>(item)));
        }
}

bool CDriveFolderSelectDlg::SelectItemBeginning(const CString& text)
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_DRIVE_COMBO);
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        char item[MAX_PATH + 8] = {};
        // The buffer takes 267 characters and a terminator. A longer item is skipped, because
        // CB_GETLBTEXT has no size argument and would write past the end.
        if (::SendMessageA(combo, CB_GETLBTEXTLEN, i, 0) >= static_cast<LRESULT>(sizeof item))
            continue;
        ::SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
        // The comparison is case-sensitive and the first fitting item wins. An empty text fits the
        // first item, and without a match the selection stays as it was.
        if (CString(item).Left(text.GetLength()) == text)
        {
            ::SendMessageA(combo, CB_SETCURSEL, i, 0);
            return true;
        }
    }
    return false;
}

BOOL CDriveFolderSelectDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    ProjectSettings settings;
    if (FetchSettings(settings))
        ::SetDlgItemTextA(m_hWnd, IDC_DRIVE_FOLDER, settings.MemoryCardFolder());
    // DlgDirList takes a writable buffer and may change it, so the pattern cannot be a literal.
    char pattern[] = "*.*";
    // With DDL_EXCLUSIVE the list shows drives only, without the files that match the pattern.
    if (!::DlgDirListA(m_hWnd, pattern, IDC_DRIVE_LIST, 0, DDL_DRIVES | DDL_EXCLUSIVE))
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DRIVE_LIST_FAILED), nullptr, MB_OK, 0);
    ProjectFlagsSetting user;
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, reinterpret_cast<LPARAM>(&user)) == 1)
    {
        m_defaultPath = user.m_DefaultProjectFolder;
        ::SendDlgItemMessageA(m_hWnd, IDC_DRIVE_COMBO, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_defaultPath)));
    }
    AddDrives();
    const CString usual = UiText(TXT_UI_DEFAULT_DRIVE);
    // A default that begins with the path separator is searched for whole. Otherwise the first two
    // characters decide, so "D:\Data" looks for an item that starts with "D:".
    const bool pathLike = usual.Left(1) == UiText(TXT_UI_PATH_SEPARATOR);
    SelectItemBeginning(pathLike ? usual : usual.Left(2));
    // Comes after the usual choice so that it can override it; if the remembered drive is no
    // longer listed, the usual choice stays selected.
    if (ConfirmedRuns() > 0 && m_record != nullptr)
        SelectItemBeginning(m_record->m_DriveText.IsEmpty() ? m_defaultPath : m_record->m_DriveText);
    return TRUE;
}

void CDriveFolderSelectDlg::OnNetworkDrive()
{
    // The mask has to be taken before the connection dialog opens, as it is the only way to tell
    // the new drive from the others. With C and D before and C, D and F after, only the bit of F
    // is left in added.
    const DWORD before = ::GetLogicalDrives();
    if (::WNetConnectionDialog(m_hWnd, RESOURCETYPE_DISK) != NO_ERROR)
        return; // cancelled, or a wrong password, no network or no memory: nothing changes
    const DWORD added = ::GetLogicalDrives() & ~before;
    ::SendDlgItemMessageA(m_hWnd, IDC_DRIVE_COMBO, CB_RESETCONTENT, 0, 0);
    AddDrives();
    // Stops at the first new letter, since the combo box can select just one.
    for (int letter = 0; letter < 26; ++letter)
        if ((added & (1u << letter)) != 0)
        {
            CString drive;
            drive.Format("%c", 'A' + letter);
            SelectItemBeginning(drive);
            break;
        }
}

void CDriveFolderSelectDlg::OnProjectSettings()
{
    ProjectSettings settings;
    // The order matters: the settings are fetched only after their dialog was confirmed, so a
    // cancelled one leaves the folder field alone.
    if (SendToProjectManager(WM_PM_PROJECT_SETTINGS_DIALOG, kProjectSettingsPage, 0) == 1 &&
        FetchSettings(settings))
        ::SetDlgItemTextA(m_hWnd, IDC_DRIVE_FOLDER, settings.MemoryCardFolder());
}

BOOL CDriveFolderSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_DRIVE_NETWORK)
    {
        OnNetworkDrive();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_DRIVE_PROJECT_SETTINGS)
    {
        OnProjectSettings();
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CDriveFolderSelectDlg::OnOK()
{
    CString folder;
    HWND edit = ::GetDlgItem(m_hWnd, IDC_DRIVE_FOLDER);
    const int length = ::GetWindowTextLengthA(edit);
    ::GetWindowTextA(edit, folder.GetBuffer(length + 1), length + 1);
    folder.ReleaseBuffer();
    // Tested ahead of the validation so that an empty name gets its own message.
    if (folder.IsEmpty())
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_FOLDER_NAME_EMPTY), nullptr, MB_OK | MB_ICONSTOP, 0);
        ::SetFocus(edit);
        return;
    }
    // Starts at 0 so that a request nobody answers counts as invalid. The hub writes its verdict
    // here through the pointer, and double-byte characters are refused separately whatever that
    // verdict is.
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_ALNUM, reinterpret_cast<WPARAM>(&folder), reinterpret_cast<LPARAM>(&valid));
    if (valid != 1 || HasLeadByte(folder))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_FOLDER_NAME_INVALID), nullptr, MB_OK | MB_ICONSTOP, 0);
        ::SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        return;
    }
    // From here on nothing can fail, so drive and folder are stored together or not at all.
    if (m_record != nullptr)
    {
        m_record->m_DriveText = ComboText(m_hWnd);
        m_record->m_FolderText = folder;
    }
    // Counts confirmed runs only, so a cancelled dialog does not make the next one restore a
    // drive.
    ++ConfirmedRuns();
    EndDialog(IDOK);
}
