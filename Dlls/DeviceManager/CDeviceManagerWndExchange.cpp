// The device data exchanged with the serializers and the two outside programs: the take-over of a
// legacy device file and the merge of tag names and comments, the tag editor's device updates and
// replacements (online and from an offline file), the cross-reference refresh with its copies for
// the launcher, and the request that shows a device type in the tag editor.
#include "CDeviceManagerWnd.h"

#include <vector>

#include "CXml.h"
#include "CXmlNode.h"
#include "CXmlNodes.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceAllocationEntry.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "SlotTable.h"
#include "TakenOverUse.h"
#include "UiText.h"

namespace
{
const char kUpdateFile[] = "WM_UPDATE_DEVICE.LParam.xml";
const char kReplaceFile[] = "WM_REPLACE_DEVICE.LParam.xml";
const char kShowDeviceTypeFile[] = "WM_SHOW_DEVICE_TYPE.LParam.xml";
const char kRefreshFile[] = "WM_REFRESH_CRW.LParam.xml";
const char kTagEditorOriginator[] = "TCE";
const char kLauncherOriginator[] = "WCF";
const char kLegacyDeviceFile[] = "Device.dat";

bool HoldsLiveWindow(int slot)
{
    HWND window = GetSlotWindow(slot);
    return window != nullptr && IsWindow(window);
}

// A file name from outside that may become part of a path: no folder, drive or parent in it.
bool IsPlainFileName(const CString& name)
{
    return !name.IsEmpty() && name.FindOneOf("\\/:") < 0 && name.Find("..") < 0;
}

bool FileExists(const CString& path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

void DeleteIfPresent(const CString& path)
{
    if (FileExists(path))
        DeleteFileA(path);
}

bool IsControllerDevice(uint32_t deviceNumber)
{
    return (deviceNumber >= 1 && deviceNumber <= 111) || (deviceNumber >= 128 && deviceNumber <= 239);
}

CString AskText(int slot, UINT message)
{
    CString text;
    SendToSlot(slot, message, 0, reinterpret_cast<LPARAM>(&text));
    return text;
}

bool IsLaunched()
{
    int32_t launched = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_LAUNCHED, 0, reinterpret_cast<LPARAM>(&launched));
    return launched == 1;
}

// The Key/Value texts of a parameter file; false when it does not open.
bool ReadKeyValue(const CString& path, CString& key, CString& value)
{
    CXml xml;
    if (!xml.Open(path))
        return false;
    CXmlNode root = xml.GetRoot();
    CXmlNodePtr keyNode = root.GetChild("Key");
    CXmlNodePtr valueNode = root.GetChild("Value");
    key = keyNode->IsEmpty() ? CString() : keyNode->GetValue();
    value = valueNode->IsEmpty() ? CString() : valueNode->GetValue();
    return true;
}
} // namespace

// ---- the take-over of device data -------------------------------------------------------------

LRESULT CDeviceManagerWnd::OnTakeOverDeviceFile(WPARAM wParam, LPARAM lParam)
{
    DeviceFileRecord record;
    ScreenKeyMemo screens;
    LRESULT read = 0;
    if (m_TakeOverMode == 1)
        read = SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_DEVICE_FILE, 0, reinterpret_cast<LPARAM>(&record));
    else
    {
        m_StateFlag = 0;
        read = AskCurrentSerializer(WM_SER_LOAD_DEVICE_FILE, lParam == 177 ? wParam : 0,
                                    reinterpret_cast<LPARAM>(&record));
    }
    const LRESULT result = read == 1 ? ApplyDeviceFile(record, screens) : read;
    // Not only when uses were counted: a named tag whose address its device refuses, used nowhere, is
    // kept as stored too, as a foreign address, where it was dropped without a word.
    TakeOverForeignAddresses(record, screens);
    // The legacy files go only once their content is in the tables: a failed read keeps them.
    const bool legacyFilePresent = FileExists(ProjectFolder() + kLegacyDeviceFile);
    if (read == 1 && (m_TakeOverMode == 1 || legacyFilePresent))
        DeleteLegacyFiles();
    if (m_TakeOverMode == 1 || (legacyFilePresent && read == 1))
        AskCurrentSerializer(WM_SER_PACK_TAG_FILES, 0, 0);
    return result;
}

LRESULT CDeviceManagerWnd::OnImportLegacyDevices(WPARAM, LPARAM)
{
    const LRESULT result = SendOwn(WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0);
    SendToSlot(SLOT_CORE, WM_CORE_REFRESH_ALL_VIEWS, 0, 0);
    return result;
}

