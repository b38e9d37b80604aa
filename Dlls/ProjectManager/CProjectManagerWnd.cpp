#include "CProjectManagerWnd.h"

#include <algorithm>

#include "MessageParam.h"
#include "PackedProjectFile.h"
#include "ProgramFolderLibrary.h"
#include "ProgramFolder.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "SerializerSeries.h"
#include "SettingUses.h"
#include "SlotTable.h"
#include "SlotTableView.h"

namespace
{
constexpr UINT kFirstForwarded = 1024;
constexpr UINT kLastForwarded = 33791;
constexpr WPARAM kFirstScreenKey = 29;
constexpr UINT kSystemScreenTitleText = 305;

} // namespace

BEGIN_MESSAGE_MAP(CProjectManagerWnd, CComponentWnd)
ON_MESSAGE(WM_PM_APPLY_PROJECT_SETTINGS, OnApplyProjectSettings)
ON_MESSAGE(WM_PM_GET_PROJECT_NAME, OnGetProjectName)
ON_MESSAGE(WM_PM_GET_PROJECT_FOLDER, OnGetProjectFolder)
ON_MESSAGE(WM_PM_SET_PROJECT_FOLDER, OnSetProjectFolder)
ON_MESSAGE(WM_PM_IS_SAVING_AS, OnIsSavingAs)
ON_MESSAGE(WM_PM_REQUEST_FOLDER_COPY, OnRequestFolderCopy)
ON_MESSAGE(WM_PM_GET_PROJECT_SETTINGS, OnGetProjectSettings)
ON_MESSAGE(WM_PM_GET_LINK_FLAG_AND_BASE, OnGetLinkFlagAndBase)
ON_MESSAGE(WM_PM_REFRESH_ALL, OnRefreshAll)
ON_MESSAGE(WM_PM_GET_MODEL_BYTE, OnGetModelByte)
ON_MESSAGE(WM_PM_GET_PROJECT_FILE_FOLDER, OnGetProjectFileFolder)
ON_MESSAGE(WM_PM_SET_PARENT_FOLDER, OnSetParentFolder)
ON_MESSAGE(WM_PM_GET_ORIENTATION, OnGetOrientation)
ON_MESSAGE(WM_PM_GET_PROJECT_SETTING_A, OnGetHostProtocolCode)
ON_MESSAGE(WM_PM_IS_PROJECT_OPTION_A, OnIsProjectOptionA)
ON_MESSAGE(WM_PM_IS_PROJECT_OPTION_B, OnIsProjectOptionB)
ON_MESSAGE(WM_PM_GET_NUMBER_RANGE, OnGetNumberRange)
ON_MESSAGE(WM_PM_GET_FLAG_32, OnGetFlag32)
ON_MESSAGE(WM_PM_SET_FLAG_32, OnSetFlag32)
ON_MESSAGE(WM_PM_SET_PROJECT_SETTING_B, OnSetExchangeValue)
ON_MESSAGE(WM_PM_GET_PROJECT_SETTING_B, OnGetExchangeValue)
ON_MESSAGE(WM_PM_SET_MODIFIED, OnSetModified)
ON_MESSAGE(WM_PM_IS_MODIFIED, OnIsModified)
ON_MESSAGE(WM_PM_IS_CONVERSION_LOAD, OnIsConversionLoad)
ON_MESSAGE(WM_PM_PING, OnPing)
ON_MESSAGE(WM_PM_GET_FORMAT_VERSION_VALUE, OnGetFormatVersionValue)
ON_MESSAGE(WM_PM_SET_COPY_FOLDER, OnSetCopyFolder)
ON_MESSAGE(WM_PM_GET_PROJECT_SETTING_D, OnGetScaleMode)
ON_MESSAGE(WM_PM_GET_PROTOCOL_NAMES, OnGetProtocolNames)
ON_MESSAGE(WM_PM_REFUSE, OnRefuse)
ON_MESSAGE(WM_PM_GET_SCREEN_TITLE, OnGetScreenTitle)
ON_MESSAGE(WM_PM_TAKE_OBJECT_ID, OnTakeObjectId)
ON_MESSAGE(WM_PM_GET_OBJECT_ID_COUNTER, OnGetObjectIdCounter)
ON_MESSAGE(WM_PM_SET_OBJECT_ID_COUNTER, OnSetObjectIdCounter)
ON_MESSAGE(WM_PM_TAKE_SECOND_ID, OnTakeSecondId)
ON_MESSAGE(WM_PM_GET_SECOND_ID_COUNTER, OnGetSecondIdCounter)
ON_MESSAGE(WM_PM_SET_SECOND_ID_COUNTER, OnSetSecondIdCounter)
ON_MESSAGE(WM_PM_RELEASE_OBJECT_ID, OnReleaseObjectId)
ON_MESSAGE(WM_PM_RELEASE_SECOND_ID, OnReleaseSecondId)
ON_MESSAGE(WM_PM_GET_PANEL_SETTING, OnGetPanelSetting)
ON_MESSAGE(WM_PM_GET_PROJECT_SETTING_E, OnGetStateKind)
ON_MESSAGE(WM_PM_SET_PROJECT_SETTING_E, OnSetStateKind)
ON_MESSAGE(WM_PM_GET_NEW_PROJECT_FLAG, OnGetNewProjectFlag)
ON_MESSAGE(WM_PM_REBUILD_TAG_LIST, OnRebuildTagList)
ON_MESSAGE(WM_PM_SET_PROJECT_SETTING_F, OnSetMovieOption)
ON_MESSAGE(WM_PM_GET_SETTINGS_MEMBER, OnGetMovieSettings)
ON_MESSAGE(WM_PM_GET_PROJECT_SETTING_G, OnGetFirstStation)
ON_MESSAGE(WM_PM_GET_MODEL_VALUES, OnGetModelValues)
ON_MESSAGE(WM_PM_GET_MODEL_VALUES_2, OnGetModelValues2)
ON_MESSAGE(WM_PM_GET_PROJECT_INFO, OnGetProjectInfo)
ON_MESSAGE(WM_PM_REGISTER_SCRIPT_USES, OnRegisterScriptUses)
ON_MESSAGE(WM_PM_RESET_HOST_STATION, OnResetHostStation)
ON_MESSAGE(WM_PM_REGISTER_TEXT_USES, OnRegisterTextUses)
ON_MESSAGE(WM_PM_GET_DEVICE_RECORD, OnGetDeviceRecord)
ON_MESSAGE(WM_PM_MARK_ALL_MODIFIED, OnMarkAllModified)
ON_MESSAGE(WM_PM_CLOSE_WITHOUT_SAVE, OnCloseWithoutSave)
ON_MESSAGE(WM_PM_GRID_SETUP_DIALOG, OnGridSetupDialog)
ON_MESSAGE(WM_PM_PROJECT_NUMBER_DIALOG, OnProjectNumberDialog)
ON_MESSAGE(WM_PM_MOVIE_SETTINGS_DIALOG, OnMovieSettingsDialog)
ON_MESSAGE(WM_PM_READ_OTHER_PROJECT_SETTINGS, OnReadOtherProjectSettings)
ON_MESSAGE(WM_PM_REMAP_ADDRESS_HANDLES, OnRemapAddressHandles)
// Port assignments
ON_MESSAGE(WM_PM_APPLY_PORT_ASSIGNMENTS, OnApplyPortAssignments)
// Settings dialogs
ON_MESSAGE(WM_PM_PROJECT_SETTINGS_DIALOG, OnProjectSettingsDialog)
ON_MESSAGE(WM_PM_ALARM_LOG_SETTINGS_DIALOG, OnAlarmLogSettingsDialog)
ON_MESSAGE(WM_PM_UPDATE_ALARM_LOG_REFERENCES, OnUpdateAlarmLogReferences)
ON_MESSAGE(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, OnTrendChannelSettingsDialog)
ON_MESSAGE(WM_PM_UPDATE_TREND_CHANNEL_REFERENCES, OnUpdateTrendChannelReferences)
ON_MESSAGE(WM_PM_GET_TREND_CHANNEL_SETTINGS, OnGetTrendChannelSettings)
ON_MESSAGE(WM_PM_OPERATION_LOG_SETTINGS_DIALOG, OnOperationLogSettingsDialog)
ON_MESSAGE(WM_PM_POTENTIOMETER_DIALOG, OnPotentiometerDialog)
ON_MESSAGE(WM_PM_SCALE_FOR_CONVERSION, OnScaleForConversion)
ON_MESSAGE(WM_PM_IS_OLDER_FORMAT, OnIsOlderFormat)
ON_MESSAGE(WM_PM_IMPORT_RECIPES_CSV, OnImportRecipesCsv)
ON_MESSAGE(WM_PM_OPEN_LIBRARY_SCREEN, OnOpenLibraryScreen)
ON_MESSAGE(WM_PM_GET_PROJECT_FILE_PATH, OnGetProjectFilePath)
// the model change and the conversions to another model or kind
ON_MESSAGE(WM_PM_SYNC_TAG_FILES, OnSyncTagFiles)
ON_MESSAGE(WM_PM_COMPLETE_MODEL_CONVERSION, OnCompleteModelConversion)
ON_MESSAGE(WM_PM_COMPLETE_KIND_CONVERSION, OnCompleteKindConversion)
ON_MESSAGE(WM_PM_COMPLETE_COPY_CONVERSION, OnCompleteCopyConversion)
ON_MESSAGE(WM_PM_GET_SERIALIZER_NAME, OnGetSerializerName)
ON_MESSAGE(WM_PM_CHECK_FILE_FORMAT, OnCheckFileFormat)
ON_MESSAGE(WM_PM_SCALE_REAL_FOR_CONVERSION, OnScaleRealForConversion)
ON_MESSAGE(WM_PM_UPDATE_MESSAGES, OnUpdateMessages)
ON_MESSAGE(WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, OnGlobalScriptSettingsDialog)
ON_MESSAGE(WM_PM_GET_ALARM_BLOCK_TEXT, OnGetAlarmBlockText)
ON_MESSAGE(WM_PM_UPDATE_PANEL_SETTINGS, OnUpdatePanelSettings)
ON_MESSAGE(WM_PM_SAVE_COPY, OnSaveCopy)
ON_MESSAGE(WM_PM_SETTINGS_DIALOG_34, OnSecurityEntriesDialog)
// project renames, format conversion and save as
ON_MESSAGE(WM_PM_RENAME_PROJECT, OnRenameProject)
ON_MESSAGE(WM_PM_CONVERT_PROJECT_FORMAT, OnConvertProjectFormat)
ON_MESSAGE(WM_PM_SAVE_AS_TAG_PROJECT, OnSaveAsTagProject)
ON_MESSAGE(WM_PM_EXPORT_TEXT_CSV, OnExportTextCsv)
ON_MESSAGE(WM_PM_IMPORT_TEXT_CSV, OnImportTextCsv)
// transfers to the panel
ON_MESSAGE(WM_PM_BUILD_TRANSFER_DATA, OnBuildTransferData)
ON_MESSAGE(WM_PM_TRANSFER_DOWNLOAD, OnTransferDownload)
ON_MESSAGE(WM_PM_TRANSFER_UPLOAD, OnTransferUpload)
ON_MESSAGE(WM_PM_TRANSFER_OPERATION_3, OnTransferOperation3)
ON_MESSAGE(WM_PM_TRANSFER_OPERATION_4, OnTransferOperation4)
ON_MESSAGE(WM_PM_TRANSFER_OPERATION_5, OnTransferOperation5)
// The project checks, the folder clean-up and the save sequence.
ON_MESSAGE(WM_PM_CHECK_TRIGGER_WORD_LIMIT, OnCheckTriggerWordLimit)
ON_MESSAGE(WM_PM_CHECK_TRANSFER_FORMAT, OnCheckTransferFormat)
ON_MESSAGE(WM_PM_CHECK_FORMAT_VERSION, OnCheckFormatVersion)
ON_MESSAGE(WM_PM_REMOVE_PROJECT_FILES, OnRemoveProjectFiles)
ON_MESSAGE(WM_PM_CLEAR_COMPARE_FOLDER, OnClearCompareFolder)
ON_MESSAGE(WM_PM_CHECK_COMPARE_PROJECT, OnCheckCompareProject)
ON_MESSAGE(WM_PM_SAVE_PROJECT, OnSaveProject)
ON_MESSAGE(WM_PM_SAVE_PROJECT_AS, OnSaveProjectAs)
ON_MESSAGE(WM_PM_CLOSE_PROJECT, OnCloseProject)
// Showing a project.
ON_MESSAGE(WM_PM_SHOW_PROJECT, OnShowProject)
END_MESSAGE_MAP()

