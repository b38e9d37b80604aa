// The replacement and shift passes of the address change dialog over its full list, and the hand-over
// of the edited list to the device manager.
#include "Addresses/CAddressChangeDlg.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "CWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/AddressChangeRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Devices/PackedAddressConversion.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/RecordListCopy.h"
#include "SlotTable.h"
#include "DeviceBrowser/UsageGroupMove.h"
#include "Frame/SeriesRequests.h"

namespace
{
// Moves usages between addresses inside the dialog's own list m_full and then hands that list to
// the device manager. ApplyChange runs one of two passes, which order their walk so that
// overlapping ranges do not mix, pick matching entries from m_scope and ask before moving.
// MoveUsages finds the same entries in m_full by their text, carries the usage groups over, sets
// the state bits and records the address pair. m_processed and m_moved decide the closing note.
// Afterwards m_full is filled again and m_scope rebuilt from it, so no entry pointer or index may
// be kept across a change.
LPARAM Ptr(const void* record)
{
    return reinterpret_cast<LPARAM>(record);
}

// The confirmation's own answers; anything else means it never asked.
bool IsAnswer(int answer)
{
    return answer == IDYES || answer == IDNO || answer == IDCANCEL || answer == CONFIRM_YES_TO_ALL;
}

// The list hands out its entries through a cast that is not checked, so it must hold
// BrowserAddressEntry objects and the index must be in range. A const list still gives an entry
// that can be edited.
BrowserAddressEntry* EntryAt(const DeviceBrowserRequest& list, int index)
{
    return static_cast<BrowserAddressEntry*>(list.m_Addresses[index]);
}

// The text without its station part ("1:D100" gives "D100" and the station text "1").
CString WithoutStation(const CString& text, CString* station = nullptr)
{
    const int colon = text.Find(':');
    // A text without a colon comes back whole and leaves *station untouched, so callers pass in an
    // empty string and test it for empty afterwards.
    if (colon < 0)
        return text;
    if (station != nullptr)
        *station = text.Left(colon);
    return text.Mid(colon + 1);
}

} // namespace

// Scans from the front and compares exact text. An index found during a pass stays good because
// MoveUsages only appends to the list; RefillFullList ends its validity.
int CAddressChangeDlg::FindEntry(const CString& addressText) const
{
    for (int i = 0; i < m_full.m_Addresses.GetSize(); ++i)
    {
        if (EntryAt(m_full, i)->m_AddressText == addressText)
            return i;
    }
    return -1;
}

CString CAddressChangeDlg::TextOf(const DeviceAddress& address) const
{
    CString text;
    SendToDeviceManager(WM_DM_FORMAT_ADDRESS_TEXT, Ptr(&address), Ptr(&text));
    return text;
}

// Takes the address by value, so the message gets a pointer to a local copy and not to the
// caller's entry. The answer comes from the device manager, not from the edits in m_full.
bool CAddressChangeDlg::Prepared(DeviceAddress address, int flag) const
{
    return SendToDeviceManager(WM_DM_IS_ADDRESS_IN_USE, static_cast<WPARAM>(flag), Ptr(&address)) != 0;
}

int CAddressChangeDlg::Ask(const BrowserAddressEntry& source, const CString& destinationText)
{
    CString destinationName;
    CString destinationComment;
    // A destination that has no entry yet is normal: its name and comment then stay empty in the
    // question.
    const int destination = FindEntry(destinationText);
    if (destination >= 0)
    {
        destinationName = EntryAt(m_full, destination)->m_TagName;
        destinationComment = EntryAt(m_full, destination)->m_Comment;
    }
    MonitorItemRecord question;
    // Titled as the dialog, which its command names: the shared question caption reads as the register
    // monitor's.
    GetWindowText(question.m_Texts[CONFIRM_TEXT_TITLE]);
    // The arguments must keep the order of the placeholders in the text resource: source address,
    // comment, name, then destination address, comment, name. The casts are needed because Format
    // takes variable arguments.
    question.m_Texts[CONFIRM_TEXT_MESSAGE].Format(
        MessageText(TXT_MSG_ACH_QUESTION), static_cast<LPCSTR>(source.m_AddressText),
        static_cast<LPCSTR>(source.m_Comment), static_cast<LPCSTR>(source.m_TagName),
        static_cast<LPCSTR>(destinationText), static_cast<LPCSTR>(destinationComment),
        static_cast<LPCSTR>(destinationName));
    return static_cast<int>(
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION2, Ptr(&question)));
}

