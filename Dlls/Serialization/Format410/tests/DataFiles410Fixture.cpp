/*
 * Stands in for the services a serializer library asks by window message. Scripted windows sit in
 * the slot table and answer from the fixture's members, so a test steers an answer by setting a
 * member before it sends a request through Ask. Some messages write back: the tag file suffix, the
 * packed file names and the count of device lists can be read afterwards. The hub slot changes
 * hands: the process's own hub window holds it while a library loads or unloads, the scripted one
 * the rest of the time.
 */
#include "DataFiles410Fixture.h"

#include <objbase.h>

#include <cstring>

#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
// For requests whose lParam is the address of the caller's CString; the assignment copies the
// characters, so a later change of the member leaves the caller's text alone.
void Answer(LPARAM lParam, const char* text)
{
    *reinterpret_cast<CString*>(lParam) = text;
}

// The hub's check of a decimal integer: an optional sign and at least one digit.
bool IsDecimal(const CString& text)
{
    const char* digits = static_cast<LPCSTR>(text);
    if (*digits == '-')
        ++digits;
    // Without the first test an empty text or a lone "-" would pass, both lengths being 0. "-12"
    // leaves "12", 2 against 2; "1a" gives 1 against 2 and is refused, as is "+5".
    return *digits != '\0' && std::strspn(digits, "0123456789") == std::strlen(digits);
}
} // namespace

DataFiles410Fixture::DataFiles410Fixture(const char* library)
{
    // The tests read and write tag-information files themselves.
    ::CoInitialize(nullptr);
    // The script captures this and reads the members when a message arrives, so values set after
    // construction count too.
    m_projectManager.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            switch (message)
            {
            case WM_PM_GET_PROJECT_FOLDER:
                if (m_folderAnswer != 0)
                    Answer(lParam, m_folder.Path().c_str());
                // With an answer of 0 the caller's string stays untouched, which lets a test play
                // a project without a folder.
                return m_folderAnswer;
            case WM_PM_GET_PROJECT_NAME:
                Answer(lParam, "PRJ");
                return 1;
            case WM_PM_SCALE_FOR_CONVERSION:
            {
                // Both numbers are scaled in place: a scale of 2 turns 10 and 5 into 20 and 10.
                auto* pair = reinterpret_cast<int32_t*>(lParam);
                pair[0] *= m_conversionScale;
                pair[1] *= m_conversionScale;
                return 1;
            }
            case WM_PM_GET_LINK_FLAG_AND_BASE:
                *reinterpret_cast<int32_t*>(wParam) = m_stationFlag;
                return 1;
            case WM_PM_GET_PROJECT_SETTING_A:
                *reinterpret_cast<int32_t*>(lParam) = m_namesByAddress;
                return 1;
            case WM_PM_GET_PROJECT_SETTINGS:
            {
                // Just these two settings are written; the others keep what the caller put there.
                auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
                settings->m_ProtocolName = m_protocolName.c_str();
                settings->m_TagProtocolKind = m_tagProtocolKind;
                return 1;
            }
            default:
                return 0;
            }
        });
    m_hub.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Get and set share m_suffix, so a name the library sets is the one it gets next. The
            // integer check returns 1 for a bad number too: its verdict is the value written
            // through lParam.
            if (message == WM_HUB_GET_TAG_FILE_NAME)
                *reinterpret_cast<CString*>(wParam) = m_suffix.c_str();
            else if (message == WM_HUB_SET_TAG_FILE_NAME)
                m_suffix = static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam));
            else if (message == WM_HUB_VALIDATE_INTEGER)
                *reinterpret_cast<int32_t*>(lParam) = IsDecimal(*reinterpret_cast<CString*>(wParam)) ? 1 : 0;
            else
                return 0;
            return 1;
        });
    m_database.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_TAG_ARCHIVE_EXTENSION)
                Answer(lParam, "tgz");
            else if (message == WM_PDB_GET_RECIPE_SETTINGS_EXTENSION)
                Answer(lParam, "rcp");
            else if (message == WM_PDB_GET_RECIPE_EXTENSION)
                Answer(lParam, "dat");
            else
                return 0;
            return 1;
        });
    m_devices.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_FORMAT_ADDRESS_TEXT)
                Answer(lParam, m_addressText.c_str());
            else if (message == WM_DM_GET_DEVICE_DIGIT_COUNT)
                *reinterpret_cast<int32_t*>(lParam) = m_digitCount;
            else if (message == WM_DM_COLLECT_DEVICE_DATA)
            {
                // Each request appends one new entry, owned by the caller's list from then on;
                // wParam 1 names it "Internal", any other value "Controller".
                auto* tag = new AddressUseRecord;
                tag->m_TagName = wParam == 1 ? "Internal" : "Controller";
                reinterpret_cast<DeviceFileRecord*>(lParam)->m_Addresses.Add(TakeOwnership(tag));
                ++m_deviceListsHandedOut;
            }
            else
                return message == WM_DM_FROM_DISPLAY_NOTATION ? 1 : 0;
            return 1;
        });
    m_archive.SetScript(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_ARCHIVE_PACK_LIST)
                return 0;
            const auto* list = reinterpret_cast<FileListRecord*>(lParam);
            // Emptied first, so m_packed holds the files of the latest pack request alone.
            m_packed.clear();
            for (int i = 0; i < list->m_Files.GetSize(); ++i)
                m_packed.push_back(static_cast<LPCSTR>(list->m_Files[i]));
            return 1;
        });
    m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                return 0;
            // The text carries the number asked for, 7 giving "text 7", so a test can tell which
            // one was fetched.
            reinterpret_cast<CString*>(lParam)->Format("text %u", static_cast<unsigned>(wParam));
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
    m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    m_process.Table().RegisterSlot(SLOT_ARCHIVE, m_archive.Handle());
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    // A failed load is reported but does not stop the constructor, hence the null check in the
    // destructor.
    m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
    EXPECT_TRUE(m_process.IsReady());
    EXPECT_NE(m_serializer, nullptr);
    // The library registers its window through the process's hub; the double takes the slot after.
    m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
}

DataFiles410Fixture::~DataFiles410Fixture()
{
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
    if (m_serializer != nullptr)
        AfxFreeLibrary(m_serializer);
    // Emptied after the library is freed, so it can still reach these windows while unloading, and
    // before the members that own them are destroyed. The hub slot already holds the process's
    // window again.
    for (int slot :
         {SLOT_PROJECT_MANAGER, SLOT_PROJECT_DB, SLOT_DEVICE_MANAGER, SLOT_ARCHIVE, SLOT_STRING_RESOURCES})
        Unregister(slot);
    ::CoUninitialize();
}

LRESULT DataFiles410Fixture::Ask(UINT request, const void* wParam, const void* lParam)
{
    return SendToSlot(SLOT_SERIALIZER, request, reinterpret_cast<WPARAM>(wParam),
                      reinterpret_cast<LPARAM>(lParam));
}

void DataFiles410Fixture::Unregister(int slot)
{
    m_process.Table().RegisterSlot(slot, nullptr);
}

// The scripted hub returns to its slot even when the load fails and null comes back. The caller
// owns the handle and gives it to FreeComponent.
HINSTANCE DataFiles410Fixture::LoadComponent(const char* file)
{
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
    HINSTANCE component = AfxLoadLibrary(InstalledFile(file).c_str());
    m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    return component;
}

void DataFiles410Fixture::FreeComponent(HINSTANCE component)
{
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
    AfxFreeLibrary(component);
    m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
}
