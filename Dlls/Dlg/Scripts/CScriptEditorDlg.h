// The script editor (dialog code 74, template 8000): one script's number, name, data type and text.
// The text is checked through the script manager (which hands it to the script compiler) and its
// errors listed by line; the function catalogue's call formats and device addresses from the device
// browser can be inserted; the text is imported from and exported to text files, found and replaced
// in; while the panel is online and shows screens that use the script, a resting mouse on an address
// shows its value. OK checks and validates, and only then registers the script's address uses.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "CArray.h"
#include "Frame/CResizableDlg.h"
#include "Scripts/CScriptTextCtrl.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Monitor/ValueMapRecord.h"
#include "Records/Scripts/ScriptCatalog.h"
#include "Records/Scripts/ScriptEditorSettings.h"

class ScriptEditRecord;

class CScriptEditorDlg : public CResizableDlg
{
public:
    explicit CScriptEditorDlg(ScriptEditRecord* record, CWnd* pParentWnd = nullptr);
    ~CScriptEditorDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;

    // The settings file of the editor's size and panel state: the configuration folder's "VQ.INI".
    static CString SettingsFilePath();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnAddError(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateCaret(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnValuesChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetValueText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClearValues(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Showing and storing (CScriptEditorDlg.cpp)
    void PrepareTextControl();
    void FillDataTypes();
    void ApplyFont();
    void NormalizeAddresses();
    void UpdateFindReplace();
    void UpdateImport(HWND focus);
    void OnTextChange();
    void OnNumberSpin(const NMUPDOWN& step, LRESULT* pResult);
    int TypedNumber() const;
    int32_t SelectedDataType() const;
    void WriteFields();

    // The function catalogue and inserting (CScriptEditorDlg.cpp)
    void FillCategories();
    void OnCategoryChange();
    void OnFunctionChange();
    void InsertFormat();
    void InsertAddress();

    // The panel and the layout memory (CScriptEditorDlgLayout.cpp)
    void SetFunctionListVisible(BOOL show);
    void TogglePanel();
    void RestoreLayout();
    void SaveLayout();
    void SetResizableBorder(bool on);

    // Checking, OK and the files (CScriptEditorDlgCheck.cpp)
    void Check();
    BOOL CheckLineLengths();
    bool TooManyLines() const;
    LRESULT CompileScript();
    BOOL ValidateForClose();
    void RegisterAddressReferences();
    void ClearErrors();
    void SelectErrorLine();
    void Import();
    void Export();
    void FormatOptions();
    CString FileFilter() const;

    // Find and replace (CScriptEditorDlgFind.cpp)
    void Find();
    void Replace();

    // Online values (CScriptEditorDlgOnline.cpp)
    void AskOnlineState();
    void RegisterOnline();
    void FillValueMap();
    void SendValueMap();
    void ClearValueMap();
    void UnregisterOnline();
    bool MonitorsValues() const { return m_ScreenUses > 0 && m_Online == 1; }

    ScriptEditRecord* m_Record;
    CScriptTextCtrl m_Text;
    CArray<NamedArrayRecord, const NamedArrayRecord&> m_AddressesBefore;
    ScriptEditorSettings m_Format;
    HFONT m_Font = nullptr;
    CString m_CaretFormat;
    ScriptCatalog m_Catalog;
    BOOL m_PanelShown = TRUE;
    BOOL m_FirstToggle = TRUE;
    int m_RightMargin = 0;
    int m_BottomMargin = 0;
    SIZE m_SavedSize = {0, 0};

    // online values
    int32_t m_Online = 0;
    int32_t m_ScreenUses = 0;
    int32_t m_AcquisitionRegistered = 0;
    uint8_t m_WordOrder = 0;
    ValueMapRecord m_Values;
};
