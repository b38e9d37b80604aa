// The device browser's content: the devices that pass the request's filter, the addresses in use with
// their comments, tag names and the lines that tell where each is used, and the run of the browser
// for an address field.
#include "CDeviceManagerWnd.h"

#include <algorithm>
#include <vector>

#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/DeviceManagerTexts.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DeviceFilter.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// Fills a browser request with device and address entries, and runs the browser dialog on such a
// request. BuildBrowserContent adds the devices first, then walks the address registry, and
// AddBrowserAddress turns each accepted address into an entry whose usage lines come from
// FillReferenceLines. The message handlers differ in which context, usage filter or screen they
// apply before using these same helpers. Within an entry, m_ReferenceTexts and m_References must
// stay parallel, and m_SectionStarts holds indexes into them. Comments picked for an address in
// the dialog are kept in m_PendingComments, which a later build for an address field reads back.
constexpr uint32_t kUnusedMarks = DeviceAddress::kUnusedMark | DeviceAddress::kProvisionalMark;

// The label of a settings use by its sub-kind; 0 for none.
UINT SettingsLabel(uint32_t subKind)
{
    struct Row
    {
        // Rows with fewer than six sub-kinds are padded with zeros by aggregate initialization, so
        // zero can't be used as a real sub-kind here.
        uint32_t subKinds[6];
        UINT text;
    };
    static const Row kRows[] = {
        {{1, 14, 15, 16, 25, 28}, TXT_UI_DM_LABEL_PROJECT_SETTINGS},
        {{2, 17, 18, 19, 20}, TXT_UI_DM_LABEL_ALARM_LOG_SETTINGS},
        {{3, 21}, TXT_UI_DM_LABEL_LOG_SETTINGS},
        {{4}, TXT_UI_DM_LABEL_RECIPE_SETTINGS},
        {{6}, TXT_UI_DM_LABEL_SCRIPTS},
        {{7}, TXT_UI_DM_LABEL_GLOBAL_SCRIPT},
        {{8}, TXT_UI_DM_LABEL_OPERATION_LOG},
        {{9}, TXT_UI_DM_LABEL_ALARM_SETTINGS},
        {{10}, TXT_UI_DM_LABEL_SECURITY_SETTINGS},
        {{12}, TXT_UI_DM_LABEL_SCREEN_CHANGE},
        {{13}, TXT_UI_DM_LABEL_PRINTER_SETTINGS},
    };
    for (const Row& row : kRows)
    {
        for (uint32_t listed : row.subKinds)
        {
            // The test for zero skips the padding; without it a sub-kind of 0 would match the
            // first short row and get the alarm log label. Sub-kind 17 gives the alarm log label,
            // while 5 is in no row and falls through to 0.
            if (listed != 0 && listed == subKind)
                return row.text;
        }
    }
    return 0;
}

// Returns a raw allocation that the caller has to take over; the callers here wrap it in
// TakeOwnership as they add it to the entry.
BrowserReferenceEntry* NewReference(const CString& text, uint32_t usageKind, const CObjectGroupItem& use)
{
    auto* reference = new BrowserReferenceEntry;
    reference->m_Text = text;
    reference->m_UsageKind = usageKind;
    reference->m_Use = use;
    return reference;
}
} // namespace

void CDeviceManagerWnd::FillBrowserDevices(DeviceBrowserRequest& request)
{
    m_Devices.ForEach(
        [&](CDevice& device)
        {
            if (DeviceFilter::PassesDevice(request.m_Usage, device, m_filterSymbol))
                InsertDeviceEntry(request.m_Devices, device);
            return true;
        });
}

// The screen's number and kind, answered packed by the project manager; false for no screen.
bool CDeviceManagerWnd::ScreenLabel(uint32_t usageKind, CString& label, int32_t& screenKind) const
{
    // The low 16 bits carry the screen kind and the high 16 bits the number: 0x00050001 is number
    // 5 of kind 1, so the label is "5" followed by the popup text. On failure neither output is
    // touched, so callers set their own starting values.
    int32_t packed = 0;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_NUMBER_AND_KIND, usageKind,
                   reinterpret_cast<LPARAM>(&packed)) == 0)
        return false;
    screenKind = packed & 0xFFFF;
    CString kindText;
    FetchUiText(screenKind != 0 ? TXT_UI_KIND_POPUP_SCREEN : TXT_UI_KIND_BASE_SCREEN, kindText);
    // The cast to unsigned before the shift keeps a number of 0x8000 or more positive; shifting
    // the signed value would normally carry the sign into it.
    label.Format("%d %s", static_cast<int>(static_cast<uint32_t>(packed) >> 16),
                 static_cast<LPCSTR>(kindText));
    return true;
}

