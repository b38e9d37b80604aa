/*
 * Builds the surroundings in which an installed serializer library answers requests during a test.
 * The constructor gives the doubles their scripts, fills the slots, loads the library and only
 * then puts the hub double in its slot; the destructor undoes this around the unloading. Requests
 * go out through the serializer's slot, and the scripts reply by writing through the pointers in
 * the message parameters, with 1 for answered and 0 for not.
 */
#include "SideFiles410Fixture.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "SlotTable.h"

namespace
{
// Assigns into the sender's own CString, so lParam must point to a constructed one.
void Answer(LPARAM lParam, const std::string& text)
{
    *reinterpret_cast<CString*>(lParam) = text.c_str();
}
} // namespace

SideFiles410Fixture::SideFiles410Fixture(const char* library)
{
    m_configFolder = m_folder.File("CONFIGURATIONDATA") + "\\";
    CreateDirectoryA(m_configFolder.c_str(), nullptr);
    m_hub.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_HUB_GET_CONFIG_FOLDER)
                Answer(lParam, m_configFolder);
            else if (message == WM_HUB_GET_FILE_SIZE)
            {
                // A file that cannot be queried answers 0 and leaves the sender's size untouched.
                // Only the low 32 bits are reported, so a 5 GiB file would read as 1 GiB.
                WIN32_FILE_ATTRIBUTE_DATA data;
                if (!GetFileAttributesExA(*reinterpret_cast<CString*>(wParam), GetFileExInfoStandard, &data))
                    return 0;
                *reinterpret_cast<uint32_t*>(lParam) = data.nFileSizeLow;
            }
            else
                return 0;
            return 1;
        });
    m_database.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // The count check keeps operator[] from inserting an empty path for an unknown font
            // number, which falls through to 0. Members are read when the message arrives, so a
            // test may set them after construction.
            if (message == WM_PDB_GET_FONT_FILE && m_fontFiles.count(static_cast<int>(wParam)) != 0)
                Answer(lParam, m_fontFiles[static_cast<int>(wParam)]);
            else if (message == WM_PDB_GET_LOGGING_SETTINGS_EXTENSION)
                Answer(lParam, "log");
            else if (message == WM_PDB_GET_COMM_SETTINGS_EXTENSION)
                Answer(lParam, "vqc");
            else if (message == WM_PDB_GET_LOG_LABEL_FILE)
                Answer(lParam, m_labelFile);
            else
                return 0;
            return 1;
        });
    m_projectManager.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_NAME)
                return 0;
            Answer(lParam, "PRJ");
            return 1;
        });
    m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                return 0;
            reinterpret_cast<CString*>(lParam)->Format("text %u", static_cast<unsigned>(wParam));
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
    // Non-fatal checks, because gtest's ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(m_process.IsReady());
    EXPECT_NE(m_serializer, nullptr);
    // The library registers its window through the process's hub; the double takes the slot after.
    m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
}

SideFiles410Fixture::~SideFiles410Fixture()
{
    // The process's own hub returns before the library is freed, while the other doubles keep
    // their slots until after it. The slots are emptied here because the windows are destroyed
    // once this body ends.
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
    if (m_serializer != nullptr)
        AfxFreeLibrary(m_serializer);
    for (int slot : {SLOT_PROJECT_DB, SLOT_PROJECT_MANAGER, SLOT_STRING_RESOURCES})
        m_process.Table().RegisterSlot(slot, nullptr);
}

LRESULT SideFiles410Fixture::Ask(UINT request, const void* wParam, const void* lParam)
{
    return SendToSlot(SLOT_SERIALIZER, request, reinterpret_cast<WPARAM>(wParam),
                      reinterpret_cast<LPARAM>(lParam));
}

ProjectSettingsBundle SideFiles410Fixture::LoggingProject() const
{
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_ProjectFolder = Folder();
    bundle.m_Settings.m_ProjectName = "PRJ";
    bundle.m_CellTable.m_RowCount = 64;
    bundle.m_CellTable.m_ColumnCount = 16;
    // One cell for each row and column pair, 64 * 16 = 1024; keep it in step with the two counts
    // above.
    bundle.m_CellTable.m_Cells.SetSize(64 * 16);
    return bundle;
}

ProjectSettings SideFiles410Fixture::CommProject() const
{
    ProjectSettings settings;
    settings.m_ProjectFolder = Folder();
    settings.m_ProjectName = "PRJ";
    // The kind doubles as the index, so entry 4 holds kind 4; entries 2 and 3 keep their defaults.
    for (int kind : {0, 1, 4, 5})
        settings.m_PortEntries[kind].m_PortKind = kind;
    return settings;
}

void SideFiles410Fixture::OfferTriggerTypes(std::vector<DWORD> types)
{
    // A copy of the script in force, since SetScript replaces it. A second call wraps the first,
    // and its types then answer alone.
    const RecordingWindow::Script others = m_database.GetScript();
    m_database.SetScript(
        [others, types](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PDB_GET_PROTOCOL_TYPES)
                return others(message, wParam, lParam);
            // Built anew for every request, as the requester's array takes ownership of the port.
            LinkSetting* port = LinkSetting::Create(0);
            for (DWORD type : types)
                port->m_AllowedFunctions.Add(type);
            reinterpret_cast<OwnedRecordArray*>(lParam)->m_Links.Add(TakeOwnership(port));
            return 1;
        });
}
