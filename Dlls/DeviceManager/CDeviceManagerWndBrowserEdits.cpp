// The device browser's edits applied to the registry: texts, new addresses, the replacement of
// addresses with the moves of their uses under the request's reference filter and the project-wide
// replacement the project manager makes; and the move of a block of consecutive addresses, prepared
// as such a request.
#include "CDeviceManagerWnd.h"

#include <algorithm>
#include <vector>

#include "HubTextSplit.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/DeviceManagerTexts.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Devices/PackedAddressConversion.h"
#include "Records/Project/NamedValueSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "MessageBox.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// Carries out the browser's entries in passes over one request. Replaced addresses are marked and
// their targets registered, then uses move from old to new handles, then each entry's new address
// or texts are entered. After that the project manager is told of the handle changes, and
// addresses left without uses are marked unused. The entries' state bits choose the work in each
// pass, and m_AddressAliases carries the handle pairs from the move to the notice. The address
// list import and the block move fill a request of their own and send it through the same passes.
BrowserAddressEntry* EntryAt(const DeviceBrowserRequest& request, int index)
{
    return static_cast<BrowserAddressEntry*>(request.m_Addresses[index]);
}

bool Contains(const CDWordArray& values, uint32_t value)
{
    for (int i = 0; i < values.GetSize(); ++i)
    {
        if (values[i] == value)
            return true;
    }
    return false;
}

// The comparison is exact, letter case included, so a text counts as present only when it is
// spelled the same.
bool Contains(const CStringArray& texts, const CString& text)
{
    for (int i = 0; i < texts.GetSize(); ++i)
    {
        if (texts[i].Compare(text) == 0)
            return true;
    }
    return false;
}

// One usage kind's lines of a browser entry: the label line first, each line with its reference.
struct ReferenceSection
{
    // Runs in step with references: references[i] belongs to texts[i] and is null where the entry
    // had no reference for that line.
    std::vector<CString> texts;
    // Raw pointers, yet between TakeSections and PutSections they are the only hold on the
    // released references. A line dropped on the way must have its reference deleted.
    std::vector<BrowserReferenceEntry*> references;
};

// Takes the entry's lines apart by section; the entry keeps no lines and no references.
std::vector<ReferenceSection> TakeSections(BrowserAddressEntry& entry)
{
    std::vector<ReferenceSection> sections;
    const int lineCount = entry.m_ReferenceTexts.GetSize();
    for (int s = 0; s + 1 < entry.m_SectionStarts.GetSize(); ++s)
    {
        ReferenceSection section;
        // Limits the section to the lines that exist, so a closing index that is too high cannot
        // read past the text array.
        const int end = std::min<int>(static_cast<int>(entry.m_SectionStarts[s + 1]), lineCount);
        for (int line = static_cast<int>(entry.m_SectionStarts[s]); line < end; ++line)
        {
            section.texts.push_back(entry.m_ReferenceTexts[line]);
            section.references.push_back(line < entry.m_References.GetSize() ? entry.m_References[line] : nullptr);
        }
        sections.push_back(section);
    }
    // References beyond the sections (none in a well-formed entry) stay owned by the entry.
    while (!entry.m_References.IsEmpty())
    {
        // Ownership leaves the array one reference at a time. One that a section lists is released
        // to that section, any other ends with this unique_ptr.
        std::unique_ptr<BrowserReferenceEntry> reference = entry.m_References.TakeAt(0);
        bool taken = false;
        for (const ReferenceSection& section : sections)
            taken = taken || std::find(section.references.begin(), section.references.end(), reference.get()) !=
                                 section.references.end();
        if (taken)
            reference.release(); // its section holds it until PutSections hands it back
    }
    entry.m_ReferenceTexts.RemoveAll();
    entry.m_SectionStarts.RemoveAll();
    return sections;
}

// Writes the sections back as consecutive lines and rebuilds the starts: sections of 3 and 2 lines
// give 0, 3, 5. The entry must have been emptied by TakeSections, because an old closing index
// left in the list would read as one more section.
void PutSections(BrowserAddressEntry& entry, const std::vector<ReferenceSection>& sections)
{
    for (const ReferenceSection& section : sections)
    {
        entry.m_SectionStarts.Add(entry.m_ReferenceTexts.GetSize());
        for (size_t line = 0; line < section.texts.size(); ++line)
        {
            entry.m_ReferenceTexts.Add(section.texts[line]);
            // A line without a reference gets a new one made from its text, so both arrays keep
            // one element for each line and their indexes agree.
            entry.m_References.Add(TakeOwnership(section.references[line] ? section.references[line]
                                                                     : new BrowserReferenceEntry{section.texts[line]}));
        }
    }
    if (!sections.empty())
        entry.m_SectionStarts.Add(entry.m_ReferenceTexts.GetSize());
}

