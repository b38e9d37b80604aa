// The sound manager (dialog code 137): the project's sound library as a table of the numbers 1 to
// 1024, each of which may name a WAVE file of the library folder ("Slib\" of the project folder) with
// its options and trigger address, and the two project-wide sound addresses. It edits the caller's
// record in place; the caller keeps the record only on OK. The library folder's files follow the
// record: OK carries out new names and removes the files no sound names, Cancel takes out this run's
// imports and brings back the files they replaced (SoundLibraryFiles).
#pragma once
#include <memory>
#include <vector>

#include "CAcceleratorTable.h"
#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlComboBox.h"
#include "CustomControls/CImeControlEdit.h"
#include "CToolBar.h"
#include "Controls/CListGridCtrl.h"
#include "Sounds/CWaveFileInfo.h"
#include "Sounds/SoundImportLog.h"
#include "Sounds/SoundLibraryFiles.h"

class SoundLibraryRecord;
class SoundEntry;

class CSoundManagerDlg : public CBaseDlg
{
public:
    // The table's columns.
    enum Column
    {
        ColumnNumber,
        ColumnName,
        ColumnChooseFile,
        ColumnSize,
        ColumnOptionA,
        ColumnAddressUse,
        ColumnAddress,
        ColumnBrowseAddress,
        ColumnOptionC,
        ColumnCount
    };
    static constexpr UINT WM_COMMIT_NAME_EDIT = WM_USER + 1;

    explicit CSoundManagerDlg(SoundLibraryRecord* record);
    ~CSoundManagerDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnCommitNameEditMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // the frame (CSoundManagerDlg.cpp)
    bool CreateToolBar();
    void MakeRoomForToolBar();
    void ShowGlobalAddress(int switchId, int editId, int buttonId, int enabled, uint32_t address);
    void OnAddressSwitch(int switchId);
    void BrowseGlobalAddress(int editId, int requestKind);
    bool ValidateGlobalAddress(int editId, int requestKind, int invalidMessage);
    bool ValidateSounds();
    bool ValidateSoundAddress(int row, const CString& text);
    void RegisterAddresses();
    void SetRecordCurrentSound();
    void UpdateToolBarState();
    bool OnToolTipText(NMHDR* notice);
    int ShowMessage(int number, UINT type);
    void SelectOnly(int row);
    std::vector<int> SelectedRows() const;

    // the table (CSoundManagerDlgTable.cpp)
    void SetupColumns();
    void FillSoundList();
    void FillRow(int row, bool storedAddressText);
    void RefreshSoundRow();
    void RebuildKeepingTop();
    void OnTableClick(int row, int column);
    void OnTableDoubleClick(int row, int column);
    void OnTableRightClick(int row, int column, POINT at);
    void OnTableKey(WORD key);
    void ToggleAddressUse(SoundEntry& sound);
    void BrowseSoundAddress(SoundEntry& sound, int row);
    void BeginNumberEdit(int row);
    bool CommitNumberEdit();
    bool NumberEditKey(UINT key);
    void BeginNameEdit(int row);
    bool NameEditKey(UINT key);
    bool CommitNameEdit();
    CString DisplayedAddress(const SoundEntry& sound, bool storedText) const;
    void MarkMissing(int number, bool missing);

    // the files (CSoundManagerDlgFiles.cpp)
    void OnAdd();
    void OnChooseFile();
    void OnExport();
    void OnDelete();
    void OnPlay();
    void ToggleOptionA();
    bool CheckWaveFile(CString& path, SoundEntry& sound);
    bool ImportSoundFile(CString path);
    void UpdateNameList(const CString& name, bool adding);
    std::vector<CString> NamesInUse() const;

    // the clipboard and the log (CSoundManagerDlgClipboard.cpp)
    void OnCopy();
    void OnPaste();
    void AddLogError(const CString& fileName, const CString& message);
    void AddLogWarning(const CString& fileName, const CString& message);
    void RefreshLog();
    void OnClearLog();
    void OnSaveLog();

    // An editor laid over a cell is shown, whether or not the dialog is on the screen yet.
    static bool IsShown(const CWnd& editor)
    {
        return (::GetWindowLongA(editor.GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    SoundEntry* SoundAt(int number) const;
    void StoreSound(int number, SoundEntry* sound);
    void RemoveSound(int number);

    SoundLibraryRecord* m_record;
    std::unique_ptr<SoundLibraryFiles> m_files;
    int m_currentNumber = 1;
    int m_clickedRow = -1;
    int m_clickedColumn = -1;
    int m_importCount = 0;
    bool m_modified = false;
    bool m_clipboardFilled = false;
    bool m_imeAllowed = false;
    CString m_previousNumber;
    SoundImportLog m_log;
    CAcceleratorTable m_keys;
    CToolBar m_toolBar;
    CListGridCtrl m_table;
    CImeControlComboBox m_nameEditor;
    CEdit m_numberEditor;
    CImeControlEdit m_hiddenEdit;
    CImeControlEdit m_addressA;
    CImeControlEdit m_addressB;
    std::unique_ptr<CWaveFileInfo> m_lastChecked;
    CString m_tipText;
    std::wstring m_wideTipText;
};
