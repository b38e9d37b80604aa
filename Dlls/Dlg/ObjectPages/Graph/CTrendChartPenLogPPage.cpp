/*
 * Edits a logged chart's pens as a fixed list of rows, with edits and buttons below that work on
 * the selected row. LoadRows copies the record's pens into m_rows; Set, Insert and Delete change
 * m_rows and then rewrite the list cells. Whether a row is free is mostly asked of the cells
 * through RowShowsMarker, so the cells must be rewritten before that question is put. OnApply
 * checks the rows against the project's channel settings and the number ranges, and CommitToRecord
 * then replaces the record's pens. Builds without pen items drop one column, which shifts the
 * columns after it.
 */
#include "ObjectPages/Graph/CTrendChartPenLogPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaTrendChartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/Graph/FilledRowsRule.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Graph/PenLineLists.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CTrendChartPenLogPPage, CPartPropertyPage)

namespace
{
constexpr char kWidthKey[] = "TREND_CHART_PEN_LOG";
constexpr int kMinimumWidth = 10;
constexpr int kDrawMode = 2;
constexpr int kChannelColumn = 1;
constexpr uint32_t kUnsampled = 0xFFFFFFFF; // the sampling method -1
// posted after an arrow key, so that the selection is judged once the list has moved it
constexpr UINT WM_SYNC_AFTER_KEY = WM_APP + 33;

// the columns of a build whose pens have items; the others' lack the third
const int kColumnTexts[CTrendChartPenLogPPage::kColumnCount] = {
    TXT_UI_OBJLIST_ROW_NUMBER, TXT_UI_PEN_COLUMN_CHANNEL, TXT_UI_PEN_COLUMN_ITEM,
    TXT_UI_PEN_COLUMN_STYLE,   TXT_UI_PEN_COLUMN_WIDTH,   TXT_UI_PEN_COLUMN_COLOR};
constexpr int kItemColumn = 2;

bool PensHaveItems()
{
    return DialogLibraryState::Series().trendPenItems;
}

int ColumnCount()
{
    // The item column is the one left out, so the count is one lower without it.
    return PensHaveItems() ? CTrendChartPenLogPPage::kColumnCount : CTrendChartPenLogPPage::kColumnCount - 1;
}

// The list column of a column of the full set (style 3, width 4, colour 5).
int ColumnOf(int fullColumn)
{
    // Without items, style 3 becomes list column 2 and colour 5 becomes 4, while the channel stays
    // at 1.
    return PensHaveItems() || fullColumn < kItemColumn ? fullColumn : fullColumn - 1;
}
constexpr int kStyleColumn = 3;
constexpr int kWidthColumn = 4;
constexpr int kColourColumn = 5;
const int kStyleTexts[PenLineLists::kStyleCount] = {TXT_UI_PEN_STYLE_0, TXT_UI_PEN_STYLE_1, TXT_UI_PEN_STYLE_2,
                                                    TXT_UI_PEN_STYLE_3, TXT_UI_PEN_STYLE_4, TXT_UI_PEN_STYLE_5};

CString Number(uint32_t value)
{
    CString text;
    text.Format("%u", value);
    return text;
}

CString StyleText(uint32_t style)
{
    // A style number outside the list gives an empty cell instead of a read past the table's end.
    return style < PenLineLists::kStyleCount ? UiText(kStyleTexts[style]) : CString();
}

CString WidthText(uint32_t pixels)
{
    switch (pixels)
    {
    case 1: return UiText(TXT_UI_PEN_WIDTH_1);
    case 2: return UiText(TXT_UI_PEN_WIDTH_2);
    case 3: return UiText(TXT_UI_PEN_WIDTH_3);
    case 5: return UiText(TXT_UI_PEN_WIDTH_5);
    // A width the list does not offer, such as 4, shows as an empty cell; the stored number is not
    // changed by that.
    default: return CString();
    }
}

// The channel of a row in the table, null for a number the table has no channel for.
const LogSettings* ChannelOf(const LogSettingsTable& channels, uint32_t number)
{
    // Channel numbers start at 1: number 1 is entry 0, and with 20 entries number 21 gives null.
    // The comparison is made in 64 bits so that a very large stored number does not turn negative
    // and pass.
    const int64_t count = channels.m_Entries.GetSize();
    if (number == 0 || static_cast<int64_t>(number) > count)
        return nullptr;
    return &channels.m_Entries[static_cast<int>(number) - 1];
}
} // namespace

