// The save sequence, saving into another folder and closing: each component that keeps project data
// writes it when it holds changes, then the project's own settings files, the format stamp and the
// packed project file. A step whose answer is not 1 ends the writing and is the answer.
#include <algorithm>
#include <map>
#include <memory>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "MessageBox.h"
#include "PackedProjectFile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"
#include "CTime.h"
#include "UiText.h"

namespace
{
constexpr WPARAM kSilentSave = static_cast<WPARAM>(-1);
constexpr WPARAM kConversionSave = 86;
constexpr WPARAM kModelChangeSave = 47;
constexpr uint32_t kRecoveredSaveAsCode = 154; // a recovered working copy, asked about before its first save
constexpr uint32_t kSavedSaveAsCode = 26;
constexpr uint32_t kControllerTags = 2;
constexpr uint32_t kRocTags = 3;
constexpr int32_t kMovieModel = 54;
constexpr WPARAM kSecurityRecordRequest = 1;
constexpr uint32_t kFileBlock = 131072;
constexpr uint32_t kListedFileOverhead = 8;
constexpr DWORD kDirectoryAttribute = FILE_ATTRIBUTE_DIRECTORY;
// The project database's extension messages of the files the save writes.
constexpr UINT kProjectFileExtension = WM_PDB_GET_TRANSFER_FILE_EXTENSION;  // 1028
constexpr UINT kRepresentationExtension = WM_PDB_GET_DESIGN_FILE_EXTENSION; // 1030
constexpr UINT kPictureExtension = WM_PDB_GET_PACKED_CONTAINER_EXTENSION;    // 1032
constexpr UINT kDeviceExtension = WM_PDB_GET_TAG_ARCHIVE_EXTENSION;          // 1036
constexpr UINT kRecipeExtension = WM_PDB_GET_RECIPE_SETTINGS_EXTENSION;      // 1118
constexpr UINT kScriptExtension = WM_PDB_GET_SCRIPT_FILE_EXTENSION;          // 1127
constexpr UINT kBinarySettingsExtension = WM_PDB_GET_COMM_SETTINGS_EXTENSION; // 1142
constexpr UINT kLoggingExtension = WM_PDB_GET_LOGGING_SETTINGS_EXTENSION;        // 1145
constexpr UINT kSoundExtension = WM_PDB_GET_SOUND_LIBRARY_EXTENSION;         // 1433
constexpr UINT kMovieExtension = WM_PDB_GET_MOVIE_SETTINGS_EXTENSION;        // 1437

LPARAM Ptr(const void* value)
{
    return reinterpret_cast<LPARAM>(value);
}

bool HasChanges(int slot, UINT message)
{
    int32_t changed = 0;
    SendToSlot(slot, message, 0, Ptr(&changed));
    return changed != 0;
}

CString Extension(UINT message)
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, message, 0, Ptr(&extension));
    return extension;
}

LRESULT Serializer(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendToSlot(SLOT_CURRENT_SERIALIZER, message, wParam, lParam);
}

void TellMainWindow(UINT message)
{
    if (HWND window = CProjectManagerWnd::MainWindow())
        ::SendMessageA(window, message, 0, 0);
}

// The project database's current format version as the settings keep it.
CString CurrentFormatVersion()
{
    float version = 0.0f;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, Ptr(&version));
    CString text;
    text.Format("%0.4f", static_cast<double>(version));
    return text;
}

bool IsDirectory(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kDirectoryAttribute) != 0;
}
} // namespace

void CProjectManagerWnd::RecordSavedFile(UINT extensionMessage)
{
    NoteSavedFile(m_settings.m_ProjectName + "." + Extension(extensionMessage));
}

void CProjectManagerWnd::AdvanceSaveProgress(LRESULT answer) const
{
    ShowSaveProgressPhase(answer == 1 ? 1 : 0);
}