void CAddressChangeDlg::ApplyChange()
{
    m_moved = false;
    if (m_request->m_Mode == AddressChangeRequest::kShift)
        ShiftRange();
    else
        ReplaceRange();
    if (m_processed)
    {
        // Every question answered No moved nothing: the note must not say the addresses were changed.
        const int note = m_moved ? TXT_MSG_ACH_DONE : TXT_MSG_ACH_NOTHING_CHANGED;
        if (AfxShowMessageBox(m_hWnd, MessageText(note), nullptr, MB_OK | MB_ICONINFORMATION, 0) == IDOK)
            m_close = true;
    }
    // Only the two screen scopes carry a list of screens; for the other scopes the text is
    // emptied, so that a list from an earlier change does not go along.
    m_full.m_ReferenceFilterText = (m_scopeIndex == kScopeAllScreens || m_scopeIndex == kScopePickedScreens)
                                       ? ListedScreensText()
                                       : CString();
    m_processed = false;
    // The list is handed over whatever the pass did. Moves made before a cancel are therefore
    // still sent, even when no closing note was shown.
    if (SendToDeviceManager(WM_DM_APPLY_BROWSER_EDITS, 0, Ptr(&m_full)) == 1)
    {
        m_applied = true;
        if (CWnd* main = AfxGetMainWnd())
            ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_REFRESH_PANES, 0, 0);
        SendToSlot(SLOT_CORE, WM_CORE_REFRESH_ALL_VIEWS, 0, 0);
    }
    // The next change starts from the project as it is now, not from marks already applied.
    RefillFullList();
}

// Entries, devices and both records of replaced addresses are emptied before the fill, or the next
// hand-over would repeat old pairs. The filter mode is kept across the fill, and the scope list
// comes last because it is built from the new entries.
void CAddressChangeDlg::RefillFullList()
{
    const int32_t filter = m_full.m_ReferenceFilterMode;
    m_full.m_Addresses.DeleteAll();
    m_full.m_Devices.DeleteAll();
    m_full.m_Replacements.clear();
    m_full.m_ReplacementMap.RemoveAll();
    SendToDeviceManager(WM_DM_FILL_BROWSER_REQUEST, 0, Ptr(&m_full));
    m_full.m_ReferenceFilterMode = filter;
    BuildScopeList();
}

