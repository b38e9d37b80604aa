// The property sheet of every part on a screen (code 22): its pages come from the list of the part's
// type code; its Apply button previews the active page's settings on the part, and it offers the
// pages the helpers they share (the extra button, titles, panel fonts, small conversions).
#pragma once
#include <windows.h>

#include "CBasePSheet.h"
#include "CButton.h"
#include "CString.h"

class FigureRecord;

class CPartsObjectPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CPartsObjectPSheet)
public:
    static constexpr UINT ID_EXTRA_BUTTON = 100;
    static constexpr UINT ID_APPLY_NOW = 12321;

    // construction
    CPartsObjectPSheet();
    ~CPartsObjectPSheet() override;

    // attributes
    CString m_ExchangeText;
    LOGFONTA m_ExchangeFont;
    int m_WindowsFontFlag = 0;   // the launch's "ISWINFONT:" value
    int m_ApplyResult = 1;       // 1 while the last Apply applied; the preview asks only then
    int m_MessageSource = 0;     // the registered-text page's text source (1 message numbers)
    int m_ExtraButtonState = 0;  // the first page's extra-button state, read by the others
    int m_PreviewFlag = 0;       // 1 when the part kind has the Apply button
    CButton m_ExtraButton;

    // operations
    // The flags, the start page and the pages of the record's type code.
    virtual void SetData(FigureRecord* record);

    // overridables
    BOOL OnInitDialog() override;
};
