// The where-used table of the registered addresses and their tag names and comments.
#include "CDeviceManagerWnd.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ObjectAddressUses.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "SlotTable.h"

void CDeviceManagerWnd::PostBrowserRefresh()
{
    if (!ScopeOpen(DM_SCOPE_BULK_CHANGE))
        PostToSlot(SLOT_DIALOG_LIBRARY, WM_DLG_REFRESH_DEVICE_BROWSER, 0, DLG_REFRESH_WHOLE_PROJECT);
}

int CDeviceManagerWnd::AddAddressReference(AddressHandle handle, uint32_t usageKind,
                                           const CObjectGroupItem& item)
{
    UseLookups once;
    return AddAddressReference(handle, usageKind, item, once);
}

const CDeviceManagerWnd::UseLookups::Target& CDeviceManagerWnd::UseTargetOf(AddressHandle handle,
                                                                          UseLookups& lookups) const
{
    auto known = lookups.targets.find(handle);
    if (known != lookups.targets.end())
        return known->second;
    UseLookups::Target target;
    target.registered = m_registry.Find(handle);
    if (target.registered != nullptr && target.registered->m_Foreign != 1)
    {
        const CDevice* device = m_Devices.Find(target.registered->m_DeviceNumber);
        target.deviceKnown = device != nullptr;
        target.section = device != nullptr ? static_cast<uint32_t>(device->m_Unit) : 0;
    }
    else
        target.deviceKnown = target.registered != nullptr;
    return lookups.targets.emplace(handle, target).first->second;
}

int CDeviceManagerWnd::AddAddressReference(AddressHandle handle, uint32_t usageKind, const CObjectGroupItem& item,
                                           UseLookups& lookups)
{
    const UseLookups::Target& target = UseTargetOf(handle, lookups);
    DeviceAddress* registered = target.registered;
    if (registered == nullptr)
        return 0;
    auto library = lookups.libraryScreens.find(usageKind);
    if (library == lookups.libraryScreens.end())
        library = lookups.libraryScreens.emplace(usageKind, IsLibraryScreen(usageKind)).first;
    if (!library->second)
        registered->m_Flags &= ~(DeviceAddress::kUnusedMark | DeviceAddress::kProvisionalMark);
    if (!target.deviceKnown)
        return 0;
    bool modified = false;
    bool inserted = false;
    const int answer = m_AddressReferences.AddUse(handle, usageKind, item, target.section, modified, inserted);
    if (modified)
        SetModified(1);
    if (registered->m_Foreign != 1 && inserted)
        m_tags->AddTagUse(handle, *registered, usageKind, item);
    return answer;
}

int CDeviceManagerWnd::RemoveAddressReference(AddressHandle handle, uint32_t usageKind, uint32_t subKind)
{
    const DeviceAddress* registered = m_registry.Find(handle);
    // Only a use that is there is withdrawn from its tag's counts.
    UsageMap* usages = m_AddressReferences.Find(handle);
    CObjectGroupList* uses = nullptr;
    const bool withdrawn = registered != nullptr && usages != nullptr && usages->Lookup(usageKind, uses);
    if (withdrawn)
        m_tags->RemoveTagUse(handle, *registered);
    bool modified = false;
    const int answer = m_AddressReferences.RemoveUse(handle, usageKind, subKind, modified);
    if (modified)
        SetModified(1);
    if (withdrawn && m_registry.Find(handle) != nullptr)
        m_tags->TagUseRemoved(*registered);
    return answer;
}

LRESULT CDeviceManagerWnd::OnAddAddressUse(WPARAM wParam, LPARAM lParam)
{
    const auto* use = ParamAs<ReferenceUse>(lParam);
    LRESULT answer = 0;
    if (use != nullptr)
    {
        CObjectGroupItem item;
        item.m_Reference = use->m_SubKind;
        item.m_Value = static_cast<int32_t>(use->m_UsageKind & 0xFFFF);
        item.m_Reserved1 = use->m_Number;
        item.m_Reserved2 = use->m_Index;
        answer = AddAddressReference(static_cast<AddressHandle>(wParam), use->m_UsageKind, item);
    }
    PostBrowserRefresh();
    return answer;
}

