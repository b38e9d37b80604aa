// The last steps of the hub's conversions into a new project of another model, of another kind or of
// another kind within the series: the old project file unpacked into the new folder, the files renamed,
// every component reloaded for the new model, the old project's settings read and carried over, the
// screens converted (and scaled between the panel sizes for a model conversion) and everything marked
// modified, so that the next save writes the project in its new form.
#include <windows.h>

#include <algorithm>

#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "ModelChangeProgress.h"
#include "ProjectManagerTexts.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SettingUses.h"
#include "SlotTable.h"
#include "WindowWords.h"

namespace
{
constexpr uint32_t kStateWhileConverting = 26;
constexpr uint32_t kStateAfterConversion = 22;
constexpr uint32_t kScaleBetweenModels = 3;
constexpr uint32_t kNoScale = 1;
// Text-kind options that the new panel's text kind decides.
constexpr uint32_t kTextKindByPanel = 2;
constexpr uint32_t kTextKindByPanelToo = 3;
constexpr WPARAM kModelDeviceFile = 0;
constexpr WPARAM kCopyDeviceFile = 47;
constexpr WPARAM kAddressScope = 6;
constexpr WPARAM kCheckStations = 1;
constexpr uint32_t kAlarmLogExtraAddressUse = 2;
constexpr int kShowScreenCode = 24;
constexpr int32_t kPrinterFunctionOption = 6;
constexpr bool kModelConversion = true;
constexpr bool kKindConversion = false;
constexpr uint32_t kConversionColour = 0xFEFEFE;
constexpr uint32_t kConversionMarkColour = 0xFF04FF;
// Models of older series whose global script settings hold only their first entry.
constexpr int32_t kSingleScriptModels[] = {13, 14, 15, 16, 17, 19, 21, 23};
// Models that keep no sound folder.
constexpr int32_t kModelsWithoutSoundFolder[] = {48, 52, 54};

template <size_t N> bool IsOneOf(int32_t model, const int32_t (&models)[N])
{
    return std::find(std::begin(models), std::end(models), model) != std::end(models);
}

} // namespace

LRESULT CProjectManagerWnd::OnCompleteModelConversion(WPARAM wParam, LPARAM lParam)
{
    const auto* old = reinterpret_cast<const ProjectOpenRecord*>(wParam);
    const auto* target = reinterpret_cast<const ProjectOpenRecord*>(lParam);
    if (old == nullptr || target == nullptr)
        return 0;
    m_settings.ProjectStateWord() = kStateWhileConverting;
    ModelChangeProgress progress;
    progress.Open(TXT_UI_CONVERSION_TITLE, TXT_UI_CONVERSION_FIRST_LINE, TXT_UI_MODEL_CONVERSION_SECOND_LINE);
    progress.ShowProject(m_settings.m_ProjectName);
    LRESULT s = UnpackAndReloadScreenList(*old, *target);
    progress.SetStepSizeForScreens(CountScreensForProgress());
    s = ReloadComponentsForConversion(*old, *target, s, kModelConversion);
    if (s == 1)
        s = CarryOverOldSettings(*old, kModelConversion);
    m_settings.PrinterOptionValue() = kPrinterFunctionOption;
    CString protocol = m_settings.m_ProtocolName;
    HostTextEntry stationDefaults;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_TEXT, reinterpret_cast<WPARAM>(&protocol),
               Ptr(&stationDefaults));
    progress.Advance();
    if (s == 1)
        s = m_screenList->ConvertScreensToModel(progress.Window());
    if (s == 1)
        s = RegisterConvertedProject();
    progress.Finish();
    if (m_screenList != nullptr)
        m_screenList->RebuildScreenListDisplay();
    DeleteProjectCsvAndCheckTags();
    m_settings.m_SourceModelCode = -1;
    m_settings.m_SourceOrientation = 0;
    SetConversionSource(-1, 0);
    m_settings.m_ConversionScaleMode = kNoScale;
    m_settings.ProjectStateWord() = kStateAfterConversion;
    EnsureSoundFolder(old->m_ModelCode);
    return s;
}

