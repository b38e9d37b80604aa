// The register monitor's address lists: the CSV export, the named lists of the "RegMonitor" folder
// (saved, renamed, loaded), and the bulk adds from the device browser and the device list dialog.
#include "CRegisterMonitorDlg.h"

#include <set>
#include <string>

#include "CDWordArray.h"
#include "CFileDialog.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "RegisterAddressList.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// The device browser as the monitors open it, and the tag files whose tags have no address.
constexpr WPARAM kBrowserContext = 136;
constexpr int32_t kTagsWithoutAddresses = 2;
} // namespace

BOOL CRegisterMonitorDlg::TagsHaveNoAddresses()
{
    if (!CoreSeries().online.registerMonitorAsksTagProtocol)
        return FALSE;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_TAG_PROTOCOL_KIND, Ptr(m_addressKind), 0);
    return m_addressKind == kTagsWithoutAddresses;
}

BOOL CRegisterMonitorDlg::ExportList(LPCSTR path)
{
    RefillAddressList();
    CString target(path);
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_CSV_FILE, Ptr(m_addressList.m_Texts), Ptr(target)) == 1;
}

void CRegisterMonitorDlg::OnExport()
{
    CFileDialog dialog(FALSE, "csv", "*.csv", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Device List Files (*.csv)|*.csv||",
                       this);
    if (dialog.DoModal() == IDOK)
        ExportList(dialog.GetPathName());
}

// --- the named lists

void CRegisterMonitorDlg::FillSavedLists()
{
    CString folder;
    CString name;
    if (!RegisterAddressList::ProjectFolderAndName(folder, name))
        return;
    CStringArray names;
    for (int i = 0; i < m_savedLists.GetItemCount(); ++i)
        names.Add(m_savedLists.GetItemText(i, 0));
    const int shown = static_cast<int>(names.GetSize());
    RegisterAddressList::SavedListNames(RegisterAddressList::ListFolder(folder), RegisterAddressList::ListExtension(),
                                        names);
    for (int i = shown; i < names.GetSize(); ++i)
        m_savedLists.InsertItem(m_savedLists.GetItemCount(), names[i]);
}

int CRegisterMonitorDlg::FindSavedList(LPCSTR name, int except) const
{
    for (int i = 0; i < m_savedLists.GetItemCount(); ++i)
        if (i != except && m_savedLists.GetItemText(i, 0).CompareNoCase(name) == 0)
            return i;
    return -1;
}

void CRegisterMonitorDlg::OnSaveList()
{
    RefillAddressList();
    MonitorTextListRecord record(m_addressList);
    record.m_Mode = 40;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_REG_MONITOR_FILES, Ptr(record)) == IDOK)
    {
        if (!RegisterAddressList::IsSafeListName(record.m_Name))
        {
            CString refused;
            refused.Format(MessageText(TXT_MSG_MONITOR_LIST_NAME_REFUSED), static_cast<LPCSTR>(record.m_Name));
            AfxMessageBox(refused, MB_OK | MB_ICONERROR);
        }
        else if (FindSavedList(record.m_Name, -1) < 0)
            m_savedLists.InsertItem(m_savedLists.GetItemCount(), record.m_Name);
    }
    SetFocus();
}

BOOL CRegisterMonitorDlg::ExistingSavedListPath(int item, CString& path)
{
    CString folder;
    CString projectName;
    const bool found = RegisterAddressList::ProjectFolderAndName(folder, projectName);
    const CString extension = found ? RegisterAddressList::ListExtension() : CString("csv");
    const CString name = m_savedLists.GetItemText(item, 0);
    // A name that would leave the list folder names no list: it goes as a missing one does.
    const bool safe = RegisterAddressList::NamedListPath(folder, name, extension, path);
    if (safe && SendToSlot(SLOT_HUB, WM_HUB_PATH_EXISTS, Ptr(path), 0) != 0)
        return TRUE;
    CString missing;
    missing.Format(MessageText(TXT_MSG_MONITOR_LIST_MISSING), static_cast<LPCSTR>(safe ? path : name));
    AfxMessageBox(missing, MB_OK | MB_ICONERROR);
    m_savedLists.DeleteItem(item);
    return FALSE;
}

