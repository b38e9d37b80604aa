// The project manager's requests that hand out its settings records, run one settings dialog or mark
// the whole project modified, and the movie list it keeps in the project folder.
#include "SettingUses.h"
#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/SecurityEntriesRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "ConversionProgress.h"
#include "MovieListFile.h"
#include "ProjectManagerTexts.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "UiText.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr WPARAM kDefaultFormatEdit = 94;
constexpr WPARAM kSecurityRecordRequest = 1;
constexpr uint32_t kMovieControlUseKind = 27;
constexpr uint64_t kAlarmBlockCells = 16;
constexpr uint32_t kPackedProjectSaveMode = 137;
constexpr int32_t kSecurityTextMode = 1;
constexpr int16_t kShownEntryFlag = 1 << 1;

LRESULT RunDialog(WPARAM code, void* record)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, code, reinterpret_cast<LPARAM>(record));
}
} // namespace

void CProjectManagerWnd::LoadMovieLists(SizeLimitsSetting& settings) const
{
    MovieListFile(m_series, m_projectFolder).Load(settings);
}

BOOL CProjectManagerWnd::SaveMovieList() const
{
    return MovieListFile(m_series, m_projectFolder).Save(m_movieSettings);
}

void CProjectManagerWnd::FillProjectInfo(ProjectSettingsBundle& bundle)
{
    bundle.m_CellTable = m_alarmLogSettings;
    bundle.m_SizeLimits.CopyFrom(m_movieSettings);
    bundle.m_OperationLogSettings.CopyFrom(m_operationLogSettings);
    bundle.m_LoggingSettings.CopyFrom(m_trendChannelSettings);
    bundle.m_EntryTableSetting.CopyFrom(m_potentiometerSettings);
    bundle.m_Settings.CopyFrom(m_settings);
    // A series that keeps one project script keeps it in the project file as the trigger table's first
    // entry, where its sheet does not write.
    if (m_series.globalScriptsOnProjectTrigger && bundle.m_Settings.m_TriggerTable.m_Entries.GetSize() > 0)
        bundle.m_Settings.m_TriggerTable.m_Entries[0] = m_settings.m_Trigger;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD, kSecurityRecordRequest,
               reinterpret_cast<LPARAM>(&bundle.m_UserAccountSettings));
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0,
               reinterpret_cast<LPARAM>(&bundle.m_Settings.m_CommInterfaces));
}

LRESULT CProjectManagerWnd::OnGetProjectInfo(WPARAM, LPARAM lParam)
{
    auto* bundle = reinterpret_cast<ProjectSettingsBundle*>(lParam);
    if (bundle == nullptr)
        return 0;
    FillProjectInfo(*bundle);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetDeviceRecord(WPARAM, LPARAM lParam)
{
    auto* target = reinterpret_cast<CellTableSetting*>(lParam);
    if (target == nullptr)
        return 0;
    *target = m_alarmLogSettings;
    return 1;
}

LRESULT CProjectManagerWnd::OnMarkAllModified(WPARAM, LPARAM)
{
    m_modified = 1;
    if (m_screenList != nullptr)
        m_screenList->MarkAllModified();
    int32_t modified = 1;
    auto flag = reinterpret_cast<LPARAM>(&modified);
    SendToSlot(SLOT_SOUND_MANAGER, WM_SND_SET_MODIFIED, 0, flag);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_MODIFIED, 0, 1);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_MODIFIED, 0, 1);
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_MODIFIED, 0, flag);
    if (m_recipeWindow != nullptr)
        m_recipeWindow->SetModifiedFlag(1);
    return 1;
}

// The user answered No to the save question: the screens close without a question of their own and
// nothing is written, so a saved project stays as it was and a never-saved one leaves no file.
LRESULT CProjectManagerWnd::OnCloseWithoutSave(WPARAM, LPARAM)
{
    if (m_screenList == nullptr)
        return 0;
    m_screenList->ClearOpenScreensModified();
    LRESULT result = 0;
    m_screenList->OnWndMsg(WM_PM_CLOSE_ALL_SCREENS, 0, 0, &result);
    m_screenList->SetModifiedFlag(0);
    return result;
}

