// Showing an applied project once the core's views exist: the host tags sorted, a project the main
// program opened packed, the address block of a settings change moved, the project stamped, the screen
// diagram opened where the model's settings ask for it and the global script uses registered.
#include <string>

#include "CProjectManagerWnd.h"
#include "CScreenListWnd.h"
#include "CTime.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "SoundLibraryFolder.h"

namespace
{
constexpr WPARAM kMainProgramOpen = 43;
constexpr WPARAM kSettingsChanged = 177;
constexpr uint32_t kSaveAsKeepsTime = 153;
constexpr uint32_t kShownMode = 22;
constexpr uint32_t kRefusedConnection = 3;

template <class T> LPARAM Ptr(T& value)
{
    return reinterpret_cast<LPARAM>(&value);
}

bool IsMissingOrEmpty(const CString& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return true;
    return data.nFileSizeLow == 0 && data.nFileSizeHigh == 0;
}
} // namespace

LRESULT CProjectManagerWnd::OnShowProject(WPARAM wParam, LPARAM)
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_SHOWN_SETTINGS, 0, Ptr(m_settings));
    for (int32_t host = 0; host <= static_cast<int32_t>(m_settings.m_NumberRangeLast); ++host)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SORT_HOST_TAGS, Ptr(host), 0);
    if (wParam == kMainProgramOpen)
        PackShownProject();
    if (m_settings.m_OpenCode == kSaveAsKeepsTime)
        m_settings.FirstSavedTime() = m_settings.SavedTime();
    if (wParam == kSettingsChanged)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_MOVE_ADDRESS_BLOCK, 0, Ptr(m_settings));
    m_settings.m_AccessTime = static_cast<uint32_t>(CTime::GetCurrentTime().GetTime());
    const LRESULT result = m_screenList != nullptr ? m_screenList->ShowProjectScreens(static_cast<int>(wParam)) : 0;
    // No file keeps the size a save computes: an opened project has it from its folder at once, as the
    // next save would compute it.
    m_settings.m_ProjectDataSize = ComputeProjectSize();
    UpdateProjectFileSize();
    OpenScreenDiagram();
    CheckProjectAddresses();
    if (SendOwnRequest(WM_PM_REGISTER_SCRIPT_USES, 0, 0) == 1 &&
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SAVE_FILE, 0, 0) == 1)
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_MODIFIED, 0, 0);
    m_settings.m_SettingsKind = kShownMode;
    return result;
}

// A project the main program opened gets its packed tag files where they are missing and its packed
// project file; the sound folder keeps only the files the sound component knows.
void CProjectManagerWnd::PackShownProject()
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TAG_ARCHIVE_EXTENSION, 0, Ptr(extension));
    if (IsMissingOrEmpty(m_projectFolder + m_settings.m_ProjectName + "." + extension))
    {
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES, 0, 0);
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_MODIFIED, 0, 0);
    }
    m_settings.FirstSavedTime() = m_settings.SavedTime();
    PackProjectFolder();
    CommunicationSettings communication;
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, Ptr(communication));
    if (communication.m_CommunicateWith == kRefusedConnection)
        return;
    CStringArray known;
    const bool answered = SendToSlot(SLOT_SOUND_MANAGER, WM_SND_LIST_SOUND_FILES, 0, Ptr(known)) == 1;
    CStringArray found;
    SoundLibraryFolder::Prune(m_projectFolder, known, answered, found);
    SendToSlot(SLOT_SOUND_MANAGER, WM_SND_TAKE_FOUND_FILES, 0, Ptr(found));
}

// The model's settings file may ask for the screen diagram: it opens on the initial screen, else on a
// free one.
void CProjectManagerWnd::OpenScreenDiagram()
{
    CString configFolder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, Ptr(configFolder));
    int32_t model = MODEL_NONE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(model));
    CString fileName;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(model), Ptr(fileName));
    int32_t show = 0;
    if (fileName.IsEmpty() ||
        !::GetPrivateProfileStructA("VIEW", "SHOW_SCREEN_DIAGRAM", &show, sizeof(show), configFolder + fileName) ||
        show == 0)
        return;
    ProjectSettings settings;
    SendOwnRequest(WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings));
    ScreenFileRequest screen;
    const LRESULT key = SendOwnRequest(WM_PM_FIND_SCREEN, settings.m_StartScreenNumber, 0);
    const LRESULT filled = key != 0 ? SendOwnRequest(WM_PM_GET_SCREEN_RECORD, static_cast<WPARAM>(key), Ptr(screen))
                                    : SendOwnRequest(WM_PM_GET_START_SCREEN, 0, Ptr(screen));
    if (filled == 0)
        return;
    SendToSlot(SLOT_CORE, WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, Ptr(screen));
    SendToSlot(SLOT_CORE, WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, Ptr(screen));
}
