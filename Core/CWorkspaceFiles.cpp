// The workspace's requests on the settings files of the configuration folder: communication settings,
// list layouts, user and company information, limits, and the address file "IP_ADDRESS.INI". Each
// request opens the file, reads or writes its keys and closes it again; the communication settings are
// kept from their last read until the file changes.
#include "CWorkspace.h"

#include <cstring>

#include "CDWordArray.h"
#include "CIniFile.h"
#include "MessageParam.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Records/Values/DWordListRecord.h"
#include "Records/Communication/EthernetSetting.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
constexpr char kSettingsFile[] = "VQ.INI";
constexpr char kAddressFile[] = "IP_ADDRESS.INI";
constexpr char kColumnSection[] = "DIALOG_COLUMN_WIDTH";
constexpr char kObjectListSection[] = "OBJECT_LIST";
constexpr char kAddressCountSection[] = "IPADDRESSES";
constexpr char kTargetAddressSection[] = "TARGET IP ADDRESS";
constexpr char kTargetSlaveSection[] = "TARGET SLAVE";
constexpr char kNoAddress[] = "0.0.0.0";
// Upper bound for the numbered sections read back: a COUNT of 1000 builds 256 entries.
constexpr int kAddressEntryLimit = 256;
// The m_Kind that sends a list's widths to VQ.INI; any other value sends them to the open model's
// own file.
constexpr uint8_t kListInSettingsFile = 1;
constexpr int kTriggerEditMinimum = 120;
constexpr int kTriggerEditMaximum = 512;

// Address entries live in sections named by bare decimal numbers. Load and save both build the
// name here, so an entry is found again under the number it was written with.
CString EntrySection(int number)
{
    CString section;
    section.Format("%d", number);
    return section;
}

// A colon anywhere or a leading double backslash counts as absolute. "C:\X\A.INI" passes, while
// "A.INI" and "\X\A.INI" do not and are handed to ConfigFile by ModelListFile.
bool IsAbsolutePath(const CString& path)
{
    return path.Find(':') >= 0 || path.Left(2) == "\\\\";
}

// Reads or writes a list's column widths in its file: the settings file, or the settings file of the
// open model. 0 without a list or a file.
template <typename Transfer> LRESULT TransferColumnWidths(DWordListRecord* list, Transfer transfer)
{
    CString path;
    // The list is checked first because its m_Kind chooses the file. The return value 1 means that
    // the transfer ran, not that the key was found.
    if (list == nullptr)
        return 0;
    if (list->m_Kind == kListInSettingsFile)
        path = CWorkspace::ConfigFile(kSettingsFile);
    else if (!CWorkspace::ModelListFile(path))
        return 0;
    CIniFile file(path, kColumnSection, 0);
    transfer(file, *list);
    return 1;
}

// The model codes whose object lists show the columns 5 and 6.
bool ShowsSevaColumns(int model)
{
    return model == 48 || model == 52 || model == 54;
}
} // namespace

// Finds the settings file in one of two ways. A series with viewSettingsModel 0 uses the file of
// the open model; any other names a fixed model and so does not ask which model is open. In the
// second case path is written even when FALSE is returned, and then holds no more than the folder,
// so callers must look at the result first.
BOOL CWorkspace::ViewSettingsFile(CString& path)
{
    const int32_t model = CoreSeries().frame.viewSettingsModel;
    if (model == 0)
        return ModelListFile(path);
    // The folder and the name are asked anew each time; an empty slot leaves its part empty.
    CString folder;
    CString name;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(model),
               reinterpret_cast<LPARAM>(&name));
    // The two parts are joined without a separator, so the folder has to end with a backslash.
    path = folder + name;
    return !name.IsEmpty();
}

// Asks the project database twice: for the open model's code, then for the name of that model's
// settings file. Both requests must answer 1 and the name must not be empty. Until then neither
// path nor model is written, so a FALSE leaves the caller's variables as they were. The model
// pointer may be null when the code is of no interest.
BOOL CWorkspace::ModelListFile(CString& path, int* model)
{
    int32_t code = 0;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&code)) != 1)
        return FALSE;
    CString name;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(code),
                   reinterpret_cast<LPARAM>(&name)) != 1 ||
        name.IsEmpty())
        return FALSE;
    path = IsAbsolutePath(name) ? name : ConfigFile(name);
    if (model != nullptr)
        *model = code;
    return TRUE;
}

