// The device browser's find and address change commands, and the browser's own replacement of
// addresses over its entries: one address by another, a shifted range and a replaced run.
//
// The address change dialog applies its change to the project itself; the browser hands its pending
// edits over before the dialog opens and reloads its entries after, so every change reaches the project
// once. The browser's own replacement operations below are not run by the change command for that
// reason; they work on the browser's entries alone and reach the project by the next hand-over.
#include "DeviceBrowser/CDeviceBrowserDlg.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "Contracts/DeviceManager/AddressChangeRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DeviceBrowser/DeviceNumberRules.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessageTextRules.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Devices/PackedAddressConversion.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "SlotTable.h"
#include "DeviceBrowser/UsageGroupMove.h"
#include "Frame/SeriesRequests.h"

namespace
{
// Row texts are searched on their first 500 bytes, search texts on their first 40.
constexpr int kLongestRowText = 500;
constexpr int kLongestSearchText = 40;
constexpr char kUpdateDataEvent[] = "UpdateDataEvent";

LPARAM Ptr(const void* record)
{
    return reinterpret_cast<LPARAM>(record);
}

BrowserAddressEntry* EntryAt(const DeviceBrowserRequest& request, int index)
{
    return index >= 0 && index < request.m_Addresses.GetSize()
               ? static_cast<BrowserAddressEntry*>(request.m_Addresses[index])
               : nullptr;
}

CString TextOf(const DeviceAddress& address)
{
    CString text;
    SendToDeviceManager(WM_DM_FORMAT_ADDRESS, Ptr(&address), Ptr(&text));
    return text;
}

int Confirm(bool noButtons)
{
    MonitorItemRecord question;
    question.m_Texts[CONFIRM_TEXT_MESSAGE] = MessageText(TXT_MSG_TB_REPLACE_QUESTION);
    question.m_Texts[CONFIRM_TEXT_TITLE] = MessageText(TXT_MSG_ACH_QUESTION_CAPTION);
    if (noButtons)
    {
        question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = CONFIRM_DISABLED;
        question.m_DisableFlags[CONFIRM_DISABLE_CANCEL] = CONFIRM_DISABLED;
    }
    return static_cast<int>(
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION, Ptr(&question)));
}

} // namespace

// ---- find ------------------------------------------------------------------------------------------

void CDeviceBrowserDlg::OnFind()
{
    SearchTextRecord request;
    GetWindowRect(&request.m_WindowRect);
    request.m_KeepPosition = 1;
    LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SEARCH_TEXT, Ptr(&request));
    int row = 0;
    bool nextText = true;
    bool comment = false;
    bool nothingFound = true;
    CString text;
    int column = 0;
    while (answer == kSearchNextAnswer)
    {
        m_usageList.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        m_usageList.SetFocusColumn(0);
        MessageTextRules::SearchOptions options;
        options.wholeWord = request.m_FirstOption == 1;
        options.matchCase = request.m_SecondOption == 1;
        const CString find = request.m_SearchText.Left(kLongestSearchText);
        if (nextText)
        {
            if (!comment)
                ++row;
            if (row > m_usageList.GetItemCount())
            {
                if (nothingFound)
                {
                    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_NOT_FOUND), nullptr, MB_OK | MB_ICONSTOP,
                                      0);
                    answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SEARCH_TEXT,
                                        Ptr(&request));
                    row = 0;
                    nextText = true;
                    comment = false;
                    continue;
                }
                row = 1;
                nothingFound = true;
            }
            const TreeListNode* node = m_usageList.GetNodeAt(row - 1);
            const TreeListRow* record = node != nullptr ? node->record.get() : nullptr;
            text = record == nullptr ? CString() : comment ? record->GetCellText(1) : record->m_KeyText;
            text = text.Left(kLongestRowText);
            column = comment ? 2 : 0;
            comment = !comment;
            nextText = false;
        }
        const int found = find.IsEmpty() ? -1 : MessageTextRules::FindMatch(text, 0, find, options);
        if (found < 0)
        {
            nextText = true;
            continue;
        }
        nothingFound = false;
        m_usageList.SetItemState(row - 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_usageList.SetFocusColumn(column);
        m_usageList.EnsureVisible(row - 1, FALSE);
        text = text.Mid(found + find.GetLength());
        answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SEARCH_TEXT, Ptr(&request));
    }
}

// ---- change ----------------------------------------------------------------------------------------

