// The number entry (dialog code 82): one whole number of 0 to 999 into the fourth word of the record.
#pragma once
#include "Frame/CBaseDlg.h"

struct NumberEntryRecord;

class CNumberEntryDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 196689;
    static constexpr int kLargest = 999;

    explicit CNumberEntryDlg(NumberEntryRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    NumberEntryRecord* m_record;
};
