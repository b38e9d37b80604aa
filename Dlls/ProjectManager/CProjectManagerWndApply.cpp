// Applying a project's settings: the stored format checked, the project read through the serializer of
// its format, the screen list and the recipe window made, and every component told the project's state
// in a fixed order. Each step after the first failure is skipped; the ending always runs.
#include <cstdlib>

#include "CFileException.h"
#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "ConversionProgress.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "HostLinkDefaults.h"
#include "MessageBox.h"
#include "PortEntryKinds.h"
#include "ProjectManagerTexts.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SerializerVersionMap.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr WPARAM kNewProject = 25;
constexpr WPARAM kOpenedProject = 26;
constexpr uint32_t kNoPictureLibraryA = 46;
constexpr uint32_t kNoPictureLibraryB = 47;
constexpr uint32_t kMainProgramOpen = 43;
constexpr uint32_t kProjectRead = 24;
constexpr uint32_t kProjectShown = 22;
constexpr uint32_t kLogixTagKind = 2;
constexpr uint32_t kRocTagKind = 3;
constexpr uint32_t kNativeTagSource = 2;
constexpr int32_t kMovieModel = 54;
constexpr double kFirstMovieFormat = 4.4;
constexpr double kFirstRecipeFormat = 2.2;  // converted recipes load only above it
constexpr double kFirstScriptFormat = 2.5;  // converted scripts load from it on
constexpr double kFirstTargetFormat = 2.8;  // the converted copy is made beside the project from it on
constexpr uint8_t kLinkRadixAsked = 16;
constexpr uint8_t kProtocolRadixItem = 1;
constexpr WPARAM kConvertingPictures = 86;
constexpr LRESULT kSecurityCancelled = 2;
constexpr LRESULT kCancelled = -101;
constexpr LPARAM kSecurityDialogValue = 26;
const char kRocProtocol[] = "ROC Protocol";
const char kLogixProtocol[] = "Ethernet/IP(Logix Native Tag)";
const char kPictureLibrary[] = "Pic_Lib";

template <class T> LPARAM Ptr(T& value)
{
    return reinterpret_cast<LPARAM>(&value);
}

double VersionNumber(const CString& text)
{
    return std::atof(text);
}

void ShowMessageText(UINT number, UINT type)
{
    AfxMessageBox(MessageBoxText(number), type);
}

} // namespace

// The state of one application: its operation, the caller's record and the working result.
struct CProjectManagerWnd::ApplyRun
{
    WPARAM operation = kNewProject;
    ProjectSettings* caller = nullptr;
    uint32_t callerOperation = 0;
    LRESULT r = 1;
    bool opening = false;
    double storedVersion = 0.0;
    bool ok() const { return r == 1; }
};

LRESULT CProjectManagerWnd::OnApplyProjectSettings(WPARAM wParam, LPARAM lParam)
{
    ApplyRun run;
    run.operation = wParam;
    run.opening = wParam == kOpenedProject;
    run.caller = reinterpret_cast<ProjectSettings*>(lParam);
    TakeAppliedRecord(run);
    if (run.opening && run.ok())
        CheckStoredFormat(run);
    if (run.ok())
        ReadAppliedSettings(run);
    if (run.ok())
        SelectProjectModel(run);
    LoadScreensAndRecipes(run);
    if (run.ok() && run.opening)
    {
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_TYPES, 0, Ptr(m_settings.m_Links));
        PortEntryKinds::Give(m_settings);
        ReadPortListModes();
    }
    else if (run.ok())
    {
        // A new project takes its host type's parameters as a changed host type does.
        GiveNewProjectPorts();
        HostLinkDefaults::Reload(m_settings);
    }
    if (run.ok() && run.operation != kNewProject)
        ReadBinarySettings(run);
    if (run.ok())
        OpenDeviceManager(run);
    if (run.opening)
        LoadOpenedProject(run);
    // The user protocol files are the installation's, in the current format, whatever the project's:
    // the one-file read (wParam 1) takes a protocol entry, which the settings are not.
    if (run.ok())
        run.r = SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_LOAD_FILES, 0, 0);
    if (run.ok())
        TellModifiedState(run);
    if (run.ok() && !IsConverting())
        run.r = m_screenList->FinishProjectLoad();
    if (run.ok() && m_settings.m_OperationCode != kProjectShown)
        RunSecurityDialog(run);
    EndApplication(run);
    return run.r;
}