// The source's lines join the target's sections of the same label line (without that line); the
// source's other sections follow whole, with their own label line and start.
void MergeReferenceLines(BrowserAddressEntry& source, BrowserAddressEntry& target)
{
    // Both entries are emptied here and only the target is filled again, so the source ends
    // without lines. Its references pass to the target.
    std::vector<ReferenceSection> into = TakeSections(target);
    std::vector<ReferenceSection> from = TakeSections(source);
    std::vector<bool> used(from.size(), false);
    for (ReferenceSection& section : into)
    {
        for (size_t s = 0; s < from.size(); ++s)
        {
            // A source section joins at most one target section. With "Base 1", a in the target
            // and "Base 1", b, "Base 2", c in the source, the target ends as "Base 1", a, b, "Base
            // 2", c with starts 0, 3, 5.
            if (used[s] || from[s].texts.empty() || section.texts.empty() ||
                from[s].texts[0].Compare(section.texts[0]) != 0)
                continue;
            used[s] = true;
            section.texts.insert(section.texts.end(), from[s].texts.begin() + 1, from[s].texts.end());
            section.references.insert(section.references.end(), from[s].references.begin() + 1,
                                      from[s].references.end());
            // The source's label line is not carried over, so nothing would own its reference any
            // more. Deleting is harmless where the pointer is null.
            delete from[s].references[0];
            break;
        }
    }
    for (size_t s = 0; s < from.size(); ++s)
    {
        if (!used[s])
            into.push_back(from[s]);
    }
    PutSections(target, into);
}

// The text must match exactly, and the first of several equal entries wins. The request keeps
// ownership of the entry returned.
BrowserAddressEntry* FirstEntryWithText(const DeviceBrowserRequest& request, const CString& text)
{
    for (int i = 0; i < request.m_Addresses.GetSize(); ++i)
    {
        if (EntryAt(request, i)->m_AddressText.Compare(text) == 0)
            return EntryAt(request, i);
    }
    return nullptr;
}

// The kind a parsed text of an address on the device has: a tag of a tag device, else a device address.
int32_t TypedAddressKind(const CDevice* device)
{
    if (device != nullptr && (device->m_Kind == DEVICE_KIND_LOGIX_TAG || device->m_Kind == DEVICE_KIND_ROC))
        return device->m_Kind == DEVICE_KIND_LOGIX_TAG ? DM_TEXT_CONTROLLER_TAG : DM_TEXT_ROC_TAG;
    return DM_TEXT_DEVICE_ADDRESS;
}

// The bounds are inclusive: 112, 127 and 240 count, 128 and 239 do not. MoveBrowserEntry sets the
// station of a new entry on such a device to 0.
bool IsPanelInternalDevice(uint32_t deviceNumber)
{
    return (deviceNumber >= 112 && deviceNumber <= 127) || deviceNumber >= 240;
}

// The station written before the first ":" of a text, in the radix; 0 without one or for another radix.
uint8_t StationOfText(const CString& text, int32_t radix)
{
    const int colon = text.Find(':');
    if (colon <= 0 || (radix != 8 && radix != 10 && radix != 16))
        return 0;
    const CString digits = text.Left(colon);
    char* end = nullptr;
    // Everything before the colon must be digits of the radix: "12:D5" gives 12 in radix 10 and 18
    // in radix 16, but "1A:D5" gives 0 in radix 10. A value above 255 gives 0 too, so a caller
    // cannot tell station 0 from an unusable one.
    const unsigned long station = strtoul(digits, &end, radix);
    return end != nullptr && *end == '\0' && station <= 255 ? static_cast<uint8_t>(station) : 0;
}
} // namespace

// ---- the apply -------------------------------------------------------------------------------

LRESULT CDeviceManagerWnd::OnApplyBrowserEdits(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
    return request ? ApplyBrowserEdits(*request, false) : 0;
}

