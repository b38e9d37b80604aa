/*
 * Gives the sheet's pages their shared record and routes OK to an apply of all pages.
 */
#include "Screens/CScreenPropPSheet.h"

#include "Records/Screens/ScreenFileRequest.h"

IMPLEMENT_DYNAMIC(CScreenPropPSheet, CBasePSheet)

// clang-format off
BEGIN_MESSAGE_MAP(CScreenPropPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
END_MESSAGE_MAP()
// clang-format on

void CScreenPropPSheet::SetData(ScreenFileRequest* record)
{
    if (record == nullptr)
        return;
    // Read when the sheet is created, so SetData has to come first.
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    AddPagesFromList(kPageListCountId, record);
}

void CScreenPropPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}
