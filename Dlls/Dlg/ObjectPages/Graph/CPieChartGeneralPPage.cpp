/*
 * Moves a pie chart record into the page's controls and back. Opening the page fills the name, the
 * two combos and the channel list; the list helper then handles channel edits until WriteRecord
 * reads its rows back. The chart type alone is also stored on leaving the page, because the
 * rectangle is fitted to it and the design group is announced at that moment. OnApply only checks,
 * while CommitToRecord and OnOK write. Without a record or a window these steps do nothing to the
 * part.
 */
#include "ObjectPages/Graph/CPieChartGeneralPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPieChartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CPieChartGeneralPPage, CPartGeneralPage)

namespace
{
// page list 4041 (places from 0): General, View, Comment, then the Option page, which only the detail
// view shows, before the Comment page
const std::vector<int> kPieDetailPlaces = {3};
constexpr int kPieCommentPlace = 2;
constexpr int kNameLength = 20;
constexpr int kChartTypes = 3;

// The list index is also the stored chart style, so these texts and kDesignVariants must keep the
// same order: entry 1 is the vertical strip in both, and FitRectangle tests for that 1.
const int kChartTypeTexts[kChartTypes] = {TXT_UI_PIE_TYPE_HORIZONTAL, TXT_UI_PIE_TYPE_VERTICAL,
                                          TXT_UI_PIE_TYPE_PIE};
const char* const kDesignVariants[kChartTypes] = {"HORIZONTAL", "VERTICAL", "PIE"};
// the data types the page offers, in list order
const int kDataTypeTexts[] = {TXT_UI_DATA_TYPE_BIN16, TXT_UI_DATA_TYPE_BIN32, TXT_UI_DATA_TYPE_BCD4,
                              TXT_UI_DATA_TYPE_BCD8, TXT_UI_DATA_TYPE_FLOAT32};
// Runs parallel to kDataTypeTexts and has gaps, so a list index is not a type code: index 2 stands
// for code 4. A new type needs an entry in both arrays.
const uint32_t kDataTypes[] = {0, 2, 4, 5, 6};

// The older builds offer no real type (the last entry).
int DataTypeCount()
{
    // Cutting the count works only while the real type stays last in both arrays.
    return DialogLibraryState::Series().pieChartRealType ? 5 : 4;
}

CAddressRowList::Layout ChannelLayout()
{
    return {IDC_PIEGEN_LIST,
            IDC_PIEGEN_ADDRESS,
            IDC_PIEGEN_BROWSE,
            IDC_PIEGEN_SET,
            IDC_PIEGEN_INSERT,
            IDC_PIEGEN_DELETE,
            IDC_PIEGEN_PATTERN,
            2,
            {IDC_PIEGEN_COLOR_1, IDC_PIEGEN_COLOR_2, 0, 0},
            {0, 0xFFFFFF, 0, 0},
            {TXT_UI_BAR_COLUMN_ROW, TXT_UI_BAR_COLUMN_ADDRESS, TXT_UI_PIE_COLUMN_COLOR_1, TXT_UI_PIE_COLUMN_COLOR_2,
             TXT_UI_BAR_COLUMN_PATTERN},
            "PIE_CHART_LIST",
            IDR_SEVA_PIE_CHART_KEYS,
            true};
}

// A type the page does not offer, such as code 6 where only four entries are shown, selects the
// first entry, and the next write then stores 0.
int DataTypeToIndex(uint32_t type)
{
    for (int i = 0; i < DataTypeCount(); ++i)
        if (kDataTypes[i] == type)
            return i;
    return 0;
}

// No selection arrives as CB_ERR, which is -1, and gives type 0.
uint32_t IndexToDataType(LRESULT index)
{
    return index >= 0 && index < DataTypeCount() ? kDataTypes[index] : 0;
}

void FillCombo(HWND page, int combo, const int* texts, int count)
{
    for (int i = 0; i < count; ++i)
        ::SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(texts[i]))));
}
} // namespace

CPieChartGeneralPPage::CPieChartGeneralPPage(PieChartRecord* record)
    : CPartGeneralPage(IDD_SEVA_PIE_CHART_GENERAL, record, kPieDetailPlaces, kPieCommentPlace),
      m_channels(ChannelLayout())
{
}

PieChartRecord& CPieChartGeneralPPage::Chart() const
{
    return *static_cast<PieChartRecord*>(Record());
}

// A square suits every type. Example for type 1: (10,10) to (110,50) is 100 wide and 40 high, so
// the end becomes (10+40, 10+100) = (50,110), now 40 wide and 100 high.
void CPieChartGeneralPPage::FitRectangle(int chartType, CPoint& start, CPoint& end)
{
    const int width = std::abs(end.x - start.x);
    const int height = std::abs(end.y - start.y);
    const bool fits = chartType == 1 ? height >= width : width >= height;
    if (fits)
        return;
    end.x = start.x + height;
    end.y = start.y + width;
}

