/*
 * Carries the record's bars to an address row list and back. OnInitDialog copies up to ten bars
 * into rows and opens the list with them, and from then on the page forwards commands, notices and
 * keys to it. OnApply asks the list to judge its rows; CommitToRecord and OnOK rebuild the
 * record's bars from what the list resolves.
 */
#include "ObjectPages/Graph/CBarGraphBarPPage.h"

#include "Contracts/ResourceLibrary/SevaBarGraphPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/BarGraphRecord.h"

IMPLEMENT_DYNAMIC(CBarGraphBarPPage, CPartPropertyPage)

namespace
{
CAddressRowList::Layout BarLayout()
{
    // The seven column texts must match the list's order: label, address, four colours, pattern. A
    // new row starts with colours 1 and 4 black (0) and colours 2 and 3 white. The last value
    // keeps the selection on an inserted row.
    return {IDC_BARS_LIST,
            IDC_BARS_ADDRESS,
            IDC_BARS_BROWSE,
            IDC_BARS_SET,
            IDC_BARS_INSERT,
            IDC_BARS_DELETE,
            IDC_BARS_PATTERN,
            4,
            {IDC_BARS_COLOR_1, IDC_BARS_COLOR_2, IDC_BARS_COLOR_3, IDC_BARS_COLOR_4},
            {0, 0xFFFFFF, 0xFFFFFF, 0},
            {TXT_UI_BAR_COLUMN_ROW, TXT_UI_BAR_COLUMN_ADDRESS, TXT_UI_BAR_COLUMN_COLOR_1, TXT_UI_BAR_COLUMN_COLOR_2,
             TXT_UI_BAR_COLUMN_COLOR_3, TXT_UI_BAR_COLUMN_COLOR_4, TXT_UI_BAR_COLUMN_PATTERN},
            "BAR_GRAPH_GRAPH",
            IDR_SEVA_BAR_GRAPH_KEYS,
            false};
}
} // namespace

CBarGraphBarPPage::CBarGraphBarPPage(BarGraphRecord* record)
    : CPartPropertyPage(IDD_SEVA_BAR_GRAPH_BARS, record), m_bars(BarLayout())
{
}

BarGraphRecord& CBarGraphBarPPage::Graph() const
{
    return *static_cast<BarGraphRecord*>(Record());
}

BOOL CBarGraphBarPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    BarGraphRecord& graph = Graph();
    std::vector<CAddressRowList::Row> rows;
    for (int i = 0; i < graph.m_Bars.GetSize() && i < kRowCount; ++i)
    {
        const BarGraphBarEntry& bar = graph.m_Bars[i];
        CAddressRowList::Row row;
        row.address = bar.m_Address;
        row.colours = {bar.m_Color1, bar.m_Color2, bar.m_Color3, bar.m_Color4};
        row.pattern = bar.m_Pattern;
        rows.push_back(row);
    }
    m_bars.Open(*this, rows);
    return TRUE;
}

BOOL CBarGraphBarPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (!m_bars.OnCommand(id, HIWORD(wParam)))
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CBarGraphBarPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base class gets the notice too, since the list only watches it.
    if (Record() != nullptr)
        m_bars.OnNotify(reinterpret_cast<const NMHDR*>(lParam));
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CBarGraphBarPPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_bars.PreTranslateMessage(pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

// No bar at all is refused; so is a row whose text names no address, which OK would otherwise
// drop from the bars without a word.
BOOL CBarGraphBarPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    return m_bars.Check(TXT_MSG_BAR_NONE) ? TRUE : FALSE;
}

// Leaving the page neither checks nor stores anything; that waits for OnApply and the commit.
BOOL CBarGraphBarPPage::OnKillActive()
{
    return TRUE;
}

// The bars are replaced as a whole, and the count is taken from the array afterwards because rows
// without a handle are left out. Call it only once the page's window exists: a list that was never
// opened resolves to no rows, and the record would lose its bars.
void CBarGraphBarPPage::WriteRecord()
{
    BarGraphRecord& graph = Graph();
    graph.m_Bars.RemoveAll();
    for (const CAddressRowList::Row& row : m_bars.Resolve())
    {
        const BarGraphBarEntry bar = {row.address,    row.colours[0], row.colours[1],
                                      row.colours[2], row.colours[3], row.pattern};
        graph.m_Bars.Add(bar);
    }
    graph.m_BarCount = static_cast<uint32_t>(graph.m_Bars.GetSize());
}

void CBarGraphBarPPage::CommitToRecord()
{
    if (Record() != nullptr && m_hWnd != nullptr)
        WriteRecord();
}

void CBarGraphBarPPage::OnOK()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        WriteRecord();
        m_bars.SaveWidths();
    }
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateBarGraphGraphPage(void* record)
{
    return new CBarGraphBarPPage(static_cast<BarGraphRecord*>(record));
}
