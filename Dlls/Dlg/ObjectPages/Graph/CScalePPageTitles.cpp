// The Scale page's titles in a build that has them: one per scale on the graph label page's
// controls, typed in a panel font or, with the page's check of registered messages (which it shares
// with the sheet and stores as the record's text source), a registered message by number.
#include "ObjectPages/Graph/CScalePPage.h"

#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Frame/DialogLibraryState.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "SlotTable.h"

namespace
{
using Steps = GeneralPageSteps;
constexpr WPARAM kFontNamesRequest = 2;
} // namespace

bool CScalePPage::Titles() const
{
    return DialogLibraryState::Series().scaleTitles;
}

bool CScalePPage::MessageMode() const
{
    CPartsObjectPSheet* sheet = PartSheet();
    return sheet != nullptr ? sheet->m_MessageSource == 1 : Data().MessageTextFlag() == 1;
}

// A meter has no titles; a bar graph titles the scale its direction shows, a trend chart both.
bool CScalePPage::ShowsTitle(int scale) const
{
    switch (PartKind())
    {
    case Kind::kBarGraph:
        return (static_cast<BarGraphRecord&>(Data()).Direction() % 2 == 0) == (scale == 0);
    case Kind::kTrendChart:
        return true;
    default:
        return false;
    }
}

// Every panel font in both lists; the sheet takes the record's text source.
void CScalePPage::PrepareTitles()
{
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kFontNamesRequest, reinterpret_cast<LPARAM>(&names));
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = Data().MessageTextFlag() == 1 ? 1 : 0;
    Steps::Check(*this, IDC_GLABEL_NUMBER_MODE, MessageMode());
    for (int n = 0; n < 2; ++n)
    {
        GraphTitleBlock& title = m_titles[static_cast<size_t>(n)];
        title.Prepare();
        title.FillFonts(names, 1, 0);
        title.Load(Block(n), MessageMode(), m_message);
        title.MakeColourButton();
        title.TakeUsed();
        title.PreviewFont(MessageMode());
    }
}

void CScalePPage::LayoutTitles()
{
    for (int n = 0; n < 2; ++n)
    {
        GraphTitleBlock& title = m_titles[static_cast<size_t>(n)];
        const GraphTitleBlock::Controls& c = title.Ids();
        const bool shown = ShowsTitle(n);
        Steps::Show(*this, {c.used, c.text, c.font, c.colour, c.input, c.frame, c.fontCaption, c.fontNote, c.colourCaption},
                    shown);
        if (shown)
            title.ApplyRules(MessageMode());
        else
            title.HideNumberControls();
    }
    Steps::Show(*this, {IDC_GLABEL_NUMBER_MODE}, PartKind() != Kind::kMeter);
}

void CScalePPage::OnMessageMode()
{
    const bool messages = Steps::IsChecked(*this, IDC_GLABEL_NUMBER_MODE);
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = messages ? 1 : 0;
    LayoutTitles();
    for (GraphTitleBlock& title : m_titles)
        title.OnMessageMode(messages, m_message);
}

// A command of the titles' controls or of the check of registered messages; false for another.
bool CScalePPage::OnTitleCommand(int id, int code)
{
    if (id == IDC_GLABEL_NUMBER_MODE && code == BN_CLICKED)
    {
        OnMessageMode();
        return true;
    }
    for (GraphTitleBlock& title : m_titles)
    {
        if (id == title.Ids().used && code == BN_CLICKED)
        {
            if (title.TakeUsed())
                title.PreviewFont(MessageMode());
            LayoutTitles();
            return true;
        }
        if (title.OnCommand(id, code, MessageMode(), m_message))
            return true;
    }
    return false;
}

bool CScalePPage::CheckTitles()
{
    for (int n = 0; n < 2; ++n)
        if (ShowsTitle(n) && !m_titles[static_cast<size_t>(n)].CheckNumber(MessageMode()))
            return false;
    return true;
}

// A number outside its range is not written: the record keeps its last valid one until the page's
// check passes, as with the divisions.
void CScalePPage::SaveTitles()
{
    const bool messages = MessageMode();
    Data().MessageTextFlag() = messages ? 1 : 0;
    for (int n = 0; n < 2; ++n)
    {
        DataLimitBlock& block = Block(n);
        const uint32_t kept = block.m_TitleMessageNumber;
        const GraphTitleBlock& title = m_titles[static_cast<size_t>(n)];
        title.Save(block, messages);
        if (!title.NumberPasses(messages))
            block.m_TitleMessageNumber = kept;
    }
}
