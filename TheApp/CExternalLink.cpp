/*
 * Translates window messages into work on parameter files, the component slots and the
 * application's thread. A message is tried as one of the hub's own requests first; if its number
 * lies in the external range, the outside messages and then the tag editor's reports follow. Hub
 * requests bring pointers in wParam and lParam, while outside requests mostly leave their
 * arguments in a file that is read here. Opening, creating and model-type reading are posted to
 * the application's thread and finished when a later hub message reports back. The suffix in
 * m_tagFileName is shared by the file copies and the announcements. Attach has to come first,
 * since without a host no message is taken.
 */
#include "CExternalLink.h"

#include <memory>

#include "ComponentSlotTable.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "ExpressionTexts.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "HubHost.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "LauncherAnswers.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "ParameterFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/ProjectDescriptorRecord.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "TagFileAnnouncer.h"

namespace
{
constexpr int kRequestCreate = 25;
constexpr int kRequestOpen = 26;
const char kInternalFileEnding[] = ".Qen.tag";
const char kDeviceListEnding[] = ".rpl";
const char kTagFileEnding[] = ".tag";
const char kRefreshFile[] = "WM_REFRESH_CRW.LParam.xml";
const char kDeleteConfirmationFile[] = "WM_ABTAG_DELETE_CONFIRMATION.LParam.xml";
const char kProgramFileModified[] = "WM_VQ_PROGRAM_FILE_MODIFIED";

// For sends only: the receiver works on the caller's own object, so the address must not outlive
// the call. Posted messages carry a heap copy instead.
template <class T> LPARAM Address(T& object)
{
    return reinterpret_cast<LPARAM>(&object);
}

// The text stays empty when nothing fills it, so callers test for an empty answer before they
// build a path from it.
CString FromProjectManager(UINT request)
{
    CString text;
    SendToSlot(SLOT_PROJECT_MANAGER, request, 0, Address(text));
    return text;
}

// The name part of a path: what follows its last backslash.
CString NameOf(const CString& path)
{
    // Without a backslash ReverseFind answers -1 and Mid(0) keeps the whole text. For
    // "D:\Jobs\Mix.vqp" the last backslash is at 7, and Mid(8) gives "Mix.vqp".
    return path.Mid(path.ReverseFind('\\') + 1);
}

// Passes a refresh on under the key "WVQ". The request came in a file of the same name, so the old
// file goes first, and the new one must be complete before the message is sent, because the
// message itself carries no data.
void Relay(int slot, UINT message, const CString& value)
{
    DeleteFileA(ParameterFileFolder() + kRefreshFile);
    WriteParameterFile(kRefreshFile, "WVQ", value);
    SendToSlot(slot, message, 0, 0);
}
} // namespace

CExternalLink::~CExternalLink()
{
    CloseTagEditor();
}

// Can run more than once: the hub calls it when its window exists and again when its host is
// replaced. The tag editor starter gets the same pair each time, so that both work for the same
// host.
void CExternalLink::Attach(HWND hubWindow, HubHost* host)
{
    m_hubWindow = hubWindow;
    m_host = host;
    m_tagEditor.Attach(hubWindow, host);
}

BOOL CExternalLink::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (m_host == nullptr || result == nullptr)
        return FALSE;
    // The answer is gathered in a local that starts at 0; *result is written only for a handled
    // message, so the caller's value survives a refusal.
    LRESULT answer = 0;
    BOOL handled = HandleHubRequest(message, wParam, lParam, answer);
    if (!handled && message >= WM_EXTERNAL_FIRST && message <= WM_EXTERNAL_LAST)
        handled = HandleOutsideMessage(message, wParam, lParam, answer);
    if (handled)
        *result = answer;
    return handled;
}

