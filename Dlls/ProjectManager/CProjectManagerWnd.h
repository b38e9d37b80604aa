// The project manager's service window in SLOT_PROJECT_MANAGER: it owns the open project's settings,
// hands every component message first to its screen list and then to its recipe window, and answers
// the settings accessors, the object serial counters, the modified state and the settings' uses.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "CComponentWnd.h"
#include "CStringArray.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "ConversionMarker.h"
#include "ConversionScale.h"
#include "MappedSlotTable.h"
#include "ProjectManagerSeries.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Devices/AddressHandleMap.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/OptionsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/SizeLimitsSetting.h"

class ProjectSettingsBundle;
class ProjectOpenRecord;
class UserSettingsRecord;
class TextCsvExchange;

class CScreenListWnd;
class CRecipeWnd;
class ProgramFolderLibrary;
class AddressListSetting;
class SecurityEntriesRecord;
class DeviceReplacementNotice;
class LogSettings;

class CProjectManagerWnd : public CComponentWnd
{
public:
    // construction
    explicit CProjectManagerWnd(const ProjectManagerSeries& series);
    ~CProjectManagerWnd() override;

    // overridables
    // Creates and registers the window in slot 2; 0 when it already exists or cannot be made.
    int Initialize() override;
    // Every request is served with the slot table held (see MappedSlotTable): an open asks the other
    // components a few times for every screen.
    // The series' numbering is applied first (MessageRoutes); the window's requests to itself use it too.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT SendOwnRequest(UINT message, WPARAM wParam, LPARAM lParam);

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
    // The error box of an older project whose version serializer is not there to read it.
    void ShowVersionSerializerMissing(const ProjectSettingsBundle& bundle) const;
    void FreeVersionSerializer();
    bool HasVersionSerializer() const { return m_versionSerializer != nullptr; }
    // 1 when the bundle's format is older than the current one (its serializer is then loaded).
    int IsProjectOlderThanCurrent(const ProjectSettingsBundle& bundle);
    int IsProjectNewerThanCurrent(const ProjectSettingsBundle& bundle);
    // The comparison alone, no serializer loaded.
    bool IsFormatOlderThanCurrent(const ProjectSettingsBundle& bundle) const;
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
    // transfers to the panel
    CommunicationSettings& TransferRecord() { return m_transferRecord; }
    // Loads the device communication library and completes the record from the user settings; with
    // the target dialogs the user confirms the target. The progress window opens in both cases. 1
    // when the transfer may start; the library stays loaded until FreeFerrolinkLibrary.
    int PrepareTransfer(CommunicationSettings& record, BOOL withTargetDialogs);
    int FreeFerrolinkLibrary();
    bool IsFerrolinkLoaded() const { return m_panelLink != nullptr; }
    // The files the saves wrote since the last download: the window's own, the recipe window's and
    // the screen list's.
    void NoteSavedFile(const CString& path);
    void CollectSavedFiles(CStringArray& files);
    void ClearSavedFiles();
    // Counts the new projects applied since the last confirmed download (-1 before the first).
    static int32_t& NewProjectCount();
    // The library files of a transfer (pictures, sounds, the movie list) into the record's extra
    // files: from the components' data (B: with the recipe window's whole list), or from the folders.
    void CollectLibraryTransferFiles(CommunicationSettings& record);
    void CollectLibraryTransferFilesB(CommunicationSettings& record);
    void ScanLibraryTransferFiles(CommunicationSettings& record);
    // The project checks, the checks before saving and transfer, the folder clean-up and the save
    // sequence.
    // The hub's main window, null without one.
    static HWND MainWindow();
    // Leaves the outcome of the address check in the settings' seven error flags.
    void CheckProjectAddresses();
    // 1 to go on with a save, 0 when the user cancelled on a limit warning.
    int ConfirmSaveLimits();
    // 1 when every switched-on function has its address, else 0 with the text that names the first
    // incomplete function's settings area; sets the script-count flag.
    int CheckProjectComplete(UINT* incompleteArea = nullptr);
    // Where the transfer check stopped: the texts of the settings area and of its field (0: none named).
    struct FunctionPlace
    {
        UINT area = 0;
        UINT field = 0;
        uint32_t channel = 0; // the number of the channel whose field it is, 1 up; 0 for none
    };
    // The System page's four addresses in the order of the first address group, each with the device
    // filter kind its field takes and whether the page offers it only under a host type that has it.
    struct SystemField
    {
        FunctionPlace place;
        int32_t kind;
        bool byHostKind = false;
    };
    static const SystemField kSystemFields[4];
    // 1 when transfer data may be built, 0 after one error message.
    int CheckTransferReady();
    // 1 when the parent folder's drive has room for folder, else message text 264 and 0.
    int CheckFreeSpaceForProject(const CString& folder);
    // The picture container's size rounded up to 128 KiB blocks into the settings; unchanged without
    // the file.
    void UpdateProjectFileSize();
    // The picture container that the project's sizes measure: the picture manager keeps the open
    // project's pictures in its picture data, the file of the packed container's extension; the
    // unpacked container (WM_PDB_GET_PICTURE_CONTAINER_EXTENSION) is written only by a conversion's
    // save or a picture export, and no later change of the pictures reaches it.
    static constexpr UINT kMeasuredPictureContainer = WM_PDB_GET_PACKED_CONTAINER_EXTENSION;
    // The free bytes of the volume or folder given; false when they cannot be asked.
    using FreeSpaceQuery = std::function<bool(const CString& volume, uint64_t& freeBytes)>;
    // Tests give their own free-space answer; an empty query asks the system.
    void SetFreeSpaceQuery(FreeSpaceQuery query) { m_freeSpaceQuery = std::move(query); }
    // The project's size in bytes as the panel keeps its files.
    uint32_t ComputeProjectSize();