// The caller's record becomes the settings; switching the link flag on asks for an address shift.
void CProjectManagerWnd::TakeAppliedRecord(ApplyRun& run)
{
    if (run.caller == nullptr)
    {
        run.r = 0;
        return;
    }
    if (m_settings.m_LinkFlag == 0 && run.caller->m_LinkFlag == 1)
        m_addressShift = 1;
    if (run.operation == kNewProject)
        TakeTagKindsOfProtocol(*run.caller);
    if (IsUsersNewProject(run))
        StartNewProjectSettings();
    m_settings.CopyFrom(*run.caller);
    m_projectFolder = m_settings.m_ProjectFolder;
    run.callerOperation = m_settings.m_OperationCode;
}

// A new project the user makes, not the new form of a project the hub converts (which takes its
// settings from the converted project).
bool CProjectManagerWnd::IsUsersNewProject(const ApplyRun& run) const
{
    if (run.operation != kNewProject)
        return false;
    int32_t copyConversion = 0;
    int32_t conversion = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_COPY_CONVERSION_ACTIVE, 0, Ptr(copyConversion));
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONVERSION_ACTIVE, 0, Ptr(conversion));
    return copyConversion == 0 && conversion == 0;
}

// The settings a project's files keep start as a new project has them: a new project reads no files,
// and the records still held those of the project open before it (its log channels, its potentiometer
// entries), which the new project would show and save as its own.
void CProjectManagerWnd::StartNewProjectSettings()
{
    m_alarmLogSettings = CellTableSetting(128, 16);
    m_trendChannelSettings.CopyFrom(LogSettingsTable(20));
    m_operationLogSettings.CopyFrom(LargeOptionsSetting());
    m_potentiometerSettings.CopyFrom(RecordArraySetting());
    m_movieSettings.CopyFrom(SizeLimitsSetting());
}

// A new project made for the controller that names its data by tag names it so from the start, as an
// opened one does from its files: its pages take tags, its save packs the host tag files and writes the
// station file (".ABTag.DAT") that keeps the protocol. A copy of such a project converted to another
// protocol names its data plainly again: kept, the tag kinds would write the station file, and the
// reopened copy would be of the tag protocol once more.
void CProjectManagerWnd::TakeTagKindsOfProtocol(ProjectSettings& record)
{
    if (record.m_ProtocolName.CompareNoCase(kLogixProtocol) == 0)
    {
        record.m_TagProtocolKind = kLogixTagKind;
        record.m_TagSourceKind = kNativeTagSource;
    }
    else if (record.m_TagProtocolKind == kLogixTagKind || record.m_TagSourceKind == kNativeTagSource)
    {
        const ProjectSettings plain;
        record.m_TagProtocolKind = plain.m_TagProtocolKind;
        record.m_TagSourceKind = plain.m_TagSourceKind;
    }
}

