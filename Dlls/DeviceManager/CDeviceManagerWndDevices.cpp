// The device manager's devices: opening the definition file with the project's address settings,
// and the queries of one device's values.
#include "CDeviceManagerWnd.h"

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/DeviceManagerTexts.h"
#include "Contracts/DeviceManager/LinkAreaSizes.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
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
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Values/TextEntryListRecord.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The set-up of an open that takes the link areas from the project manager's record.
constexpr WPARAM kProjectInfoSetUp = 46;
// Hands over the address of the caller's own variable for the receiver to write to, so the
// variable must live until the send returns.
template <class T> LPARAM Param(T& value)
{
    return reinterpret_cast<LPARAM>(&value);
}

// A count of 0 gives false without reading values, so a series without such codes may leave the
// table empty.
bool IsOneOf(int32_t value, const int32_t* values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        if (values[i] == value)
            return true;
    }
    return false;
}

// The caller takes ownership. Of the device's ranges only the start of the first one is copied.
DeviceListEntry* NewListEntry(const CDevice& device)
{
    auto* entry = new DeviceListEntry;
    entry->m_DisplayText = device.DisplayText();
    entry->m_Symbol = device.m_Symbol;
    entry->m_DeviceNumber = device.m_DeviceNumber;
    entry->m_Unit = device.m_Unit;
    entry->m_FirstRangeStart = static_cast<int32_t>(device.m_Ranges[0].m_Start);
    entry->m_Step = static_cast<int32_t>(device.m_Step);
    entry->m_FormatNumber = device.m_FormatNumber;
    entry->m_ExtraText = device.m_ExtraText;
    return entry;
}

} // namespace

// Finds the place before the first entry whose device has a higher definition index. With indexes
// 1, 4, 7 listed, a device of index 4 goes to position 2, after its equal; without a higher index
// it goes to the end. The list must already be in this order.
int CDeviceManagerWnd::DeviceEntryPosition(const CPtrArray& list, const CDevice& device, const DeviceTable& devices)
{
    const int32_t index = device.m_DefinitionIndex;
    int at = 0;
    for (; at < list.GetSize(); ++at)
    {
        const auto* listed = static_cast<const DeviceListEntry*>(list[at]);
        const CDevice* device = devices.Find(listed->m_DeviceNumber);
        // A listed entry whose device is no longer in the table has no index to compare and is
        // passed over.
        if (device != nullptr && device->m_DefinitionIndex > index)
            break;
    }
    return at;
}

// Keeps the list in definition order whatever order the devices arrive in, as long as entries are
// added only this way.
void CDeviceManagerWnd::InsertDeviceEntry(OwnedPtrArray<DeviceListEntry>& list, const CDevice& device,
                                          const DeviceTable& devices)
{
    list.InsertAt(DeviceEntryPosition(list.Pointers(), device, devices), TakeOwnership(NewListEntry(device)));
}