void CDeviceBrowserDlg::OnChangeAddresses()
{
    // The dialog reads the project from the device manager: pending edits go first. Refused, they stay
    // pending and no change runs on a project that lacks them.
    if (m_modified == 1 && HandOver() != 1)
    {
        UpdateListButtons();
        return;
    }
    auto* change = new AddressChangeRequest;
    change->m_Notation = m_notation;
    for (int i = 0; i < m_request.m_Devices.GetSize(); ++i)
        change->m_Devices.Add(m_request.m_Devices[i]);
    const LRESULT result =
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_ADDRESS_CHANGE, Ptr(change));
    change->m_Devices.RemoveAll();
    if (result == IDOK)
    {
        // The dialog moved the uses in the project: the browser shows the project as it is now.
        DeviceBrowserRequest fresh;
        SendToDeviceManager(WM_DM_GET_BROWSER_DEVICES, 0, Ptr(&fresh));
        OnApplyBrowseContent(2, Ptr(&fresh));
        m_modified = 0;
        FillUsageList(m_request, 1, true);
        ApplyExpansionStyle();
    }
    UpdateListButtons();
    delete change;
    // Those who wait for changed data are told; no one waiting, no event.
    if (HANDLE event = ::OpenEventA(EVENT_ALL_ACCESS, FALSE, kUpdateDataEvent))
    {
        ::SetEvent(event);
        ::CloseHandle(event);
    }
}

// ---- the browser's own replacement -------------------------------------------------------------

void CDeviceBrowserDlg::RecordReplacement(BrowserAddressEntry& oldEntry, BrowserAddressEntry& newEntry)
{
    const PackedDeviceAddress from = PackAddress(oldEntry.m_Address);
    PackedDeviceAddress already;
    if (m_request.m_ReplacementMap.Lookup(from, already))
    {
        if ((oldEntry.m_StateBits & BrowserAddressEntry::kNewAddress) != 0)
            newEntry.m_StateBits |= BrowserAddressEntry::kNewAddress;
        return;
    }
    const PackedDeviceAddress to = PackAddress(newEntry.m_Address);
    m_request.m_ReplacementMap.SetAt(from, to);
    m_request.m_Replacements.emplace_back(from, to);
}