CTrendChartPenLogPPage::CTrendChartPenLogPPage(TrendChartRecord* record)
    : CPartPropertyPage(IDD_SEVA_TREND_CHART_PEN_LOG, record)
{
}

CTrendChartPenLogPPage::~CTrendChartPenLogPPage()
{
    // The page owns the button object it made in OnInitDialog; the pointer may still be null here,
    // which delete accepts.
    delete m_colourButton;
}

TrendChartRecord& CTrendChartPenLogPPage::Chart() const
{
    return *static_cast<TrendChartRecord*>(Record());
}

void CTrendChartPenLogPPage::LoadRows()
{
    // Rows beyond the record's pens must go back to their defaults, as this can run more than once
    // on the same page object.
    m_rows = {};
    TrendChartRecord& chart = Chart();
    // a damaged record's pens beyond the twenty rows are not shown
    const int count = chart.m_Pens.GetSize() < kRowCount ? static_cast<int>(chart.m_Pens.GetSize()) : kRowCount;
    for (int i = 0; i < count; ++i)
    {
        TrendPenEntry pen = chart.m_Pens[i];
        // The order is channel, colour, style, width, item, the same as the entry CommitToRecord
        // writes.
        m_rows[static_cast<size_t>(i)] = {pen.ChannelNumber(), pen.Color(), pen.LineStyle(), pen.LineWidth(),
                                          pen.ItemNumber()};
    }
    m_usedRows = count;
}

BOOL CTrendChartPenLogPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Record() == nullptr)
        return TRUE;
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TRENDLOG_LIST));
    m_colourButton = new CColorButton(m_colour, 0);
    m_colourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_TRENDLOG_COLOR));
    // The marker must be set before FillList: it is written into the cells of free rows, and
    // RowShowsMarker later compares the cells with it.
    m_marker = UiText(TXT_UI_BAR_NOT_SET);
    LoadRows();
    ::SendDlgItemMessageA(m_hWnd, IDC_TRENDLOG_CHANNEL, EM_LIMITTEXT, 2, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_TRENDLOG_ITEM, EM_LIMITTEXT, 3, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_TRENDLOG_LABEL, UiText(TXT_UI_PEN_LIST_LABEL));
    PenLineLists::Show(m_hWnd, IDC_TRENDLOG_STYLE, IDC_TRENDLOG_WIDTH, 0, 1);
    SetupColumns();
    FillList();
    SelectStart();
    m_list.SetDrawMode(kDrawMode);
    m_list.EnableHeaderDrag(1);
    // WriteRowCells puts the colour into this column as a decimal number. The list is told the
    // column by its shown position, which is 4 without items.
    m_list.AddColourColumn(ColumnOf(kColourColumn));
    m_keys.Load(IDR_SEVA_TREND_PEN_LOG_KEYS);
    return TRUE;
}