LRESULT CProjectManagerWnd::OnCompleteKindConversion(WPARAM wParam, LPARAM lParam)
{
    const auto* old = reinterpret_cast<const ProjectOpenRecord*>(wParam);
    const auto* target = reinterpret_cast<const ProjectOpenRecord*>(lParam);
    if (old == nullptr || target == nullptr)
        return 0;
    LRESULT s = UnpackAndReloadScreenList(*old, *target);
    s = ReloadComponentsForConversion(*old, *target, s, kKindConversion);
    if (s == 1)
        s = CarryOverOldSettings(*old, kKindConversion);
    ClearValuesAfterProtocolCode();
    m_settings.PrinterOptionValue() = kPrinterFunctionOption;
    ApplyStationDefaults(false);
    if (s == 1)
        s = m_screenList->AdaptScreensToModel(nullptr);
    if (s == 1)
        s = RegisterConvertedProject();
    if (m_screenList != nullptr)
        m_screenList->RebuildScreenListDisplay();
    DeleteProjectCsvAndCheckTags();
    return s == 1 ? m_screenList->RunScreenCommand(kShowScreenCode) : s;
}

// The converted project's pictures checked, a text-kind option of 2 or 3 decided by the new panel's
// text kind, every use of its settings registered again and everything marked modified. The answer is
// the project database's when it was asked, else 1.
LRESULT CProjectManagerWnd::RegisterConvertedProject()
{
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHECK_CONVERTED_MODEL, 0, 0);
    LRESULT s = 1;
    uint32_t& option = m_settings.m_TextKindOption;
    if (option == kTextKindByPanel || option == kTextKindByPanelToo)
    {
        s = SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, Ptr(&m_settings.m_PanelTextKind));
        option = m_settings.m_PanelTextKind != 0 ? 1 : 0;
    }
    SendOwnRequest(WM_PM_REFRESH_ALL, 0, 0);
    SendOwnRequest(WM_PM_REGISTER_TEXT_USES, 0, 0);
    MarkConvertedProjectModified();
    return s;
}

// While the scale mode says the panels' sizes differ, the settings' and the alarm log's positions are
// scaled like every other position (clamped to what 16 bits hold).
void CProjectManagerWnd::ScaleConvertedPositions()
{
    if (m_settings.m_ConversionScaleMode != kScaleBetweenModels)
        return;
    const auto scale = [this](uint16_t& x, uint16_t& y)
    {
        int32_t scaled[2] = {x, y};
        SendOwnRequest(WM_PM_SCALE_FOR_CONVERSION, 0, Ptr(&scaled));
        x = static_cast<uint16_t>(std::clamp<int32_t>(scaled[0], 0, UINT16_MAX));
        y = static_cast<uint16_t>(std::clamp<int32_t>(scaled[1], 0, UINT16_MAX));
    };
    scale(m_settings.m_CoordinatePair[0], m_settings.m_CoordinatePair[1]);
    scale(m_alarmLogSettings.m_AlarmValueB, m_alarmLogSettings.m_AlarmValueC);
}

// The files renamed, the device types, messages, scripts, pictures (with the sound data for a model conversion) and
// recipes reloaded for the new model or kind.
LRESULT CProjectManagerWnd::ReloadComponentsForConversion(const ProjectSettings& old, const ProjectSettings& target,
                                                          LRESULT s, bool modelConversion)
{
    if (s == 1)
        s = RenameConvertedFiles(old, target, true);
    if (s == 1)
        s = OpenDeviceTypes();
    if (s == 1)
        s = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_TAKE_OVER_DEVICE_FILE, kModelDeviceFile, 0);
    if (s == 1)
        s = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES, m_settings.m_ConversionPending, 0);
    if (s == 1)
        s = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_LOAD_FILE,
                       modelConversion ? SCRIPT_LOAD_BUILD_REFERENCES : SCRIPT_LOAD_REWRITE, 0);
    if (modelConversion)
    {
        ImportColourPair colours;
        colours.m_ColourA = kConversionColour;
        colours.m_ColourB = kConversionMarkColour;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_IMPORT_COLOURS, 0, Ptr(&colours));
    }
    if (s == 1)
        s = AdaptPicturesToModel();
    if (s == 1 && modelConversion)
        s = LoadProjectSounds();
    if (s == 1)
        s = m_recipeWindow->LoadRecipeData(0);
    return s;
}