void CAddressChangeDlg::ReplaceRange()
{
    SendToProjectManager(WM_PM_GET_LINK_FLAG_AND_BASE, Ptr(&m_stationFlag), Ptr(&m_stationRadix));
    DeviceAddress source;
    DeviceAddress destination;
    source.CopyFrom(m_request->m_Source);
    destination.CopyFrom(m_request->m_Destination);
    // This is only a note for a single address; the pass goes on after it.
    if (m_request->m_Count == 1 && !Prepared(source, 1))
    {
        CString text;
        text.Format(MessageText(TXT_MSG_ACH_ADDRESS_UNUSED), static_cast<LPCSTR>(TextOf(source)));
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK, 0);
    }
    // The run's pairs, first to last, as far as both addresses step.
    std::vector<std::pair<DeviceAddress, DeviceAddress>> run;
    for (uint32_t i = 0; i < m_request->m_Count; ++i)
    {
        run.emplace_back(source, destination);
        // The last pair needs no further step, so a count of 3 makes three pairs with two steps
        // each. If either address cannot step, the run ends with the pairs made so far.
        if (i + 1 < m_request->m_Count &&
            (SendToDeviceManager(WM_DM_NEXT_ADDRESS, 0, Ptr(&source)) == 0 ||
             SendToDeviceManager(WM_DM_NEXT_ADDRESS, 0, Ptr(&destination)) == 0))
            break;
    }
    // A destination run that starts inside the source run on the same device is walked from its end, so
    // that no address is moved onto one whose own usages have not moved yet.
    const DeviceAddress& first = run.front().first;
    // Reading the front needs at least one pair, hence a count of 1 or more. For D100 to D104
    // moved to D102 onwards, the walk becomes D104 to D106, D103 to D105, D102 to D104 and so on;
    // forwards, D100 would land on D102 while D102 still had its own usages.
    const DeviceAddress& to = run.front().second;
    if (to.m_DeviceNumber == first.m_DeviceNumber && to.m_AddressNumber > first.m_AddressNumber &&
        to.m_AddressNumber <= run.back().first.m_AddressNumber)
        std::reverse(run.begin(), run.end());
    std::set<CString> written;
    // Starting at yes makes the first question appear. Yes and no lead to another question for the
    // next entry, while yes to all stays in this variable and silences the rest of the run.
    int answer = IDYES;
    bool stop = false;
    for (auto& pair : run)
    {
        if (stop)
            break;
        CString sourceText = TextOf(pair.first);
        if (written.count(sourceText) != 0)
            continue; // its usages are those just moved here
        if (m_stationFlag != 0)
            sourceText = WithoutStation(sourceText);
        // The loop walks m_scope while MoveUsages may append to m_full, so the list being walked
        // does not change under it.
        for (int i = 0; i < m_scope.m_Addresses.GetSize(); ++i)
        {
            BrowserAddressEntry& entry = *EntryAt(m_scope, i);
            if (!Prepared(entry.m_Address, 0))
                continue;
            CString station;
            if ((m_stationFlag != 0 ? WithoutStation(entry.m_AddressText, &station) : entry.m_AddressText) != sourceText)
                continue;
            DeviceAddress target;
            target.CopyFrom(pair.second);
            // An entry that names a station keeps it: with the flag set, "2:D100" moves to the new
            // address on station 2. Without a station in its text the target keeps the one from
            // the run.
            if (m_stationFlag != 0 && !station.IsEmpty())
            {
                // The station text is read in the project's radix, with 16 for anything but 8 or
                // 10. "12" gives 10 in radix 8, 12 in radix 10 and 18 in radix 16.
                const int base = m_stationRadix == 8 ? 8 : m_stationRadix == 10 ? 10 : 16;
                target.m_StationNumber = static_cast<uint8_t>(std::strtoul(station, nullptr, base));
            }
            const CString targetText = TextOf(target);
            if (answer == IDYES || answer == IDNO)
                answer = Ask(entry, targetText);
            // A question that was not answered (no dialog) moves nothing, as a cancel does.
            if (!IsAnswer(answer) || answer == IDCANCEL)
            {
                m_processed = false;
                stop = true;
                break;
            }
            m_processed = true;
            if (answer == IDNO)
                continue;
            if (MoveUsages(entry.m_AddressText, targetText, target) == 1)
                written.insert(targetText);
            m_full.m_ReferenceFilterMode = m_scopeIndex;
            // Without stations the first match settles this address. With them the search goes on,
            // since "1:D100" and "2:D100" both match D100.
            if (m_stationFlag == 0)
                break;
        }
    }
}