void CTrendChartPenLogPPage::SetupColumns()
{
    // Widths are loaded for the shown columns only, so they are indexed by the shown position and
    // not by the position in the full set.
    const std::vector<int> widths = ColumnWidths::Load(kWidthKey, ColumnCount(), kMinimumWidth);
    int column = 0;
    for (int full = 0; full < kColumnCount; ++full)
    {
        if (full == kItemColumn && !PensHaveItems())
            continue;
        m_list.InsertColumn(column, UiText(kColumnTexts[full]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
        // Counts only the columns inserted, so that leaving out the item column makes no gap in
        // the numbers.
        ++column;
    }
}

void CTrendChartPenLogPPage::WriteRowCells(int row)
{
    const PenRow& pen = m_rows[static_cast<size_t>(row)];
    // Channel 0 means a free row. The marker in this cell is what RowShowsMarker looks for, so a
    // changed row must pass through here before it is judged again.
    m_list.SetItemText(row, kChannelColumn, pen.channel != 0 ? Number(pen.channel) : m_marker);
    if (PensHaveItems())
        m_list.SetItemText(row, kItemColumn, pen.item != 0 ? Number(pen.item) : m_marker);
    m_list.SetItemText(row, ColumnOf(kStyleColumn), StyleText(pen.style));
    m_list.SetItemText(row, ColumnOf(kWidthColumn), WidthText(pen.width));
    m_list.SetItemText(row, ColumnOf(kColourColumn), Number(pen.colour));
}

void CTrendChartPenLogPPage::FillList()
{
    m_list.DeleteAllItems();
    const CString label = UiText(TXT_UI_BAR_ROW_LABEL);
    for (int row = 0; row < kRowCount; ++row)
    {
        CString rowLabel;
        rowLabel.Format("%s%d", static_cast<LPCSTR>(label), row + 1);
        m_list.InsertItem(row, rowLabel);
        WriteRowCells(row);
    }
}

bool CTrendChartPenLogPPage::RowShowsMarker(int row) const
{
    // Answers from the list's text and not from m_rows, so it gives the old state until
    // WriteRowCells has run for the row.
    return m_list.GetItemText(row, kChannelColumn) == m_marker;
}

int CTrendChartPenLogPPage::SelectedRow() const
{
    // The row must be both selected and focused; otherwise the answer is -1, and the callers then
    // do nothing.
    return m_list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED);
}

void CTrendChartPenLogPPage::SelectRow(int row)
{
    m_list.SelectOnly(row);
}

void CTrendChartPenLogPPage::ClearEdits(bool resetColour)
{
    ::SetDlgItemTextA(m_hWnd, IDC_TRENDLOG_CHANNEL, "1");
    ::SetDlgItemTextA(m_hWnd, IDC_TRENDLOG_ITEM, "1");
    PenLineLists::Show(m_hWnd, IDC_TRENDLOG_STYLE, IDC_TRENDLOG_WIDTH, 0, 1);
    // OnInsert passes false here to keep the colour; the callers that land on a free row pass true
    // and start again from colour 0.
    if (resetColour)
    {
        m_colour = 0;
        if (m_colourButton != nullptr)
            m_colourButton->Refresh(m_colour, TRUE);
    }
}

void CTrendChartPenLogPPage::LoadEdits(int row)
{
    const PenRow& pen = m_rows[static_cast<size_t>(row)];
    ::SetDlgItemTextA(m_hWnd, IDC_TRENDLOG_CHANNEL, Number(pen.channel != 0 ? pen.channel : 1));
    ::SetDlgItemTextA(m_hWnd, IDC_TRENDLOG_ITEM, Number(pen.item != 0 ? pen.item : 1));
    PenLineLists::Show(m_hWnd, IDC_TRENDLOG_STYLE, IDC_TRENDLOG_WIDTH, static_cast<int>(pen.style), pen.width);
    m_colour = pen.colour;
    if (m_colourButton != nullptr)
        m_colourButton->Refresh(m_colour, TRUE);
}

CTrendChartPenLogPPage::PenRow CTrendChartPenLogPPage::RowFromEdits(uint32_t keptItem) const
{
    // The cast only serves NumberOf, which takes the page as non-const; the edits are read and not
    // changed.
    CWnd& page = const_cast<CTrendChartPenLogPPage&>(*this);
    PenRow pen;
    pen.channel = static_cast<uint32_t>(GeneralPageSteps::NumberOf(page, IDC_TRENDLOG_CHANNEL));
    // Without an item edit the caller's number is kept: OnSet passes the row's stored item, so
    // that it is not lost, and OnInsert passes 0.
    pen.item = PensHaveItems() ? static_cast<uint32_t>(GeneralPageSteps::NumberOf(page, IDC_TRENDLOG_ITEM)) : keptItem;
    pen.style = static_cast<uint32_t>(PenLineLists::Style(m_hWnd, IDC_TRENDLOG_STYLE));
    pen.width = PenLineLists::Width(m_hWnd, IDC_TRENDLOG_WIDTH);
    pen.colour = m_colour;
    return pen;
}

// The first row without a channel (or an item, where pens have one) is selected with empty edits; a
// full list starts at the first row.
void CTrendChartPenLogPPage::SelectStart()
{
    for (int row = 0; row < kRowCount; ++row)
    {
        const PenRow& pen = m_rows[static_cast<size_t>(row)];
        // The pen rows are asked here and not the cells, because a row with a channel but no item
        // also counts as unfinished where pens have items.
        if (pen.channel == 0 || (PensHaveItems() && pen.item == 0))
        {
            SelectRow(row);
            GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_INSERT, IDC_TRENDLOG_DELETE}, false);
            ClearEdits(true);
            return;
        }
    }
    SelectRow(0);
    GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_SET, IDC_TRENDLOG_DELETE}, true);
    GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_INSERT}, false);
    LoadEdits(0);
}