// Takes the same path as OnApplyBrowserEdits, but new addresses are registered by the sub-host
// message, and entries whose uses moved away get handle 0 instead of an unused mark.
LRESULT CDeviceManagerWnd::OnSubHostApplyBrowserEdits(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
    return request ? ApplyBrowserEdits(*request, true) : 0;
}

// The passes depend on their order: targets must be registered before uses can move to them, and
// uses must have moved before CanAddressGo is asked whether the old address is free. The answer is
// not collected over the entries; a later entry that sets it overwrites what an earlier one gave.
LRESULT CDeviceManagerWnd::ApplyBrowserEdits(DeviceBrowserRequest& request, bool subHost)
{
    LRESULT answer = 1;
    // NotifyReplacements sends every pair in this map, so pairs of an earlier apply must not be
    // left in it.
    m_AddressAliases.RemoveAll();
    SetModified(1);
    const ReferenceFilter filter = MakeReferenceFilter(request);
    CDWordArray movedKinds;
    // Marks all replaced entries before any use moves, so that an address which is both replaced
    // and the target of another replacement is recognised whichever entry comes first.
    for (int i = 0; i < request.m_Addresses.GetSize(); ++i)
    {
        if ((EntryAt(request, i)->m_StateBits & BrowserAddressEntry::kReplaced) != 0)
            MarkReplacedAddress(*EntryAt(request, i), request, filter);
    }
    MoveReplacedUses(request, filter, movedKinds);
    for (int i = 0; i < request.m_Addresses.GetSize(); ++i)
        answer = ApplyEntryEdit(*EntryAt(request, i), subHost, answer);
    NotifyReplacements(movedKinds, request.m_ReferenceFilterMode);
    // Runs after the moves and the notice. An entry that MarkReplacedAddress took the bit from,
    // because the filter holds some of its uses back, is passed over here.
    for (int i = 0; i < request.m_Addresses.GetSize(); ++i)
    {
        BrowserAddressEntry& entry = *EntryAt(request, i);
        if ((entry.m_StateBits & BrowserAddressEntry::kUsesMovedAway) == 0)
            continue;
        if (subHost)
            entry.m_Handle = 0;
        else if ((answer = CanAddressGo(entry.m_Handle)) == 1)
            MarkDeletedAddress(entry);
    }
    return answer;
}

// An address the browser deleted that nothing uses counts as unused from now on, as one whose uses
// all moved away does: the browser's next listing, and the project's, leave it out, and registering it
// again brings it back. Without the mark it stayed registered and came back at once. One the browser
// listed with a use is left as it is: the refresh before Delete Not In Use can miss the uses of a
// screen never saved, and such an address must not be hidden.
void CDeviceManagerWnd::MarkDeletedAddress(const BrowserAddressEntry& entry)
{
    DeviceAddress* address = m_registry.Find(entry.m_Handle);
    // Replaced entries are left out because MarkReplacedAddress has already decided their mark
    // under the filter.
    if (address != nullptr && (entry.m_StateBits & BrowserAddressEntry::kReplaced) == 0 &&
        entry.m_ReferenceTexts.GetSize() == 0 && !m_AddressReferences.HasUses(entry.m_Handle))
        address->m_Flags |= DeviceAddress::kUnusedMark;
}

// Modes 1 and 2 take a comma-separated list of names, the higher ones a single label. The label
// texts of modes 3 to 9 must keep consecutive numbers, since mode 5, for example, is fetched as
// the mode 3 number plus 2.
ReferenceFilter CDeviceManagerWnd::MakeReferenceFilter(const DeviceBrowserRequest& request) const
{
    const int32_t mode = request.m_ReferenceFilterMode;
    CString label;
    if (mode == 0)
        return ReferenceFilter::Everything();
    if (mode == 1 || mode == 2)
    {
        CStringArray names;
        HubTextSplit::Split(request.m_ReferenceFilterText, ",", true, names);
        return ReferenceFilter::OneOf(names);
    }
    if (mode >= 3 && mode <= 9)
        FetchUiText(TXT_UI_DM_FILTER_LABEL_MODE_3 + static_cast<UINT>(mode - 3), label);
    else if (mode == 10)
        FetchUiText(TXT_UI_DM_FILTER_LABEL_MODE_10, label);
    else if (mode == 11)
        FetchUiText(TXT_UI_DM_LABEL_PRINTER_SETTINGS, label);
    return ReferenceFilter::Only(label);
}

