#include "HubConversions.h"

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "HubHost.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "SlotTable.h"

#include <memory>

namespace
{
constexpr WPARAM CONVERSION_KIND_MARKED = 177;
constexpr int CLOSE_TEXT_APPLICATION = 105;
constexpr int CLOSE_TEXT_NONE = 0;
constexpr char kTriggerConditionsLibrary[] = "PLUGINS\\Trevanth.dll";

template <typename T> LPARAM Param(T& object)
{
    return reinterpret_cast<LPARAM>(&object);
}
template <typename T> WPARAM WParam(T& object)
{
    return reinterpret_cast<WPARAM>(&object);
}

// The series folder and library prefix of a model code; null for a model without series libraries.
LPCSTR SeriesOf(int32_t modelCode)
{
    switch (modelCode)
    {
    case 13:
    case 14:
        return "Brax";
    case 15:
    case 16:
        return "Cimo";
    case 19:
        return "Mivo";
    case 21:
        return "Lobi";
    case 23:
        return "Tavo";
    case 36:
    case 38:
    case 40:
    case 42:
        return "Rask";
    case 48:
    case 52:
    case 54:
        return "Seva";
    default:
        return nullptr;
    }
}

BOOL HasSoundAndScript(LPCSTR series)
{
    return CString(series) == "Seva";
}

CString SeriesLibrary(LPCSTR series, LPCSTR name)
{
    CString path;
    path.Format("%s\\%s%s.dll", series, series, name);
    return path;
}

LRESULT Send(int slot, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendToSlot(slot, message, wParam, lParam);
}

int CopyFolder(const CString& source, const CString& target)
{
    CString from = source;
    CString to = target;
    return static_cast<int>(Send(SLOT_HUB, WM_HUB_COPY_FOLDER, WParam(from), Param(to)));
}

// The core and the project manager fill the hub's records with settings objects (the port list's
// entries, for one) that their own libraries made, and closing the project frees those libraries:
// left so, the records would point into freed code when the new project opens with them and when they
// are deleted. Copied here, every object in them is the main program's own.
void TakeOverRecords(ProjectOpenRecord& newRecord, ProjectOpenRecord& oldRecord)
{
    newRecord = ProjectOpenRecord(newRecord);
    oldRecord = ProjectOpenRecord(oldRecord);
}
} // namespace

HubConversions::~HubConversions()
{
    FreeLibraries();
}

// --- the conversion sequences

LRESULT HubConversions::ConvertProject()
{
    ++m_conversionCount;
    auto newRecord = std::make_unique<ProjectOpenRecord>();
    auto oldRecord = std::make_unique<ProjectOpenRecord>();
    int result = static_cast<int>(
        Send(SLOT_CORE, WM_CORE_GET_PROJECT_SETTINGS, WParam(*newRecord), Param(*oldRecord)));
    TakeOverRecords(*newRecord, *oldRecord);
    if (result == 1)
        newRecord->m_Cancelled = 0;
    HMODULE serializer = nullptr;
    if (result == 1)
        result = CloseCopyAndReopen(*newRecord, *oldRecord, serializer);
    if (result == 1)
        result = static_cast<int>(Send(SLOT_CORE, WM_CORE_UPDATE_MAIN_FRAME));
    if (result == 1)
    {
        Send(SLOT_PROJECT_MANAGER, WM_PM_COMPLETE_MODEL_CONVERSION, WParam(*oldRecord), Param(*newRecord));
        ::FreeLibrary(serializer);
        serializer = nullptr;
        result = SaveConverted(*newRecord, *oldRecord, CLOSE_TEXT_NONE);
        FinishWithTagEditor(*newRecord);
    }
    if (serializer != nullptr)
        ::FreeLibrary(serializer);
    --m_conversionCount;
    return result;
}