int CDeviceBrowserDlg::ReplaceAddress(const CString& oldText, const CString& newText,
                                      const DeviceAddress& address)
{
    BrowserAddressEntry* oldEntry = EntryAt(m_request, FindEntryByAddressText(oldText, 0));
    if (oldEntry == nullptr || !m_screenFilter.EntryVisible(*oldEntry))
        return 0;
    TreeListNode* oldRow = m_usageList.FindAddressRow(oldText);
    TreeListNode* newRow = m_usageList.FindAddressRow(newText);
    BrowserAddressEntry* target = nullptr;
    bool merged = false;
    bool created = false;
    if (newRow != nullptr)
    {
        CString question;
        question.Format(MessageText(TXT_MSG_BROWSER_MOVE_USES), static_cast<LPCSTR>(oldText),
                        static_cast<LPCSTR>(newText));
        question = MessageText(TXT_MSG_BROWSER_ALREADY_REGISTERED) + "\n" + question;
        if (AfxShowMessageBox(m_hWnd, question, nullptr, MB_YESNO | MB_ICONQUESTION, 0) != IDYES)
            return 0;
        if (oldText.Compare(newText) == 0)
        {
            m_modified = 1;
            return 1;
        }
        target = EntryAt(m_request, FindEntryByAddressText(newText, 0));
        if (target == nullptr)
            return 0;
        m_usageList.RemoveNode(oldRow);
        oldRow = nullptr;
        oldEntry->m_StateBits |= BrowserAddressEntry::kUsesMovedAway;
        const int row = m_usageList.RowOf(newRow);
        if (row >= 0)
        {
            m_usageList.SelectOnly(row);
            m_usageList.CollapseNode(newRow, -1);
        }
        merged = true;
    }
    else
    {
        target = EntryAt(m_request, FindEntryByAddressText(newText, 0));
        if (target != nullptr)
        {
            target->m_StateBits &= ~BrowserAddressEntry::kUsesMovedAway;
            const uint32_t both = BrowserAddressEntry::kReplaced | BrowserAddressEntry::kNewAddress;
            if ((target->m_StateBits & both) == both)
                target->m_StateBits &= ~BrowserAddressEntry::kReplaced;
        }
        else
        {
            target = new BrowserAddressEntry;
            target->m_Comment = oldEntry->m_Comment;
            target->m_StateBits |= BrowserAddressEntry::kNewAddress;
            created = true;
        }
    }
    target->m_Address.CopyFrom(address);
    target->m_AddressText = newText;
    for (int i = 0; i < m_request.m_Devices.GetSize(); ++i)
    {
        const auto* area = static_cast<const DeviceListEntry*>(m_request.m_Devices[i]);
        if (area != nullptr && area->m_DeviceNumber == address.m_DeviceNumber)
        {
            target->m_DeviceText = area->m_Symbol;
            break;
        }
    }
    int32_t kind = target->m_Unit;
    if (SendToDeviceManager(WM_DM_GET_DEVICE_UNIT, address.m_DeviceNumber, Ptr(&kind)) != 0)
        target->m_Unit = kind;
    UsageGroupMove::Move(*oldEntry, *target,
                         [this](const CString& header)
                         {
                             const int index = m_screenFilter.Index();
                             if (index == CUsageScreenFilter::kAllScreens ||
                                 index == CUsageScreenFilter::kChosenScreens)
                                 return m_screenFilter.Screens().IsListed(header);
                             return index == CUsageScreenFilter::kAll ||
                                    header.CompareNoCase(CUsageScreenFilter::FilterText(index)) == 0;
                         });
    if (merged)
    {
        m_usageList.CollapseNode(newRow, -1);
        m_usageList.ClearChildren(newRow);
        m_usageList.AddUsageGroups(newRow, *target, true, false, m_screenFilter);
    }
    else
    {
        if (created)
        {
            if (DeviceNumberRules::IsStationless(address.m_DeviceNumber))
                target->m_Address.m_StationNumber = 0;
            m_request.m_Addresses.Add(TakeOwnership(target));
        }
        if (oldRow != nullptr && oldRow->record != nullptr)
        {
            CDeviceUsageList::FillRow(*oldRow->record, *target);
            m_usageList.CollapseNode(oldRow, -1);
            m_usageList.ClearChildren(oldRow);
            m_usageList.AddUsageGroups(oldRow, *target, false, false, m_screenFilter);
            m_usageList.RefreshNodeTexts(oldRow);
        }
    }
    RecordReplacement(*oldEntry, *target);
    oldEntry->m_StateBits |= BrowserAddressEntry::kReplaced;
    if (oldEntry->m_ReferenceTexts.GetSize() > 0)
        oldEntry->m_StateBits &= ~BrowserAddressEntry::kUsesMovedAway;
    else
        oldEntry->m_StateBits |= BrowserAddressEntry::kUsesMovedAway;
    m_usageList.Invalidate();
    m_modified = 1;
    return merged ? 2 : 1;
}

void CDeviceBrowserDlg::ShiftAddressRange(const AddressChangeRequest& change)
{
    const DeviceListEntry* area = nullptr;
    for (int i = 0; i < m_request.m_Devices.GetSize() && area == nullptr; ++i)
    {
        const auto* candidate = static_cast<const DeviceListEntry*>(m_request.m_Devices[i]);
        if (candidate != nullptr && candidate->m_DeviceNumber == change.m_ShiftDevice)
            area = candidate;
    }
    if (area == nullptr || change.m_ShiftLast < change.m_ShiftFirst)
        return;
    m_request.m_ReferenceFilterMode = m_filterIndex;
    // Away from the addresses still to come: backwards for a shift up, forwards for one down.
    const bool forwards = change.m_ShiftOffset < 0;
    const UINT walk = forwards ? WM_DM_NEXT_ADDRESS : WM_DM_PREVIOUS_ADDRESS;
    DeviceAddress current;
    current.m_DeviceNumber = change.m_ShiftDevice;
    current.m_AddressNumber = forwards ? change.m_ShiftFirst : change.m_ShiftLast;
    const int unit = area->m_Step > 0 ? area->m_Step : 1;
    bool yesToAll = false;
    for (uint32_t visit = 0; visit <= change.m_ShiftLast - change.m_ShiftFirst; ++visit)
    {
        for (int r = 0; r < m_usageList.GetRootCount(); ++r)
        {
            TreeListNode* root = m_usageList.GetRootAt(r);
            BrowserAddressEntry* entry =
                root != nullptr && root->record != nullptr
                    ? EntryAt(m_request, FindEntryByAddressText(root->record->m_KeyText, 0))
                    : nullptr;
            if (entry == nullptr || entry->m_Address.m_DeviceNumber != change.m_ShiftDevice ||
                entry->m_Address.m_AddressNumber != current.m_AddressNumber)
                continue;
            m_usageList.SelectOnly(m_usageList.RowOf(root));
            const int answer = yesToAll ? CONFIRM_YES_TO_ALL : Confirm(false);
            if (answer == IDCANCEL)
                break;
            if (answer != IDYES && answer != CONFIRM_YES_TO_ALL)
                continue;
            yesToAll = yesToAll || answer == CONFIRM_YES_TO_ALL;
            DeviceAddress target;
            target.CopyFrom(entry->m_Address);
            if (SendToDeviceManager(WM_DM_STEP_ADDRESS,
                           static_cast<WPARAM>(change.m_ShiftOffset / unit), Ptr(&target)) != 1)
            {
                AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ACH_STEP_FAILED), nullptr, MB_OK | MB_ICONSTOP,
                                  0);
                continue;
            }
            const CString oldText = entry->m_AddressText;
            const int replaced = ReplaceAddress(oldText, TextOf(target), target);
            if (replaced != 0)
                m_questionSelector = 1;
            if (replaced == 2)
                --r;
        }
        const uint32_t before = current.m_AddressNumber;
        if (SendToDeviceManager(walk, 0, Ptr(&current)) == 0 || current.m_AddressNumber == before)
            break;
    }
}