LRESULT CProjectManagerWnd::OnSaveProject(WPARAM mode, LPARAM)
{
    const bool silent = mode == kSilentSave;
    SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
    const bool screensChanged = m_screenList != nullptr && m_screenList->HasChanges() != 0;
    // Both stop the save before anything is written, and end the wait cursor themselves.
    if ((m_settings.m_OpenCode == kRecoveredSaveAsCode && !silent && !ConfirmSavingRecoveredProject()) ||
        (screensChanged && RefusesUnsavableScreen()))
        return 0;
    LRESULT r = 1;
    if (screensChanged)
    {
        r = m_screenList->SaveOpenScreens() ? 1 : 0;
        if (r == 1)
            m_screenList->SetModifiedFlag(0);
        m_modified = 1;
    }
    if (r == 1 && mode != kConversionSave)
        r = ConfirmSaveLimits();
    SaveComponentData(mode, r);
    if (r == 1 && (HasChanges(SLOT_USER_MANAGER, WM_SEC_GET_MODIFIED) || m_modified == 1))
        r = SaveProjectFiles(mode);
    if (r == 1)
        r = StampFormatVersion();
    if (r == 1 && m_screenList != nullptr)
        r = m_screenList->WriteScreensFile();
    if (r == 1)
        r = PackAfterSave();
    FinishSave(silent, r);
    return r;
}

bool CProjectManagerWnd::ConfirmSavingRecoveredProject()
{
    CString question;
    FetchMessageText(TXT_MSG_SAVE_RECOVERED_PROJECT, question);
    if (AfxMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
        return true;
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
    return false;
}

bool CProjectManagerWnd::RefusesUnsavableScreen()
{
    CString title;
    if (m_screenList->FindUncopiedScreen(title))
        return false;
    CString format, text;
    FetchMessageText(TXT_MSG_SCREEN_NOT_SAVABLE, format);
    text.Format(format, static_cast<LPCSTR>(title));
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
    AfxMessageBox(text, MB_OK);
    return true;
}

// Message, picture, sound, representation, device, script and recipe data, each only with changes.
void CProjectManagerWnd::SaveComponentData(WPARAM mode, LRESULT& r)
{
    if (r == 1 && HasChanges(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MODIFIED))
    {
        ShowSaveProgressFile("Message.dat");
        r = Serializer(WM_SER_SAVE_MESSAGE_FILE);
        if (r == 1)
        {
            SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_MODIFIED, 0, 0);
            CStringArray files;
            SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_TITLES, 0, Ptr(&files));
            for (INT_PTR i = 0; i < files.GetSize(); ++i)
                NoteSavedFile(files[i]);
        }
        m_modified = 1;
        AdvanceSaveProgress(r);
    }
    if (r == 1 && HasChanges(SLOT_PICTURE_MANAGER, WM_PIC_GET_MODIFIED))
    {
        ShowSaveProgressFile("Picture.dat");
        // A conversion has the current serializer write the picture library anew first (its packed
        // container among its files); the picture manager's own save then has the last word on its data.
        if (mode == kConversionSave)
            r = SaveConvertedPictureLibrary();
        if (r == 1)
            r = SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SAVE_PICTURES, 0, 0);
        if (r == 1)
        {
            SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SET_MODIFIED, 0, 0);
            RecordSavedFile(kPictureExtension);
        }
        m_modified = 1;
        AdvanceSaveProgress(r);
    }
    if (r == 1 && HasChanges(SLOT_SOUND_MANAGER, WM_SND_GET_MODIFIED))
    {
        r = SendToSlot(SLOT_SOUND_MANAGER, WM_SND_SAVE_SOUNDS, 0, 0);
        if (r == 1)
        {
            int32_t cleared = 0;
            SendToSlot(SLOT_SOUND_MANAGER, WM_SND_SET_MODIFIED, 0, Ptr(&cleared));
            RecordSavedFile(kSoundExtension);
        }
        m_modified = 1;
    }
    if (r == 1 && HasChanges(SLOT_REPRESENTATION, WM_REP_GET_MODIFIED))
    {
        ShowSaveProgressFile(m_settings.m_ProjectName + "." + Extension(kRepresentationExtension));
        r = Serializer(WM_SER_SAVE_REPRESENTATION_DATA);
        if (r == 1)
        {
            SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_MODIFIED, 0, 0);
            RecordSavedFile(kRepresentationExtension);
        }
        m_modified = 1;
        AdvanceSaveProgress(r);
    }
    if (m_settings.m_TagSourceKind == kControllerTags)
        Serializer(WM_SER_SAVE_ABTAG_FILE, 0, Ptr(&m_settings));
    SaveDeviceAndScriptData(mode, r);
    if (r == 1 && m_recipeWindow != nullptr && m_recipeWindow->GetModifiedFlag() != 0)
    {
        r = m_recipeWindow->SaveRecipeData(FALSE);
        if (r == 1)
        {
            m_recipeWindow->SetModifiedFlag(0);
            RecordSavedFile(kRecipeExtension);
        }
        m_modified = 1;
    }
}