CProjectManagerWnd::CProjectManagerWnd(const ProjectManagerSeries& series)
    : m_series(series), m_programFolder(MainProgramFolder())
{
}

// The project file of the project the project database works for.
LRESULT CProjectManagerWnd::OnGetProjectFilePath(WPARAM, LPARAM lParam)
{
    auto* path = reinterpret_cast<CString*>(lParam);
    if (path == nullptr)
        return 0;
    int32_t model = 999;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    *path = PackedProjectFile::TargetPath(m_settings, m_settings.m_ProjectFolder, model);
    return 1;
}

int CProjectManagerWnd::PackProjectFolder()
{
    return PackedProjectFile::Pack(m_programFolder + "PLUGINS\\", m_settings, m_projectFolder, m_fileList);
}

CProjectManagerWnd::~CProjectManagerWnd() = default;

int CProjectManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return 0;
    return Create(SLOT_PROJECT_MANAGER);
}

void CProjectManagerWnd::CreateSubHandlers()
{
    m_screenList = std::make_unique<CScreenListWnd>(m_series);
    m_screenList->SetProjectFolder(m_projectFolder);
    m_recipeWindow = std::make_unique<CRecipeWnd>(m_series);
    m_recipeWindow->SetProjectFolder(m_projectFolder);
}