// The stored project's header decides which serializer reads it: an older format is read through its
// version serializer, a newer one is refused.
void CProjectManagerWnd::CheckStoredFormat(ApplyRun& run)
{
    if (m_settings.m_NameDiffers == 1)
        RenameFromStoredName(run);
    if (!run.ok())
        return;
    ProjectSettingsBundle bundle;
    bundle.m_Settings.CopyFrom(m_settings);
    run.r = SendToSlot(SLOT_CURRENT_SERIALIZER, m_series.serializerRequests.projectHeader, 0, Ptr(bundle));
    m_settings.m_StoredVersionText = bundle.m_Settings.m_FormatVersionText;
    run.storedVersion = VersionNumber(m_settings.m_StoredVersionText);
    if (!run.ok())
        return;
    // The stored station network decides the station part of every address the open registers.
    m_settings.m_LinkFlag = bundle.m_Settings.m_LinkFlag;
    if (IsProjectOlderThanCurrent(bundle) == 1)
        ReadOlderProject(run, bundle);
    else if (IsProjectNewerThanCurrent(bundle) == 1)
        RefuseNewerProject(run, bundle);
    else if (IsFormatOlderThanCurrent(bundle))
    {
        // An older project whose serializer is missing must not be read by the current one.
        ShowVersionSerializerMissing(bundle);
        run.r = kCancelled;
    }
}

// The stored project names its files by an older name: they take the name applied. A file that cannot be
// renamed fails the application; the rest of the folder stays as it was.
void CProjectManagerWnd::RenameFromStoredName(ApplyRun& run)
{
    ProjectSettings stored;
    stored.CopyFrom(m_settings);
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_KEYS, 0, Ptr(stored));
    try
    {
        RenameProjectFilesBetweenProjects(stored, m_settings);
    }
    catch (CFileException* error)
    {
        error->Delete();
        run.r = 0;
    }
}

void CProjectManagerWnd::ReadOlderProject(ApplyRun& run, ProjectSettingsBundle& bundle)
{
    MarkUnpackedOlderCopy(m_projectFolder);
    m_conversionLoad = 1;
    m_settings.m_FormatVersionText = m_settings.m_StoredVersionText;
    m_settings.m_PreviousVersionText = m_settings.m_FormatVersionText;
    m_settings.m_TagProtocolKind = 0;
    const CString name = m_settings.m_ProjectName;
    run.r = PrepareFormatConversion(bundle);
    if (run.ok())
    {
        m_settings.m_ConversionPending = 1;
        run.caller->m_ConversionPending = 1;
        run.r = LoadVersionSerializer(bundle);
        if (!run.ok())
        {
            ShowVersionSerializerMissing(bundle);
            run.r = kCancelled;
        }
    }
    if (run.ok())
    {
        int16_t wait = 0;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONVERSION_WAIT, 0, Ptr(wait));
        if (wait > 0)
            ::Sleep(static_cast<DWORD>(wait));
        int32_t takeover = 1;
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_OLD_FORMAT, 0, Ptr(takeover));
        SendToSlot(SLOT_DEVICE_MANAGER, m_series.deviceTakeOverRequest, 0, Ptr(takeover));
        CancelCheck(run);
    }
    if (run.ok())
    {
        run.r = SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, Ptr(m_settings));
        if (!run.ok())
            ShowMessageText(TXT_MSG_PROJECT_CONVERSION_FAILED, MB_OK | MB_ICONERROR);
    }
    if (run.ok())
        run.r = SendToSlot(SLOT_PROJECT_DB, WM_PDB_SELECT_PROJECT_MODEL, 0, Ptr(m_settings));
    if (run.ok())
    {
        CString definitions;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DEVICE_DEFINITION_FILE, Ptr(m_settings.m_ProtocolName),
                   Ptr(definitions));
        run.r = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, Ptr(definitions));
    }
    if (run.ok())
    {
        m_settings.m_PreConversionName = name;
        const WPARAM conversionParam = SerializerVersionMap::ConvertsWithProgressWindow(m_series, run.storedVersion)
                                           ? reinterpret_cast<WPARAM>(m_progressWindow)
                                           : static_cast<WPARAM>(Ptr(m_settings));
        run.r = SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TAG_FILES, conversionParam, Ptr(m_projectFolder));
    }
}