// TRUE means that the message was recognised, not that it succeeded. A request whose pointer is
// null is still handled, and a case that sets no result answers 0.
BOOL CExternalLink::HandleHubRequest(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message)
    {
    case WM_HUB_IS_LAUNCHED:
        result = m_host->IsLaunched() ? 1 : 0;
        if (int32_t* launched = ParamAs<int32_t>(lParam))
            *launched = static_cast<int32_t>(result);
        return TRUE;
    case WM_HUB_GET_LAUNCH_FOLDER:
        if (CString* folder = ParamAs<CString>(lParam))
            *folder = m_host->GetLaunchFolder();
        return TRUE;
    case WM_HUB_GET_EXCHANGE_FOLDER:
        if (CString* folder = ParamAs<CString>(lParam))
            *folder = m_host->GetExchangeFolder();
        result = 1;
        return TRUE;
    case WM_HUB_IS_TAG_EDITOR_STARTED:
        if (int32_t* started = ParamAs<int32_t>(lParam))
            *started = m_tagEditor.IsStarted();
        result = 1;
        return TRUE;
    case WM_HUB_GET_TAG_FILE_NAME:
        if (CString* name = ParamAs<CString>(wParam))
            *name = m_tagFileName;
        result = 1;
        return TRUE;
    case WM_HUB_SET_TAG_FILE_NAME:
        if (CString* text = ParamAs<CString>(wParam))
            SetTagFileName(*text);
        result = 1;
        return TRUE;
    case WM_HUB_CONVERT_SPECIAL_ADDRESS:
        if (CString* address = ParamAs<CString>(wParam))
            ConvertSpecialAddress(*address);
        return TRUE;
    case WM_HUB_REPLACE_NAMES_IN_EXPRESSION:
        if (CString* expression = ParamAs<CString>(wParam))
        {
            if (auto* pair = ParamAs<NameReplacementPair>(lParam); pair && !expression->IsEmpty())
                ReplaceNamesInExpression(*expression, pair->oldNames, pair->newNames);
        }
        return TRUE;
    case WM_HUB_START_TAG_EDITOR:
        StartTagEditorAndAnnounce();
        return TRUE;
    case WM_HUB_ANNOUNCE_TAG_FILES:
        AnnounceOpenProject();
        return TRUE;
    // Both messages need the record and the host list; if one is missing, nothing is started or
    // announced. They part in the last step: the first announces the hosts' tag files with the
    // help of the record, the second clears them from the host list alone.
    case WM_HUB_UPDATE_TAG_FILE_LIST:
    case WM_HUB_UPDATE_TAG_FILE_LIST2:
        if (auto* record = ParamAs<ProjectSettings>(wParam))
        {
            if (auto* hosts = ParamAs<CDWordArray>(lParam))
            {
                StartClosedTagEditor(*record, message);
                TagFileAnnouncer announcer(m_host->IsLaunched(), m_tagFileName);
                if (message == WM_HUB_UPDATE_TAG_FILE_LIST)
                    announcer.AnnounceHostTagFiles(*record, *hosts);
                else
                    announcer.ClearHostTagFiles(*hosts);
            }
        }
        return TRUE;
    case WM_HUB_WRITE_PARAMETER_FILE:
        WriteParameterFileRequest(ParamAs<CString>(wParam), ParamAs<CString>(lParam));
        return TRUE;
    // The second text is the value kept from the last WM_ABTAG_FILE_UPDATED report, and is empty
    // until one has been read.
    case WM_HUB_GET_TEXT_1201:
    case WM_HUB_GET_TEXT_1205:
        if (CString* text = ParamAs<CString>(wParam))
            *text = message == WM_HUB_GET_TEXT_1201 ? m_text1201 : m_lastUpdatedTagFile;
        result = 1;
        return TRUE;
    case WM_HUB_EXTERNAL_REQUEST_DONE:
        OnExternalRequestDone(static_cast<int>(wParam), lParam);
        return TRUE;
    case WM_HUB_MODEL_TYPE_READ:
        OnModelTypeRead(wParam != 0, ParamAs<CString>(lParam));
        return TRUE;
    default:
        return FALSE;
    }
}

