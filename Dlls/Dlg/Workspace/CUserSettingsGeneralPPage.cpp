#include "Workspace/CUserSettingsGeneralPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/UserSettingsRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CUserSettingsGeneralPPage, CPropertyPage)

namespace
{
constexpr int kIntervalLength = 3;
constexpr int kColumnWidth = 100;

CString WithBackslash(CString folder)
{
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '\\')
        folder += '\\';
    return folder;
}

bool IsFullPath(const CString& folder)
{
    const bool onDrive = folder.GetLength() >= 3 && folder[1] == ':' && folder[2] == '\\';
    return onDrive || folder.Left(2) == "\\\\";
}

// True when the folder is there, or when the nearest folder above it that is there is a folder (not a
// file), so that the rest can be made when a project is saved into it.
bool CanMakeFolder(CString folder)
{
    folder.TrimRight('\\');
    const DWORD attributes = ::GetFileAttributesA(folder);
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const int parentEnd = folder.ReverseFind('\\');
    return parentEnd > 0 && CanMakeFolder(folder.Left(parentEnd));
}

// A folder for new projects: a full path of a folder that is there or can be made. A wildcard, a
// quote or a second drive in it (two paths run together) makes it none.
bool CanHoldProjects(const CString& folder)
{
    if (!IsFullPath(folder) || folder.FindOneOf("*?\"<>|") >= 0 || folder.Find(':', 2) >= 0)
        return false;
    return CanMakeFolder(folder);
}

// The folder of the running program, with its last backslash.
CString ProgramFolder()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    CString folder(path);
    const int slash = folder.ReverseFind('\\');
    return slash >= 0 ? folder.Left(slash + 1) : CString();
}
} // namespace

CUserSettingsGeneralPPage::CUserSettingsGeneralPPage() : CUserSettingsGeneralPPage(nullptr) {}

CUserSettingsGeneralPPage::CUserSettingsGeneralPPage(ProjectFlagsSetting* record)
    : CPropertyPage(IDD_SEVA_USER_SETTINGS_GENERAL), m_record(record)
{
    if (m_record != nullptr)
        m_defaultPath = m_record->m_DefaultProjectFolder;
}

BOOL CUserSettingsGeneralPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    const ProjectFlagsSetting& record = *m_record;
    GeneralPageSteps::Check(*this, IDC_USERGEN_AUTOSAVE, record.m_AutoSave != 0);
    GeneralPageSteps::Check(*this, IDC_USERGEN_COMPATIBLE_1, record.m_PinoCompatible != 0);
    GeneralPageSteps::Check(*this, IDC_USERGEN_COMPATIBLE_2, record.m_PreviousVersionCompatible != 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_USERGEN_INTERVAL, EM_LIMITTEXT, kIntervalLength, 0);
    GeneralPageSteps::SetSpinRange(*this, IDC_USERGEN_INTERVAL_SPIN, kShortestInterval, kLongestInterval);
    ::SendDlgItemMessageA(m_hWnd, IDC_USERGEN_INTERVAL_SPIN, UDM_SETPOS32, 0,
                          static_cast<LPARAM>(static_cast<int32_t>(record.m_AutoSaveInterval)));
    if (m_defaultPath.IsEmpty())
        m_defaultPath = ProgramFolder() + UiText(TXT_UI_USER_SETTINGS_PROJECT_FOLDER) + "\\";
    ::SetDlgItemTextA(m_hWnd, IDC_USERGEN_AUTOSAVE_FOLDER, record.m_AutoSaveFolder);
    EnableAutoSave();
    FillFontList();
    GeneralPageSteps::SetNumber(*this, IDC_USERGEN_INTERVAL, static_cast<int32_t>(record.m_AutoSaveInterval));
    int32_t launched = 0;
    if (SendToSlot(SLOT_HUB, WM_HUB_IS_LAUNCHED, 0, reinterpret_cast<LPARAM>(&launched)) == 1 || launched == 1)
    {
        GeneralPageSteps::Check(*this, IDC_USERGEN_AUTOSAVE, false);
        EnableAutoSave();
        GeneralPageSteps::Enable(*this, {IDC_USERGEN_AUTOSAVE}, false);
    }
    ::SetDlgItemTextA(m_hWnd, IDC_USERGEN_DEFAULT_PATH, m_defaultPath);
    return TRUE;
}

void CUserSettingsGeneralPPage::EnableAutoSave()
{
    GeneralPageSteps::Enable(*this,
                             {IDC_USERGEN_INTERVAL_SPIN, IDC_USERGEN_INTERVAL, IDC_USERGEN_INTERVAL_LABEL,
                              IDC_USERGEN_FOLDER_LABEL, IDC_USERGEN_AUTOSAVE_FOLDER, IDC_USERGEN_AUTOSAVE_BROWSE},
                             GeneralPageSteps::IsChecked(*this, IDC_USERGEN_AUTOSAVE));
}

