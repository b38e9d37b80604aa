// Project-wide work on the registered addresses: the device data for the device file, the object
// numbers and names of screen objects' uses, and the address and tag list files.
#include "CDeviceManagerWnd.h"

#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kUnusedMarks = DeviceAddress::kUnusedMark | DeviceAddress::kProvisionalMark;

uint16_t ObjectNumberOf(const CObjectGroupItem& use)
{
    return static_cast<uint16_t>(static_cast<uint32_t>(use.m_Value) >> 16);
}
} // namespace

CString CDeviceManagerWnd::UseName(uint32_t usageKind, const CObjectGroupItem& use) const
{
    CString name;
    return QueryObjectName(use.m_Reference, name) ? name : KeptUseName(usageKind, use);
}

// Empty when no name is kept for the use's object number.
CString CDeviceManagerWnd::KeptUseName(uint32_t usageKind, const CObjectGroupItem& use) const
{
    auto names = m_ItemNames.find(usageKind);
    if (names == m_ItemNames.end())
        return CString();
    auto kept = names->second.find(ObjectNumberOf(use));
    return kept == names->second.end() ? CString() : kept->second;
}

bool CDeviceManagerWnd::QueryObjectName(uint32_t reference, CString& name) const
{
    ObjectTextRecord query;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, reference, reinterpret_cast<LPARAM>(&query)) == 0)
        return false;
    name = query.m_Name;
    return true;
}

void CDeviceManagerWnd::CollectUses(AddressHandle handle, AddressUseRecord& record, bool askLibrary)
{
    const UsageMap* usages = m_AddressReferences.Find(handle);
    for (POSITION at = usages ? usages->GetStartPosition() : nullptr; at;)
    {
        uint32_t kind = 0;
        CObjectGroupList* list = nullptr;
        usages->GetNextAssoc(at, kind, list);
        if (IsLibraryScreen(kind))
            continue;
        int32_t number = 0;
        int32_t screenKind = -1;
        int32_t packed = 0;
        if (kind >= AddressReferences::kFirstScreenKey &&
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_NUMBER_AND_KIND, kind,
                       reinterpret_cast<LPARAM>(&packed)) == 1)
        {
            number = static_cast<int32_t>(static_cast<uint32_t>(packed) >> 16);
            screenKind = packed & 0xFFFF;
        }
        for (int i = 0; i < list->GetItemCount(); ++i)
        {
            CObjectGroupItem use;
            list->GetAt(i, use);
            auto* entry = new AddressUseEntry;
            if (kind >= AddressReferences::kFirstScreenKey)
            {
                entry->m_ObjectNumber = ObjectNumberOf(use);
                entry->m_Name = askLibrary ? UseName(kind, use) : KeptUseName(kind, use);
            }
            else
                number = static_cast<int32_t>(use.m_Reference);
            entry->m_ScreenNumber = number;
            entry->m_ScreenKind = screenKind;
            entry->m_UseNumber = static_cast<int32_t>(use.m_Reserved1);
            entry->m_UseIndex = static_cast<int32_t>(use.m_Reserved2);
            record.m_Uses.Add(TakeOwnership(entry));
        }
    }
}

LRESULT CDeviceManagerWnd::OnCollectDeviceData(WPARAM wParam, LPARAM lParam)
{
    auto* file = reinterpret_cast<DeviceFileRecord*>(lParam);
    if (file == nullptr)
        return 0;
    file->RemoveAll();
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* address = nullptr;
        m_registry.GetNext(at, handle, address);
        const CDevice* device = m_Devices.Find(address->m_DeviceNumber);
        CString tagName;
        const bool named = m_TagNames.Lookup(handle, tagName) != 0;
        const bool used = m_AddressReferences.HasUses(handle);
        // An address registered with a comment before anything uses it is kept with the project.
        CString comment;
        const bool commented = m_TagComments.Lookup(handle, comment) != 0 && !comment.IsEmpty();
        if ((address->m_Flags & kUnusedMarks) != 0 || address->m_Foreign == 1 || device == nullptr ||
            device->m_Kind != static_cast<int32_t>(wParam) || (!named && !used && !commented))
            continue;
        auto* record = new AddressUseRecord;
        record->m_Address.CopyFrom(*address);
        record->m_TagName = tagName;
        m_TagComments.Lookup(handle, record->m_Comment);
        FormatAddress(*address, record->m_AddressText, false);
        CollectUses(handle, *record);
        file->m_Addresses.Add(TakeOwnership(record));
    }
    const auto deviceKind = static_cast<int32_t>(wParam);
    m_DeviceData.AppendKeyedTags(deviceKind, file->m_Addresses);
    // The uses of foreign addresses are named from the kept names only.
    m_DeviceData.AppendForeign(deviceKind, file->m_Addresses, [this](AddressHandle handle, AddressUseRecord& record)
                               { CollectUses(handle, record, false); });
    return 1;
}