BOOL CProjectManagerWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message < WM_USER)
        return CComponentWnd::OnWndMsg(message, wParam, lParam, pResult);
    // The series' numbering comes first: a moved number reaches its request, an unanswered one gets 0.
    uint32_t request = message;
    if (!m_series.messages.Route(request))
    {
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    SlotTableView held(m_slotTable.Table());
    return DispatchRequest(request, wParam, lParam, pResult);
}

LRESULT CProjectManagerWnd::AskCurrentSerializer(UINT request, WPARAM wParam, LPARAM lParam) const
{
    const SerializerSeries* rows = m_series.currentSerializer;
    const UINT number = rows != nullptr ? rows->NumberOf(request) : request;
    return number == 0 ? 1 : SendToSlot(SLOT_CURRENT_SERIALIZER, number, wParam, lParam);
}

BOOL CProjectManagerWnd::DispatchRequest(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message >= kFirstForwarded && message <= kLastForwarded)
    {
        if (m_screenList != nullptr && m_screenList->OnWndMsg(message, wParam, lParam, pResult))
            return TRUE;
        if (m_recipeWindow != nullptr && m_recipeWindow->OnWndMsg(message, wParam, lParam, pResult))
            return TRUE;
    }
    return CComponentWnd::OnWndMsg(message, wParam, lParam, pResult);
}