LRESULT HubConversions::ConvertProjectCopy()
{
    ++m_copyConversionCount;
    auto newRecord = std::make_unique<ProjectOpenRecord>();
    auto oldRecord = std::make_unique<ProjectOpenRecord>();
    int result = static_cast<int>(
        Send(SLOT_CORE, WM_CORE_UPDATE_PROJECT_SETTINGS, WParam(*newRecord), Param(*oldRecord)));
    TakeOverRecords(*newRecord, *oldRecord);
    if (result == 1)
    {
        newRecord->m_Cancelled = 0;
        result = static_cast<int>(Send(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_ALL_SCREENS));
    }
    if (result == 1)
        result = static_cast<int>(Send(SLOT_CORE, WM_CORE_SAVE_PROJECT));
    if (result == 1)
    {
        CloseProject(CLOSE_TEXT_APPLICATION);
        // The copy opens with the host protocol chosen in its settings: the tag synchronisation below
        // compares it with the old record's to bring the tag files and host links into line.
        result = OpenConverted(*newRecord);
    }
    if (result == 1)
        result = CopyFolder(oldRecord->m_ProjectFolder, newRecord->m_ProjectFolder);
    if (result == 1)
        result = static_cast<int>(Send(SLOT_CORE, WM_CORE_UPDATE_MAIN_FRAME));
    if (result == 1)
    {
        Send(SLOT_PROJECT_MANAGER, WM_PM_SYNC_TAG_FILES, WParam(*oldRecord), Param(*newRecord));
        result = SaveConverted(*newRecord, *oldRecord, CLOSE_TEXT_APPLICATION);
    }
    if (result == 1)
        FinishWithTagEditor(*newRecord);
    --m_copyConversionCount;
    return result;
}

LRESULT HubConversions::ConvertProjectKind(WPARAM kind, ProjectOpenRecord* old)
{
    if (old == nullptr)
        return 0;
    auto newRecord = std::make_unique<ProjectOpenRecord>(*old);
    if (kind == CONVERSION_KIND_MARKED)
        newRecord->m_OperationCode = static_cast<uint32_t>(CONVERSION_KIND_MARKED);
    newRecord->m_ModelCode = old->m_ConversionModelCode;
    Send(SLOT_PROJECT_DB, WM_PDB_GET_MODEL_DESCRIPTION, static_cast<WPARAM>(newRecord->m_ModelCode),
         Param(newRecord->m_DatabaseText));
    newRecord->m_ModelTypeText = old->m_ConversionTargetText;
    newRecord->m_SettingsFetched = 1;

    int result =
        static_cast<int>(Send(SLOT_CORE, WM_CORE_GET_PROJECT_SETTINGS, WParam(*newRecord), Param(*old)));
    TakeOverRecords(*newRecord, *old);
    HMODULE serializer = nullptr;
    if (result == 1)
        result = CloseCopyAndReopen(*newRecord, *old, serializer);
    if (result == 1)
    {
        Send(SLOT_PROJECT_MANAGER, WM_PM_COMPLETE_KIND_CONVERSION, WParam(*old), Param(*newRecord));
        ::FreeLibrary(serializer);
        serializer = nullptr;
        result = SaveConverted(*newRecord, *old, CLOSE_TEXT_NONE);
    }
    if (serializer != nullptr)
        ::FreeLibrary(serializer);
    FinishWithTagEditor(*newRecord);
    return result;
}