// A project of a newer format is not read. Only a copy the editor unpacked is removed: a project kept
// as a folder is the user's and keeps its files.
void CProjectManagerWnd::RefuseNewerProject(ApplyRun& run, const ProjectSettingsBundle& bundle)
{
    run.r = kCancelled;
    const CString version = SerializerVersionMap::ShortText(m_settings.m_StoredVersionText);
    CString format;
    CString text;
    FetchMessageText(TXT_MSG_PROJECT_NEWER_FORMAT, format);
    text.Format(format, static_cast<LPCSTR>(version));
    AfxMessageBox(text, MB_OK);
    RemoveUnpackedCopy(bundle.m_Settings);
}

void CProjectManagerWnd::ReadAppliedSettings(ApplyRun& run)
{
    if (run.opening && IsConverting())
    {
        CancelCheck(run);
        if (run.ok())
            run.r = SendToSlot(SLOT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, Ptr(m_settings));
    }
    else if (run.opening)
        run.r = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_PROJECT_SETTINGS, 0, Ptr(m_settings));
    else if (run.operation == kNewProject && m_settings.m_OperationCode != kNoPictureLibraryA &&
             m_settings.m_OperationCode != kNoPictureLibraryB)
    {
        CString library = kPictureLibrary;
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CREATE_LIBRARY, 0, Ptr(library));
        ++NewProjectCount();
    }
}

// The project database takes the project's model; the host protocol gives the number base.
void CProjectManagerWnd::SelectProjectModel(ApplyRun& run)
{
    run.r = SendToSlot(SLOT_PROJECT_DB, WM_PDB_SELECT_PROJECT_MODEL, 0, Ptr(m_settings));
    run.caller->m_ProtocolName = m_settings.m_ProtocolName;
    if (!run.ok())
        return;
    if (run.opening)
        run.r = SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_MODEL_BYTE, Ptr(m_settings.m_ProtocolName),
                           Ptr(m_settings.m_PortKind));
    uint8_t radix = 0;
    if (m_settings.m_LinkFlag == 1)
    {
        radix = kLinkRadixAsked;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LINK_RADIX, Ptr(m_settings.m_ProtocolName), Ptr(radix));
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_SHOWN_SETTINGS, 0, Ptr(m_settings));
    }
    else
    {
        radix = kProtocolRadixItem;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_PARAMETER_RADIX, 0, Ptr(radix));
    }
    m_settings.m_NumberBase = radix == 8 ? 8 : radix == 10 ? 10 : 16;
}

// Both sub-handlers are made whatever the result so far; only their loads wait for it.
void CProjectManagerWnd::LoadScreensAndRecipes(ApplyRun& run)
{
    CreateSubHandlers();
    if (IsConverting())
        CancelCheck(run);
    else if (run.opening)
        ShowApplyStatus(run, TXT_STATUS_APPLY_SCREENS);
    if (run.ok())
        run.r = m_screenList->LoadScreenList(m_projectFolder, static_cast<int>(run.operation), TRUE);
    if (run.opening)
        ShowApplyStatus(run, TXT_STATUS_APPLY_SCREEN_LIST);
    if (run.ok())
        run.r = m_recipeWindow->SetProjectFolder(m_projectFolder);
}

void CProjectManagerWnd::ReadBinarySettings(ApplyRun& run)
{
    ProjectSettings copy;
    copy.CopyFrom(m_settings);
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, Ptr(copy.m_CommInterfaces));
    const int slot = IsConverting() ? SLOT_SERIALIZER : SLOT_CURRENT_SERIALIZER;
    const LRESULT answer = SendToSlot(slot, WM_SER_READ_BINARY_SETTINGS_2, 0, Ptr(copy));
    if (!IsConverting())
        run.r = answer;
    m_settings.m_TagProtocolKind = copy.m_TagProtocolKind;
    if (m_settings.m_ProtocolName.CompareNoCase(kRocProtocol) == 0)
        m_settings.m_TagProtocolKind = kRocTagKind;
}

