/*
 * Edits the single pen of a device chart: its address, line style, width and colour. OnInitDialog
 * fills the controls from the record; from then on style and width live in their two lists and the
 * colour in m_colour. Browsing leaves the protocol kind in m_protocolKind, which OnApply hands to
 * the address check. The pen reaches the record only in CommitToRecord, which OnOK runs before the
 * base class.
 */
#include "ObjectPages/Graph/CTrendChartPenDevicePPage.h"

#include <commctrl.h>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaTrendChartPageIds.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ObjectPages/Graph/PenLineLists.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

IMPLEMENT_DYNAMIC(CTrendChartPenDevicePPage, CPartPropertyPage)

namespace
{
constexpr int kAddressKind = 6;
constexpr uint32_t kDeviceSource = 2;
// the count of the template's hidden spin, which nothing stores
constexpr int kCountLowest = 2;
constexpr int kCountHighest = 254;
const AddressField kAddressField = {IDC_TRENDDEV_ADDRESS, IDC_TRENDDEV_BROWSE, kAddressKind, 0};
} // namespace

CTrendChartPenDevicePPage::CTrendChartPenDevicePPage(TrendChartRecord* record)
    : CPartPropertyPage(IDD_SEVA_TREND_CHART_PEN_DEVICE, record)
{
}

CTrendChartPenDevicePPage::~CTrendChartPenDevicePPage()
{
    // The button object comes from new in OnInitDialog, so the page owns it. It is still null when
    // the dialog was never opened or had no record, and deleting null does nothing.
    delete m_colourButton;
}

TrendChartRecord& CTrendChartPenDevicePPage::Chart() const
{
    return *static_cast<TrendChartRecord*>(Record());
}

BOOL CTrendChartPenDevicePPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // Without a record the controls are neither subclassed nor filled; the command handler, the
    // check and the commit test Record() again for the same reason.
    if (Record() == nullptr)
        return TRUE;
    TrendChartRecord& chart = Chart();
    m_colourButton = new CColorButton(m_colour, 0);
    m_colourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_TRENDDEV_COLOR));
    GeneralPageSteps::Show(*this, {IDC_TRENDDEV_COUNT, IDC_TRENDDEV_COUNT_LABEL, IDC_TRENDDEV_COUNT_SPIN}, false);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TRENDDEV_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit});
    ::SendDlgItemMessageA(m_hWnd, IDC_TRENDDEV_COUNT, EM_LIMITTEXT, 3, 0);
    // a chart switched to the device opens with its first pen's line, a new one with the solid 1-pixel line
    int style = 0;
    uint32_t width = 1;
    // Pens stored under another data source are not taken over: such a chart opens with style 0,
    // width 1 and the initial m_colour.
    if (chart.DataSource() == kDeviceSource && chart.m_Pens.GetSize() > 0)
    {
        TrendPenEntry pen = chart.m_Pens[0];
        style = static_cast<int>(pen.LineStyle());
        width = pen.LineWidth();
        m_colour = pen.Color();
    }
    PenLineLists::Show(m_hWnd, IDC_TRENDDEV_STYLE, IDC_TRENDDEV_WIDTH, style, width);
    m_colourButton->Refresh(m_colour, TRUE);
    GeneralPageSteps::ShowAddress(*this, IDC_TRENDDEV_ADDRESS, chart.MainAddressHandle());
    m_keys.Load(IDR_SEVA_TREND_PEN_DEVICE_KEYS);
    return TRUE;
}

void CTrendChartPenDevicePPage::OnColour()
{
    HWND button = m_colourButton != nullptr ? m_colourButton->GetSafeHwnd() : nullptr;
    // The state of the real window decides, so a disabled or hidden button opens no colour choice.
    if (button == nullptr || !::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    m_colourButton->ChooseColor(0, 0, 0, 0);
    m_colour = m_colourButton->GetColor();
    m_colourButton->Refresh(m_colour, TRUE);
}

BOOL CTrendChartPenDevicePPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        // the key table's commands come with code 1
        if (id == IDC_TRENDDEV_BROWSE && (code == BN_CLICKED || code == 1))
        {
            m_protocolKind = GeneralPageSteps::Browse(*this, PartSheet(), kAddressField);
            return TRUE;
        }
        if (id == IDC_TRENDDEV_COLOR && code == BN_CLICKED)
        {
            OnColour();
            return TRUE;
        }
        if (id == IDC_TRENDDEV_STYLE && code == CBN_SELCHANGE)
        {
            PenLineLists::StyleChosen(m_hWnd, IDC_TRENDDEV_STYLE, IDC_TRENDDEV_WIDTH);
            return TRUE;
        }
        if (id == IDC_TRENDDEV_WIDTH && code == CBN_SELCHANGE)
        {
            PenLineLists::WidthChosen(m_hWnd, IDC_TRENDDEV_STYLE, IDC_TRENDDEV_WIDTH);
            return TRUE;
        }
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CTrendChartPenDevicePPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS && header->idFrom == IDC_TRENDDEV_COUNT_SPIN)
    {
        // The step is subtracted and then held within 2 to 254. At 254 a delta of -1 gives 255 and
        // stays 254; from the initial 0 the same delta gives 1, which becomes 2.
        const int next = m_count - reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        m_count = next < kCountLowest ? kCountLowest : next > kCountHighest ? kCountHighest : next;
        GeneralPageSteps::SetNumber(*this, IDC_TRENDDEV_COUNT, m_count);
        // A nonzero result keeps the up-down control from moving its own position, so m_count
        // stays the one count.
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CTrendChartPenDevicePPage::PreTranslateMessage(MSG* pMsg)
{
    // The key table is asked first; a key it takes comes back through OnCommand with code 1 and
    // must not reach the base class as well.
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

// The address is checked as every value address is; the tag answer 3 passes here.
BOOL CTrendChartPenDevicePPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    // m_protocolKind is the kind of the last browse, or the initial 1 when nothing was browsed.
    return GeneralPageSteps::CheckAddress(*this, kAddressField, false, m_protocolKind);
}

void CTrendChartPenDevicePPage::CommitToRecord()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    TrendChartRecord& chart = Chart();
    chart.MainAddressHandle() = GeneralPageSteps::StoreAddress(*this, PartSheet(), kAddressField);
    TrendPenEntry pen;
    // Clearing the whole field first leaves the channel and item numbers at 0, as this page has no
    // controls for them.
    pen.m_field1 = {};
    pen.LineStyle() = static_cast<uint32_t>(PenLineLists::Style(m_hWnd, IDC_TRENDDEV_STYLE));
    pen.LineWidth() = PenLineLists::Width(m_hWnd, IDC_TRENDDEV_WIDTH);
    pen.Color() = m_colour;
    // The old pens go first, so pens left from logged data do not stay behind and the chart ends
    // up with exactly one.
    chart.m_Pens.RemoveAll();
    chart.m_Pens.Add(pen);
}

void CTrendChartPenDevicePPage::OnOK()
{
    // The commit reads the controls, so it runs while the page's window still exists.
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateTrendChartPenDevicePage(void* record)
{
    return new CTrendChartPenDevicePPage(static_cast<TrendChartRecord*>(record));
}
