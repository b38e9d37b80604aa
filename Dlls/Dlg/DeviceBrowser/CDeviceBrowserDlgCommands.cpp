// The device browser's registered-address commands: register the address of the fields, delete the
// selected addresses or every unused one, import addresses from a file and export the listed ones.
// Each works on the browser's own copy of the entries and hands it to the device manager after.
#include "DeviceBrowser/CDeviceBrowserDlg.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "CDWordArray.h"
#include "CFileDialog.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DeviceBrowser/DeviceBrowserControlIds.h"
#include "DeviceBrowser/DeviceNumberRules.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/RecordListCopy.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

using namespace DeviceBrowserIds;

namespace
{
constexpr char kDeleteCaption[] = "Confirm Delete ?";
constexpr char kExportExtension[] = "*.dev";
constexpr int kHexFormats[] = {4, 10, 11, 12, 15};
constexpr int32_t kOctalFormat = 17;

bool InUse(const BrowserAddressEntry& entry)
{
    return entry.m_SectionStarts.GetSize() != 0;
}

void ForgetUsage(BrowserAddressEntry& entry)
{
    entry.m_SectionStarts.RemoveAll();
    entry.m_ReferenceTexts.RemoveAll();
    entry.m_References.DeleteAll();
}

CString FieldText(HWND dialog, int id)
{
    char text[256] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}

bool HubAccepts(UINT check, CString text)
{
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, check, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}

bool OnlyOctalDigits(const CString& text)
{
    return text.SpanIncluding("01234567").GetLength() == text.GetLength();
}

int Show(HWND owner, int text, UINT type)
{
    return AfxShowMessageBox(owner, MessageText(text), nullptr, type, 0);
}

int AskConfirmation(const CString& message, const CString& caption, bool noYesToAll)
{
    MonitorItemRecord question;
    question.m_Texts[CONFIRM_TEXT_MESSAGE] = message;
    question.m_Texts[CONFIRM_TEXT_TITLE] = caption;
    question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = noYesToAll ? CONFIRM_DISABLED : 0;
    return static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION,
                                       reinterpret_cast<LPARAM>(&question)));
}

BrowserAddressEntry* EntryAt(const DeviceBrowserRequest& request, int index)
{
    return index >= 0 && index < request.m_Addresses.GetSize()
               ? static_cast<BrowserAddressEntry*>(request.m_Addresses[index])
               : nullptr;
}

void FocusAndSelect(HWND dialog, int id)
{
    const HWND field = ::GetDlgItem(dialog, id);
    ::SetFocus(field);
    ::SendMessageA(field, EM_SETSEL, 0, -1);
}
} // namespace

// ---- register --------------------------------------------------------------------------------

