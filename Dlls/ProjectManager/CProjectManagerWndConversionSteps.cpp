// The steps that the model change and the three conversion completions share: the old project file
// unpacked into the new folder, the device types of the protocol, the pictures and the components'
// modified flags, the re-read settings bundle, the host-link values and the closing CSV step. A step
// whose answer is kept never turns an earlier failure back into success.
#include <windows.h>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CFileException.h"
#include "CScreenListWnd.h"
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
#include "Contracts/UserManager/UserManagerMessages.h"
#include "FolderFiles.h"
#include "HostLinkDefaults.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "MessageBox.h"
#include "PackedProjectFile.h"
#include "ProjectManagerTexts.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "UiText.h"
#include "WindowWords.h"

namespace
{
constexpr int kReloadScreenListCode = 26;
constexpr WPARAM kAddressScope = 6;
constexpr uint32_t kPackedSaveMode = 137;
constexpr uint32_t kPlainOperation = 24;
constexpr uint32_t kAlarmLogRows = 128;
constexpr uint32_t kAlarmLogColumns = 16;
constexpr int32_t kSerial1Port = 1;

bool IsFile(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The hub opened the new project in its copy of the folder, and that open wrote files of the new name
// (the script file, for one) beside the copied files of the old name. The copied files are the
// project's data and replace them; left there, they would fail the renames that follow.
void RemoveFilesTheCopyReplaces(const CString& folder, const CString& oldName, const CString& newName)
{
    if (oldName.CompareNoCase(newName) == 0)
        return;
    const CString prefix = newName + ".";
    for (const CString& file : FolderFiles::Matching(folder, prefix + "*"))
    {
        if (file.GetLength() <= prefix.GetLength() || file.Left(prefix.GetLength()).CompareNoCase(prefix) != 0)
            continue;
        if (IsFile(folder + oldName + file.Mid(newName.GetLength())))
            ::DeleteFileA(folder + file);
    }
}
} // namespace

// A missing old project file is nothing to unpack; a failed unpacking stays the answer, whatever the
// screen list's reload answers after it.
LRESULT CProjectManagerWnd::UnpackAndReloadScreenList(const ProjectSettings& old,
                                                      const ProjectSettings& target)
{
    int32_t model = 999;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(&model));
    const CString oldProjectFile = PackedProjectFile::TargetPath(old, old.m_ProjectFolder, model);
    LRESULT unpacked = 1;
    if (IsFile(oldProjectFile))
        unpacked =
            PackedProjectFile::Unpack(m_programFolder + "PLUGINS\\", oldProjectFile, target.m_ProjectFolder);
    const LRESULT reloaded =
        m_screenList != nullptr
            ? m_screenList->LoadScreenList(m_settings.m_ProjectFolder, kReloadScreenListCode, FALSE)
            : 0;
    return unpacked == 1 ? reloaded : 0;
}

// The old project's files take the new project's name (and, across series, its models' extensions); a
// file error fails the step instead of leaving the message.
LRESULT CProjectManagerWnd::RenameConvertedFiles(const ProjectSettings& old, const ProjectSettings& target,
                                                 bool acrossModels)
{
    try
    {
        if (!acrossModels)
        {
            RemoveFilesTheCopyReplaces(target.m_ProjectFolder, old.m_ProjectName, target.m_ProjectName);
            return RenameProjectFilesBetweenProjects(old, target);
        }
        return RenameArchiveProjectFiles(static_cast<const ProjectOpenRecord&>(old),
                                         static_cast<const ProjectOpenRecord&>(target));
    }
    catch (CFileException* error)
    {
        error->Delete();
        return 0;
    }
}

int CProjectManagerWnd::CountScreensForProgress() const
{
    int32_t count = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, PM_COUNT_CLOSED_SCREENS, Ptr(&count));
    return count;
}