LRESULT CWorkspace::OnLoadCommSettings(WPARAM, LPARAM lParam)
{
    auto* settings = ParamAs<CommunicationSettings>(lParam);
    if (settings == nullptr)
        return 0;
    // Goes through the cache instead of a CIniFile, so frequent requests cost a look at the file's
    // attributes rather than a full read.
    m_commSettings.Load(ConfigFile(kSettingsFile), *settings);
    return 1;
}

LRESULT CWorkspace::OnSaveCommSettings(WPARAM, LPARAM lParam)
{
    auto* settings = ParamAs<CommunicationSettings>(lParam);
    if (settings == nullptr)
        return 0;
    // Saving must use the same m_commSettings object as loading, because Save also drops the
    // remembered values. A direct write to the file would depend on a changed time or size to be
    // noticed.
    m_commSettings.Save(ConfigFile(kSettingsFile), *settings);
    return 1;
}

LRESULT CWorkspace::OnLoadColumnWidths(WPARAM, LPARAM lParam)
{
    return TransferColumnWidths(ParamAs<DWordListRecord>(lParam), [](CIniFile& file, DWordListRecord& list)
                                { file.GetIntList(list.m_Key, &list.m_Values); });
}

LRESULT CWorkspace::OnSaveColumnWidths(WPARAM, LPARAM lParam)
{
    return TransferColumnWidths(ParamAs<DWordListRecord>(lParam), [](CIniFile& file, DWordListRecord& list)
                                { file.WriteIntList(list.m_Key, &list.m_Values); });
}

// wParam carries the array of visible columns and lParam the widths. Columns are appended to what
// the caller's array already holds, so a caller that wants just the stored layout passes an empty
// one.
LRESULT CWorkspace::OnLoadObjectListLayout(WPARAM wParam, LPARAM lParam)
{
    auto* visible = reinterpret_cast<CDWordArray*>(wParam);
    auto* widths = ParamAs<CDWordArray>(lParam);
    CString path;
    int model = 0;
    if (visible == nullptr || widths == nullptr || !ModelListFile(path, &model))
        return 0;
    CIniFile file(path, kObjectListSection, 0);
    CDWordArray columns;
    file.GetIndexList("VISIBLE", &columns);
    for (int i = 0; i < columns.GetSize(); ++i)
    {
        DWORD column = columns[i];
        // Columns 5 and 6 are dropped for models that do not show them. With 1, 5, 6, 7 in the
        // file, model 36 gets 1 and 7, while model 52 gets all four.
        if ((column == 5 || column == 6) && !ShowsSevaColumns(model))
            continue;
        visible->Add(column);
    }
    // The widths are not filtered: skipping column 5 or 6 above removes nothing from them.
    file.GetIntList("WIDTHS", widths);
    return 1;
}

// Writes both arrays as handed in. The model's column filter is applied on loading, so the code of
// the model is not asked for here.
LRESULT CWorkspace::OnSaveObjectListLayout(WPARAM wParam, LPARAM lParam)
{
    auto* visible = reinterpret_cast<CDWordArray*>(wParam);
    auto* widths = ParamAs<CDWordArray>(lParam);
    CString path;
    if (visible == nullptr || widths == nullptr || !ModelListFile(path))
        return 0;
    CIniFile file(path, kObjectListSection, 0);
    file.WriteIntList("VISIBLE", visible);
    file.WriteIntList("WIDTHS", widths);
    return 1;
}

// Shared by the user and the company request, which differ in the section. A result of 0 has two
// meanings: with a null argument nothing is written, but with a key that is absent or empty the
// value receives the "not registered" text from the string resources. A caller can therefore show
// the value in the second case as well.
LRESULT CWorkspace::LoadInformation(LPCSTR section, LPCSTR key, CString* value)
{
    if (value == nullptr || key == nullptr)
        return 0;
    CIniFile file(ConfigFile(kSettingsFile), section, 0);
    CString found = file.GetString(key, "");
    if (!found.IsEmpty())
    {
        *value = found;
        return 1;
    }
    // Emptied before the request, so that no earlier text of the caller remains if the slot gives
    // no answer.
    value->Empty();
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, TXT_UI_NOT_REGISTERED,
               reinterpret_cast<LPARAM>(value));
    return 0;
}