void CTrendChartPenLogPPage::SyncSelection()
{
    const int selected = SelectedRow();
    if (selected < 0)
        return;
    // The rule is told which rows are filled and may answer with another row than the one clicked;
    // the selection then moves there before the edits are loaded.
    const int row = FilledRowsRule::AllowedRow(selected, [this](int k) { return !RowShowsMarker(k); });
    if (row != selected)
        SelectRow(row);
    if (RowShowsMarker(row))
    {
        GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_INSERT, IDC_TRENDLOG_DELETE}, false);
        ClearEdits(true);
        return;
    }
    GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_SET, IDC_TRENDLOG_INSERT, IDC_TRENDLOG_DELETE}, true);
    LoadEdits(row);
    // With the last row filled there is no room to shift the rows down, so Insert goes off again
    // after the general enabling above.
    if (!RowShowsMarker(kRowCount - 1))
        GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_INSERT}, false);
}

// A row takes only a channel of the project's twenty: another number would make it a used row that
// shows as free.
bool CTrendChartPenLogPPage::TakesChannel(const PenRow& pen)
{
    // The number was converted from a signed value, so a negative one arrives here as a very large
    // one and fails the upper limit.
    if (pen.channel >= 1 && pen.channel <= kChannelCount)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TREND_CHANNEL_RANGE), nullptr, MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_TRENDLOG_CHANNEL);
    return false;
}

void CTrendChartPenLogPPage::OnSet()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const PenRow pen = RowFromEdits(m_rows[static_cast<size_t>(row)].item);
    // A refusal has already shown its message and put the focus on the channel edit, so the row
    // just stays as it was.
    if (!TakesChannel(pen))
        return;
    m_rows[static_cast<size_t>(row)] = pen;
    WriteRowCells(row);
    // Asked after the cells are rewritten: setting the last row is what fills the list, and Insert
    // must go off at that moment.
    GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_INSERT}, RowShowsMarker(kRowCount - 1));
    GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_DELETE}, true);
    // The selection moves to the next row so that pens can be entered one after another; on the
    // last row it stays where it is.
    if (row + 1 < kRowCount)
    {
        SelectRow(row + 1);
        if (RowShowsMarker(row + 1))
        {
            GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_INSERT, IDC_TRENDLOG_DELETE}, false);
            ClearEdits(true);
        }
        else
        {
            GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_SET, IDC_TRENDLOG_DELETE}, true);
            LoadEdits(row + 1);
        }
    }
}

