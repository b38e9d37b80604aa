#include "ObjectPages/PartSheet/DetailViewSwitch.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"

DetailViewSwitch::DetailViewSwitch(std::vector<int> detailOnlyPlaces, int commentPlace)
    : m_detailOnlyPlaces(std::move(detailOnlyPlaces)), m_commentPlace(commentPlace)
{
}

void DetailViewSwitch::TakePagesOut(CPartsObjectPSheet& sheet)
{
    for (int place : m_detailOnlyPlaces)
    {
        CPropertyPage* page = sheet.GetPageAtListPlace(place);
        if (page != nullptr && sheet.GetPageIndex(page) >= 0)
            sheet.RemovePage(page);
    }
}

// Back in their list order, directly before the Comment page (at the end when it is missing). A sheet
// that opens in the detail view still holds them in the list's order, where a list may name them after
// the Comment page: they move before it.
void DetailViewSwitch::PutPagesBack(CPartsObjectPSheet& sheet)
{
    for (int place : m_detailOnlyPlaces)
    {
        CPropertyPage* page = sheet.GetPageAtListPlace(place);
        if (page == nullptr)
            continue;
        const int index = sheet.GetPageIndex(page);
        const int commentBefore = sheet.GetPageIndex(sheet.GetPageAtListPlace(m_commentPlace));
        if (index >= 0 && (commentBefore < 0 || index < commentBefore))
            continue;
        if (index >= 0)
            sheet.RemovePage(page);
        const int comment = sheet.GetPageIndex(sheet.GetPageAtListPlace(m_commentPlace));
        if (comment >= 0)
            sheet.InsertPage(comment, page);
        else
            sheet.AddPage(page);
    }
}

void DetailViewSwitch::ShowView(CPartsObjectPSheet& sheet, int detailFlag)
{
    m_detail = detailFlag != 0 ? 1 : 0;
    if (m_detail != 0)
        PutPagesBack(sheet);
    else
        TakePagesOut(sheet);
    sheet.SetExtraButtonText(UiText(m_detail != 0 ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
}

int DetailViewSwitch::Toggle(CPartsObjectPSheet& sheet)
{
    m_toggled = true;
    ShowView(sheet, m_detail == 0 ? 1 : 0);
    return m_detail;
}

bool DetailViewSwitch::ConfirmSimpleMode(CPartsObjectPSheet& sheet, const std::function<void()>& resetDetailSettings)
{
    if (!m_toggled || m_detail != 0)
        return true;
    int answer = AfxShowMessageBox(sheet.GetSafeHwnd(), MessageText(TXT_MSG_CONFIRM_SIMPLE_MODE), nullptr,
                                   MB_OKCANCEL | MB_ICONSTOP, 0);
    if (answer != IDOK)
    {
        sheet.SetExtraButtonText(UiText(TXT_UI_SHOW_DETAIL_VIEW));
        return false;
    }
    if (resetDetailSettings)
        resetDetailSettings();
    sheet.SetActivePage(0);
    if (m_asksOnce)
        m_toggled = false; // asked once: a later apply in the simple view goes on without the question
    return true;
}