void CAddressChangeDlg::ShiftRange()
{
    const DeviceListEntry* device = DeviceNumbered(m_request->m_ShiftDevice);
    if (device == nullptr)
        return;
    const int32_t offset = m_request->m_ShiftOffset;
    const int32_t step = device->m_Step > 0 ? device->m_Step : 1;
    const uint32_t first = m_request->m_ShiftFirst;
    const uint32_t last = m_request->m_ShiftLast;
    DeviceAddress current;
    current.m_DeviceNumber = m_request->m_ShiftDevice;
    current.m_BitNumber = 0;
    // The walk starts at the end the shift points to. Moving 100 to 102 up by 1 goes 102, 101,
    // 100, so each number has been emptied before its neighbour arrives; a negative offset starts
    // at the first number instead.
    current.m_AddressNumber = offset >= 0 ? last : first;
    const UINT towardsOther = offset >= 0 ? WM_DM_PREVIOUS_ADDRESS : WM_DM_NEXT_ADDRESS;
    // The difference is unsigned, so the last number must not be below the first. The pass
    // continues after the note.
    if (last - first <= 1 && !UsedAtNumber(current.m_DeviceNumber, first))
    {
        // A word device's range is typed as words: the note names the word, not its bit 0.
        DeviceAddress probe;
        probe.CopyFrom(current);
        probe.m_AddressNumber = first;
        if (device->m_Unit != 0)
            probe.m_BitNumber = DeviceAddress::kWholeWord;
        CString text;
        text.Format(MessageText(TXT_MSG_ACH_ADDRESS_UNUSED), static_cast<LPCSTR>(TextOf(probe)));
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK, 0);
    }
    uint32_t steps = 0;
    {
        DeviceAddress walker;
        walker.CopyFrom(current);
        // Counts on a copy, so current stays at its start. The count is an upper limit: where one
        // step covers several numbers the walk can leave the range, and the range test below drops
        // those visits.
        while (steps < last - first && SendToDeviceManager(towardsOther, 0, Ptr(&walker)) != 0)
            ++steps;
    }
    bool yesToAll = false;
    for (uint32_t visit = 0; visit <= steps; ++visit)
    {
        for (int i = 0; i < m_scope.m_Addresses.GetSize(); ++i)
        {
            BrowserAddressEntry& scoped = *EntryAt(m_scope, i);
            if (!Prepared(scoped.m_Address, 0))
                continue;
            // The scope entry only selects; the address and texts used from here on are those of
            // the entry in m_full, which earlier moves may have changed.
            const int index = FindEntry(scoped.m_AddressText);
            if (index < 0)
                continue;
            BrowserAddressEntry& entry = *EntryAt(m_full, index);
            const DeviceAddress& at = entry.m_Address;
            if (at.m_DeviceNumber != current.m_DeviceNumber || at.m_AddressNumber < first ||
                at.m_AddressNumber > last || at.m_AddressNumber != current.m_AddressNumber)
                continue;
            DeviceAddress target;
            target.CopyFrom(at);
            const bool stepped =
                SendToDeviceManager(WM_DM_STEP_ADDRESS, static_cast<WPARAM>(offset / step), Ptr(&target)) == 1;
            const CString targetText = TextOf(target);
            const int answer = yesToAll ? CONFIRM_YES_TO_ALL : Ask(entry, targetText);
            if (!IsAnswer(answer) || answer == IDCANCEL)
            {
                m_processed = false;
                break;
            }
            m_processed = true;
            if (answer == IDNO)
                continue;
            yesToAll = yesToAll || answer == CONFIRM_YES_TO_ALL;
            if (!stepped)
            {
                AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ACH_STEP_FAILED), nullptr, MB_OK | MB_ICONSTOP, 0);
                continue;
            }
            const CString sourceText = entry.m_AddressText;
            if (MoveUsages(sourceText, targetText, target) != 0)
                m_full.m_ReferenceFilterMode = m_scopeIndex;
        }
        if (SendToDeviceManager(towardsOther, 0, Ptr(&current)) == 0)
            break;
    }
}

// The shift moves every use at an address number, the word's and its bits' alike: the number is used
// when any of them is.
bool CAddressChangeDlg::UsedAtNumber(uint8_t device, uint32_t number) const
{
    for (int i = 0; i < m_full.m_Addresses.GetSize(); ++i)
    {
        const DeviceAddress& at = EntryAt(m_full, i)->m_Address;
        // The device manager is asked last, only for entries that already match in device and
        // number.
        if (at.m_DeviceNumber == device && at.m_AddressNumber == number && Prepared(at, 0))
            return true;
    }
    return false;
}

