// The hub's copy of a project under another model or protocol: the old project file unpacked into the
// new folder, the files renamed, the device types reloaded, the tag files the new protocol no longer
// uses deleted, the device, message, script, picture and sound components and the screens adapted, the
// settings read again and everything marked modified, in a progress window of its own.
#include <windows.h>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "ModelChangeProgress.h"
#include "ProjectManagerTexts.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "WindowWords.h"

namespace
{
constexpr WPARAM kModelChangeDeviceFile = 47;
constexpr uint32_t kModelChangeOperation = 47;
constexpr WPARAM kAddressScope = 6;
constexpr WPARAM kCheckStations = 1;
constexpr int kHostTagFiles = 16;
constexpr uint32_t kControllerNativeTags = 2;
constexpr uint32_t kSecondNativeTags = 3;

void DeleteIfPresent(const CString& path)
{
    if (::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
        ::DeleteFileA(path);
}
} // namespace

LRESULT CProjectManagerWnd::OnSyncTagFiles(WPARAM wParam, LPARAM lParam)
{
    const auto* old = reinterpret_cast<const ProjectSettings*>(wParam);
    const auto* target = reinterpret_cast<const ProjectSettings*>(lParam);
    if (old == nullptr || target == nullptr)
        return 0;
    ModelChangeProgress progress;
    progress.Open(TXT_UI_CONVERSION_TITLE, TXT_UI_CONVERSION_FIRST_LINE, TXT_UI_MODEL_CHANGE_SECOND_LINE);
    progress.ShowProject(m_settings.m_ProjectName);
    m_tagKindInConversion = old->m_TagSourceKind == 1 ? 0 : static_cast<int32_t>(old->m_TagSourceKind);
    LRESULT s = UnpackAndReloadScreenList(*old, *target);
    progress.SetStepSizeForScreens(CountScreensForProgress());
    s = AdaptComponentsToModelChange(*old, *target, s);
    m_tagKindInConversion = -1;
    if (s == 1)
        s = AdaptRecordsToModelChange(*old, *target);
    progress.Advance();
    if (s == 1)
        s = m_screenList->AdaptScreensToModel(progress.Window());
    if (m_addressShift == 1)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, kAddressScope, 0);
    m_addressShift = 0;
    if (s == 1)
        MarkConvertedProjectModified();
    progress.Finish();
    return FinishModelChange(*old, *target, s);
}

// The device types and tag files, the stations, the message texts and the scripts for the new model
// and protocol; the tag kind in conversion is the old project's while they adapt.
LRESULT CProjectManagerWnd::AdaptComponentsToModelChange(const ProjectSettings& old,
                                                         const ProjectSettings& target, LRESULT s)
{
    const bool protocolCodeChanged =
        old.m_ProtocolName == target.m_ProtocolName && old.m_HostProtocolCode != target.m_HostProtocolCode;
    if (s == 1)
        s = RenameConvertedFiles(old, target, false);
    if (s == 1)
        s = OpenDeviceTypes();
    DeleteUnusedTagFiles(old, target);
    if (s == 1)
        s = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_TAKE_OVER_DEVICE_FILE, kModelChangeDeviceFile, 0);
    s = KeepFirstFailure(s, ShiftAddressesForLink(old, target));
    if (s == 1)
        s = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES, m_settings.m_ConversionPending, 0);
    if (s == 1)
        s = AdaptScriptsToChange(protocolCodeChanged);
    return s;
}

// The pictures, sounds, recipes and the settings read again from the adapted folder.
LRESULT CProjectManagerWnd::AdaptRecordsToModelChange(const ProjectSettings& old,
                                                      const ProjectSettings& target)
{
    LRESULT s = AdaptPicturesToModel();
    if (s == 1)
        LoadProjectSounds();
    if (s == 1)
        s = m_recipeWindow != nullptr ? m_recipeWindow->LoadRecipeData(0) : 0;
    if (s == 1)
        s = ReadSettingsAfterModelChange(old, target);
    return s;
}