// Reads the definition file first, then the link areas, then the address settings. wParam has two
// meanings: a set-up number where the series takes transfer link areas, otherwise a pointer to the
// project path.
LRESULT CDeviceManagerWnd::OnOpen(WPARAM wParam, LPARAM lParam)
{
    const auto* definitionFile = ParamAs<CString>(lParam);
    if (definitionFile == nullptr)
        return 0;
    // The tag kind has to be settled before the read below, which receives it. A protocol that
    // matches neither case leaves m_TagFileKind as it was.
    const ProjectFacts facts = FetchProjectFacts();
    if (m_series.controllerTags && facts.m_ProtocolName.CompareNoCase(m_series.controllerTagProtocol) == 0)
        m_TagFileKind = 2;
    else if (m_series.rocTags && facts.m_ProtocolName.CompareNoCase(m_series.rocProtocol) == 0)
        m_TagFileKind = 3;
    const int32_t controllerKind = (m_TagFileKind == 2 || m_TagFileKind == 3) ? m_TagFileKind : 0;
    const DeviceDefinitionResult read =
        DeviceDefinitionFile::Read(*definitionFile, controllerKind, *m_series.formatCodes, m_Devices,
                                   m_DisplayRules);
    m_settings.m_PermitNoSpace = read.m_PermitNoSpace;
    // A file that yields no device fails the open and skips the link areas, but the filter symbol
    // and the address settings are still read.
    const int answer = read.m_DeviceCount > 0 ? 1 : 0;
    if (answer == 1 && m_series.openTakesTransferLinkAreas)
        TakeTransferLinkAreas(wParam);
    else if (answer == 1)
    {
        // These starting values stand if the project manager does not fill them in.
        int32_t oldModel = -1;
        int32_t operation = 0;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_MODEL_VALUES_2, reinterpret_cast<WPARAM>(&oldModel),
                   Param(operation));
        const auto* projectPath = reinterpret_cast<const CString*>(wParam);
        // After a model change from a model outside the plain list, the sizes come from the
        // transfer file under the project's own folder and name. In other cases they come from the
        // logging settings file at the path given, if the format version check answers 1.
        if (operation == PM_OPERATION_MODEL_CHANGE &&
            !IsOneOf(oldModel, m_series.plainModelCodes, m_series.plainModelCodeCount))
        {
            if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CHECK_TRANSFER_FORMAT, 0, 0) == 1)
                LoadLinkAreas(WM_SER_LOAD_PROJECT_WORKER_B, WM_PDB_GET_TRANSFER_FILE_EXTENSION, nullptr);
        }
        else if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CHECK_FORMAT_VERSION, wParam, 0) == 1)
            LoadLinkAreas(WM_SER_READ_LOGGING_FILE_VALUES, WM_PDB_GET_LOGGING_SETTINGS_EXTENSION, projectPath);
    }
    FetchUiText(TXT_UI_DM_FILTER_DEVICE_SYMBOL, m_filterSymbol);
    ReadAddressSettings(wParam);
    return answer;
}

// The older builds' set-up: with the transfer format the link areas come from the project manager's
// record (set-up 46) or from the project's transfer file.
void CDeviceManagerWnd::TakeTransferLinkAreas(WPARAM setUp)
{
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CHECK_TRANSFER_FORMAT, 0, 0) != 1)
        return;
    if (setUp != kProjectInfoSetUp)
    {
        LoadLinkAreas(WM_SER_LOAD_PROJECT_WORKER_B, WM_PDB_GET_TRANSFER_FILE_EXTENSION, nullptr);
        return;
    }
    auto bundle = std::make_unique<ProjectSettingsBundle>();
    // Only an answer of 1 counts. Otherwise the link area sizes stay as they were.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, Param(*bundle)) == 1)
        TakeLinkAreaSizes(*bundle);
}

// Element 0 is the link size and element 1 the link relay size. They go through the manager's own
// message, so both sources of sizes end in the same handler.
void CDeviceManagerWnd::TakeLinkAreaSizes(const ProjectSettingsBundle& bundle)
{
    LinkAreaSizes sizes;
    sizes.m_LinkSize = bundle.m_Settings.m_LinkAreaSizes[0];
    sizes.m_LinkRelaySize = bundle.m_Settings.m_LinkAreaSizes[1];
    SendOwn(WM_DM_SET_LINK_AREA_SIZES, 0, Param(sizes));
}

void CDeviceManagerWnd::LoadLinkAreas(UINT request, UINT extensionRequest, const CString* projectPath)
{
    CString path;
    // A given path is used as it stands and gets the extension added, so it must come without one.
    if (projectPath != nullptr && !projectPath->IsEmpty())
        path = *projectPath;
    else
    {
        CString folder;
        CString name;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, Param(folder));
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, Param(name));
        // Folder and name are joined without a separator, so the folder has to end with its own.
        // With "P\", "Line1" and extension "xyz" the path becomes "P\Line1.xyz".
        path = folder + name;
    }
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, extensionRequest, 0, Param(extension));
    path += "." + extension;
    auto bundle = std::make_unique<ProjectSettingsBundle>();
    // If the serializer does not answer 1, the bundle is dropped and no sizes are set.
    if (AskCurrentSerializer(request, reinterpret_cast<WPARAM>(&path), Param(*bundle)) != 1)
        return;
    TakeLinkAreaSizes(*bundle);
}

