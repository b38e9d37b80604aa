/*
 * Loads installed libraries into the test process, puts recording windows in the slots of the
 * components that are not under test, and wraps the messages to the device manager and the
 * screen-object library in plain functions. The free functions send through the slot table, so
 * they need their library loaded first. An address handle links most of them: RegisterAddress
 * obtains it, MonitoringLamp writes it into a record, and ForEachUseOf and FiledUses read back
 * what the device manager filed for it. TearDown undoes the loading first and the slot
 * registrations after it.
 */
#include "InstalledPair.h"

#include <algorithm>
#include <ostream>

#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/UsedAddressesRequest.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Monitor/ValueMapRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/ScreenObjects/ObjectPacket.h"

namespace
{
// Upper bound, itself excluded, of the usage kinds that FiledUses asks about: 0 to 28.
constexpr uint32_t kFirstScreenKey = 29;
constexpr WPARAM kControllerDevices = 0;
constexpr uint32_t kMonitorsItsAddress = 2; // the lamp's address mode

template <class T> LPARAM Ptr(T* value)
{
    // The receiver works on the caller's own object, so the object must live until the send
    // returns.
    return reinterpret_cast<LPARAM>(value);
}

// Whether the device manager lists the address of the handle as used under the usage kind.
bool ListedUnder(uint32_t usageKind, const DeviceAddress& address)
{
    UsedAddressesRequest request;
    request.m_UsageKind = usageKind;
    ValueMapRecord used;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_USED_ADDRESSES, reinterpret_cast<WPARAM>(&request), Ptr(&used));
    // GetNextAssoc moves the position on and leaves it null after the last entry, which ends the
    // loop; an empty map gives false. The match is made on the entry's three numbers, not on the
    // map's key.
    for (POSITION at = used.m_Values.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorValueRecord* entry = nullptr;
        used.m_Values.GetNextAssoc(at, key, entry);
        if (entry->m_DeviceNumber == address.m_DeviceNumber && entry->m_AddressNumber == address.m_AddressNumber &&
            entry->m_StationNumber == address.m_StationNumber)
            return true;
    }
    return false;
}

// A window that answers 1 to the message that reports a screen saved, 0 to the others.
std::unique_ptr<RecordingWindow> ReportingSaved(UINT saved)
{
    return std::make_unique<RecordingWindow>(TakesOnly(saved));
}
} // namespace

void InstalledPair::Load(const std::vector<std::string>& files)
{
    // A failed assertion leaves only this function, so a caller that must not go on has to check
    // HasFatalFailure.
    ASSERT_TRUE(m_process.IsReady());
    for (const std::string& file : files)
    {
        HINSTANCE library = AfxLoadLibrary(InstalledFile(file).c_str());
        ASSERT_NE(library, nullptr) << file;
        // Stored only once loaded, so when a later file fails, TearDown still frees exactly the
        // libraries that did load.
        m_libraries.push_back(library);
    }
}

void InstalledPair::Reload(const std::string& file)
{
    // GetModuleHandleA adds no reference, so the single AfxFreeLibrary below balances the one
    // load. For a file that is not loaded it gives null, which is never in the list, and the
    // assertion stops here.
    const HMODULE loaded = GetModuleHandleA(InstalledFile(file).c_str());
    auto library = std::find(m_libraries.begin(), m_libraries.end(), loaded);
    ASSERT_NE(library, m_libraries.end()) << file << " is not loaded";
    // Removed before it is freed, so that TearDown does not free it a second time. Load then
    // appends the new handle at the end, which makes the reloaded library the first one TearDown
    // frees.
    m_libraries.erase(library);
    AfxFreeLibrary(loaded);
    Load({file});
}

void InstalledPair::LoadWithSerializer(const std::string& serializer, RecordingWindow& projects)
{
    m_pictures = ReportingSaved(WM_PIC_SCREEN_SAVED);
    m_users = ReportingSaved(WM_UM_SCREEN_SAVED);
    Stand(SLOT_PROJECT_MANAGER, projects);
    Stand(SLOT_PICTURE_MANAGER, *m_pictures);
    Stand(SLOT_USER_MANAGER, *m_users);
    Load({"Seva\\SevaDeviceManager.dll", "Seva\\SevaScreenEntities.dll", serializer});
}

void InstalledPair::TearDown()
{
    for (auto library = m_libraries.rbegin(); library != m_libraries.rend(); ++library)
        AfxFreeLibrary(*library);
    m_libraries.clear();
    for (int slot : m_standIns)
        m_process.Table().RegisterSlot(slot, slot == SLOT_HUB ? m_process.HubWindow() : nullptr);
}

std::ostream& operator<<(std::ostream& out, const SerializerLibrary& library)
{
    return out << library.file;
}

const std::vector<SerializerLibrary>& InstalledSerializers()
{
    // The current format must stay first: InputFontsKept treats each entry whose file differs from
    // the front one as the older format.
    static const std::vector<SerializerLibrary> serializers = {
        {"Seva\\SevaSerialization.dll", SLOT_CURRENT_SERIALIZER}, {"Rask\\RaskSerialization_410.dll", SLOT_SERIALIZER}};
    return serializers;
}

void DescribeMainScreen(ScreenFileRequest& request, const std::string& path, uint32_t screenKey)
{
    request.m_ScreenKind = 0;
    request.m_FilePath = path.c_str();
    request.OwnerScreenKey() = screenKey;
    request.ScreenName() = "MAIN";
    request.m_ScreenNumber = 3;
    request.m_Width = 320;
    request.m_Height = 240;
}