LRESULT CProjectManagerWnd::OnGridSetupDialog(WPARAM, LPARAM lParam)
{
    if (RunDialog(DLG_GRID_SETUP, reinterpret_cast<void*>(lParam)) != 1)
        return 0;
    m_modified = 1;
    return 1;
}

LRESULT CProjectManagerWnd::OnProjectNumberDialog(WPARAM, LPARAM)
{
    ProjectSettingsBundle bundle;
    FillProjectInfo(bundle);
    return RunDialog(DLG_MEMORY_ALLOCATION, &bundle);
}

LRESULT CProjectManagerWnd::OnMovieSettingsDialog(WPARAM, LPARAM)
{
    SizeLimitsSetting edited;
    edited.CopyFrom(m_movieSettings);
    LRESULT answer = RunDialog(DLG_MOVIE_AND_VIDEO_SETTING_PSHEET, &edited);
    if (answer == 1)
    {
        SettingUses::Move(UseOwner::DeviceAddresses, m_movieSettings.m_ControlAddress,
                          edited.m_ControlAddress, kMovieControlUseKind);
        m_movieSettings.CopyFrom(edited);
        m_modified = 1;
    }
    // The picker is asked for one run only; the video mode is the project's own.
    m_movieSettings.m_SelectMode = 0;
    return answer;
}

LRESULT CProjectManagerWnd::OnReadOtherProjectSettings(WPARAM wParam, LPARAM lParam)
{
    auto* path = reinterpret_cast<const CString*>(wParam);
    if (path == nullptr)
        return 0;
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_FILE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    int dot = path->ReverseFind('.');
    CString projectFile = (dot >= 0 ? path->Left(dot) : *path) + "." + extension;
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_WORKER_A,
                      reinterpret_cast<WPARAM>(&projectFile), lParam);
}

LRESULT CProjectManagerWnd::OnUpdateMessages(WPARAM, LPARAM)
{
    LRESULT fetched = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_LIST,
                                 reinterpret_cast<WPARAM>(&m_messageDefaults), 0);
    if (fetched == 0)
        return 0;
    LRESULT edited = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_LANGUAGES, kDefaultFormatEdit,
                                reinterpret_cast<LPARAM>(&m_messageDefaults));
    if (edited != 1)
        return edited;
    CMessageTextList current;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&current), 0);
    m_messageDefaults = current;
    m_modified = 1;
    return 1;
}

// The first nonzero message number among the block's 16 cells; 1 when there is none or no row is in
// use. A block past the table reads as one without texts.
LRESULT CProjectManagerWnd::OnGetAlarmBlockText(WPARAM wParam, LPARAM lParam)
{
    auto* target = reinterpret_cast<int32_t*>(lParam);
    if (target == nullptr)
        return 0;
    *target = 1;
    if (m_alarmLogSettings.RowsInUse() == 0)
        return 1;
    const uint64_t first = static_cast<uint64_t>(wParam) * kAlarmBlockCells;
    const uint64_t cells = static_cast<uint64_t>(m_alarmLogSettings.m_Cells.GetSize());
    for (uint64_t i = first; i < first + kAlarmBlockCells && i < cells; ++i)
    {
        uint16_t number = m_alarmLogSettings.m_Cells[static_cast<int>(i)].MessageNumber();
        if (number != 0)
        {
            *target = number;
            break;
        }
    }
    return 1;
}