// The folder of a converted project still holds the "Picture.dat" its older format's rebuild wrote, in
// that format's keys (format 2.70 keeps no file types): the current format writes it anew from the
// picture manager's libraries, before the save packs the folder. The last used library stays the older
// file's, read through the version serializer, where the picture manager names none.
namespace
{
// The uses the older file lists for each picture the picture manager lists without any: the converted
// screens keep their numbers and their objects', so the older uses stand as they were.
void KeepOlderUses(CPictureLibraryList& libraries, const CPictureLibraryList& older)
{
    std::map<int32_t, const CPictureEntry*> olderPictures;
    for (int i = 0; i < older.m_Libraries.GetSize(); ++i)
        if (const CPictureLibrary* library = older.GetLibrary(i))
            for (int j = 0; j < library->m_Pictures.GetSize(); ++j)
                if (const auto* picture = static_cast<const CPictureEntry*>(library->m_Pictures.GetAt(j)))
                    olderPictures[picture->m_PictureNumber] = picture;
    for (int i = 0; i < libraries.m_Libraries.GetSize(); ++i)
    {
        CPictureLibrary* library = libraries.GetLibrary(i);
        for (int j = 0; library != nullptr && j < library->m_Pictures.GetSize(); ++j)
        {
            auto* picture = static_cast<CPictureEntry*>(library->m_Pictures.GetAt(j));
            const auto found = picture != nullptr ? olderPictures.find(picture->m_PictureNumber) : olderPictures.end();
            if (found == olderPictures.end() || picture->m_References.GetSize() != 0)
                continue;
            for (int k = 0; k < found->second->m_References.GetSize(); ++k)
                picture->m_References.Add(TakeOwnership(new IndexedTextRecord(
                    *static_cast<const IndexedTextRecord*>(found->second->m_References.GetAt(k)))));
        }
    }
}
} // namespace

LRESULT CProjectManagerWnd::SaveConvertedPictureLibrary() const
{
    CPictureLibraryList libraries;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_LIBRARY_LIST, 0, Ptr(&libraries)) == 0)
        return 0;
    CPictureLibraryList older;
    if (SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_PICTURE_LIBRARY, 0, Ptr(&older)) == 1)
    {
        if (libraries.m_LastLibraryName.IsEmpty())
            libraries.m_LastLibraryName = older.m_LastLibraryName;
        KeepOlderUses(libraries, older);
    }
    return AskCurrentSerializer(WM_SER_SAVE_PICTURE_LIBRARY, 0, Ptr(&libraries));
}

void CProjectManagerWnd::SaveDeviceAndScriptData(WPARAM mode, LRESULT& r)
{
    if (r == 1 && HasChanges(SLOT_DEVICE_MANAGER, WM_DM_GET_MODIFIED))
    {
        ShowSaveProgressFile("Device.dat");
        r = Serializer(WM_SER_PACK_TAG_FILES);
        if (r == 1 && m_settings.m_TagSourceKind == kControllerTags)
        {
            Serializer(WM_SER_WRITE_NATIVE_TAG_FILE);
            r = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SAVE_FILE, 0, 0);
        }
        // A model change writes the devices once more later; their changes stay marked until then.
        if (mode != kModelChangeSave && r == 1)
        {
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_MODIFIED, 0, 0);
            RecordSavedFile(kDeviceExtension);
            m_modified = 1;
        }
        AdvanceSaveProgress(r);
    }
    if (r == 1 && HasChanges(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_MODIFIED))
    {
        ShowSaveProgressFile("Script.dat");
        r = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SAVE_FILE, 0, 0);
        if (r == 1)
        {
            SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_MODIFIED, 0, 0);
            RecordSavedFile(kScriptExtension);
        }
        m_modified = 1;
        AdvanceSaveProgress(r);
    }
}