// Insert only while the last row is free: inserting into twenty pens would drop the twentieth.
void CTrendChartPenLogPPage::OnInsert()
{
    const int row = SelectedRow();
    if (row < 0 || !RowShowsMarker(kRowCount - 1))
        return;
    // The edits are read before the list is rebuilt and the edits are cleared, since they hold the
    // new pen.
    const PenRow inserted = RowFromEdits(0);
    if (!TakesChannel(inserted))
        return;
    // The rows move down from the end. With row 2 selected, 19 takes 18 and so on until 3 takes 2;
    // going the other way would copy the pen of row 2 into every row below it.
    for (int i = kRowCount - 1; i > row; --i)
        m_rows[static_cast<size_t>(i)] = m_rows[static_cast<size_t>(i - 1)];
    m_rows[static_cast<size_t>(row)] = inserted;
    // Every row from the insertion on has changed, so the whole list is written anew, which also
    // loses the selection.
    FillList();
    SelectRow(row);
    ClearEdits(false);
    if (!RowShowsMarker(kRowCount - 1))
    {
        GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_INSERT}, false);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_TRENDLOG_SET));
    }
    // The inserted row has a channel, so this loads its pen back into the edits and sets the
    // buttons to match.
    SyncSelection();
}

void CTrendChartPenLogPPage::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The rows below move up by one, each taking its successor. With row 18 selected, only 18
    // takes 19.
    for (int i = row; i + 1 < kRowCount; ++i)
        m_rows[static_cast<size_t>(i)] = m_rows[static_cast<size_t>(i + 1)];
    // Channel 0 makes the last row free; colour and style are 0, and width and item are 1. A free
    // last row is also why Insert can be enabled below.
    m_rows[kRowCount - 1] = {0, 0, 0, 1, 1};
    FillList();
    SelectRow(row);
    LoadEdits(row);
    GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_INSERT}, true);
    // The row is free when no pen moved up into it. Delete, which may hold the focus, is then
    // disabled, and a disabled window takes no keys, so the focus goes to Set.
    if (RowShowsMarker(row))
    {
        GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_INSERT, IDC_TRENDLOG_DELETE}, false);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_TRENDLOG_SET));
    }
}

void CTrendChartPenLogPPage::OnColour()
{
    HWND button = m_colourButton != nullptr ? m_colourButton->GetSafeHwnd() : nullptr;
    if (button == nullptr || !::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    // The colour only goes into m_colour here; it reaches the row with Set or Insert.
    m_colourButton->ChooseColor(0, 0, 0, 0);
    m_colour = m_colourButton->GetColor();
    m_colourButton->Refresh(m_colour, TRUE);
}

void CTrendChartPenLogPPage::OnChannelSettings()
{
    uint16_t chosen = 0;
    // The answer is written into the local variable through its address, so it must be complete
    // when the call returns. With a result other than 1 the channel edit keeps its number.
    if (SendToProjectManager(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, PM_TREND_CHANNEL_CHOSEN_MODE,
                   reinterpret_cast<LPARAM>(&chosen)) == 1)
        GeneralPageSteps::SetNumber(*this, IDC_TRENDLOG_CHANNEL, chosen);
}

// Set, and Insert while the last row is free, follow whether the edit holds a text.
void CTrendChartPenLogPPage::OnNumberChange(int edit)
{
    // Only the presence of a text counts, not its value: 99 enables Set too, and TakesChannel
    // refuses it when Set is pressed.
    const bool typed = ::GetWindowTextLengthA(::GetDlgItem(m_hWnd, edit)) > 0;
    GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_SET}, typed);
    GeneralPageSteps::Enable(*this, {IDC_TRENDLOG_INSERT}, typed && RowShowsMarker(kRowCount - 1));
}