// WM_GET_TAG_FILES is the one case that sets an answer; the others leave the 0 from HandleMessage.
// Unknown numbers go on to the tag editor's reports.
BOOL CExternalLink::HandleOutsideMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message)
    {
    case WM_OPEN_PROJECT:
        OnOpenProject();
        return TRUE;
    case WM_CREATE_PROJECT:
        OnCreateProject();
        return TRUE;
    case WM_EXT_RUN_CORE_COMMAND:
    case WM_EXT_RUN_CORE_COMMAND_2:
        SendToSlot(SLOT_CORE, WM_CORE_RUN_COMMAND, 1, 0);
        return TRUE;
    case WM_EXT_CLOSE:
    {
        // The hub writes the handle through the pointer, and it stays null when there is no main
        // window. This send comes back through HandleMessage, which declines it, so the hub's
        // message map answers.
        HWND mainWindow = nullptr;
        SendMessageA(m_hubWindow, WM_HUB_GET_MAIN_WINDOW, 0, Address(mainWindow));
        if (mainWindow != nullptr)
            SendMessageA(mainWindow, WM_CLOSE, 0, 0);
        return TRUE;
    }
    case WM_EXT_DM_REQUEST_1044:
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_UPDATE_DEVICE, 0, 0);
        return TRUE;
    case WM_EXT_DM_REQUEST_1046:
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REPLACE_DEVICE, 0, 0);
        return TRUE;
    case WM_EXT_DM_REQUEST_1050:
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_CLEAR_TAG_EDITOR_SHOWN, 0, 0);
        return TRUE;
    case WM_EXT_PM_REQUEST_1085:
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_COPY, 0, 0);
        return TRUE;
    case WM_REFRESH_CRW:
        OnRefreshCrossReference();
        return TRUE;
    case WM_GET_TAG_FILES:
        result = OnGetTagFiles();
        return TRUE;
    case WM_GET_MODEL_TYPE:
        OnGetModelType();
        return TRUE;
    case WM_SET_AUTOSAVE_BACKUP_PATH:
        OnSetAutosaveBackupPath();
        return TRUE;
    case WM_UPDATE_PROGRAM_FILE:
        OnUpdateProgramFile();
        return TRUE;
    case WM_VQ_PROGRAM_FILE_MODIFIED:
        OnProgramFileModified();
        return TRUE;
    case WM_EXT_PROGRAM_FILE_CHANGED:
        OnProgramFileChanged(wParam, lParam);
        return TRUE;
    default:
        return HandleTagEditorMessage(message);
    }
}

BOOL CExternalLink::HandleTagEditorMessage(UINT message)
{
    switch (message)
    {
    case WM_ABTAG_FILE_UPDATED:
        OnTagFileUpdated(message, m_lastUpdatedTagFile, WM_DM_RELOAD_HOST_TAG_FILE);
        return TRUE;
    case WM_ABTAG_RENAMED:
        OnTagFileUpdated(message, m_lastRenamedTagFile, WM_DM_RENAME_HOST_TAGS);
        return TRUE;
    case WM_ABTAG_DELETE_CONFIRMATION:
        OnDeleteConfirmation();
        return TRUE;
    default:
        return FALSE;
    }
}

// --- the launching program's requests

void CExternalLink::OnOpenProject()
{
    // Of the pair in the file only the path is used. An unreadable file drops the request before
    // any request code is set.
    CString key;
    CString path;
    if (!ParameterFile::ReadKeyValue(ExchangeFile("WM_OPEN_PROJECT"), key, path))
        return;
    // Marks an external open as under way. It is cleared again in one of three places: just below
    // when the project is already open, after a failed post, or in OnExternalRequestDone.
    m_host->SetExternalRequestCode(kRequestOpen);
    // A project that is already open is not loaded again; only the tag files and the device list
    // are brought up to date, with the same steps that OnExternalRequestDone takes after an open.
    if (IsOpenProjectFile(path))
    {
        m_host->SetExternalRequestCode(0);
        CopyTagFilesFromLaunchFolder(WM_DM_MERGE_DEVICE_TAG_DATA);
        ImportDeviceList();
        ReannounceAfterExternalRequest();
        return;
    }
    // The post returns before the message is handled, so the path travels in a heap string. The
    // receiving thread takes it over; it is deleted here only when the post failed.
    auto* posted = new CString(path);
    if (!PostToApplication(WM_APPTHREAD_EXTERNAL_OPEN_PROJECT, reinterpret_cast<LPARAM>(posted)))
    {
        delete posted;
        m_host->SetExternalRequestCode(0);
    }
}