LRESULT HubConversions::ConvertProjectKindCopy(WPARAM kind, ProjectOpenRecord* n)
{
    if (n == nullptr)
        return 0;
    auto oldRecord = std::make_unique<ProjectOpenRecord>();
    if (kind == CONVERSION_KIND_MARKED)
        n->m_OperationCode = static_cast<uint32_t>(CONVERSION_KIND_MARKED);
    int result =
        static_cast<int>(Send(SLOT_CORE, WM_CORE_UPDATE_PROJECT_SETTINGS, WParam(*n), Param(*oldRecord)));
    TakeOverRecords(*n, *oldRecord);
    if (result == 1)
        result = static_cast<int>(Send(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_ALL_SCREENS));
    if (result == 1)
        result = static_cast<int>(Send(SLOT_CORE, WM_CORE_SAVE_PROJECT));
    if (result == 1)
    {
        CloseProject(CLOSE_TEXT_APPLICATION);
        result = OpenConverted(*n);
    }
    if (result == 1)
    {
        CopyFolder(oldRecord->m_ProjectFolder, n->m_ProjectFolder);
        Send(SLOT_PROJECT_MANAGER, WM_PM_COMPLETE_COPY_CONVERSION, WParam(*oldRecord), Param(*n));
        result = SaveConverted(*n, *oldRecord, CLOSE_TEXT_APPLICATION);
    }
    FinishWithTagEditor(*n);
    return result;
}

int HubConversions::CloseCopyAndReopen(ProjectOpenRecord& newRecord, const ProjectOpenRecord& oldRecord,
                                       HMODULE& serializer)
{
    int result = static_cast<int>(Send(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_ALL_SCREENS));
    if (result == 1)
        result = static_cast<int>(Send(SLOT_CORE, WM_CORE_SAVE_PROJECT));
    LibraryListMap libraries;
    if (result == 1)
        result = static_cast<int>(Send(SLOT_CORE, WM_CORE_LOAD_SERIALIZER, 0, Param(libraries)));
    if (result == 1)
    {
        CopyFolder(oldRecord.m_ProjectFolder, newRecord.m_ProjectFolder);
        result = static_cast<int>(CloseProject(CLOSE_TEXT_APPLICATION));
    }
    if (result == 1)
    {
        CString path;
        serializer = libraries.Lookup(SLOT_CURRENT_SERIALIZER, path) && !path.IsEmpty()
                         ? LoadFromProgramFolder(path)
                         : nullptr;
        if (serializer != nullptr)
            Send(SLOT_CURRENT_SERIALIZER, WM_COMPONENT_CLAIM_CURRENT_SLOT, 0, SLOT_CURRENT_OWNER);
        else
            result = 0;
    }
    libraries.RemoveAll();
    if (result == 1)
        result = OpenConverted(newRecord);
    return result;
}

int HubConversions::SaveConverted(const ProjectOpenRecord& newRecord, const ProjectOpenRecord& oldRecord,
                                  int closeText)
{
    int result = static_cast<int>(Send(SLOT_CORE, WM_CORE_SAVE_PROJECT));
    if (result == 1)
        return result;
    CloseProject(static_cast<WPARAM>(closeText));
    // The copy's folder goes only when it is a folder of its own: a core that left the new record
    // on the old project's folder must not cost the user the original.
    CString folder = newRecord.m_ProjectFolder;
    if (!folder.IsEmpty() && folder.CompareNoCase(oldRecord.m_ProjectFolder) != 0)
        Send(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, Param(folder));
    return result;
}

void HubConversions::FinishWithTagEditor(const ProjectOpenRecord& newRecord)
{
    Send(SLOT_TAG_EDITOR, WM_EXT_CLOSE);
    if (m_conversionHost != nullptr)
        m_conversionHost->AnnounceTagFiles(newRecord);
}

int HubConversions::OpenConverted(ProjectOpenRecord& record)
{
    return m_conversionHost != nullptr ? m_conversionHost->OpenConvertedProject(record) : 0;
}

// --- closing and flags

LRESULT HubConversions::CloseProject(WPARAM questionText)
{
    if (m_conversionHost == nullptr)
        return 0;
    return m_conversionHost->CloseCurrentProject(static_cast<int>(questionText));
}

LRESULT HubConversions::GetCopyConversionActive(int32_t* value) const
{
    if (value == nullptr)
        return 0;
    *value = m_copyConversionCount;
    return 1;
}

LRESULT HubConversions::GetConversionActive(int32_t* value) const
{
    if (value == nullptr)
        return 0;
    *value = m_conversionCount;
    return 1;
}