void CTrendChartPenLogPPage::StepNumber(int edit, int delta, int highest)
{
    // The delta is subtracted: 5 with a delta of -1 becomes 6. The result is held between 1 and
    // the highest number, so 1 with a delta of 1 gives 0 and stays 1.
    const int next = GeneralPageSteps::NumberOf(*this, edit) - delta;
    GeneralPageSteps::SetNumber(*this, edit, next < 1 ? 1 : next > highest ? highest : next);
}

BOOL CTrendChartPenLogPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        // the key table's commands come with code 1
        const bool pressed = code == BN_CLICKED || code == 1;
        // A command from the key table arrives even when its button is disabled, so the button's
        // state is tested here for Set, Insert and Delete.
        if (id == IDC_TRENDLOG_SET && pressed && GeneralPageSteps::IsEnabled(*this, IDC_TRENDLOG_SET))
            OnSet();
        else if (id == IDC_TRENDLOG_INSERT && pressed && GeneralPageSteps::IsEnabled(*this, IDC_TRENDLOG_INSERT))
            OnInsert();
        else if (id == IDC_TRENDLOG_DELETE && pressed && GeneralPageSteps::IsEnabled(*this, IDC_TRENDLOG_DELETE))
            OnDelete();
        else if (id == IDC_TRENDLOG_COLOR && code == BN_CLICKED)
            OnColour();
        else if (id == IDC_TRENDLOG_CHANNELS && code == BN_CLICKED)
            OnChannelSettings();
        else if ((id == IDC_TRENDLOG_CHANNEL || id == IDC_TRENDLOG_ITEM) && code == EN_CHANGE)
            OnNumberChange(id);
        else if (id == IDC_TRENDLOG_STYLE && code == CBN_SELCHANGE)
            PenLineLists::StyleChosen(m_hWnd, IDC_TRENDLOG_STYLE, IDC_TRENDLOG_WIDTH);
        else if (id == IDC_TRENDLOG_WIDTH && code == CBN_SELCHANGE)
            PenLineLists::WidthChosen(m_hWnd, IDC_TRENDLOG_STYLE, IDC_TRENDLOG_WIDTH);
        else
            return CPartPropertyPage::OnCommand(wParam, lParam);
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CTrendChartPenLogPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr)
    {
        if (header->code == UDN_DELTAPOS &&
            (header->idFrom == IDC_TRENDLOG_CHANNEL_SPIN || header->idFrom == IDC_TRENDLOG_ITEM_SPIN))
        {
            const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
            if (header->idFrom == IDC_TRENDLOG_CHANNEL_SPIN)
                StepNumber(IDC_TRENDLOG_CHANNEL, delta, kChannelCount);
            else
                StepNumber(IDC_TRENDLOG_ITEM, delta, kItemCount);
            if (pResult != nullptr)
                *pResult = 1; // the spin does not move by itself
            return TRUE;
        }
        // The list's notifications are only watched: after the selection is judged they still go
        // on to the base class below.
        if (header->idFrom == IDC_TRENDLOG_LIST)
            switch (header->code)
            {
            case NM_CLICK:
            case NM_RCLICK:
            case LVN_BEGINDRAG:
            case LVN_BEGINRDRAG:
                SyncSelection();
                break;
            case LVN_KEYDOWN:
                ::PostMessageA(m_hWnd, WM_SYNC_AFTER_KEY, 0, 0);
                break;
            default:
                break;
            }
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CTrendChartPenLogPPage::PreTranslateMessage(MSG* pMsg)
{
    // The posted message is caught here, before dispatch, so it needs no message map entry. By
    // then the list has handled the arrow key and the new selection can be read.
    if (pMsg != nullptr && pMsg->hwnd == m_hWnd && pMsg->message == WM_SYNC_AFTER_KEY)
    {
        SyncSelection();
        return TRUE;
    }
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

int CTrendChartPenLogPPage::CountPens()
{
    if (Record() == nullptr)
        return 0;
    // a page not yet shown counts the record's pens
    if (m_hWnd == nullptr)
        LoadRows();
    // LoadRows sets this to the number of stored pens, which includes the zero pens between filled
    // rows, so it is counted again. Stored channels 3, 0 and 5 give 2 and not 3.
    m_usedRows = 0;
    for (const PenRow& pen : m_rows)
        if (pen.channel != 0)
            ++m_usedRows;
    return m_usedRows;
}

BOOL CTrendChartPenLogPPage::OnKillActive()
{
    // Brings m_usedRows up to date with the edited rows whenever the page is left.
    CountPens();
    return CPartPropertyPage::OnKillActive();
}

bool CTrendChartPenLogPPage::ValueSizesAgree(const LogSettingsTable& channels, const std::array<PenRow, kRowCount>& rows)
{
    const LogSettings* reference = nullptr;
    for (const PenRow& pen : rows)
    {
        const LogSettings* channel = ChannelOf(channels, pen.channel);
        // Free rows, numbers without a channel in the table and channels with a nonzero logging
        // code take no part in the comparison.
        if (channel == nullptr || channel->m_LoggingCode != 0)
            continue;
        // The first channel that counts is the reference for the rest. Only whether the source
        // option is 1 matters: options 0 and 2 agree, 1 and 2 do not.
        if (reference == nullptr)
            reference = channel;
        else if ((channel->m_SourceOption == 1) != (reference->m_SourceOption == 1))
            return false;
    }
    return true;
}

bool CTrendChartPenLogPPage::SamplingAgrees(const LogSettingsTable& channels, const std::array<PenRow, kRowCount>& rows)
{
    const LogSettings* reference = nullptr;
    for (const PenRow& pen : rows)
    {
        const LogSettings* channel = ChannelOf(channels, pen.channel);
        if (channel == nullptr)
            continue;
        if (channel->m_SamplingMethod == kUnsampled)
        {
            if (reference == nullptr && channel->m_SamplingPeriod != 0)
                return false;
            // An unsampled channel does not become the reference, so the later rows are still
            // compared with the first sampled one.
            continue;
        }
        if (reference == nullptr)
        {
            reference = channel;
            // The limit is tested on the reference only; later channels must have the same method,
            // which keeps them within it too.
            if (channel->m_SamplingMethod > 2)
                return false;
            continue;
        }
        if (channel->m_SamplingMethod != reference->m_SamplingMethod)
            return false;
        // Method 0 compares the periods, so channels with periods 10 and 20 disagree. For the
        // other methods the period is ignored and the event tag decides.
        if (channel->m_SamplingMethod == 0 && channel->m_SamplingPeriod != reference->m_SamplingPeriod)
            return false;
        // the event types sample on the channel's trigger address
        if (channel->m_SamplingMethod != 0 && channel->m_EventTag != reference->m_EventTag)
            return false;
    }
    return true;
}

bool CTrendChartPenLogPPage::CheckValueSizes()
{
    ProjectSettingsBundle bundle;
    // Without an answer from the project manager there is nothing to compare, and the check
    // passes.
    if (SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) == 0)
        return true;
    if (ValueSizesAgree(bundle.m_LoggingSettings, m_rows))
        return true;
    // A difference is a warning only: OK goes on with the pens as they are, Cancel stops the
    // apply.
    return AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TREND_VALUE_SIZES_DIFFER), nullptr,
                             MB_OKCANCEL | MB_ICONWARNING, 0) == IDOK;
}