void CExternalLink::OnCreateProject()
{
    CString path = ExchangeFile("WM_CREATE_PROJECT");
    if (!ParameterFile::CanLoad(path))
        return;
    ProjectDescriptorRecord descriptor;
    descriptor.ReadXml(path);
    // The project file's name, not its folder: a folder inside the suffix would name no file.
    CString name = NameOf(descriptor.m_FilePath);
    // The name is cut at its first dot, not its last: "Mix.vqp" gives ".Mix.tag", and "Line.A.vqp"
    // gives ".Line.tag". The suffix is set directly, without the message to the project manager
    // that SetTagFileName sends.
    int dot = name.Find('.');
    m_tagFileName = "." + (dot < 0 ? name : name.Left(dot)) + kTagFileEnding;
    m_host->SetExternalRequestCode(kRequestCreate);
    if (!PostToApplication(WM_APPTHREAD_EXTERNAL_CREATE_PROJECT, 0))
        m_host->SetExternalRequestCode(0);
}

// The application ran the posted open or create. Nothing is copied or announced without a project.
void CExternalLink::OnExternalRequestDone(int requestCode, LRESULT)
{
    // Any other code is ignored, and the code held by the host is then left as it is.
    if (requestCode != kRequestOpen && requestCode != kRequestCreate)
        return;
    // This command and the clearing of the code come before the project check, so they also happen
    // when the request left no project open and the code does not stay set.
    SendToSlot(SLOT_CORE, WM_CORE_RUN_COMMAND, 1, 0);
    m_host->SetExternalRequestCode(0);
    if (!m_host->IsProjectOpen())
        return;
    // An opened project has its tag data merged and its device list applied; a created one sends
    // the device manager a different request and has no device list applied.
    if (requestCode == kRequestOpen)
    {
        CopyTagFilesFromLaunchFolder(WM_DM_MERGE_DEVICE_TAG_DATA);
        ImportDeviceList();
    }
    else
        CopyTagFilesFromLaunchFolder(WM_DM_IMPORT_LEGACY_DEVICES);
    ReannounceAfterExternalRequest();
}

// Builds the full path of the open project and compares it as text, so a different letter case
// counts as another file. With folder "D:\Jobs\", name "Mix" and first extension "vqp" only
// "D:\Jobs\Mix.vqp" matches. If the settings or extensions cannot be had, the answer is FALSE and
// the request runs as an ordinary open.
BOOL CExternalLink::IsOpenProjectFile(const CString& path) const
{
    if (!m_host->IsProjectOpen())
        return FALSE;
    ProjectSettings settings;
    if (!SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Address(settings)))
        return FALSE;
    CStringArray extensions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROJECT_EXTENSIONS, static_cast<WPARAM>(settings.m_ModelCode),
               Address(extensions));
    if (extensions.IsEmpty())
        return FALSE;
    return path == settings.m_ProjectPath + settings.m_ProjectName + "." + extensions[0] ? TRUE : FALSE;
}

// Without a launch folder, project name or project folder the copies would land relative to
// whatever the current folder is, so they are skipped.
void CExternalLink::CopyTagFilesFromLaunchFolder(UINT deviceRequest) const
{
    CString launchFolder = m_host->GetLaunchFolder();
    CString name = FromProjectManager(WM_PM_GET_PROJECT_NAME);
    CString projectFolder = FromProjectManager(WM_PM_GET_PROJECT_FOLDER);
    if (!launchFolder.IsEmpty() && !name.IsEmpty() && !projectFolder.IsEmpty())
    {
        // With project "Mix" and the suffix ".host1.tag" this copies "Mix.Qen.tag" and
        // "Mix.host1.tag". The last argument FALSE lets a copy replace an existing file; a source
        // that does not exist is passed over and the project keeps its own file.
        for (const CString& ending : {CString(kInternalFileEnding), m_tagFileName})
            CopyFileA(launchFolder + name + ending, projectFolder + name + ending, FALSE);
    }
    // Sent even when the copies were skipped, and after them, so that the device manager finds the
    // new files in place.
    SendToSlot(SLOT_DEVICE_MANAGER, deviceRequest, 0, 0);
}