// A request of the window to itself goes under the number its series gives the contract message, as
// any sender of the series sends it; one the series does not answer gives 0 here too.
LRESULT CProjectManagerWnd::SendOwnRequest(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessage(m_series.messages.SeriesNumberOf(message), wParam, lParam);
}

// Folders and names.

LRESULT CProjectManagerWnd::OnGetProjectName(WPARAM, LPARAM lParam)
{
    auto* name = ParamAs<CString>(lParam);
    if (name == nullptr)
        return 0;
    *name = m_settings.m_ProjectName;
    return 1;
}

LRESULT CProjectManagerWnd::OnGetProjectFolder(WPARAM, LPARAM lParam)
{
    if (auto* folder = ParamAs<CString>(lParam))
        *folder = m_settings.m_ConversionPending == 1 ? m_settings.m_TargetFolder : m_projectFolder;
    return 1;
}

LRESULT CProjectManagerWnd::OnSetProjectFolder(WPARAM wParam, LPARAM)
{
    auto* folder = reinterpret_cast<CString*>(wParam);
    if (folder == nullptr)
        return 0;
    m_settings.m_ProjectFolder = *folder;
    m_projectFolder = *folder;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SET_PROJECT_FOLDER, 0,
               reinterpret_cast<LPARAM>(&m_projectFolder));
    return 1;
}

LRESULT CProjectManagerWnd::OnGetProjectFileFolder(WPARAM, LPARAM lParam)
{
    if (auto* folder = ParamAs<CString>(lParam))
        *folder = m_settings.m_ConversionPending == 1 ? m_settings.m_TargetFolder : m_settings.m_ProjectPath;
    return 1;
}