// The filter sees the label text, not the kind number. Both PassesReferenceFilter and
// MoveUsesAlong ask here, so they agree on a use, except that the move also leaves out library
// screens.
bool CDeviceManagerWnd::UsesGoAlong(uint32_t kind, const CObjectGroupList* list,
                                    const ReferenceFilter& filter) const
{
    return filter.Accepts(UsageLabel(kind, list));
}

// One refused use is enough for false, because the old address then stays in use. An address
// without uses passes.
bool CDeviceManagerWnd::PassesReferenceFilter(AddressHandle handle, const ReferenceFilter& filter) const
{
    const UsageMap* usages = m_AddressReferences.Find(handle);
    for (POSITION at = usages ? usages->GetStartPosition() : nullptr; at;)
    {
        uint32_t kind = 0;
        CObjectGroupList* list = nullptr;
        usages->GetNextAssoc(at, kind, list);
        if (!UsesGoAlong(kind, list, filter))
            return false;
    }
    return true;
}

// The project manager answers the flag; a caller of the flag's other form writes it to lParam.
bool CDeviceManagerWnd::IsLibraryScreen(uint32_t kind) const
{
    // Starts at 0 so that a receiver which only answers by result and leaves lParam alone is not
    // taken for a yes.
    int32_t flag = 0;
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, kind, reinterpret_cast<LPARAM>(&flag)) != 0 ||
           flag == 1;
}

// 1 when the registered address has uses only in library screens (or none), else 0.
int CDeviceManagerWnd::CanAddressGo(AddressHandle handle) const
{
    if (m_registry.Find(handle) == nullptr)
        return 0;
    const UsageMap* usages = m_AddressReferences.Find(handle);
    for (POSITION at = usages ? usages->GetStartPosition() : nullptr; at;)
    {
        uint32_t kind = 0;
        CObjectGroupList* list = nullptr;
        usages->GetNextAssoc(at, kind, list);
        // MoveUsesAlong leaves library uses where they are. If they counted here, a replaced
        // address used in a library screen could never be given up.
        if (!IsLibraryScreen(kind))
            return 0;
    }
    return 1;
}

// The sub-host registry is searched with the fixed station mode 1, the project's own with the mode
// from its settings. Callers read handle 0 as not found.
AddressHandle CDeviceManagerWnd::FindSameAddress(const DeviceAddress& address, bool subHost) const
{
    if (subHost)
        return m_SubHostRegistry.FindSame(address, 1, m_scopes[DM_SCOPE_STATION_RENUMBER]);
    return m_registry.FindSame(address, m_settings.m_StationMode, m_scopes[DM_SCOPE_STATION_RENUMBER]);
}

// Prepares both ends of one replacement before uses move: the old address is marked unused if all
// its uses may go, and the target is revived or registered so that MoveReplacedUses finds a handle
// for it.
void CDeviceManagerWnd::MarkReplacedAddress(BrowserAddressEntry& entry, const DeviceBrowserRequest& request,
                                            const ReferenceFilter& filter)
{
    const AddressHandle old = FindSameAddress(entry.m_Address, false);
    DeviceAddress* oldAddress = m_registry.Find(old);
    // An address that already serves as a target must not become unused. When A and B are swapped,
    // A's entry marks A unused and B as target; B's entry then leaves B alone, clears A's unused
    // mark and makes A a target, so both stay.
    if (oldAddress != nullptr && (entry.m_StateBits & BrowserAddressEntry::kNewAddress) == 0 &&
        (oldAddress->m_Flags & DeviceAddress::kReplacementTargetMark) == 0)
    {
        // If the filter holds back even one use, the old address stays. Taking the bit from the
        // entry keeps the later passes from treating it as deleted.
        if (PassesReferenceFilter(old, filter))
            oldAddress->m_Flags |= DeviceAddress::kUnusedMark;
        else
            entry.m_StateBits &= ~BrowserAddressEntry::kUsesMovedAway;
    }
    PackedDeviceAddress target;
    if (!request.m_ReplacementMap.Lookup(PackAddress(entry.m_Address), target))
        return;
    DeviceAddress replacement = UnpackAddress(target);
    const AddressHandle found = FindSameAddress(replacement, false);
    if (DeviceAddress* registered = m_registry.Find(found))
    {
        // The target may have been given up or registered only provisionally before. It is about
        // to receive uses, so both marks go.
        registered->m_Flags &= ~(DeviceAddress::kProvisionalMark | DeviceAddress::kUnusedMark);
        registered->m_Flags |= DeviceAddress::kReplacementTargetMark;
        return;
    }
    // A replacement on no device of the project is not registered. The packed form carries no kind:
    // the new address takes the one a typed text of it gets, or the tag checks would pass it by.
    AddressHandle registered = 0;
    if (CheckAddressDevice(&replacement) == 1)
    {
        replacement.m_AddressKind = TypedAddressKind(m_Devices.Find(replacement.m_DeviceNumber));
        RegisterOrFind(replacement, registered);
    }
}