void CDeviceBrowserDlg::ReplaceRangeInList(const AddressChangeRequest& change)
{
    DeviceAddress source;
    DeviceAddress destination;
    source.CopyFrom(change.m_Source);
    destination.CopyFrom(change.m_Destination);
    // The pairs of the run as far as both addresses step; a destination inside the source run on the
    // same device is walked from the end, so that no address takes uses before its own have moved.
    std::vector<std::pair<DeviceAddress, DeviceAddress>> run;
    for (uint32_t i = 0; i < change.m_Count; ++i)
    {
        run.emplace_back(source, destination);
        const uint32_t sourceBefore = source.m_AddressNumber;
        const uint32_t destinationBefore = destination.m_AddressNumber;
        if (i + 1 < change.m_Count &&
            (SendToDeviceManager(WM_DM_NEXT_ADDRESS, 0, Ptr(&source)) == 0 ||
             source.m_AddressNumber == sourceBefore ||
             SendToDeviceManager(WM_DM_NEXT_ADDRESS, 0, Ptr(&destination)) == 0 ||
             destination.m_AddressNumber == destinationBefore))
            break;
    }
    if (run.empty())
        return;
    const DeviceAddress& first = run.front().first;
    const DeviceAddress& to = run.front().second;
    if (to.m_DeviceNumber == first.m_DeviceNumber && to.m_AddressNumber > first.m_AddressNumber &&
        to.m_AddressNumber <= run.back().first.m_AddressNumber)
        std::reverse(run.begin(), run.end());
    std::set<CString> produced;
    int answer = IDYES;
    for (auto& pair : run)
    {
        CString sourceText = TextOf(pair.first);
        if (produced.count(sourceText) != 0)
            continue;
        if (m_stationUsed == 1 && sourceText.Find(':') >= 0)
            sourceText = sourceText.Mid(sourceText.Find(':') + 1);
        for (int r = 0; r < m_usageList.GetRootCount(); ++r)
        {
            TreeListNode* root = m_usageList.GetRootAt(r);
            if (root == nullptr || root->record == nullptr)
                continue;
            const CString full = root->record->m_KeyText;
            CString station;
            CString rowText = full;
            if (m_stationUsed == 1 && full.Find(':') >= 0)
            {
                station = full.Left(full.Find(':'));
                rowText = full.Mid(full.Find(':') + 1);
            }
            if (rowText.Compare(sourceText) != 0)
                continue;
            m_usageList.SelectOnly(m_usageList.RowOf(root));
            if (answer == IDYES || answer == IDNO)
                answer = Confirm(false);
            if (answer != IDYES && answer != CONFIRM_YES_TO_ALL)
                continue;
            DeviceAddress target;
            target.CopyFrom(pair.second);
            const int radix =
                m_stationRadix == 8 || m_stationRadix == 10 || m_stationRadix == 16 ? m_stationRadix : 0;
            target.m_StationNumber = station.IsEmpty() || radix == 0
                                         ? 0
                                         : static_cast<uint8_t>(std::strtoul(station, nullptr, radix));
            const CString targetText = TextOf(target);
            const int replaced = ReplaceAddress(full, targetText, target);
            if (replaced != 0)
            {
                produced.insert(targetText);
                m_questionSelector = 1;
            }
            GoToAddress(targetText, DeviceAddress());
            m_request.m_ReferenceFilterMode = m_filterIndex;
            if (m_stationUsed != 1)
                break;
            if (replaced == 2)
                --r;
        }
    }
}