LRESULT CProjectManagerWnd::OpenDeviceTypes()
{
    CString protocol = m_settings.m_ProtocolName;
    CString definitionFile;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DEVICE_DEFINITION_FILE, reinterpret_cast<WPARAM>(&protocol),
               Ptr(&definitionFile));
    return SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, Ptr(&definitionFile));
}

LRESULT CProjectManagerWnd::AdaptPicturesToModel()
{
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOCK, MSGM_LOCK_REFERENCES, 0);
    const LRESULT answer = SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_NEXT_TAKE_OVER_SCREEN, 0, 0);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_UNLOCK, MSGM_LOCK_REFERENCES, 0);
    return answer;
}

// While addresses are checked for a link the scripts check theirs in the same scope; otherwise they
// convert their tags after a protocol-code change, or are rewritten for the new model.
LRESULT CProjectManagerWnd::AdaptScriptsToChange(bool protocolCodeChanged)
{
    if (m_addressShift != 1)
        return SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE,
                          protocolCodeChanged ? SCRIPT_LOAD_CONVERT_TAGS : SCRIPT_LOAD_REWRITE, 0);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, kAddressScope, 0);
    const LRESULT answer = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE, SCRIPT_LOAD_STATION_LIMITS,
                                      Ptr(&m_settings.m_HostLinkValue2));
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, kAddressScope, 0);
    return answer;
}

// The project being converted starts from the window's settings; the alarm-log table is sized for the
// read and the movie lists are those of the new folder.
void CProjectManagerWnd::PrepareSettingsBundle(ProjectSettingsBundle& bundle)
{
    bundle.m_Settings.CopyFrom(m_settings);
    bundle.m_CellTable = CellTableSetting(kAlarmLogRows, kAlarmLogColumns);
    LoadMovieLists(m_movieSettings);
    bundle.m_SizeLimits.CopyFrom(m_movieSettings);
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, Ptr(&bundle.m_Settings.m_CommInterfaces));
}

// The security data read with the settings becomes the project's; only then are the protocol
// table's addresses registered.
LRESULT CProjectManagerWnd::TakeSecurityAndProtocol(ProjectSettingsBundle& bundle)
{
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_SECURITY_RECORD, 0, Ptr(&bundle.m_UserAccountSettings));
    if (SendToSlot(SLOT_USER_MANAGER, WM_SEC_LOAD_PROJECT, 0, 0) != 1)
        return 0;
    return SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_REPLACE_TABLE,
                      reinterpret_cast<WPARAM>(&m_settings.m_CommInterfaces), 0);
}

// Without the protocol's station defaults every station loses its address and number; with them each
// takes the default number when takeNumbers is set.
LRESULT CProjectManagerWnd::ApplyStationDefaults(bool takeNumbers)
{
    CString protocol = m_settings.m_ProtocolName;
    HostTextEntry defaults;
    const LRESULT answer = SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_TEXT,
                                      reinterpret_cast<WPARAM>(&protocol), Ptr(&defaults));
    for (HostTextEntry& station : m_settings.StationTable())
    {
        if (answer != 0 && !takeNumbers)
            continue;
        station.m_Port = answer == 0 ? 0 : defaults.m_Port;
        if (answer == 0)
            station.m_Text = "0.0.0.0";
    }
    return answer;
}

void CProjectManagerWnd::MarkConvertedProjectModified()
{
    m_modified = 1;
    if (m_screenList != nullptr)
        m_screenList->SetModifiedFlag(1);
    if (m_recipeWindow != nullptr)
        m_recipeWindow->SetModifiedFlag(1);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_MODIFIED, 0, 1);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SET_MODIFIED, 0, 1);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_MODIFIED, 0, 1);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_MODIFIED, 0, 1);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_MODIFIED, 0, 1);
}