// Takes the memory allocation's values from the bundle: the four panel values, the alarm-log entry
// count shared with the trend channels, and the operation log's value; any of them changed marks the
// project changed.
LRESULT CProjectManagerWnd::OnUpdatePanelSettings(WPARAM, LPARAM lParam)
{
    auto* bundle = reinterpret_cast<const ProjectSettingsBundle*>(lParam);
    if (bundle == nullptr)
        return 0;
    const ProjectSettings& edited = bundle->m_Settings;
    const uint16_t sharedCount = bundle->m_CellTable.m_AlarmLogEntryCount;
    const uint32_t operationLogValue = bundle->m_OperationLogSettings.m_PanelValue;
    // The operation log's entry count too: a change of it alone would be lost by a close that asks nothing.
    const bool changed = edited.m_LinkAreaSizes != m_settings.m_LinkAreaSizes ||
                         edited.m_OperationLogEntryCount != m_settings.m_OperationLogEntryCount ||
                         edited.m_LogSampleCount != m_settings.m_LogSampleCount ||
                         sharedCount != m_alarmLogSettings.m_AlarmLogEntryCount ||
                         operationLogValue != m_operationLogSettings.m_PanelValue;
    m_settings.m_LinkAreaSizes = edited.m_LinkAreaSizes;
    m_settings.m_OperationLogEntryCount = edited.m_OperationLogEntryCount;
    m_settings.m_LogSampleCount = edited.m_LogSampleCount;
    m_alarmLogSettings.m_AlarmLogEntryCount = sharedCount;
    m_trendChannelSettings.m_AlarmLogEntryCount = sharedCount;
    m_operationLogSettings.m_PanelValue = operationLogValue;
    if (changed)
        m_modified = 1;
    return 1;
}

// The save sequence writes the packed project file into the copy folder; the parent folder comes back
// afterwards, the save mode stays that of a packed project file.
LRESULT CProjectManagerWnd::OnSaveCopy(WPARAM, LPARAM)
{
    m_settings.SaveMode() = kPackedProjectSaveMode;
    const CString parentFolder = m_settings.m_ProjectPath;
    m_settings.m_ProjectPath = m_settings.m_SecondParentFolder;
    SendOwnRequest(WM_PM_SAVE_PROJECT, 0, 0);
    m_settings.m_ProjectPath = parentFolder;
    return 1;
}

// The entries whose flag word marks them as shown, in order.
void CProjectManagerWnd::CollectShownEntries(const AddressListSetting& record, SecurityEntriesRecord& dialog)
{
    for (int i = 0; i < record.m_Names.GetSize(); ++i)
    {
        const auto* entry = static_cast<const IndexedNameSetting*>(record.m_Names.GetAt(i));
        if (entry != nullptr && (entry->m_Index & kShownEntryFlag) != 0)
            dialog.m_Entries.Add(*entry);
    }
}

// The security entries the user manager marks as shown go to the dialog, which runs when there is
// something to show: in the text mode always unless the text is empty, otherwise when an entry was
// taken and the last one taken has a name.
LRESULT CProjectManagerWnd::OnSecurityEntriesDialog(WPARAM, LPARAM lParam)
{
    ProjectSettingsBundle bundle;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD, kSecurityRecordRequest,
               reinterpret_cast<LPARAM>(&bundle.m_UserAccountSettings));
    const AddressListSetting& security = bundle.m_UserAccountSettings;
    const bool textMode = security.SecurityMode() == kSecurityTextMode;
    if (textMode && security.SecurityText().IsEmpty())
        return 1;
    SecurityEntriesRecord dialog;
    CollectShownEntries(security, dialog);
    if (!textMode)
    {
        if (dialog.m_Entries.GetSize() == 0)
            return 0;
        if (dialog.m_Entries[dialog.m_Entries.GetSize() - 1].m_Name.IsEmpty())
            return 1;
    }
    dialog.m_FormatVersion = m_settings.m_FormatVersionText;
    dialog.m_Value = static_cast<int32_t>(lParam);
    return RunDialog(DLG_SECURITY_ENTRIES, &dialog);
}

void CProjectManagerWnd::ShowSaveProgressFile(const CString& fileName) const
{
    if (m_progressWindow == nullptr)
        return;
    CString phase;
    FetchUiText(TXT_UI_SCREEN_LOADING, phase);
    ConversionProgress(m_progressWindow).Show(fileName, phase);
}

void CProjectManagerWnd::ShowSaveProgressPhase(int phase) const
{
    if (m_progressWindow == nullptr)
        return;
    CString text;
    FetchUiText(phase == 1 ? TXT_UI_SCREEN_CONVERTED : TXT_UI_SCREEN_FAILED, text);
    ConversionProgress(m_progressWindow).Show(CString(), text);
}