bool CTrendChartPenLogPPage::CheckSampling()
{
    LogSettingsTable channels;
    if (SendToProjectManager(WM_PM_GET_TREND_CHANNEL_SETTINGS, 0, reinterpret_cast<LPARAM>(&channels)) == 0)
        return true;
    // The rows as edited are judged, not the record's pens, which are still the old ones at this
    // point.
    if (SamplingAgrees(channels, m_rows))
        return true;
    return AfxShowMessageBox(m_hWnd, UiText(TXT_UI_PEN_SAMPLING_DIFFERS), nullptr, MB_OKCANCEL | MB_ICONWARNING, 0) ==
           IDOK;
}

bool CTrendChartPenLogPPage::Refuse(int row, int edit, int message)
{
    CPropertySheet* sheet = GetSheet();
    // The check can run while another page of the sheet is in front; this page must be shown
    // first, or the focus would go to a hidden edit.
    if (sheet != nullptr && sheet->GetActivePage() != this)
        sheet->SetActivePage(this);
    SelectRow(row);
    LoadEdits(row);
    // the edit shows the refused number, not the "1" of an empty value
    const PenRow& pen = m_rows[static_cast<size_t>(row)];
    GeneralPageSteps::SetNumber(*this, edit, static_cast<int>(edit == IDC_TRENDLOG_CHANNEL ? pen.channel : pen.item));
    GeneralPageSteps::FocusAndSelect(*this, edit);
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_ICONSTOP, 0);
    // The answer is false in every case, so the caller can return it directly as its own refusal.
    return false;
}