void CExternalLink::ImportDeviceList() const
{
    CString launchFolder = m_host->GetLaunchFolder();
    CString name = FromProjectManager(WM_PM_GET_PROJECT_NAME);
    if (launchFolder.IsEmpty() || name.IsEmpty())
        return;
    CString list = launchFolder + name + kDeviceListEnding;
    if (GetFileAttributesA(list) == INVALID_FILE_ATTRIBUTES)
        return;
    // The list is deleted only after the send has returned, so the device manager can still read
    // it, and a later open does not apply the same list again.
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_APPLY_OFFLINE_REPLACEMENT, 0, Address(list));
    DeleteFileA(list);
}

void CExternalLink::ReannounceAfterExternalRequest() const
{
    ProjectSettings settings;
    // The tag editor gets WM_EXT_CLOSE whether or not the settings could be read; only the
    // announcement depends on them.
    BOOL filled = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Address(settings)) != 0;
    SendToSlot(SLOT_TAG_EDITOR, WM_EXT_CLOSE, 0, 0);
    if (filled)
        AnnounceProjectTagFiles(settings);
}

void CExternalLink::OnRefreshCrossReference()
{
    // Only the answer 1 goes on; with any other the waiting file is neither read nor passed on.
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REFRESH_CROSS_REFERENCE, 0, 0) != 1)
        return;
    CString key;
    CString value;
    if (!ReadParameterFile(kRefreshFile, key, value))
        return;
    // The key decides who is told: "WCF" the launching program, "TCE" the tag editor, anything
    // else nobody. The value is already in memory, so Relay may delete the file.
    if (key == "WCF")
        Relay(SLOT_LAUNCHER, WM_REFRESH_CRW, value);
    else if (key == "TCE")
        Relay(SLOT_TAG_EDITOR, WM_REFRESH_CRW, value);
}

LRESULT CExternalLink::OnGetTagFiles()
{
    LauncherAnswers answers(m_hubWindow, m_host->GetExchangeFolder(), ProgramFolder());
    return answers.AnswerGetTagFiles();
}

// Works in two stages. A readable request is posted and answered later through OnModelTypeRead; if
// reading or posting fails, the same method is called at once with no text, so that an answer is
// written in that case too.
void CExternalLink::OnGetModelType()
{
    LauncherAnswers answers(m_hubWindow, m_host->GetExchangeFolder(), ProgramFolder());
    CString packedFile;
    if (answers.ReadModelTypeRequest(packedFile))
    {
        auto* posted = new CString(packedFile);
        if (PostToApplication(WM_APPTHREAD_READ_MODEL_TYPE, reinterpret_cast<LPARAM>(posted)))
            return;
        delete posted;
    }
    OnModelTypeRead(FALSE, nullptr);
}

// A failed reading and a null text both write an empty model type. The answer is written before
// the main window is asked to close, and closing is asked for in either case.
void CExternalLink::OnModelTypeRead(BOOL read, const CString* modelType)
{
    LauncherAnswers answers(m_hubWindow, m_host->GetExchangeFolder(), ProgramFolder());
    answers.WriteModelTypeAnswer(read && modelType ? *modelType : CString());
    answers.CloseMainWindow();
}

void CExternalLink::OnSetAutosaveBackupPath()
{
    CString key;
    CString path;
    if (!ParameterFile::ReadKeyValue(ExchangeFile("WM_SET_AUTOSAVE_BACKUP_PATH"), key, path))
        return;
    // Keeps the folder with its backslash: "D:\Bak\Mix.vqp" has its last one at 6, and Left(7)
    // gives "D:\Bak\". A path without a backslash gives an empty folder.
    CString folder = path.Left(path.ReverseFind('\\') + 1);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_COPY_FOLDER, 0, Address(folder));
}