CString CDeviceManagerWnd::ProjectFolder() const
{
    return AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER);
}

void CDeviceManagerWnd::DeleteLegacyFiles()
{
    const CString folder = ProjectFolder();
    if (folder.IsEmpty())
        return;
    DeleteIfPresent(folder + kLegacyDeviceFile);
    const CString name = AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME);
    const CString extension = AskText(SLOT_PROJECT_DB, WM_PDB_GET_TAG_ARCHIVE_EXTENSION);
    if (IsPlainFileName(name) && IsPlainFileName(extension))
        DeleteIfPresent(folder + "\\" + name + "." + extension);
}

bool CDeviceManagerWnd::FitsProject(DeviceAddress& address)
{
    return SendOwn(WM_DM_CHECK_ADDRESS_DEVICE, 0, reinterpret_cast<LPARAM>(&address)) == 1;
}

LRESULT CDeviceManagerWnd::ApplyDeviceFile(DeviceFileRecord& record, ScreenKeyMemo& screens)
{
    for (int i = 0; i < record.m_Addresses.GetSize(); ++i)
    {
        auto& entry = *static_cast<AddressUseRecord*>(record.m_Addresses[i]);
        MapControllerDevice(entry.m_Address);
        if (FitsProject(entry.m_Address))
        {
            DeviceAddress address;
            address.CopyFrom(entry.m_Address);
            AddressHandle handle = 0;
            RegisterOrFind(address, handle, true);
            if (entry.m_Address.m_AddressKind == 3)
                m_RocAddressTexts[handle] = entry.m_AddressText;
            m_TagComments[handle] = entry.m_Comment;
            m_TagNames[handle] = entry.m_TagName;
            // A use the take-over cannot keep is counted as those of a device the project lacks are,
            // and the project manager reports the count.
            m_StateFlag += TakeOverUses(handle, entry, screens);
            continue;
        }
        if (entry.m_AddressText.IsEmpty())
        {
            char* end = nullptr;
            const long key = strtol(entry.m_KeyText, &end, 10);
            const bool keyRead = !entry.m_KeyText.IsEmpty() && end != nullptr && *end == '\0';
            if (keyRead && entry.m_Address.m_AddressKind == 0)
                m_DeviceData.m_HostTags[static_cast<int32_t>(key)] = entry.m_TagName;
            else if (keyRead && entry.m_Address.m_AddressKind == 1)
                m_DeviceData.m_InternalTags[static_cast<int32_t>(key)] = entry.m_TagName;
        }
        m_StateFlag += entry.m_Uses.GetSize();
    }
    return 1;
}

void CDeviceManagerWnd::TakeOverForeignAddresses(DeviceFileRecord& record, ScreenKeyMemo& screens)
{
    for (int i = 0; i < record.m_Addresses.GetSize(); ++i)
    {
        auto& entry = *static_cast<AddressUseRecord*>(record.m_Addresses[i]);
        // A tag bound to no address is kept under its key only: as a foreign address too it would be
        // written twice.
        if (entry.m_TagName.IsEmpty() || entry.m_AddressText.IsEmpty() || FitsProject(entry.m_Address))
            continue;
        DeviceAddress address;
        address.CopyFrom(entry.m_Address);
        address.m_Foreign = 1;
        AddressHandle handle = 0;
        RegisterOrFind(address, handle, true);
        m_DeviceData.SetForeign(handle, entry);
        m_TagComments[handle] = entry.m_Comment;
        m_TagNames[handle] = entry.m_TagName;
        // Its uses were counted with those of its device.
        TakeOverUses(handle, entry, screens);
    }
}

// Records the entry's uses under the handle, each where TakenOverUse files it, with its name kept for
// the use names; answers how many uses it refused (of screens the project does not hold).
int CDeviceManagerWnd::TakeOverUses(AddressHandle handle, const AddressUseRecord& entry, ScreenKeyMemo& screens)
{
    int refused = 0;
    for (int u = 0; u < entry.m_Uses.GetSize(); ++u)
    {
        const auto& use = *static_cast<const AddressUseEntry*>(entry.m_Uses[u]);
        const TakenOverUse filing(use, screens.KeyOf(use.m_ScreenNumber, use.m_ScreenKind));
        if (!filing.Filed())
        {
            ++refused;
            continue;
        }
        AddAddressReference(handle, filing.UsageKind(), filing.Item());
        m_ItemNames[filing.UsageKind()][static_cast<uint16_t>(use.m_ObjectNumber)] = use.m_Name;
    }
    return refused;
}