// Orders the usages of one address and appends their lines section by section. Does nothing for an
// address without recorded usages.
void CDeviceManagerWnd::FillReferenceLines(BrowserAddressEntry& entry)
{
    const UsageMap* usages = m_AddressReferences.Find(entry.m_Handle);
    if (usages == nullptr)
        return;
    // The first list takes screens of kind 0 and usages that have only a title, the second takes
    // screens of kind 1. A usage with neither a screen number nor a non-empty title gets no line,
    // nor does a screen of another kind.
    std::vector<uint32_t> first;
    std::vector<uint32_t> second;
    for (POSITION at = usages->GetStartPosition(); at;)
    {
        uint32_t kind = 0;
        CObjectGroupList* list = nullptr;
        usages->GetNextAssoc(at, kind, list);
        CString label;
        CString title;
        int32_t screenKind = -1;
        if (ScreenLabel(kind, label, screenKind))
        {
            if (screenKind == 0)
                first.push_back(kind);
            else if (screenKind == 1)
                second.push_back(kind);
        }
        else if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_TITLE, kind,
                            reinterpret_cast<LPARAM>(&title)) &&
                 !title.IsEmpty())
            first.push_back(kind);
    }
    // The map yields its keys in no useful order, so each group is sorted by key before the second
    // is put behind the first. Keys 7 and 3 in the first group and 5 in the second come out as 3,
    // 7, 5.
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    first.insert(first.end(), second.begin(), second.end());
    const int before = entry.m_ReferenceTexts.GetSize();
    for (uint32_t kind : first)
        AppendReferenceLines(entry, kind, usages);
    // A closing index equal to the line count marks the end of the last section, so section i runs
    // from start i up to start i + 1. A screen label with two uses followed by a single settings
    // line gives the starts 0, 3, 4. It is added only if lines were appended.
    if (entry.m_ReferenceTexts.GetSize() > before)
        entry.m_SectionStarts.Add(entry.m_ReferenceTexts.GetSize());
}

// Tries the screen label first. Failing that, a key below kFirstScreenKey is labelled by the
// sub-kind in its first use, and any other key, or one with no first use to read, by the title
// from the project manager. The result can be empty.
CString CDeviceManagerWnd::UsageLabel(uint32_t kind, const CObjectGroupList* list) const
{
    CString label;
    int32_t screenKind = -1;
    CObjectGroupItem firstUse;
    if (ScreenLabel(kind, label, screenKind))
        return label;
    if (kind < AddressReferences::kFirstScreenKey && list != nullptr && list->GetAt(0, firstUse))
    {
        if (const UINT text = SettingsLabel(firstUse.m_Reference))
            FetchUiText(text, label);
    }
    else
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_TITLE, kind, reinterpret_cast<LPARAM>(&label));
    return label;
}

// Appends one section: its start index, then its lines. It doesn't write the closing index, so the
// caller has to add that after its last section.
void CDeviceManagerWnd::AppendReferenceLines(BrowserAddressEntry& entry, uint32_t kind,
                                             const UsageMap* usages)
{
    if (IsLibraryScreen(kind))
        return;
    CObjectGroupList* list = nullptr;
    usages->Lookup(kind, list);
    const CString label = UsageLabel(kind, list);
    entry.m_SectionStarts.Add(entry.m_ReferenceTexts.GetSize());
    // Screen keys get a heading line plus a line for each use. Lower keys get the label alone,
    // with a usage kind of 0 in the reference, and no line if the label is empty.
    if (kind >= AddressReferences::kFirstScreenKey && list != nullptr)
    {
        const int labelAt = entry.m_ReferenceTexts.GetSize();
        entry.m_ReferenceTexts.Add(label);
        entry.m_References.Add(TakeOwnership(NewReference(label, kind, CObjectGroupItem())));
        for (int i = 0; i < list->GetItemCount(); ++i)
        {
            CObjectGroupItem use;
            list->GetAt(i, use);
            const CString name = UseName(kind, use);
            // Insertion sort by name, ignoring case, starting just below the heading so that the
            // heading stays first. The scan may run to the end of the array because this section
            // is the last one so far. Equal names keep their list order because the comparison
            // also steps over equals.
            int at = labelAt + 1;
            while (at < entry.m_ReferenceTexts.GetSize() &&
                   entry.m_ReferenceTexts[at].CompareNoCase(name) <= 0)
                ++at;
            // Text and reference go in at the same index, or a line would lead to another line's
            // use.
            entry.m_ReferenceTexts.InsertAt(at, name);
            entry.m_References.InsertAt(at, TakeOwnership(NewReference(name, kind, use)));
        }
    }
    else if (!label.IsEmpty())
    {
        entry.m_ReferenceTexts.Add(label);
        entry.m_References.Add(TakeOwnership(NewReference(label, 0, CObjectGroupItem())));
    }
}