BOOL CRegisterMonitorDlg::LoadSavedList(int item)
{
    CString path;
    if (item < 0 || item >= m_savedLists.GetItemCount() || !ExistingSavedListPath(item, path))
        return FALSE;
    MonitorListRecord entries;
    if (SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_PROJECT_SETTINGS_CSV, Ptr(path), Ptr(entries.m_Items)) != 1 ||
        entries.m_Items.GetSize() == 0)
        return FALSE;
    CStringArray addresses;
    for (int i = 0; i < entries.m_Items.GetSize(); ++i)
    {
        const CString text = static_cast<BrowserAddressEntry*>(entries.m_Items[i])->m_AddressText;
        AddressNode node;
        if (ParseAddress(text, node) != 1)
        {
            // The monitor stays as it was.
            CString refused;
            refused.Format(MessageText(TXT_MSG_MONITOR_LIST_ADDRESS_REFUSED), static_cast<LPCSTR>(text));
            AfxMessageBox(refused, MB_OK | MB_ICONERROR);
            m_savedLists.SetItemState(item, 0, LVIS_SELECTED | LVIS_FOCUSED);
            m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            return FALSE;
        }
        addresses.Add(text);
    }
    ClearRows(false);
    m_addressList.m_Texts.Copy(addresses);
    BuildRows();
    RegisterVisibleRows();
    m_savedLists.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return TRUE;
}

void CRegisterMonitorDlg::RenameSavedList(int item)
{
    CString path;
    if (!ExistingSavedListPath(item, path))
        return;
    MonitorTextListRecord record;
    record.m_Mode = 140;
    record.m_Name = m_savedLists.GetItemText(item, 0);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_REG_MONITOR_FILES, Ptr(record)) != IDOK)
        return;
    if (!RegisterAddressList::IsSafeListName(record.m_Name))
        return;
    m_savedLists.SetItemText(item, 0, record.m_Name);
    const int twice = FindSavedList(record.m_Name, item);
    if (twice > item)
        m_savedLists.DeleteItem(twice);
}

void CRegisterMonitorDlg::OnSavedListClick(NMHDR* pNotify, LRESULT* pResult)
{
    const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNotify);
    LoadSavedList(activate->iItem);
    *pResult = 0;
}

void CRegisterMonitorDlg::OnSavedListDoubleClick(NMHDR* pNotify, LRESULT* pResult)
{
    const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNotify);
    if (activate->iItem >= 0)
        RenameSavedList(activate->iItem);
    *pResult = 0;
}

// --- bulk adds

BOOL CRegisterMonitorDlg::AddChosenAddresses(const CStringArray& addresses)
{
    bool replaceAll = false;
    for (int i = 0; i < addresses.GetSize(); ++i)
    {
        const CString text = addresses[i];
        AddressNode node;
        const int holder = ParseAddress(text, node) == 1 ? FindHolder(text, node, -1) : -1;
        if (holder >= 0 && !replaceAll)
        {
            MonitorItemRecord question;
            question.m_Texts[CONFIRM_TEXT_MESSAGE].Format(MessageText(TXT_MSG_MONITOR_ADDRESS_LISTED),
                                                          static_cast<LPCSTR>(text));
            question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = addresses.GetSize() < 2 ? CONFIRM_DISABLED : 0;
            const LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION, Ptr(question));
            if (answer == IDNO)
                continue;
            if (answer == CONFIRM_YES_TO_ALL)
                replaceAll = true;
            else if (answer != IDYES)
                return FALSE;
        }
        if (holder >= 0)
            DeleteRow(holder);
        AddAddressRow(text);
    }
    return TRUE;
}