// wParam is the address of the key's text, not a number; a null one is refused by LoadInformation.
LRESULT CWorkspace::OnLoadUserInfo(WPARAM wParam, LPARAM lParam)
{
    return LoadInformation("USER_INFORMATION", reinterpret_cast<LPCSTR>(wParam), ParamAs<CString>(lParam));
}

LRESULT CWorkspace::OnLoadCompanyInfo(WPARAM wParam, LPARAM lParam)
{
    return LoadInformation("COMPANY_INFORMATION", reinterpret_cast<LPCSTR>(wParam), ParamAs<CString>(lParam));
}

LRESULT CWorkspace::OnLoadListRowHeight(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    // Without a "Height" key the answer is 20; a stored number is passed on as read.
    CIniFile file(ConfigFile(kSettingsFile), "LIST_ROW_HEIGHT", 0);
    *ParamAs<int32_t>(lParam) = file.GetInt("Height", 20);
    return 1;
}

LRESULT CWorkspace::OnLoadMaxComPort(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    // Without a "MAXCOMPORT" key the answer is 4, and the result is still 1.
    CIniFile file(ConfigFile(kSettingsFile), "MAX_COM", 0);
    *ParamAs<int32_t>(lParam) = file.GetInt("MAXCOMPORT", 4);
    return 1;
}

LRESULT CWorkspace::OnLoadTriggerEditLimit(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    CIniFile file(ConfigFile(kSettingsFile), "TRG_CONDTN_EDIT_LIMIT", 0);
    int limit = file.GetInt("CharLen", kTriggerEditMinimum);
    // The stored limit is forced into 120 to 512, so the caller can use it without a check of its
    // own: 50 becomes 120, 300 stays, 9999 becomes 512. An absent key gives the minimum.
    if (limit < kTriggerEditMinimum)
        limit = kTriggerEditMinimum;
    if (limit > kTriggerEditMaximum)
        limit = kTriggerEditMaximum;
    *ParamAs<int32_t>(lParam) = limit;
    return 1;
}

// --- the address file ------------------------------------------------------------------------------

LRESULT CWorkspace::OnLoadIpAddressList(WPARAM, LPARAM lParam)
{
    auto* list = ParamAs<CommunicationPortList>(lParam);
    if (list == nullptr)
        return 0;
    CString path = ConfigFile(kAddressFile);
    CIniFile file(path, kAddressCountSection, 0);
    // An entry the file lacks reads as the defaults; a damaged count makes no more than the limit.
    int count = file.GetInt("COUNT", 0);
    // Only the upper side needs a bound, since a zero or negative count leaves the loop below
    // without a pass.
    if (count > kAddressEntryLimit)
        count = kAddressEntryLimit;
    for (int number = 1; number <= count; ++number)
    {
        CString section = EntrySection(number);
        auto* entry = new NetworkAddressSetting;
        // One CIniFile serves all entries and is moved from section to section. The move has to
        // come before the reads, which would otherwise look in the previous section.
        file.SetSection(section);
        entry->m_IpAddress = file.GetString("IP Address", kNoAddress);
        entry->m_SubnetMask = file.GetString("Subnet Mask", kNoAddress);
        entry->m_DefaultGateway = file.GetString("Default Gateway", kNoAddress);
        entry->m_Comment = file.GetString("Comment", "");
        entry->m_PortNumber = file.GetInt("Port Number", 0);
        // There is no delete here because TakeOwnership hands the new entry over to the list's
        // array. Entries already in the list stay in front of the loaded ones.
        list->m_Entries.Add(TakeOwnership(entry));
    }
    return 1;
}