void CProjectManagerWnd::OpenDeviceManager(ApplyRun& run)
{
    ShowApplyStatus(run, TXT_STATUS_APPLY_DEVICES);
    CString definitions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DEVICE_DEFINITION_FILE, Ptr(m_settings.m_ProtocolName),
               Ptr(definitions));
    run.r = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, Ptr(definitions));
}

// The components of an opened project read their data, in the order their data depend on each other.
void CProjectManagerWnd::LoadOpenedProject(ApplyRun& run)
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_DEVICE_SETTINGS, Ptr(m_settings.m_ProtocolName), Ptr(m_settings));
    if (run.ok() && IsConverting())
        CancelCheck(run);
    if (run.ok())
        run.r = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_TAKE_OVER_DEVICE_FILE, 0, 0);
    if (run.ok())
        LoadMessagesAndPictures(run);
    if (run.ok())
        run.r = LoadProjectSounds();
    if (run.ok())
        ImportAndLoadRecipes(run);
    if (run.ok())
        LoadProjectFiles(run);
    if (run.ok())
        LoadProjectScripts(run);
}

void CProjectManagerWnd::LoadMessagesAndPictures(ApplyRun& run)
{
    if (IsConverting())
        CancelCheck(run);
    else
        ShowApplyStatus(run, TXT_STATUS_APPLY_MESSAGES);
    if (!run.ok())
        return;
    run.r = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES, m_settings.m_ConversionPending, 0);
    if (run.callerOperation == kMainProgramOpen && !IsConverting())
        m_screenList->RunScreenCommand(static_cast<int>(kMainProgramOpen));
    CString markExtension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_EXTRA_FILE_EXTENSION, 0, Ptr(markExtension));
    CString folder;
    CString name;
    SendOwnRequest(WM_PM_GET_PROJECT_FOLDER, 0, Ptr(folder));
    SendOwnRequest(WM_PM_GET_PROJECT_NAME, 0, Ptr(name));
    const CString mark = folder + name + "." + markExtension;
    if (!markExtension.IsEmpty() && ::GetFileAttributesA(mark) != INVALID_FILE_ATTRIBUTES)
        ::DeleteFileA(mark);
    if (!run.ok())
        return;
    if (IsConverting())
        CancelCheck(run);
    else
        ShowApplyStatus(run, TXT_STATUS_APPLY_PICTURES);
    if (!run.ok())
        return;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOCK, MSGM_LOCK_REFERENCES, 0);
    run.r = SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_NEXT_TAKE_OVER_SCREEN, IsConverting() ? kConvertingPictures : 0,
                       0);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_UNLOCK, MSGM_LOCK_REFERENCES, 0);
}

// The sound manager loads the project's sounds; a series without one has none to load (its slot is
// empty, and an empty slot's 0 would fail every open).
LRESULT CProjectManagerWnd::LoadProjectSounds()
{
    return m_series.hasSoundManager ? SendToSlot(SLOT_SOUND_MANAGER, WM_SND_LOAD_PROJECT, 0, 0) : 1;
}

// The recipe CSV files listed with the project are imported first when the project asks for it.
void CProjectManagerWnd::ImportAndLoadRecipes(ApplyRun& run)
{
    CStringArray csvFiles;
    for (int i = 0; i < m_settings.m_RecipeCsvList.GetSize(); ++i)
    {
        const CString& path = m_settings.m_RecipeCsvList[i];
        const CString name = path.Mid(path.ReverseFind('\\') + 1);
        const int dot = name.ReverseFind('.');
        if (dot >= 0 && name.Mid(dot).CompareNoCase(".CSV") == 0)
            csvFiles.Add(path);
    }
    if (csvFiles.GetSize() > 0 && m_settings.m_RecipeCsvImport == 1)
        run.r = SendOwnRequest(WM_PM_IMPORT_RECIPES_CSV, 0, Ptr(csvFiles));
    if (run.ok() && !IsConverting())
        run.r = m_recipeWindow->LoadRecipeData(run.callerOperation);
    else if (run.ok() && run.storedVersion > kFirstRecipeFormat)
    {
        // A stored recipe file whose layout the current format may not share is read by its own library.
        SerializerVersionMap::RecipeReads reads = {};
        if (SerializerVersionMap::RecipeReadsOf(m_series, run.storedVersion, reads))
            run.r = m_recipeWindow->LoadOlderRecipeData(run.callerOperation, reads.fileRead, reads.blocksRead);
        else
            run.r = m_recipeWindow->LoadRecipeData(run.callerOperation);
    }
    m_settings.m_OperationCode = kProjectRead;
}