// The binary settings file, the project file, the movie settings file, the logging settings file and
// the security file, in this order; the first write that fails ends the step with its answer.
LRESULT CProjectManagerWnd::SaveProjectFiles(WPARAM mode)
{
    ShowSaveProgressFile(m_settings.m_ProjectName + "." + Extension(kProjectFileExtension));
    m_settings.m_ProjectDataSize = ComputeProjectSize();
    UpdateProjectFileSize();
    m_settings.m_AccessTime = static_cast<uint32_t>(CTime::GetCurrentTime().GetTime());
    if (mode != kSilentSave)
    {
        // The save before this one becomes the previous save, which the project keeps and its details
        // show; a conversion keeps the value the older project brought (in some formats not a time).
        if (mode != kConversionSave)
            m_settings.FirstSavedTime() = m_settings.SavedTime();
        m_settings.SavedTime() = m_settings.m_AccessTime;
    }
    auto bundle = std::make_unique<ProjectSettingsBundle>();
    FillProjectInfo(*bundle);
    if (bundle->m_Settings.m_ConversionPending == 1 && bundle->m_Settings.m_field113 == 0)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_DEVICE_SETTINGS, reinterpret_cast<WPARAM>(&m_settings.m_ProtocolName),
                   Ptr(&bundle->m_Settings));
    LRESULT r = Serializer(WM_SER_WRITE_BINARY_SETTINGS, 0, Ptr(&bundle->m_Settings));
    if (r == 1)
    {
        if (m_settings.m_LinkFlag == 0)
            m_settings.m_LinkMember = 0;
        m_modified = 0;
        m_extraModified = 0;
        RecordSavedFile(kBinarySettingsExtension);
        r = Serializer(WM_SER_SAVE_PROJECT_FILE, 0, Ptr(bundle.get()));
    }
    if (r == 1)
    {
        RecordSavedFile(kProjectFileExtension);
        r = SaveMovieSettingsIfUsed(*bundle);
    }
    if (r == 1)
    {
        r = Serializer(WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0, Ptr(bundle.get()));
        if (r == 1)
            RecordSavedFile(kLoggingExtension);
    }
    if (r == 1)
        r = Serializer(WM_SER_SAVE_SECURITY_FILE); // the project's folder, the data from slot 26
    AdvanceSaveProgress(r);
    if (r == 1)
    {
        int32_t cleared = 0;
        SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_MODIFIED, 0, Ptr(&cleared));
    }
    return r;
}

LRESULT CProjectManagerWnd::SaveMovieSettingsIfUsed(ProjectSettingsBundle& bundle)
{
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(&model));
    if (model != kMovieModel)
        return 1;
    SaveMovieList();
    const LRESULT r = Serializer(WM_SER_SAVE_PROJECT_DB_BINARY, 0, Ptr(&bundle));
    if (r == 1)
        RecordSavedFile(kMovieExtension);
    return r;
}

// A project of an older format version is written once more under the current one.
LRESULT CProjectManagerWnd::StampFormatVersion()
{
    const CString current = CurrentFormatVersion();
    if (current == m_settings.m_FormatVersionText)
        return 1;
    auto bundle = std::make_unique<ProjectSettingsBundle>();
    bundle->m_CellTable = m_alarmLogSettings;
    bundle->m_LoggingSettings.CopyFrom(m_trendChannelSettings);
    bundle->m_SizeLimits.CopyFrom(m_movieSettings);
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD, kSecurityRecordRequest,
               Ptr(&bundle->m_UserAccountSettings));
    m_settings.m_FormatVersionText = current;
    bundle->m_Settings.CopyFrom(m_settings);
    const LRESULT r = Serializer(WM_SER_SAVE_PROJECT_FILE, 0, Ptr(bundle.get()));
    return r == 1 ? AskCurrentSerializer(WM_SER_SAVE_ABTAG_FILE, 0, Ptr(&bundle->m_Settings)) : r;
}

// Free space, then the packed project file; a launching program also gets the copy in its folder
// and is told the project file changed.
LRESULT CProjectManagerWnd::PackAfterSave()
{
    if (CheckFreeSpaceForProject(m_settings.m_ProjectFolder) != 1)
        return 0;
    LRESULT r = PackProjectFolder();
    if (r != 1)
        ReportProjectFileNotWritten();
    int32_t launched = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_LAUNCHED, 0, Ptr(&launched));
    if (launched != 1)
        return r;
    if (!m_settings.m_SecondParentFolder.IsEmpty())
    {
        const CString parent = m_settings.m_ProjectPath;
        m_settings.m_ProjectPath = m_settings.m_SecondParentFolder;
        const LRESULT copied = PackProjectFolder();
        m_settings.m_ProjectPath = parent;
        r = r == 1 ? copied : r;
    }
    CString path = m_settings.m_ProjectPath + m_settings.m_ProjectName + "." +
                   PackedProjectFile::FirstProjectExtension(m_settings.m_ModelCode);
    SendToSlot(SLOT_HUB, WM_EXT_PROGRAM_FILE_CHANGED, 0, Ptr(&path));
    return r;
}