LRESULT CDeviceManagerWnd::OnMergeDeviceTagData(WPARAM, LPARAM)
{
    DeviceFileRecord record;
    AskCurrentSerializer(WM_SER_LOAD_DEVICE_FILE, 0, reinterpret_cast<LPARAM>(&record));
    for (int i = 0; i < record.m_Addresses.GetSize(); ++i)
    {
        auto& entry = *static_cast<AddressUseRecord*>(record.m_Addresses[i]);
        MapControllerDevice(entry.m_Address);
        const CDevice* device = m_Devices.Find(entry.m_Address.m_DeviceNumber);
        if (device != nullptr && device->IsBitDevice())
            entry.m_Address.m_BitNumber = 0;
        if (!FitsProject(entry.m_Address))
            continue;
        DeviceAddress address;
        address.CopyFrom(entry.m_Address);
        AddressHandle handle = 0;
        RegisterOrFind(address, handle, true);
        m_TagNames[handle] = entry.m_TagName;
        m_TagComments[handle] = entry.m_Comment;
    }
    return 1;
}

// ---- the tag editor's updates and replacements -----------------------------------------------

CString CDeviceManagerWnd::ExchangeFile(LPCSTR name) const
{
    return AskText(SLOT_PROJECT_DB, WM_PDB_GET_EXCHANGE_FOLDER) + name;
}

// Any local process can send the relayed requests: only a running tag editor or launcher is heard.
bool CDeviceManagerWnd::ExchangePeerRunning() const
{
    return HoldsLiveWindow(SLOT_TAG_EDITOR) || HoldsLiveWindow(SLOT_LAUNCHER);
}

DeviceAddress CDeviceManagerWnd::ItemAddress(const DeviceAllocationEntry& item) const
{
    DeviceAddress address;
    address.m_DeviceNumber = item.m_DeviceID;
    address.m_StationNumber = item.m_PortNo;
    address.m_AddressNumber = static_cast<uint32_t>(item.m_AddressNumber);
    address.m_BitNumber = item.m_Bit;
    const CDevice* device = m_Devices.Find(item.m_DeviceID);
    if (device != nullptr && device->IsBitDevice())
        address.m_BitNumber = 0;
    return address;
}

LRESULT CDeviceManagerWnd::OnUpdateDevice(WPARAM, LPARAM)
{
    DeviceAllocationEntry item;
    const char* internalName = m_series.internalProgramFileName ? m_series.internalProgramFileName : "";
    // A missing or damaged file, or one no running peer wrote, changes nothing.
    if (!ExchangePeerRunning() || !item.ReadItemFile(ExchangeFile(kUpdateFile), internalName))
        return 0;
    const bool fromTagEditor = item.m_Originator == kTagEditorOriginator && HoldsLiveWindow(SLOT_TAG_EDITOR);
    const bool fromLauncher = item.m_Originator == kLauncherOriginator && HoldsLiveWindow(SLOT_LAUNCHER);
    if (!fromTagEditor && !fromLauncher)
        return 0;
    ApplyUpdateItem(item);
    SetModified(1);
    SendToSlot(SLOT_CORE, WM_CORE_REFRESH_ALL_VIEWS, 0, 0);
    if (IsLaunched())
        SendToSlot(fromTagEditor ? SLOT_LAUNCHER : SLOT_TAG_EDITOR, WM_UPDATE_DEVICE, 0, 0);
    return 1;
}

void CDeviceManagerWnd::ApplyUpdateItem(DeviceAllocationEntry& item)
{
    const DeviceAddress address = ItemAddress(item);
    if (item.m_AllocationNo.IsEmpty())
    {
        auto* table = item.m_ItemType == 0   ? &m_DeviceData.m_HostTags
                      : item.m_ItemType == 1 ? &m_DeviceData.m_InternalTags
                                             : nullptr;
        if (table != nullptr && item.m_Tag.IsEmpty())
            table->RemoveKey(item.m_Key);
        else if (table != nullptr)
            (*table)[item.m_Key] = item.m_Tag;
        return;
    }
    std::vector<AddressHandle> matches;
    for (POSITION at = m_registry.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        DeviceAddress* registered = nullptr;
        m_registry.GetNext(at, handle, registered);
        if (registered->m_DeviceNumber == address.m_DeviceNumber &&
            registered->m_AddressNumber == address.m_AddressNumber &&
            registered->m_StationNumber == address.m_StationNumber &&
            registered->m_BitNumber == address.m_BitNumber)
            matches.push_back(handle);
    }
    bool placed = false;
    for (AddressHandle handle : matches)
    {
        placed = true;
        if (!item.m_Comment.IsEmpty() || m_AddressReferences.HasUses(handle))
        {
            m_TagNames[handle] = item.m_Tag;
            m_TagComments[handle] = item.m_Comment;
        }
        else
        {
            m_registry.Remove(handle);
            m_TagNames.RemoveKey(handle);
            m_TagComments.RemoveKey(handle);
            placed = false;
        }
        bool takenOver = false;
        if (m_DeviceData.RemoveForeign(handle, takenOver) && takenOver)
            m_AddressReferences.Drop(handle);
    }
    if (placed)
        return;
    const AddressHandle handle = m_registry.Add(address);
    m_TagNames[handle] = item.m_Tag;
    m_TagComments[handle] = item.m_Comment;
}

