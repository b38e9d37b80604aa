// One value of an alarm list cell (dialog code 51): a number of up to 4 digits, at most the project's
// limit (3000 unless the database says otherwise), when the label is the numeric label, else a text of
// up to 40 characters. OK stores the value and ends with 1; Cancel ends with 2.
#pragma once
#include "Frame/CBaseDlg.h"
#include "Records/Values/TextEntryRecord.h"

class CValueEntryDlg : public CBaseDlg
{
public:
    explicit CValueEntryDlg(TextEntryRecord* record, CWnd* pParentWnd = nullptr);

    // Takes the record's caption and label into the dialog, then runs it.
    INT_PTR RunWithRecordTexts();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

private:
    static constexpr int32_t kDefaultLimit = 3000;
    static int32_t NumberLimit();

    TextEntryRecord* m_record;
    CString m_edited;
    CString m_title;
    CString m_label;
    bool m_numeric = false;
};
