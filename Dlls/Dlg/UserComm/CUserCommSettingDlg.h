// The user communication command dialog (code 85): name, mode, trigger, two addresses, two values, the
// option and the command's list of data (sub-commands), each edited through the data settings dialog
// (code 86). It edits the caller's copy of the command in place; the caller keeps it only on IDOK.
// OK runs every check before it registers an address or commits the trigger condition, so a refused
// OK leaves nothing behind in the device manager or the trigger-condition library.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CImeControlEdit.h"
#include "CString.h"

class FigureTextRecord;
class UserCommSetting;

class CUserCommSettingDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 196691;

    explicit CUserCommSettingDlg(UserCommSetting* command, CWnd* pParentWnd = nullptr);
    ~CUserCommSettingDlg() override;

    // attributes
    int32_t Mode() const { return m_mode; }
    const CString& ConditionText() const { return m_conditionText; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual void OnDestroying() {}
    afx_msg void OnDestroy();
    afx_msg LRESULT OnConditionRefused(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // the mode, the trigger and the values
    void FillTypes();
    int SelectedType() const;
    int SelectedDataType() const;
    void ChangeType();
    void ApplyEnabling();
    void ChooseMode(int mode);
    void StoreControls();
    void BrowseCondition();
    void BrowseAddress(int editId, int browseId, int purpose);
    void StepNumber(int editId, int delta, int lowest, int highest);
    BOOL CheckCondition(FigureTextRecord& request);
    BOOL CheckAddress(int editId, int purpose);
    int CheckValues();
    bool RegisterTerms(FigureTextRecord& request);
    bool UsesControllerTags() const;

    // the list of data (its own file)
    void RefillList();
    void ShowListWithEmptyRow(int selected);
    void UpdateListButtons();
    void ShowLengthAndCodes();
    int SelectedRow() const;
    void InsertEntry(bool atEnd);
    void EditEntry();
    void DeleteEntry();
    void MoveEntry(int step);
    int RunDataSettings();
    void SelectRow(int row);

    UserCommSetting* m_command;
    int32_t m_mode = 0;
    CString m_conditionText;
    int m_lastType = -1; // the type selected last, across the modes
    int32_t m_tagProtocolKind = 1;
    bool m_checking = false; // the library's refusals are taken only while the dialog's check runs
    CImeControlEdit m_address1;
    CImeControlEdit m_address2;
    CImeControlEdit m_condition;
};