void CExternalLink::OnUpdateProgramFile()
{
    CString path = ExchangeFile("WM_UPDATE_PROGRAM_FILE");
    if (!ParameterFile::CanLoad(path))
        return;
    ProjectDescriptorRecord descriptor;
    descriptor.ReadXml(path);
    // Unlike a create, this goes through SetTagFileName, so the project manager is told when the
    // suffix changes.
    SetTagFileName(NameOf(descriptor.m_FilePath));
}

void CExternalLink::OnProgramFileModified()
{
    // Stays 0, and is reported as not modified, when the project manager writes nothing. Without
    // an exchange folder no file is written, since its name alone would land in the current
    // folder.
    int32_t modified = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_MODIFIED, 0, Address(modified));
    if (!m_host->GetExchangeFolder().IsEmpty())
        ParameterFile::WriteStringCdc(ExchangeFile(kProgramFileModified), modified != 0);
}

void CExternalLink::OnProgramFileChanged(WPARAM wParam, LPARAM lParam)
{
    const CString* path = ParamAs<CString>(lParam);
    WriteParameterFile(CString(kProgramFileModified) + kLParamFileEnding, "", path ? *path : CString());
    SendToSlot(SLOT_LAUNCHER, WM_VQ_PROGRAM_FILE_MODIFIED, wParam, lParam);
}

// --- the tag editor's reports

void CExternalLink::OnTagFileUpdated(UINT message, CString& kept, UINT deviceRequest)
{
    CString fileName = message == WM_ABTAG_FILE_UPDATED ? "WM_ABTAG_FILE_UPDATED" : "WM_ABTAG_RENAMED";
    CString key;
    CString value;
    if (!ReadParameterFile(fileName + kLParamFileEnding, key, value))
        return;
    // Kept before the device manager is told, so a request for the text made while it works
    // already gets the new value. It receives the address of the member itself.
    kept = value;
    SendToSlot(SLOT_DEVICE_MANAGER, deviceRequest, reinterpret_cast<WPARAM>(&kept), 0);
}

void CExternalLink::OnDeleteConfirmation()
{
    CString key;
    CString value;
    if (!ReadParameterFile(kDeleteConfirmationFile, key, value))
        return;
    // Any answer but 0 counts as confirmed. The reply uses the same file name as the question, so
    // the question is deleted first, and the editor is told only once the reply is written.
    LRESULT confirmed =
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_MARK_MODIFIED, reinterpret_cast<WPARAM>(&value), 0);
    DeleteFileA(ParameterFileFolder() + kDeleteConfirmationFile);
    WriteParameterFile(kDeleteConfirmationFile, "TCE", confirmed ? "true" : "false");
    SendToSlot(SLOT_TAG_EDITOR, WM_ABTAG_DELETE_CONFIRMATION, 0, 0);
}

// --- the hub's tag-file services

void CExternalLink::SetTagFileName(const CString& text)
{
    if (text.IsEmpty())
        return;
    // "Mix.vqp" holds no ".tag" and is cut to "Mix", which becomes ".Mix.tag" below.
    // "Mix.host2.tag" keeps what follows its first dot and becomes ".host2.tag".
    CString name;
    if (text.Find(kTagFileEnding) < 0)
        name = text.Find('.') < 0 ? text : text.Left(text.Find('.'));
    else
        name = "." + text.Mid(text.Find('.') + 1);
    // The stored suffix always contains ".tag", so a bare name such as "Mix" differs from it and
    // is completed here before it is stored.
    if (name != m_tagFileName)
    {
        if (name.Find(kTagFileEnding) < 0)
            name = "." + name + kTagFileEnding;
        // The member changes only after the send has returned; a handler that asks for the suffix
        // meanwhile still gets the old one.
        CString current = m_tagFileName;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PING, reinterpret_cast<WPARAM>(&current), Address(name));
    }
    m_tagFileName = name;
}