// The project file and its side files are read into one bundle, which the settings then take over.
void CProjectManagerWnd::LoadProjectFiles(ApplyRun& run)
{
    ProjectSettingsBundle bundle;
    bundle.m_Settings.CopyFrom(m_settings);
    bundle.m_CellTable = CellTableSetting(128, 16);
    // A project whose conversion is pending may still lack the protocol's device settings.
    if (bundle.m_Settings.m_ConversionPending == 1 && bundle.m_Settings.m_field113 == 0)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_DEVICE_SETTINGS, Ptr(m_settings.m_ProtocolName),
                   Ptr(bundle.m_Settings));
    LoadBundleFiles(run, bundle);
    if (IsConverting())
        CancelCheck(run);
    if (!run.ok())
        return;
    if (IsConverting())
    {
        SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, Ptr(bundle.m_Settings.m_CommInterfaces));
        SendToSlot(SLOT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS, 0, Ptr(bundle.m_Settings));
    }
    TakeOverBundle(bundle);
    ReadPortListModes();
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_REPLACE_TABLE, Ptr(bundle.m_Settings.m_CommInterfaces), 0);
    if (!IsConverting())
        run.r = SendToSlot(SLOT_CURRENT_SERIALIZER, m_series.serializerRequests.representationLoad, 0, Ptr(bundle));
}

void CProjectManagerWnd::LoadBundleFiles(ApplyRun& run, ProjectSettingsBundle& bundle)
{
    const bool converting = IsConverting();
    const CString name = bundle.m_Settings.m_ProjectName;
    int32_t unmodified = 0;
    if (converting)
    {
        CancelCheck(run);
        if (run.ok())
            run.r = SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, Ptr(bundle));
        SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0, Ptr(bundle));
        SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_SECURITY_RECORD, 0, Ptr(bundle.m_UserAccountSettings));
        SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_MODIFIED, 0, Ptr(unmodified));
    }
    else
    {
        SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, Ptr(bundle.m_Settings.m_CommInterfaces));
        run.r = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS, 0, Ptr(bundle.m_Settings));
        if (run.callerOperation == kMainProgramOpen)
            SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_SET_TABLE, 0, Ptr(bundle.m_Settings.m_CommInterfaces));
        if (run.ok())
            run.r = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, Ptr(bundle));
        SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_SECURITY_RECORD, 0, Ptr(bundle.m_UserAccountSettings));
        if (run.ok())
            run.r = SendToSlot(SLOT_USER_MANAGER, WM_SEC_LOAD_PROJECT, 0, 0);
        SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_MODIFIED, 0, Ptr(unmodified));
    }
    if (!run.ok())
        return;
    if (m_settings.m_NameDiffers == 1)
    {
        bundle.m_Settings.m_ProjectName = m_settings.m_ProjectName;
        ProjectSettingsBundle renamed;
        renamed.CopyFrom(bundle);
        run.r = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, Ptr(renamed));
        if (run.ok())
            run.r = AskCurrentSerializer(WM_SER_LOAD_ABTAG_FILE, 0, Ptr(renamed));
        bundle.CopyFrom(renamed);
    }
    else
        run.r = AskCurrentSerializer(WM_SER_LOAD_ABTAG_FILE, 0, Ptr(bundle));
    if (run.ok() && !converting)
        run.r = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0, Ptr(bundle));
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(model));
    if (run.ok() && model == kMovieModel && VersionNumber(m_settings.m_FormatVersionText) >= kFirstMovieFormat)
    {
        run.r = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_DB_BINARY, 0, Ptr(bundle));
        LoadMovieLists(bundle.m_SizeLimits);
    }
    if (converting)
        bundle.m_Settings.m_ProjectName = name;
}