LRESULT HubConversions::ForwardToSlot5(LPARAM lParam)
{
    return Send(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, lParam);
}

LRESULT HubConversions::TakeOneShotFlag(int32_t* value)
{
    if (value == nullptr)
        return 0;
    *value = m_oneShotFlag;
    if (m_oneShotFlag == 0)
        m_oneShotFlag = 1;
    return 1;
}

LRESULT HubConversions::SetOneShotFlag(const int32_t* value)
{
    if (value == nullptr)
        return 0;
    m_oneShotFlag = *value;
    return 1;
}

LRESULT HubConversions::GetExternalRequest(int32_t* value) const
{
    int32_t code = m_hubHost != nullptr ? m_hubHost->GetExternalRequestCode() : 0;
    if (value != nullptr)
        *value = code;
    return code;
}

// --- the series libraries

LRESULT HubConversions::LoadSeriesLibraries(ProjectOpenRecord* record)
{
    LPCSTR series = record != nullptr ? SeriesOf(record->m_ModelCode) : nullptr;
    if (series == nullptr)
        return 0;
    FreeLibraries();
    m_libraries[DEVICE_MANAGER] = LoadFromProgramFolder(SeriesLibrary(series, "DeviceManager"));
    m_libraries[PROTOCOL_MANAGER] = LoadFromProgramFolder(SeriesLibrary(series, "ProtocolManager"));
    m_libraries[TRIGGER_CONDITIONS] = LoadFromProgramFolder(kTriggerConditionsLibrary);
    m_libraries[SERIALIZER] = LoadFromProgramFolder(SeriesLibrary(series, "Serialization"));
    if (HasSoundAndScript(series))
    {
        m_libraries[SOUND_MANAGER] = LoadFromProgramFolder(SeriesLibrary(series, "SoundManager"));
        m_libraries[SCRIPT_MANAGER] = LoadFromProgramFolder(SeriesLibrary(series, "ScriptManager"));
    }

    LRESULT answer = 0;
    if (m_libraries[DEVICE_MANAGER] != nullptr)
    {
        CString definitionFile;
        Send(SLOT_PROJECT_DB, WM_PDB_GET_DEVICE_DEFINITION_FILE, WParam(record->m_ProtocolName),
             Param(definitionFile));
        if (record->m_TagProtocolKind == 2 || record->m_TagProtocolKind == 3)
            Send(SLOT_DEVICE_MANAGER, WM_DM_SET_TAG_PROTOCOL_KIND, 0, Param(record->m_TagProtocolKind));
        answer = Send(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, Param(definitionFile));
    }
    if (m_libraries[PROTOCOL_MANAGER] != nullptr)
    {
        record->m_ProtocolTable.RemoveAll();
        answer = Send(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, Param(record->m_ProtocolTable));
    }
    return answer;
}

LRESULT HubConversions::GetSeriesLibraries(SeriesLibrarySet* set) const
{
    if (set == nullptr)
        return 0;
    BOOL all = TRUE;
    for (int i = 0; i < LIBRARY_COUNT; ++i)
    {
        set->m_Libraries[i] = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_libraries[i]));
        all = all && m_libraries[i] != nullptr;
    }
    return all ? 1 : 0;
}

LRESULT HubConversions::FreeSeriesLibraries(ProjectOpenRecord* record)
{
    if (record != nullptr)
        record->m_ProtocolTable.RemoveAll();
    FreeLibraries();
    return 1;
}

void HubConversions::FreeLibraries()
{
    for (HMODULE& library : m_libraries)
    {
        if (library != nullptr)
            ::FreeLibrary(library);
        library = nullptr;
    }
}

HMODULE HubConversions::LoadFromProgramFolder(LPCSTR relativePath) const
{
    if (m_programFolder.IsEmpty())
        return nullptr;
    return ::LoadLibraryA(m_programFolder + relativePath);
}
