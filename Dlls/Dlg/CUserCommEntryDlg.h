// One command entry of the user communication settings (template 5018), run on a copy of an existing
// or a new entry that the caller keeps when the dialog answers 1. Built here: the members in their
// order of construction and the state the dialog starts from before it reads its record; the record
// is the caller's and is never touched by the construction or the teardown.
#pragma once
#include <cstdint>

#include "CBaseDlg.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CImeControlEdit.h"
#include "CListBox.h"
#include "CSpinButtonCtrl.h"

class CUserCommEntryDlg : public CBaseDlg
{
public:
    // The record pointer as the dispatcher received it (a UserCommSetting).
    explicit CUserCommEntryDlg(void* record);
    ~CUserCommEntryDlg() override;

    // attributes
    int32_t Mode() const { return m_mode; }
    int32_t LastKindSelection() const { return m_lastKindSelection; }
    int32_t TagFileKind() const { return m_tagFileKind; }
    const CString& ConditionText() const { return m_conditionText; }
    void* Record() const { return m_record; }

private:
    int32_t m_mode = 0; // radio group 5166
    CComboBox m_kindList;
    CComboBox m_secondList;
    CWnd m_textLabel;
    CImeControlEdit m_textEdit;
    CButton m_textButton;
    CSpinButtonCtrl m_textSpin;
    CImeControlEdit m_secondAddress;
    CImeControlEdit m_firstAddress;
    CEdit m_firstNumber;
    CEdit m_secondNumber;
    CSpinButtonCtrl m_firstNumberSpin;
    CSpinButtonCtrl m_secondNumberSpin;
    CEdit m_nameEdit;
    CButton m_listButton;
    CListBox m_list;
    CButton m_optionBox;
    void* m_record = nullptr;
    int32_t m_lastKindSelection = -1;
    CString m_conditionText;
    int32_t m_tagFileKind = 1;
};