LRESULT CDeviceManagerWnd::OnReplaceDevice(WPARAM, LPARAM)
{
    std::vector<DeviceAllocationEntry> items;
    if (!ExchangePeerRunning() || !ReadReplacementList(ExchangeFile(kReplaceFile), "Device", items) ||
        items.size() < 2)
        return 0;
    for (const DeviceAllocationEntry& item : items)
    {
        // ItemType of the online file follows its program-file text.
        if (!item.m_AllocationNo.IsEmpty())
            RegisterItemAddress(item);
    }
    ApplyDeviceReplacement(items.back(), items.front());
    return 1;
}

LRESULT CDeviceManagerWnd::OnApplyOfflineReplacement(WPARAM, LPARAM lParam)
{
    const auto* path = reinterpret_cast<const CString*>(lParam);
    std::vector<DeviceAllocationEntry> items;
    if (path == nullptr || !ReadReplacementList(*path, nullptr, items))
        return 1;
    for (DeviceAllocationEntry& item : items)
    {
        AddressTextRequest request;
        request.m_AddressText = item.m_AllocationNo;
        const bool valid = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0,
                                      reinterpret_cast<LPARAM>(&request)) == 1;
        item.m_ItemType = valid && IsControllerDevice(request.m_Address.m_DeviceNumber) ? 0 : 1;
        if (!item.m_AllocationNo.IsEmpty())
            RegisterItemAddress(item);
    }
    // An item without a partner (an odd count) replaces nothing.
    for (size_t pair = 0; pair + 1 < items.size(); pair += 2)
        ApplyDeviceReplacement(items[pair], items[pair + 1]);
    return 1;
}

void CDeviceManagerWnd::RegisterItemAddress(const DeviceAllocationEntry& item)
{
    DeviceAddress address;
    address.m_DeviceNumber = item.m_DeviceID;
    address.m_StationNumber = item.m_PortNo;
    address.m_AddressNumber = static_cast<uint32_t>(item.m_AddressNumber);
    address.m_BitNumber = item.m_Bit;
    if (FindSameAddress(address, false) != 0 || !FitsProject(address))
        return;
    AddressHandle handle = 0;
    RegisterOrFind(address, handle);
}

// The items of an online replacement file (the root's "Device" children) or of an offline one (the
// "OldDevice" and "NewDevice" children of each "ReplaceDevice" of each "OffLineReplaceDevices"), in
// document order. False when the file does not open or an item's numbers do not read.
bool CDeviceManagerWnd::ReadReplacementList(const CString& path, LPCSTR onlineElement,
                                            std::vector<DeviceAllocationEntry>& items) const
{
    CXml xml;
    if (!xml.Open(path))
        return false;
    CXmlNode root = xml.GetRoot();
    std::vector<CXmlNode> elements;
    auto childrenNamed = [](CXmlNode& parent, std::initializer_list<const char*> names)
    {
        std::vector<CXmlNode> found;
        CXmlNodesPtr children = parent.GetChildren();
        for (long i = 0; i < children->GetCount(); ++i)
        {
            CXmlNode child = children->GetItem(static_cast<int>(i));
            for (const char* name : names)
            {
                if (child.GetName() == name)
                    found.push_back(child);
            }
        }
        return found;
    };
    if (onlineElement != nullptr)
        elements = childrenNamed(root, {onlineElement});
    else
    {
        for (CXmlNode& group : childrenNamed(root, {"OffLineReplaceDevices"}))
            for (CXmlNode& replace : childrenNamed(group, {"ReplaceDevice"}))
                for (CXmlNode& device : childrenNamed(replace, {"OldDevice", "NewDevice"}))
                    elements.push_back(device);
    }
    for (CXmlNode& element : elements)
    {
        DeviceAllocationEntry item;
        if (!item.ReadListedFields(element))
            return false;
        CXmlNodePtr program = element.GetChild("ProgramFileName");
        const CString programText = program->IsEmpty() ? CString() : program->GetValue();
        if (programText == "QenInternal")
            item.m_ItemType = 1;
        items.push_back(item);
    }
    return true;
}

