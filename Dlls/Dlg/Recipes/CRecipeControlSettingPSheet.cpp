/*
 * Builds the settings sheet for the record's current channel and runs it as a modal dialog.
 * SetData has to run before DoModal: it adds the pages, or sets m_refused for a record that names
 * no channel, and DoModal then shows an error box and returns IDCANCEL without opening the sheet.
 */
#include "Recipes/CRecipeControlSettingPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Recipes/RecipeSheetSteps.h"

IMPLEMENT_DYNAMIC(CRecipeControlSettingPSheet, CBasePSheet)

BEGIN_MESSAGE_MAP(CRecipeControlSettingPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
END_MESSAGE_MAP()

CRecipeControlSettingPSheet::CRecipeControlSettingPSheet() = default;

CRecipeControlSettingPSheet::~CRecipeControlSettingPSheet() = default;

void CRecipeControlSettingPSheet::SetData(CRecipeSettings* record)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_RECIPE_CONTROL_TITLE));
    // Every page indexes the blocks and channels by the record's current pair.
    m_refused = !RecipeSheetSteps::NamesChannel(record);
    if (m_refused)
        return;
    m_StartPage = kChannelPage;
    AddPagesFromList(CountIdOf(kListIndex), record);
}

INT_PTR CRecipeControlSettingPSheet::DoModal()
{
    // A page list that yields no pages ends in the same message and IDCANCEL as a refused record.
    if (!m_refused && GetPageCount() > 0)
        return CBasePSheet::DoModal();
    AfxShowMessageBox(nullptr, MessageText(TXT_MSG_RECIPE_CHANNEL_OUTSIDE), nullptr, MB_OK | MB_ICONSTOP, 0);
    return IDCANCEL;
}

void CRecipeControlSettingPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}