// The old project's settings as its own series reads them; only a complete read is carried over (the
// new project's settings stay as they were otherwise). A model conversion takes the global scripts
// (an older series only its project trigger) and is the conversion source from here on; a kind
// conversion releases the alarm log's extra address.
LRESULT CProjectManagerWnd::CarryOverOldSettings(const ProjectSettings& old, bool modelConversion)
{
    ProjectSettingsBundle bundle;
    PrepareSettingsBundle(bundle);
    LRESULT s = ReadOldModelSettings(bundle);
    if (s != 1)
        return s;
    TakeOldModelGroups(bundle, modelConversion && !IsOneOf(old.m_ModelCode, kSingleScriptModels));
    if (!modelConversion)
        ReleaseAlarmLogExtraAddress();
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_SECURITY_RECORD, 0, Ptr(&bundle.m_UserAccountSettings));
    s = SendToSlot(SLOT_USER_MANAGER, WM_SEC_LOAD_PROJECT, 0, 0);
    if (modelConversion)
    {
        m_settings.m_SourceModelCode = bundle.m_Settings.m_SourceModelCode = old.m_ModelCode;
        m_settings.m_SourceOrientation = bundle.m_Settings.m_SourceOrientation = old.m_Orientation;
        SetConversionSource(old.m_ModelCode, static_cast<int32_t>(old.m_Orientation));
        ScaleConvertedPositions();
    }
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, Ptr(&m_settings.m_CommInterfaces));
    s = KeepFirstFailure(
        s, SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS, 0, Ptr(&m_settings)));
    if (modelConversion)
        MergePortTemplate(m_settings);
    return KeepFirstFailure(s, SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_REPLACE_TABLE,
                                          reinterpret_cast<WPARAM>(&m_settings.m_CommInterfaces), 0));
}

LRESULT CProjectManagerWnd::OnCompleteCopyConversion(WPARAM wParam, LPARAM lParam)
{
    const auto* old = reinterpret_cast<const ProjectSettings*>(wParam);
    const auto* target = reinterpret_cast<const ProjectSettings*>(lParam);
    if (old == nullptr || target == nullptr)
        return 0;
    const bool protocolCodeChanged = old->m_ProtocolName == target->m_ProtocolName &&
                                     old->m_HostProtocolCode != target->m_HostProtocolCode;
    LRESULT s = UnpackAndReloadScreenList(*old, *target);
    if (s == 1)
        s = RenameConvertedFiles(*old, *target, false);
    if (s == 1)
        s = OpenDeviceTypes();
    if (s == 1)
        s = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_TAKE_OVER_DEVICE_FILE, kCopyDeviceFile, 0);
    if (m_addressShift == 1)
    {
        s = KeepFirstFailure(s, SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_ADDRESS_STATIONS, kCheckStations,
                                           Ptr(&m_settings.m_HostLinkValue2)));
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, kAddressScope, 0);
    }
    if (s == 1)
        s = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_LOAD_MESSAGES, m_settings.m_ConversionPending, 0);
    if (s == 1)
        s = AdaptScriptsToChange(protocolCodeChanged);
    if (s == 1)
        s = AdaptPicturesToModel();
    if (s == 1)
        s = m_recipeWindow->LoadRecipeData(0);
    if (s == 1)
        s = ReadSettingsAfterCopyConversion();
    if (s == 1)
        s = m_screenList->AdaptScreensToModel(nullptr);
    if (m_addressShift == 1)
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, kAddressScope, 0);
    m_addressShift = 0;
    if (s == 1)
        MarkConvertedProjectModified();
    RefillSerialPorts(*old, *target);
    s = ResetHostLinksOnChange(*old, *target, s);
    if (m_screenList != nullptr)
        m_screenList->RebuildScreenListDisplay();
    DeleteProjectCsvAndCheckTags();
    return s;
}

