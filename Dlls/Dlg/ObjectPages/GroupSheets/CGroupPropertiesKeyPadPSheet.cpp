/*
 * Hands the base sheet a row with the buttons sheet's titles and page list but its extra button
 * shown, and lets a caller set that button up.
 */
#include "ObjectPages/GroupSheets/CGroupPropertiesKeyPadPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"

IMPLEMENT_DYNAMIC(CGroupPropertiesKeyPadPSheet, CGroupPropertiesPSheet)

namespace
{
constexpr GroupSheetKind kKind = {509, TXT_UI_KIND_TEXT_LAMP, TXT_UI_GROUP_SHEET_BUTTONS, 537, true};
} // namespace

CGroupPropertiesKeyPadPSheet::CGroupPropertiesKeyPadPSheet() : CGroupPropertiesPSheet(kKind) {}

void CGroupPropertiesKeyPadPSheet::SetExtraButtonText(BOOL enable, LPCSTR caption)
{
    // Before the button's window exists the call does nothing.
    if (m_ExtraButton.GetSafeHwnd() == nullptr)
        return;
    m_ExtraButton.ShowWindow(SW_SHOW);
    m_ExtraButton.EnableWindow(enable);
    if (caption != nullptr && *caption != '\0')
        m_ExtraButton.SetWindowText(caption);
    m_ExtraButton.SetFocus();
}