LRESULT CProjectManagerWnd::OnSetParentFolder(WPARAM wParam, LPARAM)
{
    auto* folder = reinterpret_cast<CString*>(wParam);
    if (folder == nullptr)
        return 0;
    m_settings.m_ProjectPath = *folder;
    return 1;
}

LRESULT CProjectManagerWnd::OnSetCopyFolder(WPARAM, LPARAM lParam)
{
    if (auto* folder = ParamAs<CString>(lParam))
        m_settings.m_SecondParentFolder = *folder;
    return 1;
}

LRESULT CProjectManagerWnd::OnGetProjectSettings(WPARAM, LPARAM lParam)
{
    auto* target = ParamAs<ProjectSettings>(lParam);
    if (target == nullptr)
        return 0;
    target->CopyFrom(m_settings);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetProtocolNames(WPARAM wParam, LPARAM lParam)
{
    auto* protocol = reinterpret_cast<CString*>(wParam);
    auto* libraryProtocol = ParamAs<CString>(lParam);
    if (protocol == nullptr && libraryProtocol == nullptr)
        return 0;
    if (protocol != nullptr)
        *protocol = m_settings.m_ProtocolName;
    if (libraryProtocol != nullptr)
        *libraryProtocol = m_settings.m_LibraryProtocolText;
    return 1;
}

LRESULT CProjectManagerWnd::OnGetScreenTitle(WPARAM wParam, LPARAM lParam)
{
    auto* title = ParamAs<CString>(lParam);
    if (wParam < kFirstScreenKey)
    {
        if (title != nullptr)
            SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, kSystemScreenTitleText, lParam);
        return 1;
    }
    if (m_screenList == nullptr || title == nullptr)
        return 0;
    return m_screenList->GetScreenTitle(static_cast<uint32_t>(wParam), *title);
}

// Single values.

LRESULT CProjectManagerWnd::OnIsSavingAs(WPARAM, LPARAM lParam)
{
    if (auto* target = ParamAs<int32_t>(lParam))
        *target = m_savingAs;
    return 1;
}

LRESULT CProjectManagerWnd::OnRequestFolderCopy(WPARAM, LPARAM)
{
    m_folderCopyRequest = 1;
    return 1;
}

