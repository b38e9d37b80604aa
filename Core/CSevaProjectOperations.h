// The project-level sequences of the Seva workspace: save, save as, close, the transfer data and
// transfers, the conversions, the transfer-project import, the file transfer, the device
// communication, the comparison and printing. The workspace routes its project commands here and
// hands over the core requests that run them. The file dialog and the device library's load of the
// file transfer are replaceable, so that the sequences run without a user or a panel.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>

#include "CCmdTarget.h"
#include "CString.h"
#include "CStringArray.h"

class CSevaWorkspace;
class CommunicationSettings;
class ProjectOpenRecord;
class UserSettingsRecord;

// The "VIEW" keys written at close, in the file's order.
struct ViewKeyValues
{
    static constexpr int kCount = 11;
    std::array<int32_t, kCount> m_Values = {};
};

class CSevaProjectOperations : public CCmdTarget
{
public:
    // The file transfer's dialog: TRUE with the chosen paths in the dialog's order, FALSE on Cancel.
    using FileChooser = std::function<BOOL(const CString& filter, CStringArray& paths)>;
    // The device library's load for one connection check (null when it cannot be loaded), and its free.
    using LibraryLoader = std::function<HINSTANCE(const CString& path)>;
    using LibraryFreer = std::function<void(HINSTANCE library)>;

    // construction
    explicit CSevaProjectOperations(CSevaWorkspace& workspace);

    // operations
    // WM_CORE_CLOSE_PROJECT: 1 closed, 0 not closed (everything stays open).
    LRESULT CloseProject(UINT boxType);
    // WM_CORE_RUN_COMMAND: 1 the save command, 2 the transfer-data command, others nothing.
    void RunCommand(WPARAM command);
    // Command 59406 and WM_CORE_RUN_TRANSFER_COMMAND.
    void ImportTransferProject();
    void SetFileChooser(FileChooser chooser) { m_chooseFiles = std::move(chooser); }
    void SetLibraryLoader(LibraryLoader load, LibraryFreer free);

    // The "VIEW" keys into the file, each as a 4-byte block; FALSE when one could not be written.
    static BOOL WriteViewKeys(LPCSTR file, const ViewKeyValues& values);
    // The multiple-selection open dialog of the file transfer.
    static BOOL ChooseTransferFiles(const CString& filter, CStringArray& paths);

protected:
    afx_msg void OnSave();
    afx_msg void OnSaveAs();
    afx_msg void OnCloseCommand();
    afx_msg void OnBuildTransferData();
    afx_msg void OnBuildTransferDataQuiet();
    afx_msg void OnTransfer(UINT command);
    afx_msg void OnConvert(UINT command);
    afx_msg void OnImportTransferProject();
    afx_msg void OnFileTransfer();
    afx_msg void OnFileTransfer19();
    afx_msg void OnDeviceCommunication(UINT command);
    afx_msg void OnCompare();
    afx_msg void OnCompareAgain();
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    // The request to the workspace's own map, as SLOT_CORE would answer it.
    LRESULT AskCore(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    static LRESULT SendMainWindow(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    static BOOL IsModified();
    static BOOL PassesCapacityCheck(WPARAM mode);
    // The save of WM_CORE_SAVE_PROJECT: TRUE when the project manager saved.
    BOOL Save();

    void SaveCommand();
    void SaveAsCommand();
    void BuildTransferData(LPARAM mode);
    // The close's user settings, view keys and the grid-frame manager's suspended state.
    void KeepSettingsAtClose();
    void WriteViewKeysAtClose();
    // The lock files go, the tag editor hears of the close and the data files are backed up.
    void ReleaseProjectAtClose();
    BOOL SaveReadOnlyProjectAs();
    // The import's version and model checks; FALSE when the import ends there.
    BOOL CheckImportVersion(const UserSettingsRecord& choice, ProjectOpenRecord& chosen,
                            const CString& projectFileFolder, const CString& projectName);
    void ImportChosenProject(const UserSettingsRecord& choice, const ProjectOpenRecord& chosen);
    void RunFileTransfer(BYTE operation);
    // The scan of one choice: 1 sent or ended, 0 a path was refused (the dialog comes again).
    int ScanTransferFiles(const CStringArray& paths, BYTE operation);
    int ScanRecipeFiles(const CStringArray& paths, const CString& prefix, BYTE operation);
    // The connection check of a panel file: the library's answer, 1 when it cannot be loaded.
    LRESULT CheckConnection(CommunicationSettings& settings);
    void SendTransferFiles(const CStringArray& paths, BYTE operation);
    void Compare();
    void ShowComparison(BOOL onlyWithList);

    // The main frame's own operations; each does nothing while no Seva main frame is the main window.
    // Its view flags and the structure diagram's presence, the keys written at close: FALSE without it.
    BOOL GetMainFrameViewKeys(ViewKeyValues& values);
    // The pane states the close command keeps as workspace values (ids 64, 124, 125, 123, 126, 130).
    void StoreMainFramePaneStates();
    void ShowMainFrameComparisonPane();
    // Every view of the active screen document.
    void UpdateActiveDocumentViews();

    CSevaWorkspace& m_workspace;
    FileChooser m_chooseFiles;
    LibraryLoader m_loadLibrary;
    LibraryFreer m_freeLibrary;
};