LRESULT CDeviceManagerWnd::OnRemoveAddressUse(WPARAM wParam, LPARAM lParam)
{
    const auto* use = ParamAs<ReferenceUse>(lParam);
    LRESULT answer = 0;
    if (use != nullptr)
        answer = RemoveAddressReference(static_cast<AddressHandle>(wParam), use->m_UsageKind, use->m_SubKind);
    PostBrowserRefresh();
    return answer;
}

// The screen-object library records the use of an address by an object: item 0 of the object's list
// under the screen's key.
LRESULT CDeviceManagerWnd::OnAddObjectAddressUse(WPARAM wParam, LPARAM lParam)
{
    const auto* record = ParamAs<ScreenObjectRecord>(lParam);
    LRESULT answer = 0;
    CObjectGroupItem item;
    if (wParam != 0 && record != nullptr && record->m_Objects.GetAt(0, item))
        answer = AddAddressReference(static_cast<AddressHandle>(wParam), record->m_OwnerKey, item);
    PostBrowserRefresh();
    return answer;
}

// A loaded screen's uses, each as its single request registers it; the registry, the devices and the
// screen's kind are each asked once, and the browser is told once.
LRESULT CDeviceManagerWnd::OnAddObjectAddressUses(WPARAM, LPARAM lParam)
{
    const auto* uses = ParamAs<ObjectAddressUses>(lParam);
    if (uses == nullptr)
        return 0;
    UseLookups lookups;
    for (const ObjectAddressUse& use : uses->m_Uses)
        if (use.m_Handle != 0)
            AddAddressReference(static_cast<AddressHandle>(use.m_Handle), use.m_OwnerKey, use.m_Item, lookups);
    PostBrowserRefresh();
    return 1;
}

LRESULT CDeviceManagerWnd::OnRemoveObjectAddressUse(WPARAM wParam, LPARAM lParam)
{
    const auto* record = ParamAs<ScreenObjectRecord>(lParam);
    if (wParam == 0 || record == nullptr)
        return 0;
    const LRESULT answer = RemoveAddressReference(static_cast<AddressHandle>(wParam), record->m_OwnerKey,
                                                  record->m_Objects.GetObjectReference(0));
    PostBrowserRefresh();
    PostBrowserRefresh();
    return answer;
}

LRESULT CDeviceManagerWnd::OnClearAddressUses(WPARAM, LPARAM)
{
    m_AddressReferences.RemoveAll();
    SendOwn(WM_DM_SET_MODIFIED, 0, 1);
    return 1;
}

LRESULT CDeviceManagerWnd::OnTagNameExists(WPARAM wParam, LPARAM lParam)
{
    const auto* text = ParamAs<CString>(lParam);
    if (text == nullptr)
        return 0;
    for (POSITION at = m_TagNames.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        CString name;
        m_TagNames.GetNextAssoc(at, handle, name);
        if (name.Compare(*text) != 0)
            continue;
        if (auto* flag = reinterpret_cast<int32_t*>(wParam))
            *flag = 1;
        return 1;
    }
    return 0;
}

LRESULT CDeviceManagerWnd::OnGetAddressComment(WPARAM wParam, LPARAM lParam)
{
    auto* text = ParamAs<CString>(lParam);
    CString comment;
    if (text == nullptr || !m_TagComments.Lookup(static_cast<AddressHandle>(wParam), comment))
        return 0;
    *text = comment;
    return 1;
}

LRESULT CDeviceManagerWnd::OnGetTagName(WPARAM wParam, LPARAM lParam)
{
    auto* text = ParamAs<CString>(lParam);
    CString name;
    if (text == nullptr || !m_TagNames.Lookup(static_cast<AddressHandle>(wParam), name))
        return 0;
    *text = name;
    return 1;
}