void CDeviceManagerWnd::ApplyDeviceReplacement(const DeviceAllocationEntry& old,
                                               const DeviceAllocationEntry& replacement)
{
    const DeviceAddress from = ItemAddress(old);
    DeviceAddress to = ItemAddress(replacement);
    CDWordArray movedKeys;
    if (old.m_AllocationNo.IsEmpty())
    {
        if (old.m_ItemType == 0)
            m_DeviceData.m_HostTags.RemoveKey(old.m_Key);
        else if (old.m_ItemType == 1)
            m_DeviceData.m_InternalTags.RemoveKey(old.m_Key);
        AddressHandle registered = 0;
        if (FitsProject(to))
            RegisterOrFind(to, registered);
    }
    else if (const AddressHandle oldHandle = FindSameAddress(from, false))
    {
        const AddressHandle newHandle = FindSameAddress(to, false);
        if (newHandle != 0 && newHandle != oldHandle)
        {
            m_AddressAliases[oldHandle] = newHandle;
            MoveUsesAlong(oldHandle, newHandle, ReferenceFilter::Everything(), movedKeys);
            m_TagNames[newHandle] = !old.m_Tag.IsEmpty() ? old.m_Tag : replacement.m_Tag;
            CString kept;
            if (m_TagNames.Lookup(oldHandle, kept))
                m_TagNames[oldHandle] = CString();
        }
    }
    NotifyReplacements(movedKeys, 0);
    m_AddressAliases.RemoveAll();
    SetModified(1);
}

// ---- the cross-reference refresh and the device type request ---------------------------------

LRESULT CDeviceManagerWnd::OnRefreshCrossReference(WPARAM, LPARAM)
{
    SetModified(1);
    const LRESULT packed = AskCurrentSerializer(WM_SER_PACK_TAG_FILES, 0, 0);
    if (packed != 1)
        return packed;
    CString key;
    CString value;
    if (!IsLaunched() || !ReadKeyValue(ExchangeFile(kRefreshFile), key, value) || key != kLauncherOriginator)
        return 1;
    const CString folder = ProjectFolder();
    const CString name = AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME);
    CString launchFolder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_LAUNCH_FOLDER, 0, reinterpret_cast<LPARAM>(&launchFolder));
    CString tagFileName;
    SendToSlot(SLOT_HUB, WM_HUB_GET_TAG_FILE_NAME, reinterpret_cast<WPARAM>(&tagFileName), 0);
    if (!IsPlainFileName(name) || launchFolder.IsEmpty())
        return 1;
    CopyFileA(folder + name + ".Qen.tag", launchFolder + name + ".Qen.tag", FALSE);
    // The tag-file name comes from outside: it must stay a name inside the two folders.
    if (IsPlainFileName(name + tagFileName))
        CopyFileA(folder + name + tagFileName, launchFolder + name + tagFileName, FALSE);
    return 1;
}

LRESULT CDeviceManagerWnd::OnShowDeviceType(WPARAM wParam, LPARAM lParam)
{
    const auto* entry = reinterpret_cast<const BrowserAddressEntry*>(wParam);
    const auto* number = reinterpret_cast<const int32_t*>(lParam);
    if (entry == nullptr)
        return 0;
    DeviceAllocationEntry item;
    item.m_DeviceID = entry->m_Address.m_DeviceNumber;
    if (m_series.deviceTypeItemCarriesTexts)
    {
        item.m_AddressNumber = static_cast<int32_t>(entry->m_Address.m_AddressNumber);
        item.m_Tag = entry->m_TagName;
        item.m_Comment = entry->m_Comment;
    }
    CString host;
    CString internal;
    FetchUiText(TXT_UI_HOST_DEVICE, host);
    FetchUiText(TXT_UI_INTERNAL_DEVICE, internal);
    const int32_t kind = entry->m_Address.m_AddressKind;
    item.m_ProgramFileName = kind == 1 ? internal : host;
    if (m_series.deviceTypeItemCarriesTexts && (kind == 2 || kind == 3) && number != nullptr)
        item.m_ProgramFileName.AppendFormat("%d", *number);
    item.WriteItemFile(ExchangeFile(kShowDeviceTypeFile));
    SendToSlot(SLOT_TAG_EDITOR, WM_SHOW_DEVICE_TYPE, 0, 0);
    return 1;
}