// The working folder holds the saved files, but the project file the user opens does not: the user is
// told, and the project stays modified, so that closing it asks to save again instead of losing the
// changes. A conversion's save that fails ends the conversion, which keeps nothing: the box says so.
void CProjectManagerWnd::ReportProjectFileNotWritten()
{
    m_modified = 1;
    int32_t model = m_settings.m_ModelCode;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(&model));
    CString format, text;
    m_conversionEndTold = m_savingConversion;
    const UINT textNumber = m_savingConversion ? static_cast<UINT>(TXT_MSG_CONVERTED_PROJECT_NOT_WRITTEN)
                                               : static_cast<UINT>(TXT_MSG_PROJECT_FILE_NOT_WRITTEN);
    FetchMessageText(textNumber, format);
    text.Format(format, static_cast<LPCSTR>(PackedProjectFile::TargetPath(m_settings, m_settings.m_ProjectFolder, model)));
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

void CProjectManagerWnd::FinishSave(bool silent, LRESULT r)
{
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
    if (r != 0 && m_settings.m_OpenCode == kRecoveredSaveAsCode)
        m_settings.m_OpenCode = kSavedSaveAsCode;
    if (r == 1)
        CheckProjectAddresses();
    if (!silent)
    {
        ScreenFileRequest diagram;
        if (SendToSlot(SLOT_CORE, WM_CORE_DIAGRAM_SCREEN_TO_PROJECT, 0, Ptr(&diagram)) != 0)
            SendToSlot(SLOT_CORE, WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, Ptr(&diagram));
    }
    TellMainWindow(WM_CORE_MAIN_SHOW_PROJECT_SIZE);
    TellMainWindow(WM_CORE_MAIN_UPDATE_PROJECT_INFO);
    if (m_settings.m_ProtocolName.CompareNoCase("ROC Protocol") == 0)
        m_settings.m_TagProtocolKind = kRocTags;
}

uint32_t CProjectManagerWnd::ComputeProjectSize()
{
    const CString base = m_settings.m_ProjectFolder + m_settings.m_ProjectName + ".";
    auto sizeOf = [&base](UINT extensionMessage, uint32_t& size)
    {
        CString path = base + Extension(extensionMessage);
        return SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&path), Ptr(&size)) == 1;
    };
    uint64_t total = 0;
    uint32_t size = 0;
    for (UINT message : {kDeviceExtension, kRepresentationExtension})
        if (sizeOf(message, size))
            total += uint64_t{size} + kListedFileOverhead;
    if (sizeOf(kMeasuredPictureContainer, size))
        total += (uint64_t{size} + kFileBlock - 1) / kFileBlock * kFileBlock;
    int32_t messageFiles = 0;
    uint32_t messageBytes = 0;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_COUNT, Ptr(&messageFiles), 0);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_COUNT_LANGUAGE_FILES, reinterpret_cast<WPARAM>(&m_projectFolder),
               Ptr(&messageBytes));
    total += messageBytes + uint64_t{kListedFileOverhead} * static_cast<uint32_t>(std::max(messageFiles, 0));
    for (UINT message : {kRecipeExtension, kScriptExtension, kBinarySettingsExtension, kLoggingExtension,
                         kSoundExtension})
        if (sizeOf(message, size))
            total += uint64_t{size} + kListedFileOverhead;
    if (m_recipeWindow != nullptr)
        total += m_recipeWindow->GetRecipeFilesSize();
    if (m_screenList != nullptr)
        total += m_screenList->TotalScreenFileSize();
    return static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
}