// Every filled row is checked, also one after an emptied row: OK writes it.
BOOL CTrendChartPenLogPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    // The first row must hold a pen. This is asked before the comparisons, so an empty list gets
    // this message and no warnings.
    if (RowShowsMarker(0))
    {
        AfxShowMessageBox(m_hWnd, UiText(TXT_UI_PEN_FIRST_ROW_MISSING), nullptr, MB_ICONSTOP, 0);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_TRENDLOG_SET));
        return FALSE;
    }
    // The value sizes are compared only in the series that ask for it, the sampling in all of
    // them. A cancelled first warning leaves out the second.
    if ((DialogLibraryState::Series().trendPenValueSizes && !CheckValueSizes()) || !CheckSampling())
        return FALSE;
    for (int row = 0; row < kRowCount; ++row)
    {
        const PenRow& pen = m_rows[static_cast<size_t>(row)];
        if (pen.channel == 0)
            continue;
        // TakesChannel only sees numbers from the edits; those loaded from the record meet their
        // first range check here.
        if (pen.channel < 1 || pen.channel > kChannelCount)
            return Refuse(row, IDC_TRENDLOG_CHANNEL, TXT_MSG_TREND_CHANNEL_RANGE) ? TRUE : FALSE;
        // Where pens have items, a row with a channel but item 0 is refused too; without items the
        // stored number is left unchecked.
        if (PensHaveItems() && (pen.item < 1 || pen.item > kItemCount))
            return Refuse(row, IDC_TRENDLOG_ITEM, TXT_MSG_TREND_ITEM_RANGE) ? TRUE : FALSE;
    }
    return TRUE;
}

void CTrendChartPenLogPPage::CommitToRecord()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    TrendChartRecord& chart = Chart();
    chart.m_Pens.RemoveAll();
    for (int row = 0; row < kRowCount; ++row)
    {
        const PenRow& pen = m_rows[static_cast<size_t>(row)];
        if (pen.channel == 0)
            continue;
        TrendPenEntry zero;
        zero.m_field1 = {};
        // Free rows between filled ones are written as zero pens, so that a pen's index stays its
        // row. With rows 0 and 2 filled, index 1 gets a zero pen, which LoadRows shows as free
        // again. Free rows after the last filled one are not written.
        while (chart.m_Pens.GetSize() < row)
            chart.m_Pens.Add(zero);
        TrendPenEntry entry;
        entry.m_field1 = {pen.channel, pen.colour, pen.style, pen.width, pen.item};
        chart.m_Pens.Add(entry);
    }
}

void CTrendChartPenLogPPage::OnOK()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        CommitToRecord();
        // The widths are read from the live list, so this too must come before the base class ends
        // the page. They are stored only on OK.
        ColumnWidths::SaveFrom(kWidthKey, m_list, ColumnCount());
    }
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateTrendChartPenLogPage(void* record)
{
    return new CTrendChartPenLogPPage(static_cast<TrendChartRecord*>(record));
}