// Pairs are worked in the order of the list, not of the map. Uses that one pair brings to an
// address are looked at again by a later pair that starts from that address, so the order in which
// a caller records replacements matters.
void CDeviceManagerWnd::MoveReplacedUses(const DeviceBrowserRequest& request, const ReferenceFilter& filter,
                                         CDWordArray& movedKinds)
{
    for (const auto& pair : request.m_Replacements)
    {
        const AddressHandle from = FindSameAddress(UnpackAddress(pair.first), false);
        const AddressHandle to = FindSameAddress(UnpackAddress(pair.second), false);
        // Either side may be unregistered, for example a target on a device the project lacks.
        // Such a pair moves nothing and is not reported.
        if (from == 0 || to == 0 || from == to)
            continue;
        // Recorded even if the filter then lets no use move. The notice goes out with the filter
        // mode beside the pairs.
        m_AddressAliases[from] = to;
        MoveUsesAlong(from, to, filter, movedKinds);
    }
}

void CDeviceManagerWnd::MoveUsesAlong(AddressHandle from, AddressHandle to, const ReferenceFilter& filter,
                                      CDWordArray& movedKinds)
{
    const UsageMap* usages = m_AddressReferences.Find(from);
    // The kinds are collected first because MoveUsageKind changes the usage map this loop walks
    // through.
    std::vector<uint32_t> moving;
    for (POSITION at = usages ? usages->GetStartPosition() : nullptr; at;)
    {
        uint32_t kind = 0;
        CObjectGroupList* list = nullptr;
        usages->GetNextAssoc(at, kind, list);
        if (UsesGoAlong(kind, list, filter) && !IsLibraryScreen(kind))
            moving.push_back(kind);
    }
    for (uint32_t kind : moving)
    {
        // Several pairs can move uses of the same screen, but the notice is to name each kind
        // once.
        if (!Contains(movedKinds, kind))
            movedKinds.Add(kind);
        m_AddressReferences.MoveUsageKind(from, to, kind);
    }
}

// At most one branch applies: moved away comes before new, and new before edited texts. An entry
// that is both new and replaced is not registered here. An entry with none of these bits passes
// the incoming answer through.
LRESULT CDeviceManagerWnd::ApplyEntryEdit(BrowserAddressEntry& entry, bool subHost, LRESULT answer)
{
    const uint32_t bits = entry.m_StateBits;
    // An entry may come without a handle, so it is looked up by address. It can still be 0
    // afterwards, which the new-address branches replace with the handle they get.
    if (entry.m_Handle == 0)
        entry.m_Handle = FindSameAddress(entry.m_Address, subHost);
    if ((bits & BrowserAddressEntry::kUsesMovedAway) != 0)
    {
        if (subHost)
            entry.m_Handle = 0;
        else
            answer = CanAddressGo(entry.m_Handle);
    }
    else if ((bits & BrowserAddressEntry::kNewAddress) != 0 && (bits & BrowserAddressEntry::kReplaced) == 0)
    {
        DeviceAddress address;
        address.CopyFrom(entry.m_Address);
        if (subHost)
        {
            SendOwn(WM_DM_SUBHOST_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                        reinterpret_cast<LPARAM>(&entry.m_Handle));
            // Can only follow the registration, which fills in the handle the label is stored
            // under.
            if (!entry.m_SpareText.IsEmpty())
                m_SubHostLabels[entry.m_Handle] = entry.m_SpareText;
            answer = 1;
        }
        else
        {
            // Both steps must succeed. The device is checked first, so an address on an unknown
            // device never reaches the registry.
            answer = CheckAddressDevice(&address) == 1 && RegisterOrFind(address, entry.m_Handle) != 0 ? 1 : 0;
            // The comment and tag name typed with the new address come with it.
            if (answer == 1 && !entry.m_Comment.IsEmpty())
                m_TagComments[entry.m_Handle] = entry.m_Comment;
            if (answer == 1 && !entry.m_TagName.IsEmpty())
                m_TagNames[entry.m_Handle] = entry.m_TagName;
        }
    }
    else if ((bits & BrowserAddressEntry::kTextsEdited) != 0)
    {
        // Texts are stored by handle, so they are taken only for an address that is still
        // registered.
        answer = m_registry.Find(entry.m_Handle) != nullptr ? 1 : 0;
        if (answer == 1)
        {
            ApplyTagText(m_TagComments, entry.m_Handle, entry.m_Comment);
            ApplyTagText(m_TagNames, entry.m_Handle, entry.m_TagName);
        }
    }
    // The target mark only serves the marking pass. If it stayed, a later replacement of this
    // address would not mark it unused.
    const AddressRegistry& registry = subHost ? m_SubHostRegistry : m_registry;
    if (DeviceAddress* found = registry.Find(FindSameAddress(entry.m_Address, subHost)))
        found->m_Flags &= ~DeviceAddress::kReplacementTargetMark;
    return answer;
}

