// The base of the pages of the part sheet: the Apply button (command 12321, which the sheet routes to
// its active page) previews the page's settings on the part. The page validates through its OnApply,
// writes its controls into the record (CommitToRecord) and hands the record to the screen-object
// library with its update code; the sheet's apply-result flag says whether it applied.
#pragma once
#include <windows.h>

#include "CPropertyPage.h"

class CPartsObjectPSheet;

class CPartPropertyPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CPartPropertyPage)
public:
    static constexpr UINT ID_APPLY_NOW = 12321;

    // construction: the template and the record the page edits in place, and the tab's caption when
    // it is not the template's
    CPartPropertyPage(UINT nIDTemplate, void* record, LPCSTR caption = nullptr);

    // attributes
    void* Record() const { return m_record; }
    // The part sheet that holds the page; null in another sheet.
    CPartsObjectPSheet* PartSheet() const;

    // overridables
    // The page's write into the record.
    virtual void CommitToRecord() {}
    // The update code with which the screen-object library applies the record (0 as a rule).
    virtual WPARAM ApplyUpdateCode() const { return 0; }

protected:
    // The Apply-button step; FALSE when the page refused.
    afx_msg void OnApplyNow();
    BOOL ApplyToPart();
    DECLARE_MESSAGE_MAP()

private:
    void* m_record;
};