void CDeviceManagerWnd::AddBrowserAddress(DeviceBrowserRequest& request, AddressHandle handle,
                                          const DeviceAddress& address, const CString& comment,
                                          const CString& tagName)
{
    // An address is dropped if its device number isn't in the device table or the request's usage
    // filter rejects it. The device is needed below for the unit and symbol.
    const CDevice* device = m_Devices.Find(address.m_DeviceNumber);
    if (device == nullptr || !DeviceFilter::PassesAddress(request.m_Usage, *device, address, m_filterSymbol))
        return;
    auto* entry = new BrowserAddressEntry;
    entry->m_Handle = handle;
    entry->m_Unit = device->m_Unit;
    entry->m_Address.CopyFrom(address);
    FormatAddress(address, entry->m_AddressText, false);
    entry->m_DeviceText = device->m_Symbol;
    entry->m_Comment = comment;
    entry->m_TagName = tagName;
    FillReferenceLines(*entry);
    request.m_Addresses.Add(TakeOwnership(entry));
}

void CDeviceManagerWnd::BuildBrowserContent(DeviceBrowserRequest& request)
{
    FillBrowserDevices(request);
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        if ((address->m_Flags & kUnusedMarks) != 0)
            continue;
        CString comment;
        CString tagName;
        // Both lookups may miss; the strings then stay empty and the address is still listed.
        m_TagComments.Lookup(handle, comment);
        m_TagNames.Lookup(handle, tagName);
        AddBrowserAddress(request, handle, *address, comment, tagName);
    }
    if (request.m_Context != DM_BROWSER_ADDRESS_FIELD || !ScopeOpen(DM_SCOPE_DIALOG))
        return;
    // Addresses typed in the browser with a comment but not registered yet.
    for (POSITION at = m_PendingComments.GetStartPosition(); at;)
    {
        CString text;
        CString comment;
        m_PendingComments.GetNextAssoc(at, text, comment);
        AddressTextRequest parsed;
        parsed.m_AddressText = text;
        // The pending comments are keyed by address text, so the text has to be parsed again; one
        // that no longer parses to a single success code of 1 is left out.
        if (m_parser.Parse(parsed) != 1)
            continue;
        const AddressHandle found = m_registry.FindSame(parsed.m_Address, m_settings.m_StationMode,
                                                        m_scopes[DM_SCOPE_STATION_RENUMBER]);
        // A registered address without unused marks was already handled by the loop above, so
        // adding it here would list it twice. One that is unregistered, or was skipped above for
        // its marks, is added with handle 0. The test for 0 must come first, since the second test
        // dereferences the registry entry.
        if (found == 0 || (m_registry.Find(found)->m_Flags & kUnusedMarks) != 0)
            AddBrowserAddress(request, 0, parsed.m_Address, comment, CString());
    }
}

LRESULT CDeviceManagerWnd::OnFillBrowserRequest(WPARAM, LPARAM lParam)
{
    if (auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam))
        BuildBrowserContent(*request);
    return 1;
}

LRESULT CDeviceManagerWnd::OnGetBrowserDevices(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
    if (request == nullptr)
        return 0;
    // These fields override whatever the caller put in the request, and they must be set before
    // the build, which reads the usage and the context.
    request->m_Context = DM_BROWSER_WHOLE_PROJECT;
    request->m_HostNumber = m_CurrentHost;
    request->m_Usage = 0;
    BuildBrowserContent(*request);
    return 1;
}

LRESULT CDeviceManagerWnd::OnGetBrowserScreenDevices(WPARAM wParam, LPARAM lParam)
{
    auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
    if (request == nullptr)
        return 0;
    // The screen is given as a key of the usage map, the same kind of key that FillReferenceLines
    // sorts.
    const uint32_t screen = static_cast<uint32_t>(wParam);
    FillBrowserDevices(*request);
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        const UsageMap* usages = m_AddressReferences.Find(handle);
        CObjectGroupList* list = nullptr;
        // Addresses are chosen by their use on this screen; the usage filter is applied to the
        // device list only, and for an address its device merely has to exist.
        if ((address->m_Flags & kUnusedMarks) != 0 || usages == nullptr || !usages->Lookup(screen, list) ||
            m_Devices.Find(address->m_DeviceNumber) == nullptr)
            continue;
        BrowserAddressEntry* entry = NewBrowserEntry(handle, *address);
        entry->m_ScreenContent = 1;
        AppendReferenceLines(*entry, screen, usages);
        // Closes the single section, as AppendReferenceLines records only where it starts.
        entry->m_SectionStarts.Add(entry->m_ReferenceTexts.GetSize());
        request->m_Addresses.Add(TakeOwnership(entry));
    }
    return 1;
}