// An edited text that is empty removes the address's text; a new one is entered even when empty.
void CDeviceManagerWnd::ApplyTagText(CMap<AddressHandle, AddressHandle, CString, const CString&>& texts,
                                     AddressHandle handle, const CString& text)
{
    CString kept;
    if (texts.Lookup(handle, kept) && text.IsEmpty())
        texts.RemoveKey(handle);
    else
        texts[handle] = text;
}

// The notice lives on the stack and is passed by pointer, so it is valid only during the send. The
// replacement scope is entered just before the send and has to be left again right after it.
void CDeviceManagerWnd::NotifyReplacements(const CDWordArray& movedKinds, int32_t filterMode)
{
    DeviceReplacementNotice notice;
    for (int i = 0; i < movedKinds.GetSize(); ++i)
        notice.m_ScreenKeys.Add(movedKinds[i]);
    for (POSITION at = m_AddressAliases.GetStartPosition(); at;)
    {
        AddressHandle from = 0;
        AddressHandle to = 0;
        m_AddressAliases.GetNextAssoc(at, from, to);
        notice.m_Handles[from] = to;
    }
    SendOwn(WM_DM_ENTER_SCOPE, DM_SCOPE_DEVICE_REPLACEMENT);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_REMAP_ADDRESS_HANDLES, static_cast<WPARAM>(filterMode),
               reinterpret_cast<LPARAM>(&notice));
    SendOwn(WM_DM_LEAVE_SCOPE, DM_SCOPE_DEVICE_REPLACEMENT);
}

// ---- an address list file as browser edits ---------------------------------------------------

LRESULT CDeviceManagerWnd::OnApplyAddressListFile(WPARAM wParam, LPARAM)
{
    DeviceBrowserRequest request;
    OwnedPtrArray<BrowserAddressEntry> imported;
    const LRESULT answer = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_IMPORT_ADDRESS_LIST, wParam,
                                      reinterpret_cast<LPARAM>(&imported));
    // Must come before the imported entries are added, so that these follow the listing of the
    // project's present addresses.
    BuildBrowserContent(request);
    for (int i = 0; i < imported.GetSize(); ++i)
    {
        const auto* source = static_cast<const BrowserAddressEntry*>(imported[i]);
        // An entry without a device cannot be registered. It is reported with its own message and
        // skipped, and the rest are still taken.
        if (source->m_Address.m_DeviceNumber == 0)
        {
            CString warning;
            FetchUiText(TXT_UI_DM_IMPORTED_ENTRY_WITHOUT_DEVICE, warning);
            AfxMessageBox(warning, MB_OK);
            continue;
        }
        // The imported array owns its entries, so the request gets copies that it can own itself.
        // The answer returned later is the import's, not that of the apply.
        auto* entry = new BrowserAddressEntry;
        entry->m_StateBits = BrowserAddressEntry::kNewAddress;
        entry->m_Handle = source->m_Handle;
        entry->m_Unit = source->m_Unit;
        entry->m_Address.CopyFrom(source->m_Address);
        entry->m_Comment = source->m_Comment;
        entry->m_AddressText = source->m_AddressText;
        entry->m_DeviceText = source->m_DeviceText;
        request.m_Addresses.Add(TakeOwnership(entry));
    }
    ApplyBrowserEdits(request, false);
    return answer;
}

