// The project manager's service window in SLOT_PROJECT_MANAGER: it owns the open project's settings,
// hands every component message first to its screen list and then to its recipe window, and answers
// the settings accessors, the object serial counters, the modified state and the settings' uses.
#pragma once

#include <cstdint>
#include <memory>

#include "CComponentWnd.h"
#include "CStringArray.h"
#include "ConversionScale.h"
#include "ProjectManagerSeries.h"
#include "Records/Devices/AddressHandleMap.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/OptionsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/SizeLimitsSetting.h"

class ProjectSettingsBundle;

class CScreenListWnd;
class CRecipeWnd;
class ProgramFolderLibrary;
class AddressListSetting;
class SecurityEntriesRecord;
class DeviceReplacementNotice;

class CProjectManagerWnd : public CComponentWnd
{
public:
    // construction
    explicit CProjectManagerWnd(const ProjectManagerSeries& series);
    ~CProjectManagerWnd() override;

    // overridables
    // Creates and registers the window in slot 2; 0 when it already exists or cannot be made.
    int Initialize() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // operations
    // Replaces the screen list and the recipe window by new ones for the project folder.
    void CreateSubHandlers();
    CScreenListWnd* ScreenList() const { return m_screenList.get(); }
    CRecipeWnd* RecipeWindow() const { return m_recipeWindow.get(); }
    ProjectSettings& Settings() { return m_settings; }
    SizeLimitsSetting& MovieSettings() { return m_movieSettings; }
    CellTableSetting& AlarmLogSettings() { return m_alarmLogSettings; }
    LargeOptionsSetting& OperationLogSettings() { return m_operationLogSettings; }
    RecordArraySetting& PotentiometerSettings() { return m_potentiometerSettings; }
    const CMessageTextList& MessageDefaults() const { return m_messageDefaults; }
    CMessageTextList& MessageDefaults() { return m_messageDefaults; }
    LogSettingsTable& TrendChannelSettings() { return m_trendChannelSettings; }
    int IsProjectModified() const { return m_modified; }
    // The version serializer of the bundle's format, loaded in place of any other; 1 when loaded.
    int LoadVersionSerializer(const ProjectSettingsBundle& bundle);
    void FreeVersionSerializer();
    bool HasVersionSerializer() const { return m_versionSerializer != nullptr; }
    // 1 when the bundle's format is older than the current one (its serializer is then loaded).
    int IsProjectOlderThanCurrent(const ProjectSettingsBundle& bundle);
    int IsProjectNewerThanCurrent(const ProjectSettingsBundle& bundle);
    // The packed project file of the project folder; 1 when written whole.
    int PackProjectFolder();
    // The program folder whose "PLUGINS" folder holds the archive packer (the executable's by default).
    void SetProgramFolder(const CString& folder) { m_programFolder = folder; }
    // The old project's model and orientation while a conversion to another model runs.
    void SetConversionSource(int32_t model, int32_t orientation)
    {
        m_conversionSourceModel = model;
        m_conversionSourceOrientation = orientation;
    }
    // The movie list of the project folder into settings (the record being applied).
    void LoadMovieLists(SizeLimitsSetting& settings) const;
    // Writes the window's movie list; FALSE when the file cannot be written.
    BOOL SaveMovieList() const;
    // Copies the settings records into the bundle and has the security and protocol components fill
    // theirs.
    void FillProjectInfo(ProjectSettingsBundle& bundle);
    const ProjectManagerSeries& Series() const { return m_series; }
    // The save sequence's progress lines, shown only while a progress window is set: the file being
    // written, and the phase (1 done, else failed).
    void SetProgressWindow(HWND window) { m_progressWindow = window; }
    void ShowSaveProgressFile(const CString& fileName) const;
    void ShowSaveProgressPhase(int phase) const;
    // Port assignments
    // Rebuilds the settings' port list from the current model's port template, carrying the old ports
    // over; 1 when done, 0 with the list unchanged when no template comes or a port finds no function.
    int MergePortTemplate(ProjectSettings& settings);
    // Re-checks every port's function against the list mode; a port whose function changed by a rule
    // that asks for it takes its default serial parameters.
    void ResolvePortFunctions(ProjectSettings& settings);
    // The host protocol's four default values into every entry of the host station list.
    void ApplyHostItemDefaults(ProjectSettings& settings);
    // Deletes the project's CSV file, leaves the project to be saved packed (mode 137, operation 24) and
    // warns (text 211) of the tags the device manager left unresolved.
    void DeleteProjectCsvAndCheckTags();

protected:
    LRESULT OnApplyProjectSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProjectName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProjectFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetProjectFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsSavingAs(WPARAM wParam, LPARAM lParam);
    LRESULT OnRequestFolderCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProjectSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLinkFlagAndBase(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModelByte(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProjectFileFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetParentFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetOrientation(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostProtocolCode(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsProjectOptionA(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsProjectOptionB(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetNumberRange(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFlag32(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFlag32(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetExchangeValue(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetExchangeValue(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsConversionLoad(WPARAM wParam, LPARAM lParam);
    LRESULT OnPing(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCopyFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScaleMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProtocolNames(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefuse(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenTitle(WPARAM wParam, LPARAM lParam);
    LRESULT OnTakeObjectId(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetObjectIdCounter(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetObjectIdCounter(WPARAM wParam, LPARAM lParam);
    LRESULT OnTakeSecondId(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSecondIdCounter(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetSecondIdCounter(WPARAM wParam, LPARAM lParam);
    LRESULT OnReleaseObjectId(WPARAM wParam, LPARAM lParam);
    LRESULT OnReleaseSecondId(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPanelSetting(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetStateKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetStateKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetNewProjectFlag(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebuildTagList(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMovieOption(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMovieSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFirstStation(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModelValues(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModelValues2(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshAll(WPARAM wParam, LPARAM lParam);
    LRESULT OnRegisterScriptUses(WPARAM wParam, LPARAM lParam);
    void RegisterAlarmLogUses();
    void RegisterTrendChannelUses();
    void RegisterRecipeUses();
    void RegisterGlobalTriggerUses();
    void RegisterOperationLogUses();
    void RegisterPotentiometerUses();
    LRESULT OnRegisterTextUses(WPARAM wParam, LPARAM lParam);
    LRESULT OnGlobalScriptSettingsDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAlarmBlockText(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdatePanelSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnSecurityEntriesDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProjectInfo(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDeviceRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnMarkAllModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseWithoutSave(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridSetupDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnProjectNumberDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnMovieSettingsDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnReadOtherProjectSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateMessages(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemapAddressHandles(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportRecipesCsv(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenLibraryScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProjectFilePath(WPARAM wParam, LPARAM lParam);
    bool IsLibraryProjectUsable(const ProjectSettings& other);
    bool TakeLibraryProjectLock(const ProjectSettings& other);
    void RemoveUnpackedCopy(const ProjectSettings& other) const;
    static void CollectShownEntries(const AddressListSetting& record, SecurityEntriesRecord& dialog);
    LRESULT OnIsOlderFormat(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSerializerName(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckFileFormat(WPARAM wParam, LPARAM lParam);
    LRESULT ConvertOldUserProtocolFile(const CString& path, double version);
    LRESULT OnScaleForConversion(WPARAM wParam, LPARAM lParam);
    LRESULT OnScaleRealForConversion(WPARAM wParam, LPARAM lParam);
    bool ConversionScaleFactors(ConversionScaleKind kind, ScaleFactors& factors, LRESULT& answer) const;
    LRESULT RemapEveryGroup(DeviceReplacementNotice& request);
    LRESULT RemapScreens(DeviceReplacementNotice& request);
    static LRESULT ForwardRemapToSubHandler(CWnd* handler, WPARAM wParam, LPARAM lParam);
    void RemapSettingsGroups(const AddressHandleMap& handles);
    void RemapSecondGroup(const AddressHandleMap& handles);
    void RemapAlarmLogAddresses(const AddressHandleMap& handles);
    void RemapAlarmLogTable(const AddressHandleMap& handles);
    void RemapTrendChannels(const AddressHandleMap& handles);
    void RemapMessageDefaults(const AddressHandleMap& handles);
    LRESULT RemapProjectTrigger(const AddressHandleMap& handles);
    void RemapOperationLog(const AddressHandleMap& handles);
    void RemapPotentiometers(const AddressHandleMap& handles);
    // Port assignments
    LRESULT OnApplyPortAssignments(WPARAM wParam, LPARAM lParam);
    // Adapting a project to another model and completing the hub's conversions.
    LRESULT OnSyncTagFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompleteModelConversion(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompleteKindConversion(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompleteCopyConversion(WPARAM wParam, LPARAM lParam);
    // A step's answer counts only while every step before it succeeded.
    static LRESULT KeepFirstFailure(LRESULT s, LRESULT answer) { return s == 1 ? answer : s; }
    LRESULT AdaptComponentsToModelChange(const ProjectSettings& old, const ProjectSettings& target, LRESULT s);
    LRESULT AdaptRecordsToModelChange(const ProjectSettings& old, const ProjectSettings& target);
    LRESULT FinishModelChange(const ProjectSettings& old, const ProjectSettings& target, LRESULT s);
    LRESULT UnpackAndReloadScreenList(const ProjectSettings& old, const ProjectSettings& target);
    int CountScreensForProgress() const;
    LRESULT OpenDeviceTypes();
    LRESULT AdaptPicturesToModel();
    LRESULT AdaptScriptsToChange(bool protocolCodeChanged);
    LRESULT ShiftAddressesForLink(const ProjectSettings& old, const ProjectSettings& target);
    void DeleteUnusedTagFiles(const ProjectSettings& old, const ProjectSettings& target) const;
    LRESULT ReadSettingsAfterModelChange(const ProjectSettings& old, const ProjectSettings& target);
    void PrepareSettingsBundle(ProjectSettingsBundle& bundle);
    LRESULT TakeSecurityAndProtocol(ProjectSettingsBundle& bundle);
    LRESULT ApplyStationDefaults(bool takeNumbers);
    void MarkConvertedProjectModified();
    LRESULT ResetHostLinksOnChange(const ProjectSettings& old, const ProjectSettings& target, LRESULT s);
    void ReportModelChanged() const;
    LRESULT ReadOldModelSettings(ProjectSettingsBundle& bundle);
    LRESULT ReloadComponentsForConversion(LRESULT s, bool modelConversion);
    void RegisterConvertedProject();
    LRESULT CarryOverOldSettings(const ProjectSettings& old, bool modelConversion);
    LRESULT ReadSettingsAfterCopyConversion();
    void ReleaseAlarmLogExtraAddress();
    void ClearValuesAfterProtocolCode();
    void TakeOldModelGroups(const ProjectSettingsBundle& bundle, bool withGlobalScripts);
    void EnsureSoundFolder(int32_t oldModel) const;
    void ReadPortListModes();
    void RefillSerialPorts(const ProjectSettings& old, const ProjectSettings& target);
    DECLARE_MESSAGE_MAP()

private:
    const ProjectManagerSeries& m_series;
    std::unique_ptr<CScreenListWnd> m_screenList;
    std::unique_ptr<CRecipeWnd> m_recipeWindow;
    int32_t m_modified = 0;
    int32_t m_newProject = 0;
    CString m_projectFolder;
    ProjectSettings m_settings;
    CellTableSetting m_alarmLogSettings{128, 16};
    LogSettingsTable m_trendChannelSettings{20};
    LargeOptionsSetting m_operationLogSettings;
    RecordArraySetting m_potentiometerSettings;
    SizeLimitsSetting m_movieSettings;
    CMessageTextList m_messageDefaults;
    int32_t m_objectSerial = 0;
    int32_t m_secondSerial = 0;
    int32_t m_savingAs = 0;
    int32_t m_folderCopyRequest = 0;
    int32_t m_tagKindInConversion = -1;
    int32_t m_conversionLoad = 0;
    int32_t m_conversionSourceModel = -1;
    int32_t m_conversionSourceOrientation = 0;
    CString m_programFolder;
    CStringArray m_fileList; // the files of the last packing
    std::unique_ptr<ProgramFolderLibrary> m_versionSerializer; // the old project's orientation while a conversion runs
    uint8_t m_extraModified = 0;
    int32_t m_tagListRegistrationMode = 1; // 1 normal, 0 compare
    HWND m_progressWindow = nullptr;
    // 1 while the device manager is in scope 6 for a model change whose addresses are checked.
    int32_t m_addressShift = 0;
};