void CProjectManagerWnd::TakeOverBundle(const ProjectSettingsBundle& bundle)
{
    m_alarmLogSettings = bundle.m_CellTable;
    m_trendChannelSettings.CopyFrom(bundle.m_LoggingSettings);
    m_settings.CopyFrom(bundle.m_Settings);
    m_operationLogSettings.CopyFrom(bundle.m_OperationLogSettings);
    m_potentiometerSettings.CopyFrom(bundle.m_EntryTableSetting);
    m_movieSettings.CopyFrom(bundle.m_SizeLimits);
    m_alarmLogSettings.m_AlarmLogEntryCount = bundle.m_LoggingSettings.m_AlarmLogEntryCount;
    auto& entries = m_settings.m_TriggerTable.m_Entries;
    if (entries.GetSize() == 0)
        return;
    // An older file's project script becomes the table's first entry; a series that keeps one project
    // script reads it back from there.
    if (m_settings.m_Trigger.EnableFlag() == 1)
        entries[0] = m_settings.m_Trigger;
    else if (m_series.globalScriptsOnProjectTrigger)
        m_settings.m_Trigger = entries[0];
}

void CProjectManagerWnd::LoadProjectScripts(ApplyRun& run)
{
    if (!IsConverting())
    {
        ShowApplyStatus(run, TXT_STATUS_APPLY_SCRIPTS);
        run.r = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE, SCRIPT_LOAD_PLAIN, 0);
    }
    else if (run.storedVersion >= kFirstScriptFormat)
        run.r = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE, 1, 0);
    else
        CancelCheck(run);
}

// A new project starts modified, an opened one unmodified; every component learns the same.
void CProjectManagerWnd::TellModifiedState(ApplyRun& run)
{
    int32_t modified = run.opening ? 0 : 1;
    m_modified = modified;
    m_screenList->SetModifiedFlag(modified);
    m_recipeWindow->SetModifiedFlag(modified);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_MODIFIED, 0, modified);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SET_MODIFIED, 0, modified);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_MODIFIED, 0, modified);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_MODIFIED, 0, modified);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_MODIFIED, 0, modified);
    SendToSlot(SLOT_SOUND_MANAGER, WM_SND_SET_MODIFIED, 0, Ptr(modified));
}

void CProjectManagerWnd::RunSecurityDialog(ApplyRun& run)
{
    const LRESULT answer = SendOwnRequest(WM_PM_SETTINGS_DIALOG_34, 0, kSecurityDialogValue);
    run.r = answer == kSecurityCancelled ? kCancelled : answer;
}