// The old project's logging settings and project file, read by the serializer that claimed the
// current-owner slot for the source series; the project file's answer decides.
LRESULT CProjectManagerWnd::ReadOldModelSettings(ProjectSettingsBundle& bundle)
{
    SendToSlot(SLOT_CURRENT_OWNER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0, Ptr(&bundle));
    return SendToSlot(SLOT_CURRENT_OWNER, WM_SER_LOAD_PROJECT_FILE, 0, Ptr(&bundle));
}

// The settings groups the old project keeps in its new form; an older series' project has only its
// project trigger as its first global script entry.
void CProjectManagerWnd::TakeOldModelGroups(const ProjectSettingsBundle& bundle, bool withGlobalScripts)
{
    const ProjectSettings& read = bundle.m_Settings;
    m_alarmLogSettings = bundle.m_CellTable;
    m_trendChannelSettings.CopyFrom(bundle.m_LoggingSettings);
    m_operationLogSettings.CopyFrom(bundle.m_OperationLogSettings);
    m_potentiometerSettings.CopyFrom(bundle.m_EntryTableSetting);
    m_settings.m_Trigger = read.m_Trigger;
    m_settings.m_HostProtocolCode = read.m_HostProtocolCode;
    for (size_t i = 0; i < 5; ++i)
        m_settings.SettingsAddress(i) = read.SettingsAddress(i);
    m_settings.m_FifthGroupAddresses = read.m_FifthGroupAddresses;
    if (withGlobalScripts)
        m_settings.m_TriggerTable = read.m_TriggerTable;
    else if (m_settings.m_TriggerTable.m_Entries.GetSize() > 0)
        m_settings.m_TriggerTable.m_Entries[0] = read.m_Trigger;
}

void CProjectManagerWnd::ReleaseAlarmLogExtraAddress()
{
    uint32_t& extra = m_alarmLogSettings.*AlarmLogAddresses::kExtra;
    if (extra == 0)
        return;
    SettingUses::Release(UseOwner::DeviceAddresses, extra, kAlarmLogExtraAddressUse);
    extra = 0;
}

// The eight 32-bit settings that follow the host protocol code.
void CProjectManagerWnd::ClearValuesAfterProtocolCode()
{
    ProjectSettings& s = m_settings;
    s.m_field32 = s.m_ExchangeValue = s.m_Serial2BaudRate = s.m_Serial2DataBits = s.m_Serial2Parameter5 = 0;
    s.m_OptionWords = {};
    s.m_FirstStationNumber = 0;
}

// The same series reads the copy's own files again; of them the alarm-log and trend settings, the
// trigger, the protocol code and the address groups but the first group's second address carry over.
LRESULT CProjectManagerWnd::ReadSettingsAfterCopyConversion()
{
    ProjectSettingsBundle bundle;
    PrepareSettingsBundle(bundle);
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_BINARY_SETTINGS, 0, Ptr(&m_settings));
    ReadPortListModes();
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0, Ptr(&bundle));
    LRESULT s = SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, Ptr(&bundle));
    if (s == 1)
    {
        const ProjectSettings& read = bundle.m_Settings;
        m_alarmLogSettings = bundle.m_CellTable;
        m_trendChannelSettings.CopyFrom(bundle.m_LoggingSettings);
        m_settings.m_Trigger = read.m_Trigger;
        m_settings.m_HostProtocolCode = read.m_HostProtocolCode;
        for (size_t i : {0u, 2u, 3u, 4u})
            m_settings.SettingsAddress(i) = read.SettingsAddress(i);
        m_settings.m_FifthGroupAddresses = read.m_FifthGroupAddresses;
        s = TakeSecurityAndProtocol(bundle);
    }
    ResolvePortFunctions(m_settings);
    return s;
}

void CProjectManagerWnd::EnsureSoundFolder(int32_t oldModel) const
{
    if (IsOneOf(oldModel, kModelsWithoutSoundFolder))
        return;
    CString folder = m_settings.m_ProjectFolder + "SLIB\\";
    int32_t isFolder = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_FOLDER, reinterpret_cast<WPARAM>(&folder), Ptr(&isFolder));
    if (isFolder != 1)
        ::CreateDirectoryA(folder, nullptr);
}
