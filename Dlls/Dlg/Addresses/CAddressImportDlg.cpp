#include "Addresses/CAddressImportDlg.h"

#include <vector>

#include "CFileDialog.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDownloadDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

CAddressImportDlg::CAddressImportDlg(MonitorListRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_ADDRESS_IMPORT, pParentWnd), m_record(record)
{
}

bool CAddressImportDlg::AcceptsExtension(const CString& extension, bool extendedFiles)
{
    for (const char* taken : {"csv", "tag", "dev", "txt"})
        if (extension.CompareNoCase(taken) == 0)
            return extendedFiles || extension.CompareNoCase("txt") != 0;
    return false;
}

CString CAddressImportDlg::LineOf(const BrowserAddressEntry& entry)
{
    return entry.m_AddressText + "," + entry.m_Comment;
}

BOOL CAddressImportDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_path.Empty();
    SetDlgItemText(IDC_AIMP_PATH, m_path);
    if (!m_record->m_Text.IsEmpty())
        SetWindowText(m_record->m_Text);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
    return TRUE;
}

BOOL CAddressImportDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_AIMP_BROWSE && HIWORD(wParam) == BN_CLICKED)
    {
        OnBrowse();
        return TRUE;
    }
    if (LOWORD(wParam) == IDC_AIMP_LIST && HIWORD(wParam) == LBN_SELCHANGE)
    {
        OnSelChangeList();
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CAddressImportDlg::ShowError(int message)
{
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_OK | MB_ICONERROR, 0);
}

void CAddressImportDlg::OnBrowse()
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings));
    const bool extended = settings.m_Opt45 != 0;
    const CString filter = UiText(extended ? TXT_UI_AIMP_FILTER_EXTENDED : TXT_UI_AIMP_FILTER);
    CFileDialog chooser(TRUE, "*.csv", "*.csv", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_EXPLORER, filter, this);
    if (chooser.DoModal() != IDOK)
        return;
    const CString path = chooser.GetPathName();
    const CString extension = chooser.GetFileExt();
    if (!AcceptsExtension(extension, extended))
    {
        ShowError(extended ? TXT_MSG_AIMP_EXTENSION_EXTENDED : TXT_MSG_AIMP_EXTENSION);
        return;
    }
    m_path = path;
    ::SendDlgItemMessageA(m_hWnd, IDC_AIMP_LIST, LB_RESETCONTENT, 0, 0);
    const bool tagFile = extension.CompareNoCase("tag") == 0 || extension.CompareNoCase("txt") == 0;
    if (!ReadFile(path, tagFile))
        ShowError(TXT_MSG_AIMP_NOT_READ);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
    SetDlgItemText(IDC_AIMP_PATH, m_path);
}

bool CAddressImportDlg::ReadFile(const CString& path, bool tagFile)
{
    m_read.reset(new OwnedPtrArray<BrowserAddressEntry>);
    CString asked = path;
    if (SendToDeviceManager(tagFile ? WM_DM_IMPORT_TAG_LIST : WM_DM_IMPORT_ADDRESS_LIST, Ptr(asked),
                   Ptr(*m_read)) != 1)
    {
        m_read.reset();
        return false;
    }
    for (int i = 0; i < m_read->GetSize(); ++i)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(m_read->GetAt(i));
        const CString line = entry != nullptr ? LineOf(*entry) : CString();
        ::SendDlgItemMessageA(m_hWnd, IDC_AIMP_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(line)));
    }
    return true;
}

void CAddressImportDlg::OnSelChangeList()
{
    const LRESULT selected = ::SendDlgItemMessageA(m_hWnd, IDC_AIMP_LIST, LB_GETSELCOUNT, 0, 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), selected > 0);
}

void CAddressImportDlg::OnOK()
{
    const LRESULT count = ::SendDlgItemMessageA(m_hWnd, IDC_AIMP_LIST, LB_GETSELCOUNT, 0, 0);
    if (count <= 0 || m_read == nullptr)
        return;
    std::vector<int> selected(static_cast<size_t>(count));
    const LRESULT got = ::SendDlgItemMessageA(m_hWnd, IDC_AIMP_LIST, LB_GETSELITEMS, static_cast<WPARAM>(count),
                                              reinterpret_cast<LPARAM>(selected.data()));
    for (LRESULT i = 0; i < got; ++i)
    {
        const int line = selected[static_cast<size_t>(i)];
        // Line i stands for entry i; a line beyond the entries read names nothing.
        if (line < 0 || line >= m_read->GetSize() || m_read->GetAt(line) == nullptr)
            continue;
        const auto* read = static_cast<const BrowserAddressEntry*>(m_read->GetAt(line));
        if (LineOf(*read).IsEmpty())
            continue;
        auto* entry = new BrowserAddressEntry;
        entry->m_ScreenContent = read->m_ScreenContent;
        entry->m_Unit = read->m_Unit;
        entry->m_Address = read->m_Address;
        entry->m_Comment = read->m_Comment;
        entry->m_AddressText = read->m_AddressText;
        entry->m_DeviceText = read->m_DeviceText;
        m_record->m_Items.Add(TakeOwnership(entry));
    }
    m_read.reset();
    EndDialog(IDOK);
}