void CExternalLink::ConvertSpecialAddress(CString& address) const
{
    if (address.IsEmpty())
        return;
    // Four values of the project's settings decide whether the old prefixes apply; if they do not,
    // the address is left as it came.
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Address(settings));
    if (UsesOldSpecialPrefixes(settings.m_ProtocolName, settings.m_PortKind,
                               static_cast<int>(settings.m_AccessTime), settings.m_FormatVersionText))
        ConvertSpecialPrefixes(address);
}

void CExternalLink::StartTagEditorAndAnnounce()
{
    LaunchTagEditor();
    AnnounceOpenProject();
}

// A tag editor closed by its user is started again, and told of the project, before it is asked to
// import or clear a host's tags: sent to no window, the request would be lost without a word. When it
// cannot be started the import says so (its parameter files are still written).
void CExternalLink::StartClosedTagEditor(const ProjectSettings& record, UINT message)
{
    // The slot may still hold the handle of a window that is gone, so the handle is tested as well
    // as the slot.
    HWND editor = GetSlotWindow(SLOT_TAG_EDITOR);
    if (editor != nullptr && ::IsWindow(editor))
        return;
    if (LaunchTagEditor())
    {
        AnnounceProjectTagFiles(record);
        return;
    }
    if (message == WM_HUB_UPDATE_TAG_FILE_LIST)
    {
        CString text;
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_TAG_IMPORT_WITHOUT_EDITOR,
                   reinterpret_cast<LPARAM>(&text));
        AfxShowMessageBox(::GetActiveWindow(), text, nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
    }
}

void CExternalLink::AnnounceOpenProject() const
{
    ProjectSettingsBundle bundle;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_INFO, 0, Address(bundle)))
        AnnounceProjectTagFiles(bundle.m_Settings);
}

void CExternalLink::AnnounceProjectTagFiles(const ProjectSettings& record) const
{
    // This method is public and can be called before Attach; without a host the program counts as
    // not launched.
    TagFileAnnouncer(m_host ? m_host->IsLaunched() : FALSE, m_tagFileName).AnnounceProjectTagFiles(record);
}

// The text is the value, a vertical bar and the key; without a bar it is all key.
void CExternalLink::WriteParameterFileRequest(const CString* fileName, const CString* text) const
{
    if (fileName == nullptr || text == nullptr)
        return;
    // The last bar divides, so the value may hold bars itself: "a|b|TCE" gives the key "TCE" and
    // the value "a|b".
    int bar = text->ReverseFind('|');
    if (bar < 0)
        WriteParameterFile(*fileName, *text, "");
    else
        WriteParameterFile(*fileName, text->Mid(bar + 1), text->Left(bar));
}

// --- the tag editor and the launching program

BOOL CExternalLink::LaunchTagEditor()
{
    return m_tagEditor.Launch();
}

void CExternalLink::CloseTagEditor()
{
    m_tagEditor.Close();
}

BOOL CExternalLink::RegisterLauncher(HWND window)
{
    if (m_host == nullptr || window == nullptr || !IsWindow(window))
        return FALSE;
    return m_host->GetSlotTable().RegisterSlot(SLOT_LAUNCHER, window);
}

// --- helpers

BOOL CExternalLink::PostToApplication(UINT message, LPARAM lParam) const
{
    // The application's thread is found as the one that made the hub window. A window that no
    // longer exists gives 0, nothing is posted, and the FALSE tells the caller to free what it
    // wanted to send.
    DWORD thread = GetWindowThreadProcessId(m_hubWindow, nullptr);
    return thread != 0 && PostThreadMessageA(thread, message, 0, lParam);
}

// The parts are joined without a separator, so the exchange folder has to end in a backslash. The
// host must be set, which HandleMessage has checked before any request gets here.
CString CExternalLink::ExchangeFile(LPCSTR request) const
{
    return m_host->GetExchangeFolder() + request + kLParamFileEnding;
}

CString CExternalLink::ProgramFolder() const
{
    return m_host->GetSlotTable().GetProgramFolder();
}