void CDeviceBrowserDlg::OnRegisterAddress()
{
    const DeviceListEntry* area = SelectedArea();
    if (area == nullptr)
        return;
    DeviceAddress address;
    address.CopyFrom(m_current);
    address.m_DeviceNumber = area->m_DeviceNumber;
    if (m_stationUsed == 1)
    {
        if (DeviceNumberRules::IsStationless(area->m_DeviceNumber))
            address.m_StationNumber = 0;
        else
        {
            CString station = FieldText(m_hWnd, kStation);
            bool valid = false;
            long value = -1;
            if (m_stationRadix == 10 || m_stationRadix == 8)
            {
                valid = HubAccepts(WM_HUB_VALIDATE_INTEGER, station) && !station.IsEmpty() &&
                        (m_stationRadix == 10 || OnlyOctalDigits(station));
                value = valid ? std::strtol(station, nullptr, m_stationRadix) : -1;
            }
            else
            {
                station.MakeUpper();
                station.Replace("X", "0");
                valid = HubAccepts(WM_HUB_VALIDATE_HEX, station) && !station.IsEmpty();
                value = valid ? std::strtol(station, nullptr, 16) : -1;
            }
            if (!valid || value < m_stationLow || value > m_stationHigh || value > 255)
            {
                Show(m_hWnd, TXT_MSG_ADDRESS_STATION_INVALID, MB_OK | MB_ICONSTOP);
                FocusAndSelect(m_hWnd, kStation);
                return;
            }
            address.m_StationNumber = static_cast<uint8_t>(value);
        }
    }
    bool acceptable = true;
    if (m_notation == 1 && !DeviceNumberRules::IsStationless(area->m_DeviceNumber))
        acceptable = FromAlternateNotation(*area) == 1;
    const CString digits = FieldText(m_hWnd, kAddress);
    acceptable = acceptable && !digits.IsEmpty();
    if (acceptable)
    {
        bool hex = false;
        for (int format : kHexFormats)
            hex = hex || area->m_FormatNumber == format;
        acceptable = HubAccepts(hex ? WM_HUB_VALIDATE_HEX : WM_HUB_VALIDATE_INTEGER, digits) &&
                     (area->m_FormatNumber != kOctalFormat || OnlyOctalDigits(digits));
    }
    LRESULT answer = 0;
    if (acceptable)
    {
        unsigned long number = 0;
        std::sscanf(digits, "%lX", &number);
        address.m_AddressNumber = static_cast<uint32_t>(number);
        const HWND bitField = ::GetDlgItem(m_hWnd, kBit);
        if (bitField != nullptr && ::IsWindowEnabled(bitField))
        {
            const CString bit = FieldText(m_hWnd, kBit);
            int value = DeviceAddress::kWholeWord;
            if (!bit.IsEmpty())
                std::sscanf(bit, "%d", &value);
            address.m_BitNumber = static_cast<int16_t>(value);
        }
        else if (area->m_Unit == 0)
            address.m_BitNumber = 0;
        answer = SendToDeviceManager(WM_DM_CHECK_ADDRESS_DEVICE, 0,
                            reinterpret_cast<LPARAM>(&address));
    }
    if (answer == 1)
    {
        CString text;
        SendToDeviceManager(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&text));
        const CString comment = FieldText(m_hWnd, kComment);
        if (m_usageList.FindAddressRow(text) != nullptr || FindEntryByAddressText(text, 1) >= 0)
        {
            Show(m_hWnd, TXT_MSG_BROWSER_ALREADY_REGISTERED, MB_OK | MB_ICONSTOP);
            BrowserAddressEntry* entry = EntryAt(m_request, FindEntryByAddressText(text, 0));
            if (entry != nullptr && !InUse(*entry))
                SetEntryComment(*entry, comment);
        }
        else
        {
            const bool bitField = ::IsWindowEnabled(::GetDlgItem(m_hWnd, kBit)) != FALSE;
            bool blocked = false;
            for (int i = 0; i < m_request.m_Addresses.GetSize() && !blocked; ++i)
            {
                const BrowserAddressEntry* other = EntryAt(m_request, i);
                if (other == nullptr || (other->m_StateBits & BrowserAddressEntry::kUsesMovedAway) != 0)
                    continue;
                const DeviceAddress& at = other->m_Address;
                blocked = at.m_DeviceNumber == address.m_DeviceNumber &&
                          at.m_AddressNumber == address.m_AddressNumber &&
                          (m_stationUsed != 1 || at.m_StationNumber == address.m_StationNumber) &&
                          (!bitField || at.m_BitNumber == address.m_BitNumber);
            }
            if (blocked)
                Show(m_hWnd, TXT_MSG_BROWSER_ALREADY_REGISTERED, MB_OK | MB_ICONSTOP);
            else
            {
                BrowserAddressEntry* entry = EntryAt(m_request, FindEntryByAddressText(text, 0));
                if (entry == nullptr)
                {
                    entry = new BrowserAddressEntry;
                    entry->m_Unit = area->m_Unit;
                    entry->m_Address.CopyFrom(address);
                    entry->m_DeviceText = area->m_Symbol;
                    m_request.m_Addresses.Add(TakeOwnership(entry));
                }
                else
                {
                    // A removed entry of this text comes back, without its former uses.
                    ForgetUsage(*entry);
                    entry->m_StateBits &=
                        ~(BrowserAddressEntry::kUsesMovedAway | BrowserAddressEntry::kReplaced);
                    entry->m_StateBits |= BrowserAddressEntry::kTextsEdited;
                }
                entry->m_StateBits |= BrowserAddressEntry::kNewAddress;
                entry->m_Comment = comment;
                entry->m_AddressText = text;
                m_usageList.AddAddressRow(*entry);
                m_usageList.Invalidate();
                m_modified = 1;
            }
        }
    }
    else
    {
        Show(m_hWnd, TXT_MSG_ACH_INVALID_ADDRESS, MB_OK | MB_ICONSTOP);
        if (answer == DM_OUTSIDE_RANGE)
            ::SetFocus(::GetDlgItem(m_hWnd, kAddress));
        else if (answer == DM_BAD_BIT_NUMBER)
            ::SetFocus(::GetDlgItem(m_hWnd, kBit));
    }
    m_usageList.Invalidate();
    HandOver();
    UpdateListButtons();
}