// A null or empty list counts as success and leaves the file untouched, so the addresses stored
// earlier remain, including their COUNT.
LRESULT CWorkspace::OnSaveIpAddressList(WPARAM, LPARAM lParam)
{
    auto* list = ParamAs<CommunicationPortList>(lParam);
    if (list == nullptr || list->m_Entries.GetSize() == 0)
        return 1;
    CIniFile file(ConfigFile(kAddressFile), kAddressCountSection, 0);
    // Sections left from a longer list are not removed; the smaller COUNT keeps the load from
    // reaching them. After five entries a save of three leaves "4" and "5" in the file unread.
    file.WriteInt("COUNT", static_cast<int>(list->m_Entries.GetSize()));
    for (int i = 0; i < list->m_Entries.GetSize(); ++i)
    {
        // The cast is unchecked, so the list must hold NetworkAddressSetting entries and no other
        // kind.
        auto* entry = static_cast<NetworkAddressSetting*>(list->m_Entries[i]);
        // The array counts from 0 and the sections from 1, matching the loop of the load.
        file.SetSection(EntrySection(i + 1));
        file.WriteString("IP Address", entry->m_IpAddress);
        file.WriteString("Default Gateway", entry->m_DefaultGateway);
        file.WriteString("Subnet Mask", entry->m_SubnetMask);
        file.WriteString("Comment", entry->m_Comment);
        file.WriteInt("Port Number", static_cast<int>(entry->m_PortNumber));
    }
    return 1;
}

LRESULT CWorkspace::OnLoadTargetIpAddress(WPARAM, LPARAM lParam)
{
    auto* list = ParamAs<CommunicationPortList>(lParam);
    if (list == nullptr)
        return 0;
    CIniFile file(ConfigFile(kAddressFile), kTargetAddressSection, 0);
    auto* entry = new NetworkAddressSetting;
    entry->m_IpAddress = file.GetString("ADDRESS", "");
    entry->m_PortNumber = file.GetInt("Port Number", 0);
    list->m_Entries.Add(TakeOwnership(entry));
    return 1;
}

// Stores the first entry and ignores the rest. An empty list reports success without changing the
// file.
LRESULT CWorkspace::OnSaveTargetIpAddress(WPARAM, LPARAM lParam)
{
    auto* list = ParamAs<CommunicationPortList>(lParam);
    if (list == nullptr || list->m_Entries.GetSize() == 0)
        return 1;
    auto* entry = static_cast<NetworkAddressSetting*>(list->m_Entries[0]);
    CIniFile file(ConfigFile(kAddressFile), kTargetAddressSection, 0);
    file.WriteString("ADDRESS", entry->m_IpAddress);
    file.WriteInt("Port Number", static_cast<int>(entry->m_PortNumber));
    return 1;
}

// Fills the first slave number, the master address and the port; the selection marks that the save
// looks at are left as they are.
LRESULT CWorkspace::OnLoadTargetSlave(WPARAM, LPARAM lParam)
{
    auto* ethernet = ParamAs<EthernetSetting>(lParam);
    if (ethernet == nullptr)
        return 0;
    CIniFile file(ConfigFile(kAddressFile), kTargetSlaveSection, 0);
    // The number is cut to 16 bits, so a stored 65537 would arrive as 1.
    ethernet->m_SlaveNumbers[0] = static_cast<uint16_t>(file.GetInt("Slave No", 1));
    ethernet->m_MasterIpAddress = file.GetString("Master IP Address", kNoAddress);
    ethernet->m_PortNumber = static_cast<uint32_t>(file.GetInt("Port Number", 0));
    return 1;
}

LRESULT CWorkspace::OnSaveTargetSlave(WPARAM, LPARAM lParam)
{
    auto* ethernet = ParamAs<EthernetSetting>(lParam);
    if (ethernet == nullptr)
        return 0;
    // The first selected slave wins, and 1 is written when none is selected. Numbers 3, 7, 9 with
    // marks 0, 1, 1 store 7. The marks are read at the index of the numbers, so there must be at
    // least as many of them.
    int slave = 1;
    for (size_t i = 0; i < ethernet->m_SlaveNumbers.size(); ++i)
    {
        if (ethernet->m_SlaveSelected[i] == 1)
        {
            slave = ethernet->m_SlaveNumbers[i];
            break;
        }
    }
    CIniFile file(ConfigFile(kAddressFile), kTargetSlaveSection, 0);
    file.WriteInt("Slave No", slave);
    file.WriteString("Master IP Address", ethernet->m_MasterIpAddress);
    file.WriteInt("Port Number", static_cast<int>(ethernet->m_PortNumber));
    return 1;
}