// The steps that run whatever the result: a failed conversion's working copy removed, the core told
// to convert, the new-project note, the panes refreshed and the converted project's uses registered.
void CProjectManagerWnd::EndApplication(ApplyRun& run)
{
    const bool failedConversion = IsConverting() && (run.r == 0 || run.r == kCancelled);
    if (failedConversion)
    {
        m_conversionMarker.Remove();
        RemoveUnpackedOlderCopy();
        RemoveUnpackedCopy(m_settings);
        EndFailedConversion(run);
    }
    // Declined, or failed before it was prepared: the older project's unpacked copy goes with its mark.
    else if (!run.ok())
        RemoveUnpackedOlderCopy();
    // A conversion the user declined, or one that failed before it was prepared, is not pending: the
    // core must not convert a project nobody copied.
    else if (m_conversionLoad == 1 && run.caller != nullptr && run.ok())
        run.caller->m_ConversionPending = 1;
    if ((failedConversion || m_conversionLoad == 1) && run.caller != nullptr &&
        VersionNumber(m_settings.m_FormatVersionText) >= kFirstTargetFormat)
        run.caller->m_TargetFolder = run.caller->m_ProjectFolder;
    if (IsUsersNewProject(run))
    {
        m_newProject = 1;
        CString note;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_NOTE_NEW_PROJECT, 0, Ptr(note));
    }
    if (HWND frame = MainWindow())
        ::SendMessageA(frame, WM_CORE_MAIN_REFRESH_PANES, 0, 0);
    if (m_conversionLoad == 1 && run.ok())
        ReregisterConvertedUses();
    if (m_settings.m_TagSourceKind == kNativeTagSource)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_TAG_SOURCE, kNativeTagSource, 0);
    if (m_settings.m_ProtocolName.CompareNoCase(kRocProtocol) == 0)
        m_settings.m_TagProtocolKind = kRocTagKind;
    m_conversionLoad = 0;
}

// A conversion that stops during the open leaves nothing behind: its progress window closes (with the
// cancel texts when the user cancelled), its version serializer goes and the caller's record carries
// no pending conversion, so that no conversion follows.
void CProjectManagerWnd::EndFailedConversion(ApplyRun& run)
{
    ConversionProgress progress(m_progressWindow);
    if (run.r == kCancelled)
    {
        CString cancelled;
        CString failed;
        FetchUiText(TXT_UI_CONVERSION_CANCELLED, cancelled);
        FetchUiText(TXT_UI_SCREEN_FAILED, failed);
        progress.Show(cancelled, failed);
    }
    progress.Close();
    m_progressWindow = nullptr;
    FreeVersionSerializer();
    m_settings.m_ConversionPending = 0;
    if (run.caller != nullptr)
        run.caller->m_ConversionPending = 0;
}

// A project read from an older format registers its uses once, each compared with itself.
void CProjectManagerWnd::ReregisterConvertedUses()
{
    SendOwnRequest(WM_PM_REBUILD_TAG_LIST, Ptr(m_settings), Ptr(m_settings));
    SendOwnRequest(WM_PM_UPDATE_TREND_CHANNEL_REFERENCES, Ptr(m_trendChannelSettings), Ptr(m_trendChannelSettings));
    SendOwnRequest(WM_PM_UPDATE_ALARM_LOG_REFERENCES, Ptr(m_alarmLogSettings), Ptr(m_alarmLogSettings));
    CRecipeSettings recipes;
    SendOwnRequest(WM_PM_GET_RECIPE_SETTINGS, 0, Ptr(recipes));
    SendOwnRequest(WM_PM_COMPARE_RECIPE_SETTINGS, Ptr(recipes), Ptr(recipes));
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_REREGISTER_ADDRESSES, 0, 0);
}

// Asked only while a conversion runs: the user may cancel it in the progress window.
void CProjectManagerWnd::CancelCheck(ApplyRun& run)
{
    if (!ConversionProgress(m_progressWindow).IsCancelled())
        return;
    ShowMessageText(TXT_MSG_PROJECT_CONVERSION_FAILED, MB_OK | MB_ICONERROR);
    run.r = kCancelled;
}

void CProjectManagerWnd::ShowApplyStatus(const ApplyRun& run, int text) const
{
    if (!run.opening || IsConverting())
        return;
    HWND frame = MainWindow();
    if (frame == nullptr)
        return;
    MainStatusRequest status;
    status.m_Kind = TXT_STATUS_APPLY_KIND;
    status.m_TextNumber = TXT_STATUS_APPLY_FRAME;
    status.m_Value = text;
    ::SendMessageA(frame, WM_CORE_MAIN_SHOW_STATUS, 0, reinterpret_cast<LPARAM>(&status));
}