// The caller has set the new project and parent folders; the components write everything into the
// new folder.
LRESULT CProjectManagerWnd::OnSaveProjectAs(WPARAM, LPARAM)
{
    LRESULT r = 1;
    m_savingAs = 1;
    const CString oldFolder = m_screenList != nullptr ? m_screenList->GetProjectFolder() : m_projectFolder;
    PointSubHandlersAt(m_settings.m_ProjectFolder);
    const int parentLength = m_settings.m_ProjectPath.GetLength();
    const CString parent = parentLength > 0 ? m_settings.m_ProjectPath.Left(parentLength - 1) : CString();
    if (!IsDirectory(parent))
    {
        CString format, text;
        FetchMessageText(TXT_MSG_PARENT_FOLDER_MISSING, format);
        text.Format(format, static_cast<LPCSTR>(parent));
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
        TellMainWindow(WM_CORE_MAIN_STOP_AUTOSAVE_TIMER);
        SendToSlot(SLOT_CORE, WM_CORE_SET_VALUE, WSV_AUTO_SAVE, 0);
        r = 0;
    }
    if (r == 1)
        r = CopyFolderForSaveAs(oldFolder);
    r = WriteEverythingInto(oldFolder, r);
    if (r == 1)
    {
        m_settings.m_ProjectDataSize = ComputeProjectSize();
        r = StampFormatVersion();
    }
    // Packing a folder whose writing failed would put a half-written project in the packed file's place.
    if (r == 1)
        r = PackProjectFolder();
    m_savingAs = 0;
    return r;
}

void CProjectManagerWnd::PointSubHandlersAt(const CString& folder)
{
    if (m_screenList != nullptr)
        m_screenList->SetProjectFolder(folder);
    if (m_recipeWindow != nullptr)
        m_recipeWindow->SetProjectFolder(folder);
}

// The whole old folder goes into the new one when asked. A target the editor made itself (in the
// hub's temporary folder) is emptied first; a folder the user chose keeps its other files.
LRESULT CProjectManagerWnd::CopyFolderForSaveAs(const CString& oldFolder)
{
    const bool screenListAsks = m_screenList != nullptr && m_screenList->GetFolderCopyFlag() != 0;
    if (m_folderCopyRequest != 1 && !screenListAsks)
        return 1;
    m_folderCopyRequest = 0;
    CString from = oldFolder, to = m_settings.m_ProjectFolder;
    from.TrimRight('\\');
    to.TrimRight('\\');
    if (IsInHubTemporaryFolder(to))
        SendToSlot(SLOT_HUB, WM_HUB_DELETE_FOLDER, 0, Ptr(&to));
    const LRESULT copied = SendToSlot(SLOT_HUB, WM_HUB_COPY_FOLDER, reinterpret_cast<WPARAM>(&from), Ptr(&to));
    if (m_screenList != nullptr)
        m_screenList->SetFolderCopyFlag(0);
    return copied == 1 ? 1 : 0;
}

LRESULT CProjectManagerWnd::WriteEverythingInto(const CString& oldFolder, LRESULT r)
{
    if (r == 1 && m_screenList != nullptr)
        r = m_screenList->SaveOpenScreens() ? 1 : 0;
    if (m_screenList != nullptr)
        m_screenList->SetProjectFolder(oldFolder);
    if (r == 1 && m_screenList != nullptr)
        r = m_screenList->WriteScreensFile();
    if (r == 1)
        r = Serializer(WM_SER_SAVE_MESSAGE_FILE);
    if (r == 1)
        r = SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SAVE_PICTURES, 0, 0);
    if (r == 1)
        r = Serializer(WM_SER_SAVE_REPRESENTATION_DATA);
    if (r == 1)
        r = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SAVE_FILE, 0, 0);
    if (r == 1 && m_recipeWindow != nullptr)
        r = m_recipeWindow->SaveRecipeData(TRUE);
    if (r == 1)
        r = Serializer(WM_SER_PACK_TAG_FILES);
    if (m_recipeWindow != nullptr)
        m_recipeWindow->SetProjectFolder(oldFolder);
    return r;
}

LRESULT CProjectManagerWnd::OnCloseProject(WPARAM, LPARAM)
{
    int32_t modified = 0;
    SendOwnRequest(WM_PM_IS_MODIFIED, 0, Ptr(&modified));
    LRESULT closed = 0;
    if (m_screenList != nullptr)
    {
        m_screenList->ClearOpenScreensModified();
        m_screenList->OnWndMsg(WM_PM_CLOSE_ALL_SCREENS, 0, 0, &closed);
    }
    if (closed == 1 && m_modified != 0)
    {
        m_screenList->SetModifiedFlag(0);
        SendOwnRequest(WM_PM_SAVE_PROJECT, kSilentSave, 0);
    }
    return closed;
}
