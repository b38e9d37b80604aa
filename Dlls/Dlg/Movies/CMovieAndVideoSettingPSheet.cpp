/*
 * Builds the sheet's pages around a record that it only points to. SetData has to run before
 * DoModal, which otherwise finds no record and answers IDCANCEL.
 */
#include "Movies/CMovieAndVideoSettingPSheet.h"

#include "Movies/CMovieAndVideoSettingsRecordPPage.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/SizeLimitsSetting.h"

IMPLEMENT_DYNAMIC(CMovieAndVideoSettingPSheet, CBasePSheet)

// clang-format off
BEGIN_MESSAGE_MAP(CMovieAndVideoSettingPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
END_MESSAGE_MAP()
// clang-format on

CMovieAndVideoSettingPSheet::CMovieAndVideoSettingPSheet() = default;

CMovieAndVideoSettingPSheet::~CMovieAndVideoSettingPSheet() = default;

void CMovieAndVideoSettingPSheet::SetData(SizeLimitsSetting* record)
{
    // The pointer is kept for DoModal's test and handed to the page list below, so the record must
    // outlive the sheet.
    m_record = record;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_TREE_MOVIE_SETTINGS));
    m_StartPage = 0;
    // The pages must exist before the recording page can be sought among them. The search runs
    // from the last page down, so removing one does not shift those still to be tested.
    AddPagesFromList(CountIdOf(kListIndex), record);
    // A picker records nothing: its sheet has no recording page.
    if (record != nullptr && record->m_SelectMode == 1)
        for (int i = GetPageCount() - 1; i >= 0; --i)
            if (GetPage(i)->IsKindOf(RUNTIME_CLASS(CMovieAndVideoSettingsRecordPPage)))
                RemovePage(i);
}

// Without a record there is nothing to edit: no sheet.
INT_PTR CMovieAndVideoSettingPSheet::DoModal()
{
    if (m_record == nullptr)
        return IDCANCEL;
    return CBasePSheet::DoModal();
}

void CMovieAndVideoSettingPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}
