/*
 * Carries a page's settings to the part on the screen: validate, commit to the record, then tell
 * the screen-object library. The order matters, because the library receives a pointer to the
 * record and has to find the new values there.
 */
#include "ObjectPages/PartSheet/CPartPropertyPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CPartPropertyPage, CPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CPartPropertyPage, CPropertyPage)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
END_MESSAGE_MAP()
// clang-format on

CPartPropertyPage::CPartPropertyPage(UINT nIDTemplate, void* record, LPCSTR caption)
    : CPropertyPage(nIDTemplate, caption), m_record(record)
{
}

CPartsObjectPSheet* CPartPropertyPage::PartSheet() const
{
    CPropertySheet* sheet = GetSheet();
    // The class check makes the downcast valid. With a null answer ApplyToPart still applies and
    // just leaves out the result flag.
    return sheet != nullptr && sheet->IsKindOf(RUNTIME_CLASS(CPartsObjectPSheet)) ? static_cast<CPartsObjectPSheet*>(sheet)
                                                                                   : nullptr;
}

BOOL CPartPropertyPage::ApplyToPart()
{
    CPartsObjectPSheet* sheet = PartSheet();
    if (!OnApply())
    {
        // A refusal skips both the commit and the message, and 0 stops the sheet from offering to
        // close.
        if (sheet != nullptr)
            sheet->m_ApplyResult = 0;
        return FALSE;
    }
    CommitToRecord();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, ApplyUpdateCode(), reinterpret_cast<LPARAM>(m_record));
    if (sheet != nullptr)
        sheet->m_ApplyResult = 1;
    return TRUE;
}

void CPartPropertyPage::OnApplyNow()
{
    ApplyToPart();
}