// Every value is set before any object is asked for its name: the uses found stay where they were.
LRESULT CDeviceManagerWnd::OnSetObjectNumbers(WPARAM, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 1;
    const uint32_t kind = record->m_OwnerKey;
    const AddressReferences::ObjectUses uses = m_AddressReferences.FindObjectUses(kind);
    std::vector<CObjectGroupItem> numbered;
    for (int i = 0; i < record->m_Objects.GetItemCount(); ++i)
    {
        CObjectGroupItem object;
        record->m_Objects.GetAt(i, object);
        if (static_cast<uint32_t>(object.m_Value) > 0xFFFF &&
            AddressReferences::SetObjectValue(uses, object.m_Reference, object.m_Value) != 0)
            numbered.push_back(object);
    }
    // Marking the manager modified once stands for every changed use.
    if (!numbered.empty())
        SendOwn(WM_DM_SET_MODIFIED, 0, 1);
    for (const CObjectGroupItem& object : numbered)
    {
        // Kept for the listings of its uses once the object is gone; empty when the query fails.
        CString name;
        QueryObjectName(object.m_Reference, name);
        m_ItemNames[kind][ObjectNumberOf(object)] = name;
    }
    return 1;
}

int CDeviceManagerWnd::CompleteListEntries(LRESULT serializerAnswer, CPtrArray& entries)
{
    bool validated = false;
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        auto* entry = static_cast<BrowserAddressEntry*>(entries[i]);
        AddressTextRequest request;
        request.m_AddressText = entry->m_AddressText;
        if (ValidateAddress(request, nullptr) != 1)
            continue;
        entry->m_Address.CopyFrom(request.m_Address);
        if (const CDevice* device = m_Devices.Find(request.m_Address.m_DeviceNumber))
        {
            entry->m_Unit = device->m_Unit;
            entry->m_DeviceText = device->m_Symbol;
        }
        validated = true;
    }
    return validated ? 1 : static_cast<int>(serializerAnswer);
}

LRESULT CDeviceManagerWnd::OnImportAddressList(WPARAM wParam, LPARAM lParam)
{
    auto* entries = reinterpret_cast<CPtrArray*>(lParam);
    if (entries == nullptr)
        return 0;
    return CompleteListEntries(AskCurrentSerializer(WM_SER_IMPORT_PROJECT_SETTINGS_CSV, wParam, lParam),
                               *entries);
}

LRESULT CDeviceManagerWnd::OnImportTagList(WPARAM wParam, LPARAM lParam)
{
    auto* entries = reinterpret_cast<CPtrArray*>(lParam);
    if (entries == nullptr)
        return 0;
    return CompleteListEntries(AskCurrentSerializer(WM_SER_READ_ITEM_LIST, wParam, lParam), *entries);
}

LRESULT CDeviceManagerWnd::ExportList(const CDWordArray* handles, LPARAM path, UINT request,
                                      bool stationDevicesOnly)
{
    CPtrArray entries;
    for (int i = 0; handles != nullptr && i < handles->GetSize(); ++i)
    {
        const AddressHandle handle = (*handles)[i];
        const DeviceAddress* address = m_registry.Find(handle);
        if (address == nullptr || (address->m_Flags & kUnusedMarks) != 0 ||
            (stationDevicesOnly && IsStationlessDevice(address->m_DeviceNumber)))
            continue;
        BrowserAddressEntry* entry = NewBrowserEntry(handle, *address);
        FillReferenceLines(*entry);
        entries.Add(entry);
    }
    const LRESULT answer =
        AskCurrentSerializer(request, static_cast<WPARAM>(path), reinterpret_cast<LPARAM>(&entries));
    for (int i = 0; i < entries.GetSize(); ++i)
        delete static_cast<BrowserAddressEntry*>(entries[i]);
    return answer;
}

LRESULT CDeviceManagerWnd::OnExportAddressList(WPARAM wParam, LPARAM lParam)
{
    return ExportList(reinterpret_cast<const CDWordArray*>(wParam), lParam, WM_SER_EXPORT_PROJECT_SETTINGS_CSV, false);
}

LRESULT CDeviceManagerWnd::OnExportTagList(WPARAM wParam, LPARAM lParam)
{
    return ExportList(reinterpret_cast<const CDWordArray*>(wParam), lParam, WM_SER_WRITE_ITEM_LIST, true);
}