int CAddressChangeDlg::MoveUsages(const CString& sourceText, const CString& destinationText, const DeviceAddress& to)
{
    const int sourceIndex = FindEntry(sourceText);
    // The scope is tested again on the full entry, because earlier moves in the pass may have
    // changed its groups since m_scope was built.
    if (sourceIndex < 0 || !IsEntryInScope(*EntryAt(m_full, sourceIndex)))
        return 0;
    // Counts as success but leaves m_moved alone, as nothing changes place.
    if (sourceText == destinationText)
        return 1;
    BrowserAddressEntry* source = EntryAt(m_full, sourceIndex);
    const int destinationIndex = FindEntry(destinationText);
    BrowserAddressEntry* destination = nullptr;
    std::unique_ptr<BrowserAddressEntry> created;
    if (destinationIndex < 0)
    {
        created = std::make_unique<BrowserAddressEntry>();
        destination = created.get();
        destination->m_StateBits |= BrowserAddressEntry::kNewAddress;
        source->m_StateBits |= BrowserAddressEntry::kUsesMovedAway;
    }
    else
    {
        destination = EntryAt(m_full, destinationIndex);
        // An existing destination is about to receive usages, so it no longer counts as emptied.
        // One that was new and had itself been moved on also loses its replaced mark.
        destination->m_StateBits &= ~BrowserAddressEntry::kUsesMovedAway;
        const uint32_t both = BrowserAddressEntry::kReplaced | BrowserAddressEntry::kNewAddress;
        if ((destination->m_StateBits & both) == both)
            destination->m_StateBits &= ~BrowserAddressEntry::kReplaced;
    }
    destination->m_Address.CopyFrom(to);
    destination->m_AddressText = destinationText;
    if (const DeviceListEntry* device = DeviceNumbered(to.m_DeviceNumber))
        destination->m_DeviceText = device->m_Symbol;
    // The present unit is the starting value, so it stays if the device manager has no answer.
    int32_t kind = destination->m_Unit;
    if (SendToDeviceManager(WM_DM_GET_DEVICE_UNIT, to.m_DeviceNumber, Ptr(&kind)) != 0)
        destination->m_Unit = kind;

    UsageGroupMove::Move(*source, *destination, [this](const CString& header) { return IsGroupInScope(header); });
    m_moved = true;
    if (created)
    {
        if ((to.m_DeviceNumber >= 112 && to.m_DeviceNumber <= 127) || to.m_DeviceNumber >= 240)
            destination->m_Address.m_StationNumber = 0;
        // The list takes over the new entry only after the groups are in it. The station is
        // cleared before this, so that the recorded pair below is packed with the final address.
        m_full.m_Addresses.Add(std::move(created));
    }
    RecordReplacedAddress(*source, *destination);
    source->m_StateBits |= BrowserAddressEntry::kReplaced;
    // A narrower scope can leave groups behind: the source counts as emptied only when no
    // reference text remains, whatever was set above.
    if (source->m_ReferenceTexts.GetSize() > 0)
        source->m_StateBits &= ~BrowserAddressEntry::kUsesMovedAway;
    else
        source->m_StateBits |= BrowserAddressEntry::kUsesMovedAway;
    return 1;
}

void CAddressChangeDlg::RecordReplacedAddress(BrowserAddressEntry& source, BrowserAddressEntry& destination)
{
    const PackedDeviceAddress from = PackAddress(source.m_Address);
    PackedDeviceAddress already;
    // The first pair recorded for a source stays, and a later move of it adds none. The map serves
    // this lookup and the list keeps the order, so both must always receive the same pairs.
    if (m_full.m_ReplacementMap.Lookup(from, already))
    {
        if ((source.m_StateBits & BrowserAddressEntry::kNewAddress) != 0)
            destination.m_StateBits |= BrowserAddressEntry::kNewAddress;
        return;
    }
    const PackedDeviceAddress to = PackAddress(destination.m_Address);
    m_full.m_ReplacementMap.SetAt(from, to);
    m_full.m_Replacements.emplace_back(from, to);
}