void OpenDeviceType()
{
    CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
    ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, Ptr(&definitions)), 1);
}

uint32_t RegisterAddress(const char* text)
{
    AddressTextRequest request;
    request.m_AddressText = text;
    // The send's result is not looked at; a handle left at 0 is what tells the caller that the
    // text was refused.
    uint32_t handle = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request), Ptr(&handle));
    return handle;
}

DeviceAddress ForgottenAddress(const char* text)
{
    DeviceAddress address;
    const uint32_t handle = RegisterAddress(text);
    EXPECT_NE(handle, 0u) << text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, Ptr(&address));
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_RELEASE_ADDRESS, handle, 0);
    // Read into a second object so that the address fetched before the release stays intact. The
    // expectation fails the test if the handle still resolves, but the address is returned either
    // way.
    DeviceAddress gone;
    EXPECT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, Ptr(&gone)), 0)
        << "the device manager still holds " << text;
    return address;
}

CString RegisteredAddressText(uint32_t handle)
{
    CString text;
    if (handle != 0)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, Ptr(&text));
    return text;
}

LampRecord MonitoringLamp(uint32_t screenKey, uint32_t handle)
{
    LampRecord lamp;
    lamp.m_OwnerKey = screenKey;
    lamp.m_StartPoint = CPoint(5, 6);
    lamp.m_EndPoint = CPoint(40, 30);
    lamp.m_AddressMode = kMonitorsItsAddress;
    lamp.m_ReferenceHandle = handle;
    return lamp;
}

uint32_t CreateFromRecord(DataRecord& record, int32_t itemValue)
{
    // The item carries reference 0 because the part has none until the library writes it below. A
    // refusal is recorded as a test failure without stopping the test, so callers still have to
    // check for 0.
    CObjectGroupItem item(0, itemValue, CString());
    ObjectPacket packet(&record, &item);
    uint32_t reference = 0;
    EXPECT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                         Ptr(&reference)),
              1);
    return reference;
}

ScreenObjectRecord OnePartList(uint32_t screenKey, uint32_t reference, int32_t itemValue)
{
    ScreenObjectRecord list;
    list.m_OwnerKey = screenKey;
    list.m_Objects.InsertAt(new CObjectGroupItem(reference, itemValue, CString()), 0, -1);
    return list;
}

std::ostream& operator<<(std::ostream& out, const FiledUse& use)
{
    return out << "{kind " << use.usageKind << ", reference " << use.reference << ", number " << use.number
               << ", index " << use.index << "}";
}

void ForEachUseOf(uint32_t handle, const std::function<void(const AddressUseEntry&)>& visit)
{
    DeviceAddress address;
    // A handle the device manager does not know means no visits, not a failure.
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, Ptr(&address)) == 0)
        return;
    DeviceFileRecord file;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_COLLECT_DEVICE_DATA, kControllerDevices, Ptr(&file));
    for (INT_PTR i = 0; i < file.m_Addresses.GetSize(); ++i)
    {
        const auto& record = *static_cast<const AddressUseRecord*>(file.m_Addresses[i]);
        // Compares the device and address numbers only, whereas ListedUnder compares the station
        // number too. The loop goes on after a match, so the uses of each matching record are
        // visited.
        if (record.m_Address.m_DeviceNumber != address.m_DeviceNumber ||
            record.m_Address.m_AddressNumber != address.m_AddressNumber)
            continue;
        for (INT_PTR u = 0; u < record.m_Uses.GetSize(); ++u)
            visit(*static_cast<const AddressUseEntry*>(record.m_Uses[u]));
    }
}

std::vector<int32_t> ObjectNumbersOfUses(uint32_t handle)
{
    std::vector<int32_t> numbers;
    ForEachUseOf(handle, [&](const AddressUseEntry& use) { numbers.push_back(use.m_ObjectNumber); });
    return numbers;
}

std::vector<FiledUse> FiledUses(uint32_t handle)
{
    DeviceAddress address;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, Ptr(&address)) == 0)
        return {};
    std::vector<uint32_t> kinds;
    for (uint32_t kind = 0; kind < kFirstScreenKey; ++kind)
        if (ListedUnder(kind, address))
            kinds.push_back(kind);
    std::vector<FiledUse> uses;
    // The use entries are not matched to a usage kind, so the kind is certain only when exactly
    // one was listed. With kinds {5} each use gets 5; with {5, 7} or none each gets 0xFFFFFFFF,
    // which equals no kind asked for.
    ForEachUseOf(handle,
                 [&](const AddressUseEntry& entry)
                 {
                     // A settings use names its area by the use's reference; one kind listed per use here.
                     const uint32_t kind = kinds.size() == 1 ? kinds[0] : 0xFFFFFFFFu;
                     // The entry's screen number fills the reference, which for a settings use
                     // holds the sub-kind.
                     uses.push_back({kind, static_cast<uint32_t>(entry.m_ScreenNumber),
                                     static_cast<uint32_t>(entry.m_UseNumber),
                                     static_cast<uint32_t>(entry.m_UseIndex)});
                 });
    return uses;
}

RecordingWindow::Script TakesOnly(UINT notice)
{
    // The notice is captured by value, so the script stays valid after this function has returned.
    return [notice](UINT message, WPARAM, LPARAM) -> LRESULT { return message == notice ? 1 : 0; };
}
