/*
 * Builds a property sheet from the GroupSheetKind row its derived class passes in. SetData turns
 * the row and the merged record into a title and pages. The row's extra-button flag decides both
 * whether the button is visible and whether its command is passed on to the active page.
 */
#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"

#include "CPropertyPage.h"
#include "CommonPages/CharacterScales.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "Records/ScreenObjects/FigureRecord.h"

IMPLEMENT_DYNAMIC(CGroupPropertiesPSheet, CPartsObjectPSheet)

// clang-format off
BEGIN_MESSAGE_MAP(CGroupPropertiesPSheet, CPartsObjectPSheet)
    ON_COMMAND(ID_EXTRA_BUTTON, OnGroupExtraButton)
END_MESSAGE_MAP()
// clang-format on

CGroupPropertiesPSheet::CGroupPropertiesPSheet(const GroupSheetKind& kind) : m_kind(kind) {}

CGroupPropertiesPSheet::~CGroupPropertiesPSheet() = default;

int CGroupPropertiesPSheet::TitleTextOf(int typeCode) const
{
    return m_kind.titleTypeCode == 0 || typeCode == m_kind.titleTypeCode ? m_kind.titleTextOfType
                                                                         : m_kind.titleTextOtherwise;
}

void CGroupPropertiesPSheet::SetData(FigureRecord* record)
{
    // The title needs the record's type code, so without a record the sheet gets neither title nor
    // pages.
    if (record == nullptr)
        return;
    m_PreviewFlag = 1;
    m_psh.dwFlags |= PSH_HASHELP;
    m_ExtraButtonState = 0;
    SetTitleFromText(TitleTextOf(record->m_TypeCode));
    AddPagesFromList(CountIdOf(m_kind.pageListIndex), record);
}

BOOL CGroupPropertiesPSheet::CreateExtraButton()
{
    // When the base fails there may be no button window to show or hide.
    if (!CPartsObjectPSheet::CreateExtraButton())
        return FALSE;
    m_ExtraButton.ShowWindow(m_kind.showsExtraButton ? SW_SHOW : SW_HIDE);
    return TRUE;
}

// Only a sheet that shows its extra button hears it, and only its active page.
void CGroupPropertiesPSheet::OnGroupExtraButton()
{
    if (!m_kind.showsExtraButton)
        return;
    CPropertyPage* active = GetActivePage();
    // The high word of the command is 0, so the page sees the button's id with notification code
    // 0.
    if (active != nullptr && active->GetSafeHwnd() != nullptr)
        active->SendMessage(WM_COMMAND, ID_EXTRA_BUTTON, 0);
}

int CGroupPropertiesPSheet::MagnificationCodeToPosition(int code)
{
    // Both conversions must use the same series' table, or a code would not survive the trip to a
    // list position and back.
    return CharacterScales::PlaceOf(CharacterScales::GroupPageScales(DialogLibraryState::Series()), code);
}

int CGroupPropertiesPSheet::MagnificationPositionToCode(int position)
{
    return CharacterScales::CodeAt(CharacterScales::GroupPageScales(DialogLibraryState::Series()), position);
}