// The "Windows" font is the manager's own and is not offered; every other row carries its entry.
void CUserSettingsGeneralPPage::FillFontList()
{
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&m_fonts));
    HWND list = ::GetDlgItem(m_hWnd, IDC_USERGEN_FONTS);
    if (list == nullptr)
        return;
    ::SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    const int titles[] = {TXT_UI_TB_COLUMN_FONT, TXT_UI_USER_SETTINGS_FACE_NAME};
    for (int column = 0; column < 2; ++column)
    {
        CString title = UiText(titles[column]);
        LVCOLUMNA lvc = {};
        lvc.mask = LVCF_TEXT | LVCF_WIDTH;
        lvc.cx = kColumnWidth;
        lvc.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(title));
        ::SendMessageA(list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&lvc));
    }
    int row = 0;
    for (int i = 0; i < m_fonts.GetSize(); ++i)
    {
        FontEntry* entry = m_fonts.GetAt(i);
        if (entry == nullptr || entry->m_FirstText.CompareNoCase("Windows") == 0)
            continue;
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = row;
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(entry->m_FirstText));
        item.lParam = reinterpret_cast<LPARAM>(entry);
        const int at = static_cast<int>(::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        LVITEMA face = {};
        face.iSubItem = 1;
        face.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(entry->m_SecondText));
        ::SendMessageA(list, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&face));
        ++row;
    }
    SelectRow(0);
}

int CUserSettingsGeneralPPage::SelectedRow() const
{
    return static_cast<int>(
        ::SendDlgItemMessageA(m_hWnd, IDC_USERGEN_FONTS, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void CUserSettingsGeneralPPage::SelectRow(int row)
{
    const int count = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_USERGEN_FONTS, LVM_GETITEMCOUNT, 0, 0));
    if (row < 0 || row >= count)
        return;
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendDlgItemMessageA(m_hWnd, IDC_USERGEN_FONTS, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
    ::SendDlgItemMessageA(m_hWnd, IDC_USERGEN_FONTS, LVM_ENSUREVISIBLE, row, FALSE);
}

FontEntry* CUserSettingsGeneralPPage::EntryOfRow(int row) const
{
    if (row < 0)
        return nullptr;
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    if (::SendDlgItemMessageA(m_hWnd, IDC_USERGEN_FONTS, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) == 0)
        return nullptr;
    return reinterpret_cast<FontEntry*>(item.lParam);
}

bool CUserSettingsGeneralPPage::ChooseFolder(CString& folder)
{
    UserSettingsRecord request;
    request.m_PurposeCode = kFolderOption;
    request.m_InitialFolder = folder;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PROJECT_CHOOSER,
                   reinterpret_cast<LPARAM>(&request)) != IDOK)
        return false;
    folder = request.m_WorkingFolder;
    return true;
}

void CUserSettingsGeneralPPage::OnChangeFont()
{
    const int row = SelectedRow();
    FontEntry* entry = EntryOfRow(row);
    LOGFONTA font = {};
    if (entry != nullptr)
        font = entry->m_Font;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MODIFIED_FONT, reinterpret_cast<LPARAM>(&font)) !=
            IDOK ||
        entry == nullptr)
        return;
    font.lfFaceName[LF_FACESIZE - 1] = '\0';
    entry->m_SecondText = font.lfFaceName;
    entry->m_Font = font;
    LVITEMA face = {};
    face.iSubItem = 1;
    face.pszText = font.lfFaceName;
    ::SendDlgItemMessageA(m_hWnd, IDC_USERGEN_FONTS, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&face));
}

