// The registered-text page of the group sheets of buttons, lamps and keypads: the common
// registered-text page on the merged record, where a field the selected parts do not share holds -1
// and keeps it unless the engineer sets it. Apply Now previews with the group update code.
#pragma once
#include "CommonPages/CCommonRegTextPPage.h"

class CGroupCommonRegTextPPage : public CCommonRegTextPPage
{
    DECLARE_DYNCREATE(CGroupCommonRegTextPPage)
public:
    CGroupCommonRegTextPPage();
    explicit CGroupCommonRegTextPPage(ButtonPartsRecord* record);

    WPARAM ApplyUpdateCode() const override;

protected:
    // the group sheets' extra button is not this page's
    afx_msg void OnGroupExtraButton() {}
    DECLARE_MESSAGE_MAP()
};

extern "C" CPropertyPage* __cdecl CreateGroupCommonRegTextPage(void* record);