void CDeviceManagerWnd::RefreshUserSettings()
{
    // The workspace's user settings record: the notation mode and the spacing setting
    // (EnableAddSpaceBetDevSymbolAndAddr).
    ProjectFlagsSetting userSettings;
    // Without an answer both settings keep their present values.
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, Param(userSettings)) == 0)
        return;
    m_settings.m_BitSeparatorMode = static_cast<int32_t>(userSettings.m_NotationMode);
    m_settings.m_SpaceAfterSymbol = static_cast<int32_t>(userSettings.m_SpaceBetweenSymbolAndAddress);
}

// Each setting is asked of the project manager first, and only if that answers 0 is the core
// asked. If both answer 0 the present value stays.
void CDeviceManagerWnd::ReadAddressSettings(WPARAM)
{
    RefreshUserSettings();
    // The queries write to a local that starts from the present value, so the setting changes only
    // after an answer.
    int32_t notation = m_settings.m_Notation;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_A, 0, Param(notation)) != 0 ||
        SendToSlot(SLOT_CORE, WM_CORE_GET_HOST_PROTOCOL_CODE, 0, Param(notation)) != 0)
        m_settings.m_Notation = notation;
    int32_t stationMode = m_settings.m_StationMode;
    int32_t stationRadix = m_settings.m_StationRadix;
    // Two values come back from one query, the mode through wParam and the radix through lParam.
    // They are stored together, so a mode is never paired with the radix of another answer.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_LINK_FLAG_AND_BASE, reinterpret_cast<WPARAM>(&stationMode),
                   Param(stationRadix)) != 0 ||
        SendToSlot(SLOT_CORE, WM_CORE_GET_STATION_MODE_FALLBACK, reinterpret_cast<WPARAM>(&stationMode),
                   Param(stationRadix)) != 0)
    {
        m_settings.m_StationMode = stationMode;
        m_settings.m_StationRadix = stationRadix;
    }
    uint16_t stationMin = m_settings.m_StationMin;
    uint16_t stationMax = m_settings.m_StationMax;
    // The lower limit returns through wParam and the upper one through lParam, both 16 bits wide,
    // so the receiver must write no more than that.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_NUMBER_RANGE, reinterpret_cast<WPARAM>(&stationMin),
                   Param(stationMax)) != 0 ||
        SendToSlot(SLOT_CORE, WM_CORE_GET_STATION_RANGE, reinterpret_cast<WPARAM>(&stationMin),
                   Param(stationMax)) != 0)
    {
        m_settings.m_StationMin = stationMin;
        m_settings.m_StationMax = stationMax;
    }
}

LRESULT CDeviceManagerWnd::OnGetPermitNoSpace(WPARAM, LPARAM lParam)
{
    // A null out pointer is tolerated and still answers 1, unlike in the device queries below.
    if (auto* out = ParamAs<int32_t>(lParam))
        *out = m_settings.m_PermitNoSpace;
    return 1;
}

// One value of a device; an unknown device or a null out value answers 0 and writes nothing.
#define DEVICE_QUERY(handler, field)                                                                         \
    LRESULT CDeviceManagerWnd::handler(WPARAM wParam, LPARAM lParam)                                         \
    {                                                                                                        \
        const CDevice* device = m_Devices.Find(static_cast<uint32_t>(wParam));                               \
        auto* out = ParamAs<int32_t>(lParam);                                                                    \
        if (device == nullptr || out == nullptr)                                                             \
            return 0;                                                                                        \
        *out = static_cast<int32_t>(device->field);                                                          \
        return 1;                                                                                            \
    }