// ---- the block move --------------------------------------------------------------------------

LRESULT CDeviceManagerWnd::OnMoveAddressBlock(WPARAM, LPARAM lParam)
{
    const auto* settings = reinterpret_cast<const ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    if (settings->m_BlockMoveOldStartText.Compare(settings->m_BlockMoveNewStartText) == 0)
        return 1;
    DeviceAddress source;
    DeviceAddress destination;
    const uint32_t count = settings->m_BlockMoveCount;
    // A block that does not parse or does not fit its device is moved not at all, rather than in part.
    if (!ParseStartText(settings->m_BlockMoveOldStartText, source) ||
        !ParseStartText(settings->m_BlockMoveNewStartText, destination) || !BlockFits(source, destination, count))
        return 0;
    DeviceBrowserRequest request;
    // Entries are later found by comparing their text with freshly formatted addresses, so the
    // listing is asked for with the manager's own notation and station settings.
    request.m_Notation = m_settings.m_Notation;
    request.m_StationMode = m_settings.m_StationMode;
    request.m_StationRadix = m_settings.m_StationRadix;
    request.m_HostNumber = m_CurrentHost;
    request.m_Context = DM_BROWSER_WHOLE_PROJECT;
    request.m_Usage = 0;
    BuildBrowserContent(request);
    CStringArray written;
    for (uint32_t round = 0; round < count; ++round)
    {
        CString sourceText;
        SendOwn(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&source), reinterpret_cast<LPARAM>(&sourceText));
        if (Contains(written, sourceText))
        {
            const uint32_t a = source.m_AddressNumber;
            const uint32_t b = destination.m_AddressNumber;
            SendOwn(WM_DM_PREVIOUS_ADDRESS, 0, reinterpret_cast<LPARAM>(&source));
            SendOwn(WM_DM_PREVIOUS_ADDRESS, 0, reinterpret_cast<LPARAM>(&destination));
            if (source.m_AddressNumber == a || destination.m_AddressNumber == b)
                break;
            continue;
        }
        // In station mode 1 the listing is searched without the station, so "3:D10" is looked up
        // as "D10".
        if (request.m_StationMode == 1 && sourceText.Find(':') >= 0)
            sourceText = sourceText.Mid(sourceText.Find(':') + 1);
        // Registering works on a copy, so whatever it writes into the record cannot disturb
        // source, which the loop goes on stepping.
        DeviceAddress registering;
        registering.CopyFrom(source);
        AddressHandle handle = 0;
        if (SendOwn(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&registering),
                        reinterpret_cast<LPARAM>(&handle)) != 0 &&
            handle != 0)
        {
            // The destination is formatted twice: the first text only yields the station, and the
            // second is made with that station set. In other station modes the station is 0.
            CString text;
            SendOwn(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&destination), reinterpret_cast<LPARAM>(&text));
            destination.m_StationNumber = request.m_StationMode == 1 ? StationOfText(text, request.m_StationRadix) : 0;
            CString destinationText;
            SendOwn(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&destination),
                        reinterpret_cast<LPARAM>(&destinationText));
            if (MoveBrowserEntry(sourceText, destination, destinationText, request) != 0)
                written.Add(destinationText);
        }
        const uint32_t a = source.m_AddressNumber;
        const uint32_t b = destination.m_AddressNumber;
        SendOwn(WM_DM_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&source));
        SendOwn(WM_DM_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&destination));
        // A number that did not change means the device has no further address. Going on would
        // move the same pair again.
        if (source.m_AddressNumber == a || destination.m_AddressNumber == b)
            break;
    }
    // Up to here the replacements exist only in the request. One apply for the whole block lets
    // the marking pass see all pairs together.
    ApplyBrowserEdits(request, false);
    return 0;
}