BOOL CPieChartGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    PieChartRecord& chart = Chart();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_PIE_CHART);
    m_nameEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_PIEGEN_NAME));
    ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_PIEGEN_NAME, chart.m_KindName);
    FillCombo(m_hWnd, IDC_PIEGEN_CHART_TYPE, kChartTypeTexts, kChartTypes);
    // a damaged chart type opens as the horizontal strip
    const uint32_t type = chart.m_ChartStyle < kChartTypes ? chart.m_ChartStyle : 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_CHART_TYPE, CB_SETCURSEL, type, 0);
    FillCombo(m_hWnd, IDC_PIEGEN_DATA_TYPE, kDataTypeTexts, DataTypeCount());
    ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_DATA_TYPE, CB_SETCURSEL,
                          static_cast<WPARAM>(DataTypeToIndex(chart.m_DataType)), 0);
    // Needs the chart type already selected, because the variant is read from the combo and not
    // from the record.
    SendDesignVariant(0);
    std::vector<CAddressRowList::Row> rows;
    // Sectors beyond kRowCount are not shown, and since WriteRecord rebuilds the array from the
    // list, they are gone after the next write.
    for (int i = 0; i < chart.m_Sectors.GetSize() && i < kRowCount; ++i)
    {
        const PieSectorEntry& sector = chart.m_Sectors[i];
        CAddressRowList::Row row;
        // The four values are address, first colour, second colour and pattern; WriteRecord must
        // pack them in the same order.
        row.address = sector.m_Values[0];
        row.colours = {sector.m_Values[1], sector.m_Values[2], 0, 0};
        row.pattern = sector.m_Values[3];
        rows.push_back(row);
    }
    m_channels.Open(*this, rows);
    // the Option page out first, so that the detail view puts it back before the Comment page
    ShowInitialView(0);
    if (chart.m_CommentFlag == 1)
        ShowInitialView(1);
    return TRUE;
}

// The flag is 0 when the page opens and 1 when a changed type is stored. The text is a local whose
// address is sent, so the receiver can use it only during the call.
void CPieChartGeneralPPage::SendDesignVariant(WPARAM flag)
{
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_CHART_TYPE, CB_GETCURSEL, 0, 0);
    CString variant = kDesignVariants[index >= 0 && index < kChartTypes ? index : 0];
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SELECT_DESIGN_GROUP, flag, reinterpret_cast<LPARAM>(&variant));
}

bool CPieChartGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleView();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else
        return m_channels.OnCommand(id, code);
    return true;
}

// The base class must still get the notification after the list has seen it, since property pages
// receive activation, leaving and Apply this way.
BOOL CPieChartGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (Record() != nullptr)
        m_channels.OnNotify(reinterpret_cast<const NMHDR*>(lParam));
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

// The list gets the keys first; otherwise the dialog's own key handling could take them before the
// list sees them.
BOOL CPieChartGeneralPPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_channels.PreTranslateMessage(pMsg))
        return TRUE;
    return CPartGeneralPage::PreTranslateMessage(pMsg);
}

BOOL CPieChartGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    return CPartGeneralPage::OnSetActive();
}

BOOL CPieChartGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    PieChartRecord& chart = Chart();
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_CHART_TYPE, CB_GETCURSEL, 0, 0);
    // The test for a negative index keeps CB_ERR from being cast to a huge style. An unchanged
    // type leaves the rectangle as the user drew it. WriteRecord stores the type without fitting,
    // so the fit depends on this step.
    if (index >= 0 && static_cast<uint32_t>(index) != chart.m_ChartStyle)
    {
        chart.m_ChartStyle = static_cast<uint32_t>(index);
        FitRectangle(static_cast<int>(index), chart.m_StartPoint, chart.m_EndPoint);
        SendDesignVariant(1);
    }
    return TRUE;
}

// The Option page's two addresses are what only the detail view sets.
void CPieChartGeneralPPage::ResetDetailSettings()
{
    Chart().m_FirstUserGroup = 0;
    Chart().m_SecondUserGroup = 0;
}

// Changes none of the page's own fields in the record: a refused view question or a failed channel
// check returns FALSE and so stops the Apply.
BOOL CPieChartGeneralPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    return m_channels.Check(TXT_MSG_PIE_FIRST_CHANNEL_MISSING) ? TRUE : FALSE;
}

// Reads everything from the controls, so both callers first make sure that the record and the
// window exist.
void CPieChartGeneralPPage::WriteRecord()
{
    PieChartRecord& chart = Chart();
    chart.m_KindName = GeneralPageSteps::TextOf(*this, IDC_PIEGEN_NAME);
    const LRESULT type = ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_CHART_TYPE, CB_GETCURSEL, 0, 0);
    chart.m_ChartStyle = type >= 0 && type < kChartTypes ? static_cast<uint32_t>(type) : 0;
    chart.m_DataType = IndexToDataType(::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_DATA_TYPE, CB_GETCURSEL, 0, 0));
    // The array is emptied first and rebuilt from the resolved rows, so deleted channels disappear
    // and the list's order becomes the record's.
    chart.m_Sectors.RemoveAll();
    for (const CAddressRowList::Row& row : m_channels.Resolve())
    {
        PieSectorEntry sector;
        sector.m_Values = {row.address, row.colours[0], row.colours[1], row.pattern};
        chart.m_Sectors.Add(sector);
    }
    chart.m_CommentFlag = IsDetail() ? 1 : 0;
}

void CPieChartGeneralPPage::CommitToRecord()
{
    if (Record() != nullptr && m_hWnd != nullptr)
        WriteRecord();
}

// A page that was never opened has no window, and its part of the record stays untouched. Column
// widths are saved here but not in CommitToRecord.
void CPieChartGeneralPPage::OnOK()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        WriteRecord();
        m_channels.SaveWidths();
    }
    CPartGeneralPage::OnOK();
}

// The cast is unchecked, so the pointer must be a PieChartRecord or null.
CPropertyPage* __cdecl CreatePieChartGeneralPage(void* record)
{
    return new CPieChartGeneralPPage(static_cast<PieChartRecord*>(record));
}