// Each line expands to a whole handler with the device number in wParam. The value is written as
// int32_t whatever the field's own type, so the caller must supply a variable of that size.
DEVICE_QUERY(OnGetDeviceUnit, m_Unit)
DEVICE_QUERY(OnGetDeviceRadix, m_Radix)
DEVICE_QUERY(OnGetDeviceAccess, m_Access1)
DEVICE_QUERY(OnGetDeviceDigitCount, m_DigitCount)
#undef DEVICE_QUERY

LRESULT CDeviceManagerWnd::OnGetDeviceKind(WPARAM wParam, LPARAM lParam)
{
    // wParam is a device number here and never an address handle; OnGetDeviceAddressKind is the
    // query that accepts handles.
    const CDevice* device = m_Devices.Find(static_cast<uint32_t>(wParam));
    auto* out = ParamAs<int32_t>(lParam);
    if (device == nullptr || out == nullptr)
        return 0;
    *out = device->m_Kind;
    return 1;
}

LRESULT CDeviceManagerWnd::OnGetAddressDeviceUnit(WPARAM wParam, LPARAM lParam)
{
    // Goes from handle to address to device. An unregistered handle, or an address whose device is
    // not in the table, answers 0 and writes nothing.
    const DeviceAddress* address = m_registry.Find(static_cast<AddressHandle>(wParam));
    auto* out = ParamAs<int32_t>(lParam);
    const CDevice* device = address ? m_Devices.Find(address->m_DeviceNumber) : nullptr;
    if (device == nullptr || out == nullptr)
        return 0;
    *out = device->m_Unit;
    return 1;
}

// wParam may be an address handle or a device number, and the series decides how it is read. Both
// readings end in AnswerDeviceKind.
LRESULT CDeviceManagerWnd::OnGetDeviceAddressKind(WPARAM wParam, LPARAM lParam)
{
    if (m_series.addressKindByHandleFirst)
    {
        // A registered handle wins over a device number. The value 5 gives the device of address 5
        // if that handle is registered, and device 5 itself otherwise.
        const DeviceAddress* address = m_registry.Find(static_cast<AddressHandle>(wParam));
        return AnswerDeviceKind(address != nullptr ? address->m_DeviceNumber : static_cast<uint32_t>(wParam), lParam);
    }
    // Here the protocol decides: with the controller tag or ROC protocol the value is a device
    // number, with any other it must be a registered handle.
    const ProjectFacts facts = FetchProjectFacts();
    const bool byDeviceNumber = facts.m_ProtocolName.CompareNoCase(m_series.controllerTagProtocol) == 0 ||
                                facts.m_ProtocolName.CompareNoCase(m_series.rocProtocol) == 0;
    uint32_t deviceNumber = static_cast<uint32_t>(wParam);
    if (!byDeviceNumber)
    {
        const DeviceAddress* address = m_registry.Find(static_cast<AddressHandle>(wParam));
        if (address == nullptr)
            return 0;
        deviceNumber = address->m_DeviceNumber;
    }
    return AnswerDeviceKind(deviceNumber, lParam);
}

// Writes the kind only when both the device and the out pointer exist; otherwise the caller's
// variable is untouched and the answer is 0.
LRESULT CDeviceManagerWnd::AnswerDeviceKind(uint32_t deviceNumber, LPARAM lParam) const
{
    const CDevice* device = m_Devices.Find(deviceNumber);
    auto* out = ParamAs<int32_t>(lParam);
    if (device == nullptr || out == nullptr)
        return 0;
    *out = device->m_Kind;
    return 1;
}

LRESULT CDeviceManagerWnd::OnListDevices(WPARAM, LPARAM lParam)
{
    auto* record = ParamAs<TextEntryListRecord>(lParam);
    if (record == nullptr)
        return 0;
    m_Devices.ForEach(
        [&](CDevice& device)
        {
            // Entries already in the record stay and take part in the ordering, so a caller that
            // wants only the devices must pass an empty record.
            InsertDeviceEntry(record->m_Entries, device);
            return true;
        });
    return 1;
}