// ---- delete ----------------------------------------------------------------------------------

void CDeviceBrowserDlg::OnDeleteAddresses()
{
    int answer = IDYES;
    for (int row = m_usageList.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_usageList.GetNextItem(row, LVNI_SELECTED))
    {
        TreeListNode* node = m_usageList.GetNodeAt(row);
        if (node == nullptr || node->parent != nullptr || node->record == nullptr)
            continue;
        const CString text = node->record->m_KeyText;
        BrowserAddressEntry* entry = EntryAt(m_request, FindEntryByAddressText(text, 0));
        if (entry == nullptr)
        {
            Show(m_hWnd, TXT_MSG_BROWSER_NOT_REGISTERED, MB_OK);
            continue;
        }
        if (answer != CONFIRM_YES_TO_ALL)
        {
            CString question;
            question.Format(MessageText(TXT_MSG_BROWSER_DELETE_QUESTION), static_cast<LPCSTR>(text));
            answer = AskConfirmation(question, kDeleteCaption, false);
        }
        if (answer == IDCANCEL)
            break;
        if (answer != IDYES && answer != CONFIRM_YES_TO_ALL)
            continue;
        if (InUse(*entry))
        {
            Show(m_hWnd, TXT_MSG_BROWSER_IN_USE, MB_OK | MB_ICONSTOP);
            continue;
        }
        entry->m_StateBits |= BrowserAddressEntry::kUsesMovedAway;
        ForgetUsage(*entry);
        m_usageList.DeleteRow(row);
        --row;
        m_modified = 1;
    }
    UpdateListButtons();
    HandOver();
    UpdateListButtons();
}

void CDeviceBrowserDlg::OnDeleteAddressesNotInUse()
{
    if (Show(m_hWnd, TXT_MSG_BROWSER_DELETE_UNUSED, MB_YESNO | MB_ICONWARNING) == IDYES)
    {
        SendToDeviceManager(WM_DM_ENTER_SCOPE, DM_SCOPE_BULK_CHANGE, 0);
        SendToProjectManager(WM_PM_REFRESH_ALL, 0, 0);
        SendToDeviceManager(WM_DM_LEAVE_SCOPE, DM_SCOPE_BULK_CHANGE, 0);
        SendToDeviceManager(WM_DM_REBUILD_REFERENCE_LINES, 0,
                   reinterpret_cast<LPARAM>(&m_request));
        for (int i = 0; i < m_request.m_Addresses.GetSize(); ++i)
        {
            BrowserAddressEntry* entry = EntryAt(m_request, i);
            if (entry == nullptr || InUse(*entry))
                continue;
            entry->m_StateBits |= BrowserAddressEntry::kUsesMovedAway;
            if (TreeListNode* row = m_usageList.FindAddressRow(entry->m_AddressText))
                m_usageList.RemoveNode(row);
            m_modified = 1;
        }
    }
    HandOver();
    UpdateListButtons();
}

// ---- import and export -----------------------------------------------------------------------

void CDeviceBrowserDlg::OnImportAddresses()
{
    MonitorListRecord read;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MONITOR_DEVICE_LIST,
               reinterpret_cast<LPARAM>(&read));
    if (!MergeReadEntries(read.m_Items.Pointers()))
        return;
    HandOver();
    UpdateListButtons();
}