// A changed panel variant or protocol name puts the host links back to the protocol's defaults, which
// settles any pending settings; each answer is kept only while everything before it succeeded.
LRESULT CProjectManagerWnd::ResetHostLinksOnChange(const ProjectSettings& old, const ProjectSettings& target,
                                                   LRESULT s)
{
    // The model byte is the panel variant the two records compare.
    if (old.m_PortKind == target.m_PortKind && old.m_ProtocolName == target.m_ProtocolName)
        return s;
    const LRESULT answer = HostLinkDefaults::Reload(m_settings);
    ApplyHostItemDefaults(m_settings);
    m_settings.m_PendingSettingsMarker = 0;
    return KeepFirstFailure(s, answer);
}

// Each SERIAL1 port of the new model offers the protocol's functions again; a port whose old function is
// no longer offered takes the first one offered.
void CProjectManagerWnd::RefillSerialPorts(const ProjectSettings& old, const ProjectSettings& target)
{
    CString protocol = m_settings.m_ProtocolName;
    const CPtrArray& newPorts = target.m_Links.m_Links.Pointers();
    const CPtrArray& oldPorts = old.m_Links.m_Links.Pointers();
    const CPtrArray& ports = m_settings.PortList().m_Links.Pointers();
    for (int i = 0; i < newPorts.GetSize() && i < ports.GetSize(); ++i)
    {
        auto* entry = dynamic_cast<LinkSetting1*>(static_cast<LinkSetting*>(ports.GetAt(i)));
        if (static_cast<const LinkSetting*>(newPorts.GetAt(i))->m_Kind != kSerial1Port || entry == nullptr)
            continue;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_OFFERED_PORT_VALUES, reinterpret_cast<WPARAM>(&protocol),
                   Ptr(entry));
        const CDWordArray& offered = entry->OfferedChoices();
        const auto* oldPort =
            i < oldPorts.GetSize() ? static_cast<const LinkSetting*>(oldPorts.GetAt(i)) : nullptr;
        const int32_t chosen = oldPort != nullptr ? oldPort->Function() : entry->Function();
        bool stillOffered = false;
        for (int k = 0; k < offered.GetSize(); ++k)
            stillOffered = stillOffered || static_cast<int32_t>(offered[k]) == chosen;
        if (!stillOffered && offered.GetSize() > 0)
            entry->Function() = static_cast<int32_t>(offered[0]);
    }
}

void CProjectManagerWnd::ReadPortListModes()
{
    CString protocol = m_settings.m_ProtocolName;
    uint8_t modes[2] = {m_settings.PortList().m_PortListVariant, m_settings.PortList().m_SubMode};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_LIST_MODE, reinterpret_cast<WPARAM>(&protocol), Ptr(modes));
    m_settings.PortList().m_PortListVariant = modes[0];
    m_settings.PortList().m_SubMode = modes[1];
}

void CProjectManagerWnd::DeleteProjectCsvAndCheckTags()
{
    CString csvFile;
    csvFile.Format("%s%s.%s", static_cast<LPCSTR>(m_settings.m_ProjectFolder),
                   static_cast<LPCSTR>(m_settings.m_ProjectName), "csv");
    if (IsFile(csvFile))
        ::DeleteFileA(csvFile);
    m_settings.SaveMode() = kPackedSaveMode;
    m_settings.m_OperationCode = kPlainOperation;
    int32_t unresolved = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, m_series.deviceCounterRequest, 0, Ptr(&unresolved));
    if (unresolved == 0)
        return;
    CString format, text;
    FetchMessageText(TXT_MSG_UNRESOLVED_TAGS, format);
    text.Format(format, unresolved);
    AfxMessageBox(text, MB_ICONWARNING);
}

void CProjectManagerWnd::ReportModelChanged() const
{
    AfxMessageBox(MessageBoxText(TXT_MSG_MODEL_CHANGED), MB_ICONWARNING);
    HWND mainWindow = nullptr;
    SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, Ptr(&mainWindow));
    if (mainWindow != nullptr)
        ::SendMessageA(mainWindow, WM_CORE_MAIN_UPDATE_PROJECT_INFO, 0, 0);
}