// Only an answer of 1 from ValidateAddress counts as parsed. On failure the caller's address is
// left untouched.
bool CDeviceManagerWnd::ParseStartText(const CString& text, DeviceAddress& address)
{
    AddressTextRequest request;
    request.m_AddressText = text;
    if (text.IsEmpty() || ValidateAddress(request, nullptr) != 1)
        return false;
    address.CopyFrom(request.m_Address);
    return true;
}

// Both ranges of count addresses lie within their devices.
bool CDeviceManagerWnd::BlockFits(DeviceAddress first, DeviceAddress second, uint32_t count)
{
    for (uint32_t step = 1; step < count; ++step)
    {
        const uint32_t a = first.m_AddressNumber;
        const uint32_t b = second.m_AddressNumber;
        if (!StepOnce(first, true) || !StepOnce(second, true) || first.m_AddressNumber == a ||
            second.m_AddressNumber == b)
            return false;
    }
    return true;
}

// Moves the browser entry of the source text to the destination: its reference lines go along and
// the request records the replacement. 0 when no entry has the source text.
int CDeviceManagerWnd::MoveBrowserEntry(const CString& sourceText, const DeviceAddress& destination,
                                        const CString& destinationText, DeviceBrowserRequest& request)
{
    BrowserAddressEntry* source = FirstEntryWithText(request, sourceText);
    if (source == nullptr)
        return 0;
    BrowserAddressEntry* target = FirstEntryWithText(request, destinationText);
    const bool isNew = target == nullptr;
    if (isNew)
    {
        target = new BrowserAddressEntry;
        target->m_Comment = source->m_Comment;
        target->m_StateBits = BrowserAddressEntry::kNewAddress;
        source->m_StateBits |= BrowserAddressEntry::kUsesMovedAway;
    }
    else
    {
        // The target now receives uses, so it must not be given up. If it was new and then
        // replaced earlier in the block, the replaced bit goes as well, because ApplyEntryEdit
        // registers a new address only without it.
        target->m_StateBits &= ~BrowserAddressEntry::kUsesMovedAway;
        const uint32_t both = BrowserAddressEntry::kReplaced | BrowserAddressEntry::kNewAddress;
        if ((target->m_StateBits & both) == both)
            target->m_StateBits &= ~BrowserAddressEntry::kReplaced;
    }
    target->m_Address.CopyFrom(destination);
    target->m_AddressText = destinationText;
    for (int i = 0; i < request.m_Devices.GetSize(); ++i)
    {
        const auto* device = static_cast<const DeviceListEntry*>(request.m_Devices[i]);
        if (device->m_DeviceNumber == destination.m_DeviceNumber)
        {
            target->m_DeviceText = device->m_Symbol;
            break;
        }
    }
    // Starts from the present unit, which stays in place when the device is unknown.
    int32_t unit = target->m_Unit;
    if (SendOwn(WM_DM_GET_DEVICE_UNIT, destination.m_DeviceNumber, reinterpret_cast<LPARAM>(&unit)) != 0)
        target->m_Unit = unit;
    MergeReferenceLines(*source, *target);
    if (isNew)
    {
        // Has to come before the packing below, or the recorded replacement would carry a station
        // the entry no longer has.
        if (IsPanelInternalDevice(destination.m_DeviceNumber))
            target->m_Address.m_StationNumber = 0;
        request.m_Addresses.Add(TakeOwnership(target));
    }
    PackedDeviceAddress kept;
    // The first replacement recorded for a source stays. If that source was itself new, the target
    // takes over the new bit so that it gets registered.
    if (request.m_ReplacementMap.Lookup(PackAddress(source->m_Address), kept))
    {
        if ((source->m_StateBits & BrowserAddressEntry::kNewAddress) != 0)
            target->m_StateBits |= BrowserAddressEntry::kNewAddress;
    }
    else
    {
        // The pair is kept twice: MarkReplacedAddress looks up the target in the map, and
        // MoveReplacedUses walks the list in order.
        request.m_ReplacementMap[PackAddress(source->m_Address)] = PackAddress(target->m_Address);
        request.m_Replacements.emplace_back(PackAddress(source->m_Address), PackAddress(target->m_Address));
    }
    // The first bit sends the source through MarkReplacedAddress, the second makes it a candidate
    // for the unused mark once its uses are gone.
    source->m_StateBits |= BrowserAddressEntry::kReplaced | BrowserAddressEntry::kUsesMovedAway;
    return 1;
}