BOOL CUserSettingsGeneralPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && m_record != nullptr)
    {
        switch (LOWORD(wParam))
        {
        case IDC_USERGEN_AUTOSAVE:
            EnableAutoSave();
            return TRUE;
        case IDC_USERGEN_DEFAULT_BROWSE:
        {
            CString folder = GeneralPageSteps::TextOf(*this, IDC_USERGEN_DEFAULT_PATH);
            if (ChooseFolder(folder))
            {
                m_defaultPath = folder;
                ::SetDlgItemTextA(m_hWnd, IDC_USERGEN_DEFAULT_PATH, m_defaultPath);
            }
            return TRUE;
        }
        case IDC_USERGEN_AUTOSAVE_BROWSE:
        {
            CString folder = GeneralPageSteps::TextOf(*this, IDC_USERGEN_AUTOSAVE_FOLDER);
            if (ChooseFolder(folder))
                ::SetDlgItemTextA(m_hWnd, IDC_USERGEN_AUTOSAVE_FOLDER, folder);
            return TRUE;
        }
        case IDC_USERGEN_CHANGE_FONT:
            OnChangeFont();
            return TRUE;
        default:
            break;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// Up and Down move the selection one row, never past the first or the last.
BOOL CUserSettingsGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == IDC_USERGEN_FONTS && header->code == LVN_KEYDOWN)
    {
        const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(lParam);
        const int count = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_USERGEN_FONTS, LVM_GETITEMCOUNT, 0, 0));
        const int row = SelectedRow();
        if (key->wVKey == VK_UP && row > 0)
            SelectRow(row - 1);
        else if (key->wVKey == VK_DOWN && row + 1 < count)
            SelectRow(row + 1);
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CUserSettingsGeneralPPage::OnApply()
{
    if (m_hWnd == nullptr || m_record == nullptr)
        return TRUE;
    const CString interval = GeneralPageSteps::TextOf(*this, IDC_USERGEN_INTERVAL);
    char* end = nullptr;
    const long minutes = std::strtol(interval, &end, 10);
    if (interval.IsEmpty() || (end != nullptr && *end != '\0') || minutes < kShortestInterval ||
        minutes > kLongestInterval)
    {
        CString text;
        text.Format(static_cast<LPCSTR>(MessageText(TXT_MSG_VALUE_OUT_OF_RANGE)), kShortestInterval, kLongestInterval);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONHAND, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_USERGEN_INTERVAL);
        return FALSE;
    }
    const CString defaultPath = GeneralPageSteps::TextOf(*this, IDC_USERGEN_DEFAULT_PATH);
    if (!defaultPath.IsEmpty() && !CanHoldProjects(defaultPath))
    {
        CString text = MessageText(TXT_MSG_DEFAULT_FOLDER_INVALID);
        text.Replace("%s", defaultPath);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONHAND, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_USERGEN_DEFAULT_PATH);
        return FALSE;
    }
    ProjectFlagsSetting& record = *m_record;
    record.m_AutoSave = GeneralPageSteps::IsChecked(*this, IDC_USERGEN_AUTOSAVE) ? 1 : 0;
    record.m_PinoCompatible = GeneralPageSteps::IsChecked(*this, IDC_USERGEN_COMPATIBLE_1) ? 1 : 0;
    record.m_PreviousVersionCompatible = GeneralPageSteps::IsChecked(*this, IDC_USERGEN_COMPATIBLE_2) ? 1 : 0;
    if (record.m_AutoSave != 0)
    {
        // Saving automatically needs a folder: without one the switch would go off at OK unsaid.
        if (GeneralPageSteps::TextOf(*this, IDC_USERGEN_AUTOSAVE_FOLDER).IsEmpty())
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_AUTOSAVE_FOLDER_NEEDED), nullptr,
                              MB_OK | MB_ICONHAND, 0);
            ::SetFocus(::GetDlgItem(m_hWnd, IDC_USERGEN_AUTOSAVE_BROWSE));
            return FALSE;
        }
        CString projectFolder;
        SendToProjectManager(WM_PM_GET_PROJECT_FILE_FOLDER, 0, reinterpret_cast<LPARAM>(&projectFolder));
        const CString folder = WithBackslash(GeneralPageSteps::TextOf(*this, IDC_USERGEN_AUTOSAVE_FOLDER));
        if (!folder.IsEmpty() && WithBackslash(projectFolder).CompareNoCase(folder) == 0)
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_AUTOSAVE_FOLDER_IS_PROJECT_FOLDER), nullptr,
                              MB_OK | MB_ICONHAND, 0);
            ::SetFocus(::GetDlgItem(m_hWnd, IDC_USERGEN_AUTOSAVE_FOLDER));
            return FALSE;
        }
    }
    return TRUE;
}

void CUserSettingsGeneralPPage::OnOK()
{
    if (m_hWnd == nullptr || m_record == nullptr)
        return;
    ProjectFlagsSetting& record = *m_record;
    m_defaultPath = GeneralPageSteps::TextOf(*this, IDC_USERGEN_DEFAULT_PATH);
    record.m_DefaultProjectFolder = WithBackslash(m_defaultPath);
    const bool autoSave = GeneralPageSteps::IsChecked(*this, IDC_USERGEN_AUTOSAVE);
    if (autoSave == (record.m_AutoSave != 0))
    {
        record.m_AutoSaveFolder = GeneralPageSteps::TextOf(*this, IDC_USERGEN_AUTOSAVE_FOLDER);
        if (record.m_AutoSaveFolder.IsEmpty())
            record.m_AutoSave = 0;
        else
            record.m_AutoSaveInterval =
                static_cast<uint32_t>(std::strtol(GeneralPageSteps::TextOf(*this, IDC_USERGEN_INTERVAL), nullptr, 10));
    }
    record.m_PinoCompatible = GeneralPageSteps::IsChecked(*this, IDC_USERGEN_COMPATIBLE_1) ? 1 : 0;
    record.m_PreviousVersionCompatible = GeneralPageSteps::IsChecked(*this, IDC_USERGEN_COMPATIBLE_2) ? 1 : 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_SET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&m_fonts));
}

CPropertyPage* __cdecl CreateUserSettingsGeneralPPage(void* record)
{
    return new CUserSettingsGeneralPPage(static_cast<ProjectFlagsSetting*>(record));
}
