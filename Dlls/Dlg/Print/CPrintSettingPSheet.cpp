/*
 * Keeps the section pages ready and moves them in and out of the sheet as their sections are
 * switched. SetData fills the sheet from its page list, notes the section pages in m_sectionPages
 * by class name and then takes them out; ShowSectionPage works from those slots, so it does
 * nothing until SetData has run with a record.
 */
#include "Print/CPrintSettingPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Print/PrintSettings.h"

IMPLEMENT_DYNAMIC(CPrintSettingPSheet, CBasePSheet)

// clang-format off
BEGIN_MESSAGE_MAP(CPrintSettingPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// The section pages by run-time class, in their tab order; a build without one leaves its place empty.
const char* const kSectionClasses[4] = {"CPrnScreenPPage", "CPrnPicturePPage", "CPrnLibraryPPage", "CPrnUserCommPPage"};
} // namespace

void CPrintSettingPSheet::SetData(PrintSettings* record)
{
    if (record == nullptr)
        return;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_PRINT_SETTINGS_TITLE));
    m_StartPage = 0;
    AddPagesFromList(CountIdOf(kPageListIndexId), record);
    for (int i = 0; i < GetListedPageCount(); ++i)
    {
        CPropertyPage* page = GetListedPage(i);
        for (int kind = 0; kind < 4; ++kind)
            if (m_sectionPages[kind] == nullptr && lstrcmpA(page->GetRuntimeClass()->m_lpszClassName, kSectionClasses[kind]) == 0)
                m_sectionPages[kind] = page;
    }
    // A page taken out keeps its pointer in m_sectionPages, from which ShowSectionPage adds it
    // again.
    for (CPropertyPage* page : m_sectionPages)
        if (page != nullptr && GetPageIndex(page) >= 0)
            RemovePage(page);
}

void CPrintSettingPSheet::ShowSectionPage(int kind, int show)
{
    if (kind < PRINT_PAGE_SCREENS || kind > PRINT_PAGE_USER_COMMUNICATION)
        return;
    CPropertyPage* wanted = m_sectionPages[kind - 1];
    if (wanted == nullptr)
        return;
    if (show != 1)
    {
        if (GetPageIndex(wanted) >= 0)
            RemovePage(wanted);
        return;
    }
    // AddPage appends, so the section pages now in the sheet come out first and go back in slot
    // order: with kinds 1 and 4 in, showing 3 adds 1, 3 and 4.
    std::array<bool, 4> shown = {};
    for (int i = 0; i < 4; ++i)
        if (m_sectionPages[i] != nullptr && GetPageIndex(m_sectionPages[i]) >= 0)
        {
            shown[i] = true;
            RemovePage(m_sectionPages[i]);
        }
    shown[kind - 1] = true;
    for (int i = 0; i < 4; ++i)
        if (shown[i] && m_sectionPages[i] != nullptr)
            AddPage(m_sectionPages[i]);
}

void CPrintSettingPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages(true);
}
