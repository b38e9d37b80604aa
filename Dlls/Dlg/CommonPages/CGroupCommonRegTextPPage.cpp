#include "CommonPages/CGroupCommonRegTextPPage.h"

#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"

IMPLEMENT_DYNCREATE(CGroupCommonRegTextPPage, CCommonRegTextPPage)

// clang-format off
BEGIN_MESSAGE_MAP(CGroupCommonRegTextPPage, CCommonRegTextPPage)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnGroupExtraButton)
END_MESSAGE_MAP()
// clang-format on

CGroupCommonRegTextPPage::CGroupCommonRegTextPPage()
{
    m_groupRecord = true;
}

CGroupCommonRegTextPPage::CGroupCommonRegTextPPage(ButtonPartsRecord* record) : CCommonRegTextPPage(record)
{
    m_groupRecord = true;
    m_extraButtonState = 0;
}

WPARAM CGroupCommonRegTextPPage::ApplyUpdateCode() const
{
    return CGroupPropertiesPSheet::kGroupUpdateCode;
}

CPropertyPage* __cdecl CreateGroupCommonRegTextPage(void* record)
{
    return new CGroupCommonRegTextPPage(static_cast<ButtonPartsRecord*>(record));
}