LRESULT CDeviceManagerWnd::OnRebuildReferenceLines(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
    if (request == nullptr)
        return 0;
    for (int i = 0; i < request->m_Addresses.GetSize(); ++i)
    {
        auto* entry = static_cast<BrowserAddressEntry*>(request->m_Addresses[i]);
        entry->m_SectionStarts.RemoveAll();
        FillReferenceLines(*entry);
    }
    PostBrowserRefresh();
    return 1;
}

LRESULT CDeviceManagerWnd::OnListDevicesForBrowser(WPARAM wParam, LPARAM lParam)
{
    auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
    if (request == nullptr)
        return 0;
    m_Devices.ForEach(
        [&](CDevice& device)
        {
            if (device.m_Kind == static_cast<int32_t>(wParam) &&
                DeviceFilter::PassesDevice(request->m_Usage, device, m_filterSymbol))
                InsertDeviceEntry(request->m_Devices, device);
            return true;
        });
    return 1;
}

LRESULT CDeviceManagerWnd::OnShowAddressHelp(WPARAM wParam, LPARAM lParam)
{
    auto* sender = reinterpret_cast<AddressTextRequest*>(lParam);
    if (wParam == DM_ADDRESS_HELP_MODE)
    {
        HWND editor = GetSlotWindow(SLOT_TAG_EDITOR);
        // Stays 0 if the window handle is no longer valid, so a stale handle leads to starting the
        // editor through the hub instead of sending to a dead window.
        DWORD process = 0;
        if (editor != nullptr)
            GetWindowThreadProcessId(editor, &process);
        if (process != 0)
        {
            ::SendMessage(editor, WM_TCE_SHOW, 0, 0);
            m_TagEditorShown = 1;
        }
        else
            PostToSlot(SLOT_HUB, WM_HUB_START_TAG_EDITOR, 0, 0);
        return 0;
    }
    const int32_t context = static_cast<int32_t>(wParam);
    DeviceBrowserRequest request;
    request.m_Notation = m_settings.m_Notation;
    request.m_StationMode = m_settings.m_StationMode;
    request.m_StationRadix = m_settings.m_StationRadix;
    // Only the request gets the replaced context, which decides what is listed. The tests further
    // down use the local context, so the answer is still handed back according to what the caller
    // asked for.
    request.m_Context = m_scopes[DM_SCOPE_UNUSED] == 1 ? DM_BROWSER_SINGLE_SCOPE_8 : context;
    request.m_HostNumber = m_CurrentHost;
    if (context == DM_BROWSER_WHOLE_PROJECT)
        request.m_Usage = 0;
    // Both picking kinds hand the browser's answer back over the caller's record: a pick of several
    // rows changes only the list of picked texts, so the rest must be the caller's own.
    if ((context == DM_BROWSER_ADDRESS_FIELD || context == DM_BROWSER_COPY_BACK) && sender != nullptr)
        request.AddressTextRequest::CopyFrom(*sender);
    if (sender != nullptr)
        request.m_CallerKind = sender->m_TextKind;
    BuildBrowserContent(request);
    // The request lives on this stack frame and carries the answer back, so the dialog has to be
    // finished when this call returns.
    const LRESULT result = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DEVICE_BROWSER,
                                      reinterpret_cast<LPARAM>(&request));
    // Only a host the browser changed marks the project modified: a look at the list changes nothing,
    // and its edits mark it when they are applied.
    SendOwn(WM_DM_SET_HOST_NUMBER, request.m_HostNumber == m_CurrentHost ? DM_HOST_NUMBER_KEEP_MODIFIED : 0,
            request.m_HostNumber);
    // The host number has been passed on by now whatever the result. Only a chosen address goes on
    // to the copy back; applied edits return 1 and any other result 0.
    if (result != BROWSER_ADDRESS_CHOSEN)
        return result == BROWSER_EDITS_APPLIED ? 1 : 0;
    if ((context == DM_BROWSER_ADDRESS_FIELD || context == DM_BROWSER_COPY_BACK) && sender != nullptr)
        sender->CopyFrom(request);
    if (context == DM_BROWSER_ADDRESS_FIELD && ScopeOpen(DM_SCOPE_DIALOG) && !request.m_AddressText.IsEmpty())
    {
        CString kept;
        // A chosen comment replaces the stored one. Without a comment, an existing entry is kept
        // as it is and a new address gets an empty one, so that it can still be listed the next
        // time the browser is built while the dialog scope is open.
        if (!request.m_ChosenComment.IsEmpty())
            m_PendingComments[request.m_AddressText] = request.m_ChosenComment;
        else if (!m_PendingComments.Lookup(request.m_AddressText, kept))
            m_PendingComments[request.m_AddressText] = CString();
    }
    return 1;
}