LRESULT CProjectManagerWnd::OnGetLinkFlagAndBase(WPARAM wParam, LPARAM lParam)
{
    if (auto* link = reinterpret_cast<int32_t*>(wParam))
        *link = static_cast<int32_t>(m_settings.m_LinkFlag);
    if (auto* base = ParamAs<int32_t>(lParam))
        *base = static_cast<int32_t>(m_settings.m_NumberBase);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetModelByte(WPARAM, LPARAM lParam)
{
    auto* target = ParamAs<uint8_t>(lParam);
    if (target == nullptr)
        return 0;
    *target = m_settings.m_PortKind;
    return 1;
}

LRESULT CProjectManagerWnd::OnGetOrientation(WPARAM, LPARAM lParam)
{
    if (auto* target = ParamAs<int32_t>(lParam))
        *target = static_cast<int32_t>(m_settings.m_Orientation);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetHostProtocolCode(WPARAM, LPARAM lParam)
{
    if (auto* target = ParamAs<int32_t>(lParam))
        *target = m_settings.m_HostProtocolCode;
    return 1;
}

LRESULT CProjectManagerWnd::OnIsProjectOptionA(WPARAM, LPARAM lParam)
{
    if (auto* target = ParamAs<uint8_t>(lParam))
        *target = m_settings.m_OptionWords[0] == 1 ? 1 : 0;
    return 1;
}

LRESULT CProjectManagerWnd::OnIsProjectOptionB(WPARAM, LPARAM)
{
    return m_settings.m_OptionWords[1] == 1 ? 1 : 0;
}

LRESULT CProjectManagerWnd::OnGetNumberRange(WPARAM wParam, LPARAM lParam)
{
    if (auto* first = reinterpret_cast<uint16_t*>(wParam))
        *first = m_settings.m_NumberRangeFirst;
    if (auto* last = ParamAs<uint16_t>(lParam))
        *last = m_settings.m_NumberRangeLast;
    return 1;
}

LRESULT CProjectManagerWnd::OnGetFlag32(WPARAM wParam, LPARAM lParam)
{
    auto* target = ParamAs<int32_t>(lParam);
    if (wParam == PM_FLAG_KEY && target != nullptr)
        *target = static_cast<int32_t>(m_settings.m_CardContainerFlag);
    return 0;
}

LRESULT CProjectManagerWnd::OnSetFlag32(WPARAM wParam, LPARAM lParam)
{
    auto* value = ParamAs<const int32_t>(lParam);
    if (wParam == PM_FLAG_KEY && value != nullptr)
        m_settings.m_CardContainerFlag = static_cast<uint32_t>(*value);
    return 0;
}

LRESULT CProjectManagerWnd::OnSetExchangeValue(WPARAM wParam, LPARAM)
{
    if (auto* value = reinterpret_cast<const int32_t*>(wParam))
        m_settings.m_ExchangeValue = static_cast<uint32_t>(*value);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetExchangeValue(WPARAM wParam, LPARAM)
{
    if (auto* target = reinterpret_cast<int32_t*>(wParam))
        *target = static_cast<int32_t>(m_settings.m_ExchangeValue);
    return 1;
}

LRESULT CProjectManagerWnd::OnIsConversionLoad(WPARAM, LPARAM lParam)
{
    if (auto* target = ParamAs<int32_t>(lParam))
        *target = m_conversionLoad;
    return 1;
}

// The older series rename the project file of the first ending to the second; the answer is 1 always.
LRESULT CProjectManagerWnd::OnPing(WPARAM wParam, LPARAM lParam)
{
    const auto* from = reinterpret_cast<const CString*>(wParam);
    const auto* to = ParamAs<const CString>(lParam);
    if (!m_series.renamesByEnding || from == nullptr || to == nullptr)
        return 1;
    const CString base = m_projectFolder + m_settings.m_ProjectName;
    if (::GetFileAttributesA(base + *from) != INVALID_FILE_ATTRIBUTES)
        ::MoveFileA(base + *from, base + *to);
    return 1;
}

LRESULT CProjectManagerWnd::OnRefuse(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CProjectManagerWnd::OnGetScaleMode(WPARAM, LPARAM lParam)
{
    if (auto* target = ParamAs<int32_t>(lParam))
        *target = static_cast<int32_t>(m_settings.m_ConversionScaleMode);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetPanelSetting(WPARAM, LPARAM lParam)
{
    auto* target = ParamAs<int16_t>(lParam);
    if (target == nullptr)
        return 0;
    *target = static_cast<int16_t>(m_settings.m_StartScreenNumber);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetStateKind(WPARAM, LPARAM lParam)
{
    if (auto* target = ParamAs<int32_t>(lParam))
        *target = static_cast<int32_t>(m_settings.m_StateKind);
    return 1;
}

LRESULT CProjectManagerWnd::OnSetStateKind(WPARAM, LPARAM lParam)
{
    m_settings.m_StateKind = static_cast<uint32_t>(lParam);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetNewProjectFlag(WPARAM, LPARAM lParam)
{
    if (auto* target = ParamAs<int32_t>(lParam))
        *target = m_newProject;
    return 0;
}

LRESULT CProjectManagerWnd::OnSetMovieOption(WPARAM, LPARAM lParam)
{
    if (auto* value = ParamAs<const int32_t>(lParam))
        m_movieSettings.m_SelectMode = static_cast<uint32_t>(*value);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetMovieSettings(WPARAM, LPARAM lParam)
{
    auto* target = ParamAs<SizeLimitsSetting>(lParam);
    if (target == nullptr)
        return 0;
    target->CopyFrom(m_movieSettings);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetFirstStation(WPARAM, LPARAM lParam)
{
    auto* target = ParamAs<int32_t>(lParam);
    if (target == nullptr)
        return 0;
    *target = m_settings.m_FirstStationNumber;
    return 1;
}

LRESULT CProjectManagerWnd::OnGetModelValues(WPARAM wParam, LPARAM lParam)
{
    auto* first = reinterpret_cast<int32_t*>(wParam);
    auto* second = ParamAs<int32_t>(lParam);
    if (second == nullptr)
        return 0;
    if (first == nullptr)
    {
        *second = m_tagKindInConversion;
        return 1;
    }
    *first = static_cast<int32_t>(m_settings.m_TagSourceKind);
    *second = static_cast<int32_t>(m_settings.m_OperationCode);
    return 1;
}

LRESULT CProjectManagerWnd::OnGetModelValues2(WPARAM wParam, LPARAM lParam)
{
    if (auto* model = reinterpret_cast<int32_t*>(wParam))
        *model = m_conversionSourceModel;
    if (auto* operation = ParamAs<int32_t>(lParam))
        *operation = static_cast<int32_t>(m_settings.m_OperationCode);
    return 1;
}

// Object serial counters: no bound and no wrap check, a number simply counts up and down.
namespace
{
LRESULT TakeSerial(int32_t& counter, LPARAM lParam)
{
    if (auto* target = ParamAs<int32_t>(lParam))
        *target = counter;
    ++counter;
    return 1;
}

LRESULT GetSerial(int32_t counter, LPARAM lParam)
{
    if (auto* target = ParamAs<int32_t>(lParam))
        *target = counter;
    return 1;
}
} // namespace

LRESULT CProjectManagerWnd::OnTakeObjectId(WPARAM, LPARAM lParam)
{
    return TakeSerial(m_objectSerial, lParam);
}

LRESULT CProjectManagerWnd::OnGetObjectIdCounter(WPARAM, LPARAM lParam)
{
    return GetSerial(m_objectSerial, lParam);
}

LRESULT CProjectManagerWnd::OnSetObjectIdCounter(WPARAM, LPARAM lParam)
{
    m_objectSerial = static_cast<int32_t>(lParam);
    return 1;
}

LRESULT CProjectManagerWnd::OnTakeSecondId(WPARAM, LPARAM lParam)
{
    return TakeSerial(m_secondSerial, lParam);
}

LRESULT CProjectManagerWnd::OnGetSecondIdCounter(WPARAM, LPARAM lParam)
{
    return GetSerial(m_secondSerial, lParam);
}

LRESULT CProjectManagerWnd::OnSetSecondIdCounter(WPARAM, LPARAM lParam)
{
    m_secondSerial = static_cast<int32_t>(lParam);
    return 1;
}

LRESULT CProjectManagerWnd::OnReleaseObjectId(WPARAM, LPARAM)
{
    --m_objectSerial;
    return 1;
}

LRESULT CProjectManagerWnd::OnReleaseSecondId(WPARAM, LPARAM)
{
    --m_secondSerial;
    return 1;
}

// Modified state and uses.

LRESULT CProjectManagerWnd::OnSetModified(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 0)
        m_extraModified = static_cast<uint8_t>(lParam);
    else if (m_screenList != nullptr)
        m_screenList->SetModifiedFlag(static_cast<int>(lParam));
    return 1;
}

LRESULT CProjectManagerWnd::OnIsModified(WPARAM, LPARAM lParam)
{
    if (m_modified == 0 && m_screenList != nullptr)
        m_modified = m_screenList->IsModified();
    if (m_modified == 0 && m_recipeWindow != nullptr)
        m_modified = m_recipeWindow->GetModifiedFlag();
    const std::pair<int, UINT> askers[] = {
        {SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MODIFIED},  {SLOT_PICTURE_MANAGER, WM_PIC_GET_MODIFIED},
        {SLOT_REPRESENTATION, WM_REP_GET_MODIFIED},    {SLOT_DEVICE_MANAGER, WM_DM_GET_MODIFIED},
        {SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_MODIFIED}, {SLOT_USER_MANAGER, WM_SEC_GET_MODIFIED},
        {SLOT_SOUND_MANAGER, WM_SND_GET_MODIFIED}};
    for (const auto& asker : askers)
        if (m_modified == 0)
            SendToSlot(asker.first, asker.second, 0, reinterpret_cast<LPARAM>(&m_modified));
    if (m_extraModified != 0)
        m_modified = m_extraModified;
    // An edit of an open screen (a part dragged) is a change too; it is asked each time, not kept, as
    // the screen's own close may still discard it.
    if (auto* target = ParamAs<int32_t>(lParam))
        *target = m_modified != 0 || m_screenList == nullptr ? m_modified : m_screenList->HasChanges();
    return 1;
}