    // project file renames, format conversion, new folder, rename and save as
    // 1 when a file or folder matches path (wildcards allowed).
    static int FileExists(const CString& path);
    // Renames old's files in new's project folder to new's name; 1, or a CFileException on a file error.
    int RenameProjectFilesBetweenProjects(const ProjectSettings& oldRecord, const ProjectSettings& newRecord);
    void TakeChosenName(const ProjectSettings& copy);
    // Renames the project folder's files of oldName to the current project name; 0 on a file error.
    int RenameProjectFilesToName(const CString& oldName);
    // Renames old's files in new's folder to new's name and model; the screen list's answer, or a
    // CFileException on a file error.
    int RenameArchiveProjectFiles(const ProjectOpenRecord& oldRecord, const ProjectOpenRecord& newRecord);
    // Empties names and lists the project-level files; mode 3 or the folder transfer code 155 of the
    // transfer record include the picture container.
    void ListProjectFiles(CStringArray& names, int mode, uint32_t folderTransferCode = 0);
    // Copies the project folder into record's and takes it over with record's name and parent folder;
    // deleteOld 1 empties the old folder when it is the editor's working copy. mode 138 moves the project
    // file, 45 saves as. 1 on success, else 0 with the project where it was.
    int SaveProjectIntoNewFolder(ProjectSettings& record, int deleteOld, int mode);
    // Applies the settings the user edited: a new name moves the project into a new folder first; the
    // uses of the settings' addresses and script move; current takes edited. 1 when applied.
    int ApplyEditedProjectSettings(ProjectSettings& current, ProjectSettings& edited);
    static constexpr int kMoveProjectFileMode = 138;
    static constexpr int kSaveAsMode = 45;
    // Copies an older project into a working folder under the chosen name for its conversion: 1 when
    // ready, -101 when the user declined, 0 when a folder operation failed.
    int PrepareFormatConversion(ProjectSettingsBundle& bundle);
    // The files of the folder matching the project database's screen-file pattern.
    static int CountProjectFiles(const CString& folder);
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
    void RefreshSettingsUses();
    void RefreshOwnersUses();
    LRESULT OnRegisterScriptUses(WPARAM wParam, LPARAM lParam);
    LRESULT OnResetHostStation(WPARAM wParam, LPARAM lParam);
    LRESULT RegisterStationScriptUses(int stations);
    void RegisterAlarmLogUses();
    void RegisterTrendChannelUses();
    void RegisterRecipeUses();
    void RegisterGlobalTriggerUses();
    void RegisterOperationLogUses();
    void RegisterPotentiometerUses();
    LRESULT OnRegisterTextUses(WPARAM wParam, LPARAM lParam);
    LRESULT OnGlobalScriptSettingsDialog(WPARAM wParam, LPARAM lParam);
    LRESULT RunProjectScriptSheet();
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
    // transfers to the panel
    LRESULT OnBuildTransferData(WPARAM wParam, LPARAM lParam);
    LRESULT OnTransferDownload(WPARAM wParam, LPARAM lParam);
    LRESULT OnTransferUpload(WPARAM wParam, LPARAM lParam);
    LRESULT OnTransferOperation3(WPARAM wParam, LPARAM lParam);
    LRESULT OnTransferOperation4(WPARAM wParam, LPARAM lParam);
    LRESULT OnTransferOperation5(WPARAM wParam, LPARAM lParam);
    LRESULT RunPanelOperation(UINT message);
    BOOL TargetConfirmed(CommunicationSettings& record);
    int OpenTransferProgress(CommunicationSettings& record);
    void PrepareTransferRecord(CommunicationSettings& record, LPARAM mode);
    void WriteProjectFileForTransfer();
    void CollectTransferFiles(CommunicationSettings& record);
    LRESULT SendTransfer(CommunicationSettings& record);
    LRESULT BuildTransferFolder(const CommunicationSettings& record);
    BOOL TransferFilesPresent(const CommunicationSettings& record) const;
    void CleanUpAfterTransfer(const CommunicationSettings& record) const;
    void CollectLibraryTransferFiles(CommunicationSettings& record, bool wholeRecipeList);
    void AddLibraryFolderFiles(CStringArray& files, const CString& subfolder) const;
    void AddCardContainerCopy(CStringArray& files, bool writeWhenMissing) const;
    // The whole project's transfer list without the data files of kinds the project does not have.
    void LeaveOutAbsentDataFiles(CStringArray& files) const;
    // The project checks, the checks before saving and transfer, the folder clean-up and the save
    // sequence.
    LRESULT OnCheckTriggerWordLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckTransferFormat(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckFormatVersion(WPARAM wParam, LPARAM lParam);
    bool SystemAddressesFail() const;
    bool AlarmLogAddressesFail() const;
    // The number of the first alarm channel in use that lacks an address, 1 up; 0 when none does.
    uint32_t FirstIncompleteAlarmChannel(bool rowMode) const;
    bool TrendChannelsFail() const;
    void CheckTriggerAndScripts();
    int CountTriggerWords(uint32_t condition) const;
    UINT FirstIncompleteArea() const;
    FunctionPlace FirstIncompleteFunction() const;
    FunctionPlace FirstSystemAddressOfWrongKind() const;
    // The System page's four flag/address pairs as the page offers them under the project's host type.
    std::array<std::pair<uint32_t, uint32_t>, 4> OfferedSystemPairs() const;
    // The number of the first trend channel that is on and lacks an address, 1 up; 0 when none does.
    uint32_t FirstIncompleteTrendChannel() const;
    int FillStatisticsAndCompare(bool forSave, UINT style);
    LRESULT OnRemoveProjectFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnClearCompareFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckCompareProject(WPARAM wParam, LPARAM lParam);
    void CopyTagFilesToLaunchFolder() const;
    bool IsInHubTemporaryFolder(const CString& folder) const;
    // True when the test fails for a trend channel that is switched on.
    bool AnyTrendChannelOnFails(const std::function<bool(const LogSettings&)>& fails) const;
    // The number of the first switched-on trend channel the test fails for, 1 up; 0 when none.
    uint32_t FirstTrendChannelOnFailing(const std::function<bool(const LogSettings&)>& fails) const;
    LRESULT OnSaveProject(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveProjectAs(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseProject(WPARAM wParam, LPARAM lParam);
    bool ConfirmSavingRecoveredProject();
    bool RefusesUnsavableScreen();
    void SaveComponentData(WPARAM mode, LRESULT& r);
    void SaveDeviceAndScriptData(WPARAM mode, LRESULT& r);
    LRESULT SaveConvertedPictureLibrary() const;
    LRESULT SaveProjectFiles(WPARAM mode);
    LRESULT SaveMovieSettingsIfUsed(ProjectSettingsBundle& bundle);
    LRESULT StampFormatVersion();
    LRESULT PackAfterSave();
    void ReportProjectFileNotWritten();
    void FinishSave(bool silent, LRESULT r);
    void RecordSavedFile(UINT extensionMessage);
    void AdvanceSaveProgress(LRESULT answer) const;
    void PointSubHandlersAt(const CString& folder);
    LRESULT CopyFolderForSaveAs(const CString& oldFolder);
    LRESULT WriteEverythingInto(const CString& oldFolder, LRESULT r);
    bool IsLibraryProjectUsable(const ProjectSettings& other);
    bool TakeLibraryProjectLock(const ProjectSettings& other);
    void RemoveUnpackedCopy(const ProjectSettings& other) const;
    static void CollectShownEntries(const AddressListSetting& record, SecurityEntriesRecord& dialog);
    LRESULT OnIsOlderFormat(WPARAM wParam, LPARAM lParam);
    BOOL DispatchRequest(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    LRESULT OnGetFormatVersionValue(WPARAM wParam, LPARAM lParam);
    LRESULT ImportNumberedRecipesCsv(const CStringArray& files);
    LRESULT OnGetSerializerName(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckFileFormat(WPARAM wParam, LPARAM lParam);
    LRESULT ConvertOldUserProtocolFile(const CString& path, double version);
    LRESULT OnScaleForConversion(WPARAM wParam, LPARAM lParam);
    LRESULT OnScaleRealForConversion(WPARAM wParam, LPARAM lParam);
    bool ConversionScaleFactors(ConversionScaleKind kind, ScaleFactors& factors, LRESULT& answer) const;
    LRESULT RemapEveryGroup(DeviceReplacementNotice& request);
    LRESULT RemapScreens(DeviceReplacementNotice& request);
    LRESULT RemapRecipes(const AddressHandleMap& handles);
    void RemapSettingsGroups(const AddressHandleMap& handles);
    void RemapSecondGroup(const AddressHandleMap& handles);
    void RemapAlarmLogAddresses(const AddressHandleMap& handles);
    void RemapAlarmLogTable(const AddressHandleMap& handles);
    void RemapTrendChannels(const AddressHandleMap& handles);
    void RemapMessageDefaults(const AddressHandleMap& handles);
    LRESULT RemapProjectTrigger(const AddressHandleMap& handles);
    LRESULT RemapTriggerCondition(ProjectTriggerSetting& trigger, const AddressHandleMap& handles,
                                  std::set<uint32_t>& done);
    void RemapOperationLog(const AddressHandleMap& handles);
    void RemapPotentiometers(const AddressHandleMap& handles);
    // Port assignments
    LRESULT OnApplyPortAssignments(WPARAM wParam, LPARAM lParam);
    // Settings dialogs
    LRESULT OnProjectSettingsDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnAlarmLogSettingsDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateAlarmLogReferences(WPARAM wParam, LPARAM lParam);
    void UpdateAlarmLogReferences(const CellTableSetting& old, CellTableSetting& updated);
    LRESULT OnTrendChannelSettingsDialog(WPARAM wParam, LPARAM lParam);
    void MoveTrendChannelUses(const LogSettings& stored, LogSettingsTable& edited, int index);
    void ResolveTrendChannelTexts(LogSettingsTable& edited, int index);
    LRESULT OnUpdateTrendChannelReferences(WPARAM wParam, LPARAM lParam);
    void UpdateTrendChannelReferences(const LogSettingsTable& old, const LogSettingsTable& updated);
    LRESULT OnGetTrendChannelSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnOperationLogSettingsDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnPotentiometerDialog(WPARAM wParam, LPARAM lParam);
    // project file renames, format conversion, new folder, rename and save as
    int RenameLanguageFile(const CString& folder, const CString& oldName);
    LRESULT OnRenameProject(WPARAM wParam, LPARAM lParam);
    static int IsValidProjectName(const CString& name);
    CString SiblingWorkingFolder() const;
    bool IsProjectFileNameFree(const ProjectSettings& record, const CString& extension) const;
    int MoveProjectFile(const ProjectSettings& record, const CString& extension);
    int TakeOverNewFolder(ProjectSettings& record, int deleteOld, int mode, const CString& oldFolder);
    LRESULT ConversionQuestion(const ProjectSettingsBundle& bundle, CString& question) const;
    LRESULT ChooseConversionTarget(const CString& question, UserSettingsRecord& saveAs, bool& chosen);
    CString DefaultSaveAsName(const CString& name) const;
    void OpenConversionProgress();
    CString MakeConversionWorkingFolder();
    void RemoveConversionWorkingFolder(const CString& folder);
    void MarkUnpackedOlderCopy(const CString& folder);
    void RemoveUnpackedOlderCopy();
    LRESULT OnConvertProjectFormat(WPARAM wParam, LPARAM lParam);
    LRESULT SaveConvertedProject();
    void DeleteOldProjectStateFiles() const;
    void DeleteOldTransferFile() const;
    LRESULT OnSaveAsTagProject(WPARAM wParam, LPARAM lParam);
    LRESULT SaveAsTagProject(const UserSettingsRecord& saveAs, const CString& oldName);
    void DeleteAutoSaveCopy() const;
    void NotifyTagEditorOfSaveAs(const UserSettingsRecord& saveAs, const CString& oldName);
    void MoveGlobalScriptUses(const SixteenEntryTable& current, const SixteenEntryTable& edited, uint32_t addressKind);
    LRESULT OnExportTextCsv(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportTextCsv(WPARAM wParam, LPARAM lParam);
    BOOL ChooseTextTableFile(BOOL import, TextCsvExchange& request);
    BOOL CollectTextTable(TextCsvExchange& request, LPARAM origin);
    void ApplyImportedTextTable(TextCsvExchange& request);
    void ApplyImportedAlarmLog(CellTableSetting& imported);
    void ApplyImportedTrendChannels(LogSettingsTable& imported);
    void ApplyImportedOperationLog(LargeOptionsSetting& imported);
    void ApplyImportedPotentiometers(RecordArraySetting& imported);
    // Applying and showing a project.
    struct ApplyRun;
    LRESULT OnShowProject(WPARAM wParam, LPARAM lParam);
    bool IsConverting() const { return m_settings.m_ConversionPending == 1; }
    void TakeAppliedRecord(ApplyRun& run);
    static void TakeTagKindsOfProtocol(ProjectSettings& record);
    bool IsUsersNewProject(const ApplyRun& run) const;
    void StartNewProjectSettings();
    void CheckStoredFormat(ApplyRun& run);
    void RenameFromStoredName(ApplyRun& run);
    void ReadOlderProject(ApplyRun& run, ProjectSettingsBundle& bundle);
    void RefuseNewerProject(ApplyRun& run, const ProjectSettingsBundle& bundle);
    void ReadAppliedSettings(ApplyRun& run);
    void SelectProjectModel(ApplyRun& run);
    void LoadScreensAndRecipes(ApplyRun& run);
    void ReadBinarySettings(ApplyRun& run);
    void OpenDeviceManager(ApplyRun& run);
    void LoadOpenedProject(ApplyRun& run);
    void LoadMessagesAndPictures(ApplyRun& run);
    void ImportAndLoadRecipes(ApplyRun& run);
    LRESULT LoadProjectSounds();
    void LoadProjectFiles(ApplyRun& run);
    void LoadBundleFiles(ApplyRun& run, ProjectSettingsBundle& bundle);
    // A request of the current-format serializer under the number the series' builds answer it; one
    // they do not answer is not sent and counts as done (1).
    LRESULT AskCurrentSerializer(UINT request, WPARAM wParam, LPARAM lParam) const;
    void TakeOverBundle(const ProjectSettingsBundle& bundle);
    void LoadProjectScripts(ApplyRun& run);
    void TellModifiedState(ApplyRun& run);
    void RunSecurityDialog(ApplyRun& run);
    void EndApplication(ApplyRun& run);
    void EndFailedConversion(ApplyRun& run);
    void ReregisterConvertedUses();
    void CancelCheck(ApplyRun& run);
    void ShowApplyStatus(const ApplyRun& run, int text) const;
    void PackShownProject();
    void OpenScreenDiagram();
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
    LRESULT ReloadComponentsForConversion(const ProjectSettings& old, const ProjectSettings& target, LRESULT s,
                                          bool modelConversion);
    LRESULT RenameConvertedFiles(const ProjectSettings& old, const ProjectSettings& target, bool acrossModels);
    LRESULT RegisterConvertedProject();
    void ScaleConvertedPositions();
    LRESULT CarryOverOldSettings(const ProjectSettings& old, bool modelConversion);
    LRESULT ReadSettingsAfterCopyConversion();
    void ReleaseAlarmLogExtraAddress();
    void ClearValuesAfterProtocolCode();
    void TakeOldModelGroups(const ProjectSettingsBundle& bundle, bool withGlobalScripts);
    void EnsureSoundFolder(int32_t oldModel) const;
    void ReadPortListModes();
    void GiveNewProjectPorts();
    void RefillSerialPorts(const ProjectSettings& old, const ProjectSettings& target);
    DECLARE_MESSAGE_MAP()

private:
    const ProjectManagerSeries& m_series;
    MappedSlotTable m_slotTable;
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
    // Settings dialogs: 1 normal, 0 compare (while a dialog moves its own record's uses).
    int32_t m_alarmLogRegistrationMode = 1;
    int32_t m_trendRegistrationMode = 1;
    // project renames, format conversion and save as
    CString m_conversionWorkingFolder; // the working folder the running conversion made
    ConversionMarker m_conversionMarker; // in that folder while the conversion runs
    CString m_unpackedOlderCopy; // the older project's copy in the temporary folder that it converts
    ConversionMarker m_unpackedCopyMarker; // in that copy while the conversion runs
    bool m_savingConversion = false; // while the conversion's save writes the converted project
    bool m_conversionEndTold = false; // the user was told why the running conversion ends unsaved
    // transfers to the panel
    CommunicationSettings m_transferRecord;
    std::unique_ptr<ProgramFolderLibrary> m_panelLink; // loaded only while a transfer runs
    std::set<std::string> m_savedFiles;
    // The project checks, the checks before saving and transfer, the folder clean-up and the save
    // sequence.
    FreeSpaceQuery m_freeSpaceQuery;
    // 1 when the applied settings switch the link flag on, and while the device manager is in scope 6
    // for a model change whose addresses are checked.
    int32_t m_addressShift = 0;
};
