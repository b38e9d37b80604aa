// The zoom dialog (code 102): a screen view's zoom factor typed as a whole percentage of 50 to 400.
#pragma once
#include "Frame/CBaseDlg.h"

class CZoomPercentDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 204624;
    static constexpr int kLowest = 50;
    static constexpr int kHighest = 400;

    // The record is the factor, 1.0 for 100 percent; written only by OK.
    explicit CZoomPercentDlg(float* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The percentage of a text: true for a whole number (digits only, no sign) within 50 to 400.
    static bool ParsePercent(const CString& text, int& percent);

private:
    float* m_record;
};