// Both imports, the address import and the comment import, read entries the device manager
// recognised and merge them here, in order. A registered address takes the read comment once the user
// agrees (yes, or yes to all for the rest); its row shows it when the filters show the row. Whether an
// address is registered is its entry's to say, not the rows': a registered address that the filters
// hide keeps its uses. An address not registered is registered, a removed entry of its text coming back
// rather than a second entry of one text; an entry without area is reported and skipped. Cancel ends
// the merge at once: what was merged stays, and the caller hands nothing over.
bool CDeviceBrowserDlg::MergeReadEntries(const CPtrArray& read)
{
    int answer = IDYES;
    const int count = read.GetSize();
    for (int i = 0; i < count; ++i)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(read[i]);
        if (entry == nullptr)
            continue;
        if (entry->m_Address.m_DeviceNumber == 0)
        {
            Show(m_hWnd, TXT_MSG_BROWSER_IMPORT_NO_AREA, MB_OK);
            continue;
        }
        BrowserAddressEntry* registered = EntryAt(m_request, FindEntryByAddressText(entry->m_AddressText, 0));
        const bool removed =
            registered != nullptr && (registered->m_StateBits & BrowserAddressEntry::kUsesMovedAway) != 0;
        if (registered != nullptr && !removed)
        {
            if (answer != CONFIRM_YES_TO_ALL)
            {
                CString question;
                question.Format(MessageText(TXT_MSG_MONITOR_ADDRESS_LISTED),
                                static_cast<LPCSTR>(entry->m_AddressText));
                answer = AskConfirmation(question, CString(), count < 2);
            }
            if (answer == IDNO)
                continue;
            if (answer != IDYES && answer != CONFIRM_YES_TO_ALL)
                return false;
            SetEntryComment(*registered, entry->m_Comment);
            if (TreeListNode* row = m_usageList.FindAddressRow(entry->m_AddressText))
            {
                row->record->SetCellText(1, entry->m_Comment);
                m_usageList.RefreshNodeTexts(row);
                m_usageList.RedrawRow(m_usageList.RowOf(row));
            }
        }
        else
        {
            if (registered == nullptr)
            {
                registered = new BrowserAddressEntry;
                registered->m_Handle = entry->m_Handle;
                registered->m_Unit = entry->m_Unit;
                registered->m_Address.CopyFrom(entry->m_Address);
                registered->m_AddressText = entry->m_AddressText;
                registered->m_DeviceText = entry->m_DeviceText;
                m_request.m_Addresses.Add(TakeOwnership(registered));
            }
            else
            {
                ForgetUsage(*registered);
                registered->m_StateBits &=
                    ~(BrowserAddressEntry::kUsesMovedAway | BrowserAddressEntry::kReplaced);
                registered->m_StateBits |= BrowserAddressEntry::kTextsEdited;
            }
            registered->m_StateBits |= BrowserAddressEntry::kNewAddress;
            registered->m_Comment = entry->m_Comment;
            m_usageList.AddAddressRow(*registered);
            m_modified = 1;
        }
        m_usageList.Invalidate();
    }
    return true;
}

void CDeviceBrowserDlg::OnExportAddresses()
{
    if (m_modified == 1 && Show(m_hWnd, TXT_MSG_BROWSER_APPLY_CHANGES, MB_YESNO | MB_ICONWARNING) == IDYES)
    {
        // Only a hand-over the device manager takes leaves nothing pending.
        HandOver();
    }
    CDWordArray keys;
    for (int row = 0; row < m_usageList.GetItemCount(); ++row)
    {
        const TreeListNode* node = m_usageList.GetNodeAt(row);
        if (node == nullptr || node->record == nullptr)
            continue;
        for (int i = 0; i < m_request.m_Addresses.GetSize(); ++i)
        {
            const BrowserAddressEntry* entry = EntryAt(m_request, i);
            if (entry != nullptr && entry->m_AddressText.CompareNoCase(node->record->m_KeyText) == 0)
            {
                keys.Add(static_cast<DWORD>(entry->m_Handle));
                break;
            }
        }
    }
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    // The one extended-file flag of the project: the import and the register monitor's file dialogs
    // read it too.
    CString filter =
        UiText(settings.m_Opt45 == 1 ? TXT_UI_BROWSER_EXPORT_FILTER_EXTENDED : TXT_UI_BROWSER_EXPORT_FILTER);
    CFileDialog chooser(FALSE, kExportExtension, nullptr,
                        OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_EXPLORER, filter, this);
    if (chooser.DoModal() != IDOK)
        return;
    CString path = chooser.GetPathName();
    const UINT request =
        chooser.GetFileExt().CompareNoCase("txt") == 0 ? WM_DM_EXPORT_TAG_LIST : WM_DM_EXPORT_ADDRESS_LIST;
    SendToDeviceManager(request, reinterpret_cast<WPARAM>(&keys),
               reinterpret_cast<LPARAM>(&path));
}