// The screen list shown again, the ports and host links of the new protocol, the CSV step, and on
// success the user told and the main window's project information refreshed.
LRESULT CProjectManagerWnd::FinishModelChange(const ProjectSettings& old, const ProjectSettings& target,
                                              LRESULT s)
{
    if (m_screenList != nullptr)
        m_screenList->RebuildScreenListDisplay();
    RefillSerialPorts(old, target);
    s = ResetHostLinksOnChange(old, target, s);
    DeleteProjectCsvAndCheckTags();
    if (s == 1)
        ReportModelChanged();
    m_settings.m_LibraryProtocolText.Empty();
    return s;
}

// A native-tag project changed by the model change loses its controller tag files; a project that
// now takes controller-native tags loses its plain host tag file.
void CProjectManagerWnd::DeleteUnusedTagFiles(const ProjectSettings& old, const ProjectSettings& target) const
{
    const CString base = m_settings.m_ProjectFolder + m_settings.m_ProjectName;
    const bool nativeTags =
        old.m_TagSourceKind == kControllerNativeTags || old.m_TagSourceKind == kSecondNativeTags;
    if (nativeTags && target.m_OperationCode == kModelChangeOperation)
    {
        DeleteIfPresent(base + ".ABTag.DAT");
        for (int host = 0; host < kHostTagFiles; ++host)
        {
            CString suffix;
            suffix.Format(".Host%d.tag", host);
            DeleteIfPresent(base + suffix);
        }
        CString extension;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION, 0, Ptr(&extension));
        if (!extension.IsEmpty())
            DeleteIfPresent(base + "." + extension);
    }
    else if (target.m_TagSourceKind == kControllerNativeTags)
        DeleteIfPresent(base + ".host1.tag");
}

// Stations are checked against the project's range unless the new project numbers its stations on a
// link it already had; a link switched off clears them. The device manager stays in scope 6 while
// the stations are checked.
LRESULT CProjectManagerWnd::ShiftAddressesForLink(const ProjectSettings& old, const ProjectSettings& target)
{
    m_addressShift = target.m_LinkFlag == 1 && old.m_LinkFlag <= 1 ? 0 : 1;
    LRESULT answer = 1;
    if (m_addressShift == 1)
        answer = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_ADDRESS_STATIONS, kCheckStations,
                            Ptr(&m_settings.m_HostLinkValue2));
    if (old.m_LinkFlag == 1 && target.m_LinkFlag == 0)
        answer = KeepFirstFailure(answer, SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_CLEAR_ADDRESS_STATIONS, 0,
                                                     Ptr(&m_settings.m_HostLinkValue2)));
    if (m_addressShift == 1)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, kAddressScope, 0);
    return answer;
}

// The settings as the current serializer reads them from the adapted folder; of the bundle read with
// them the window takes the log, trend and operation-log settings, the trigger settings, the protocol
// code and the settings address groups.
LRESULT CProjectManagerWnd::ReadSettingsAfterModelChange(const ProjectSettings& old,
                                                         const ProjectSettings& target)
{
    ProjectSettingsBundle bundle;
    PrepareSettingsBundle(bundle);
    LRESULT s = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS, 0, Ptr(&m_settings));
    ApplyStationDefaults(true);
    if (old.m_LinkFlag == 0 && target.m_LinkFlag == 1)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_STATION_COUNT, 0, Ptr(&m_settings.m_StationBlockCount));
    ReadPortListModes();
    if (s != 1)
        return s;
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0, Ptr(&bundle));
    s = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, Ptr(&bundle));
    if (s != 1)
        return s;
    m_alarmLogSettings = bundle.m_CellTable;
    m_trendChannelSettings.CopyFrom(bundle.m_LoggingSettings);
    m_operationLogSettings.CopyFrom(bundle.m_OperationLogSettings);
    const ProjectSettings& read = bundle.m_Settings;
    m_settings.m_Trigger = read.m_Trigger;
    m_settings.m_TriggerTable = read.m_TriggerTable;
    for (size_t i = 0; i < 5; ++i)
        m_settings.SettingsAddress(i) = read.SettingsAddress(i);
    m_settings.m_HostProtocolCode = read.m_HostProtocolCode;
    m_settings.m_FifthGroupAddresses = read.m_FifthGroupAddresses;
    s = TakeSecurityAndProtocol(bundle);
    ResolvePortFunctions(m_settings);
    return s;
}