LRESULT CRegisterMonitorDlg::OnBrowseAddress(WPARAM, LPARAM lParam)
{
    auto* editorText = reinterpret_cast<CString*>(lParam);
    AddressTextRequest request;
    if (editorText != nullptr)
        request.m_AddressText = *editorText;
    const LRESULT answer = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SHOW_ADDRESS_HELP, kBrowserContext, Ptr(request));
    if (answer != 1 || TagsHaveNoAddresses())
        return answer;
    if (request.m_SpareTexts.GetSize() > 0)
    {
        // The first replaces the edited text, the others come as new rows.
        if (editorText != nullptr)
            *editorText = request.m_SpareTexts[0];
        CStringArray others;
        for (int i = 1; i < request.m_SpareTexts.GetSize(); ++i)
            others.Add(request.m_SpareTexts[i]);
        AddChosenAddresses(others);
    }
    else if (editorText != nullptr)
        *editorText = request.m_AddressText;
    return answer;
}

void CRegisterMonitorDlg::OnAddFromBrowser()
{
    AddressTextRequest request;
    const LRESULT answer = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SHOW_ADDRESS_HELP, kBrowserContext, Ptr(request));
    if (answer == 1 && !TagsHaveNoAddresses())
    {
        if (request.m_SpareTexts.GetSize() > 0)
            AddChosenAddresses(request.m_SpareTexts);
        else
            AddAddressRow(request.m_AddressText);
        EnsureTrailingRow();
        FillCommentColumn();
    }
    SetFocus();
}

void CRegisterMonitorDlg::OnAddFromScripts()
{
    CDWordArray chosen;
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_BROWSE, SCRIPT_BROWSE_MULTIPLE, Ptr(chosen)) == SCRIPT_BROWSER_CHOSEN)
    {
        // The addresses the chosen scripts use, each once; tag names (with an at sign) have no address.
        std::set<std::string> used;
        for (int i = 0; i < chosen.GetSize(); ++i)
        {
            DataBlockRecord script;
            script.m_ScriptNumber = chosen[i];
            if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_SCRIPT, 0, Ptr(script)) != 1)
                continue;
            for (int j = 0; j < script.m_FirstArray.GetSize(); ++j)
                if (script.m_FirstArray[j].m_Name.Find('@') < 0 && !script.m_FirstArray[j].m_Name.IsEmpty())
                    used.insert(static_cast<LPCSTR>(script.m_FirstArray[j].m_Name));
        }
        CStringArray addresses;
        for (const std::string& text : used)
            addresses.Add(text.c_str());
        AddChosenAddresses(addresses);
        EnsureTrailingRow();
        FillCommentColumn();
    }
    SetFocus();
}

void CRegisterMonitorDlg::OnAddFromDeviceList()
{
    MonitorListRecord chosen;
    chosen.m_Text = UiText(TXT_UI_MONITOR_DEVICE_LIST_TITLE);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MONITOR_DEVICE_LIST, Ptr(chosen)) == IDOK)
    {
        bool replaceAll = false;
        for (int i = 0; i < chosen.m_Items.GetSize(); ++i)
        {
            const auto* entry = static_cast<const BrowserAddressEntry*>(chosen.m_Items[i]);
            if (entry->m_Address.m_DeviceNumber == 0)
            {
                CString refused;
                refused.Format(MessageText(TXT_MSG_MONITOR_LIST_ADDRESS_REFUSED), static_cast<LPCSTR>(entry->m_AddressText));
                AfxMessageBox(refused, MB_OK | MB_ICONERROR);
                continue;
            }
            AddressNode node;
            if (ParseAddress(entry->m_AddressText, node) == 1 && FindHolder(entry->m_AddressText, node, -1) >= 0)
            {
                // Listed already: it is not added twice; the question may end the add.
                if (replaceAll)
                    continue;
                MonitorItemRecord question;
                question.m_Texts[CONFIRM_TEXT_TITLE] = MessageText(TXT_MSG_MONITOR_DUPLICATE_CAPTION);
                question.m_Texts[CONFIRM_TEXT_MESSAGE].Format(MessageText(TXT_MSG_MONITOR_ADDRESS_LISTED),
                                                              static_cast<LPCSTR>(entry->m_AddressText));
                const LRESULT answer =
                    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION, Ptr(question));
                if (answer == IDCANCEL)
                    break;
                replaceAll = answer == CONFIRM_YES_TO_ALL;
                continue;
            }
            AddAddressRow(entry->m_AddressText);
        }
    }
    FillCommentColumn();
    EnableListButtons();
    RegisterVisibleRows();
    SetFocus();
}
