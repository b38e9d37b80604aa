#include "ObjectPages/Graph/CPieChartGeneralPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "AddressCheck.h"
#include "CColorButton.h"
#include "CPartsObjectPSheet.h"
#include "ColumnWidths.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPieChartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "FilledRowsRule.h"
#include "GeneralPageSteps.h"
#include "MessageBox.h"
#include "PatternTable.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CPieChartGeneralPPage, CPartGeneralPage)

namespace
{
// page list 4041 (places from 0): General, View, Comment, then the Option page, which only the detail
// view shows, before the Comment page
const std::vector<int> kPieDetailPlaces = {3};
constexpr int kPieCommentPlace = 2;
constexpr char kWidthKey[] = "PIE_CHART_LIST";
constexpr int kMinimumWidth = 10;
constexpr int kNameLength = 20;
constexpr int kAddressKind = 6;
constexpr int kAddressColumn = 1;
constexpr int kFirstColourColumn = 2;
constexpr int kPatternColumn = 4;
constexpr uint32_t kDefaultPattern = 3;
constexpr uint32_t kLastPattern = 11;
constexpr int kDrawMode = 2;
constexpr int kChartTypes = 3;
// posted after an arrow key, so that the selection is judged once the list has moved it
constexpr UINT WM_SYNC_AFTER_KEY = WM_APP + 32;

const int kColumnTexts[CPieChartGeneralPPage::kColumnCount] = {
    TXT_UI_BAR_COLUMN_ROW, TXT_UI_BAR_COLUMN_ADDRESS, TXT_UI_PIE_COLUMN_COLOR_1, TXT_UI_PIE_COLUMN_COLOR_2,
    TXT_UI_BAR_COLUMN_PATTERN};
const int kChartTypeTexts[kChartTypes] = {TXT_UI_PIE_TYPE_HORIZONTAL, TXT_UI_PIE_TYPE_VERTICAL,
                                          TXT_UI_PIE_TYPE_PIE};
const char* const kDesignVariants[kChartTypes] = {"HORIZONTAL", "VERTICAL", "PIE"};
// the data types the page offers, in list order
const int kDataTypeTexts[] = {TXT_UI_DATA_TYPE_BIN16, TXT_UI_DATA_TYPE_BIN32, TXT_UI_DATA_TYPE_BCD4,
                              TXT_UI_DATA_TYPE_BCD8, TXT_UI_DATA_TYPE_FLOAT32};
const uint32_t kDataTypes[] = {0, 2, 4, 5, 6};
constexpr int kDataTypeCount = 5;
const int kColourButtons[2] = {IDC_PIEGEN_COLOR_1, IDC_PIEGEN_COLOR_2};

CString Number(uint32_t value)
{
    CString text;
    text.Format("%u", value);
    return text;
}

int DataTypeToIndex(uint32_t type)
{
    for (int i = 0; i < kDataTypeCount; ++i)
        if (kDataTypes[i] == type)
            return i;
    return 0;
}

uint32_t IndexToDataType(LRESULT index)
{
    return index >= 0 && index < kDataTypeCount ? kDataTypes[index] : 0;
}

void FillCombo(HWND page, int combo, const int* texts, int count)
{
    for (int i = 0; i < count; ++i)
        ::SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(texts[i]))));
}
} // namespace

CPieChartGeneralPPage::CPieChartGeneralPPage(PieChartRecord* record)
    : CPartGeneralPage(IDD_SEVA_PIE_CHART_GENERAL, record, kPieDetailPlaces, kPieCommentPlace)
{
}

CPieChartGeneralPPage::~CPieChartGeneralPPage()
{
    for (CColorButton* button : m_colourButtons)
        delete button;
}

PieChartRecord& CPieChartGeneralPPage::Chart() const
{
    return *static_cast<PieChartRecord*>(Record());
}

bool CPieChartGeneralPPage::IsTagMode()
{
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings.m_TagProtocolKind == 2;
}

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
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_PIEGEN_LIST));
    for (int i = 0; i < 2; ++i)
    {
        m_colourButtons[static_cast<size_t>(i)] = new CColorButton(m_currentColours[static_cast<size_t>(i)], 0);
        m_colourButtons[static_cast<size_t>(i)]->SubclassWindow(::GetDlgItem(m_hWnd, kColourButtons[i]));
    }
    m_notSet = UiText(TXT_UI_BAR_NOT_SET);
    m_nameEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_PIEGEN_NAME));
    ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_PIEGEN_NAME, chart.m_KindName);
    FillCombo(m_hWnd, IDC_PIEGEN_CHART_TYPE, kChartTypeTexts, kChartTypes);
    // a damaged chart type opens as the horizontal strip
    const uint32_t type = chart.m_ChartStyle < kChartTypes ? chart.m_ChartStyle : 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_CHART_TYPE, CB_SETCURSEL, type, 0);
    FillCombo(m_hWnd, IDC_PIEGEN_DATA_TYPE, kDataTypeTexts, kDataTypeCount);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_PIEGEN_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit});
    ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_DATA_TYPE, CB_SETCURSEL,
                          static_cast<WPARAM>(DataTypeToIndex(chart.m_DataType)), 0);
    SendDesignVariant(0);
    SetupColumns();
    LoadRows();
    FillList();
    SelectFirstFreeRow();
    m_list.SetDrawMode(kDrawMode);
    m_list.EnableHeaderDrag(1);
    for (int column = kFirstColourColumn; column < kPatternColumn; ++column)
        m_list.AddColourColumn(static_cast<UINT>(column));
    m_list.AddPatternColumn(kPatternColumn);
    m_keys.Load(IDR_SEVA_PIE_CHART_KEYS);
    // the Option page out first, so that the detail view puts it back before the Comment page
    ShowInitialView(0);
    if (chart.m_CommentFlag == 1)
        ShowInitialView(1);
    return TRUE;
}

void CPieChartGeneralPPage::SendDesignVariant(WPARAM flag)
{
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_CHART_TYPE, CB_GETCURSEL, 0, 0);
    CString variant = kDesignVariants[index >= 0 && index < kChartTypes ? index : 0];
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SELECT_DESIGN_GROUP, flag, reinterpret_cast<LPARAM>(&variant));
}

void CPieChartGeneralPPage::SetupColumns()
{
    const std::vector<int> widths = ColumnWidths::Load(kWidthKey, kColumnCount, kMinimumWidth);
    for (int column = 0; column < kColumnCount; ++column)
        m_list.InsertColumn(column, UiText(kColumnTexts[column]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
}

void CPieChartGeneralPPage::LoadRows()
{
    const bool tagMode = IsTagMode();
    PieChartRecord& chart = Chart();
    // a damaged record's channels beyond the ten rows are not shown
    const int count = chart.m_Sectors.GetSize() < kRowCount ? static_cast<int>(chart.m_Sectors.GetSize()) : kRowCount;
    for (int i = 0; i < count; ++i)
    {
        const PieSectorEntry& sector = chart.m_Sectors[i];
        ChannelRow& row = m_rows[static_cast<size_t>(i)];
        row.address = sector.m_Values[0];
        row.firstColour = sector.m_Values[1];
        row.secondColour = sector.m_Values[2];
        // a pattern outside the chooser's eleven opens as the page's default
        const uint32_t pattern = sector.m_Values[3];
        row.pattern = pattern >= 1 && pattern <= kLastPattern ? pattern : kDefaultPattern;
        if (tagMode && row.address != 0)
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, row.address, reinterpret_cast<LPARAM>(&row.tagName));
    }
}

bool CPieChartGeneralPPage::RowHoldsAddress(int row) const
{
    const ChannelRow& entry = m_rows[static_cast<size_t>(row)];
    return entry.address != 0 || !entry.tagName.IsEmpty();
}

// The address text of a row: the device manager's text of its handle, else the text as typed (a
// tag name, or a text no handle was found for), else the not-set text.
CString CPieChartGeneralPPage::RowAddressText(int row) const
{
    const ChannelRow& entry = m_rows[static_cast<size_t>(row)];
    CString text;
    if (entry.address != 0 && entry.tagName.IsEmpty())
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, entry.address, reinterpret_cast<LPARAM>(&text));
    else
        text = entry.tagName;
    return text.IsEmpty() ? m_notSet : text;
}

bool CPieChartGeneralPPage::RowShowsNotSet(int row) const
{
    return m_list.GetItemText(row, kAddressColumn) == m_notSet;
}

void CPieChartGeneralPPage::WriteRowCells(int row)
{
    const ChannelRow& entry = m_rows[static_cast<size_t>(row)];
    m_list.SetItemText(row, kFirstColourColumn, Number(entry.firstColour));
    m_list.SetItemText(row, kFirstColourColumn + 1, Number(entry.secondColour));
    m_list.SetItemText(row, kPatternColumn, Number(entry.pattern & 0xFF));
}

void CPieChartGeneralPPage::FillList()
{
    m_list.DeleteAllItems();
    const CString label = UiText(TXT_UI_BAR_ROW_LABEL);
    for (int row = 0; row < kRowCount; ++row)
    {
        CString rowLabel;
        rowLabel.Format("%s%d", static_cast<LPCSTR>(label), row + 1);
        m_list.InsertItem(row, rowLabel);
        m_list.SetItemText(row, kAddressColumn, RowAddressText(row));
        WriteRowCells(row);
    }
}

int CPieChartGeneralPPage::SelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED);
}

void CPieChartGeneralPPage::SelectRow(int row)
{
    for (int other = 0; other < kRowCount; ++other)
        if (other != row)
            m_list.SetItemState(other, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
}

void CPieChartGeneralPPage::ShowEditText(int row)
{
    ::SetDlgItemTextA(m_hWnd, IDC_PIEGEN_ADDRESS, RowShowsNotSet(row) ? CString() : RowAddressText(row));
}

void CPieChartGeneralPPage::SelectFirstFreeRow()
{
    for (int row = 0; row < kRowCount; ++row)
        if (!RowHoldsAddress(row))
        {
            SelectRow(row);
            GeneralPageSteps::Enable(*this, {IDC_PIEGEN_SET, IDC_PIEGEN_INSERT, IDC_PIEGEN_DELETE}, false);
            ::SetDlgItemTextA(m_hWnd, IDC_PIEGEN_ADDRESS, "");
            ResetCurrentStyle();
            return;
        }
    SelectRow(0);
    ShowEditText(0);
    GeneralPageSteps::Enable(*this, {IDC_PIEGEN_SET, IDC_PIEGEN_DELETE}, true);
    GeneralPageSteps::Enable(*this, {IDC_PIEGEN_INSERT}, false);
    ShowRowStyle(0);
}

void CPieChartGeneralPPage::SyncSelection()
{
    const int selected = SelectedRow();
    if (selected < 0)
        return;
    const int row = FilledRowsRule::AllowedRow(selected, [this](int k) { return !RowShowsNotSet(k); });
    if (row != selected)
        SelectRow(row);
    if (RowShowsNotSet(row))
    {
        GeneralPageSteps::Enable(*this, {IDC_PIEGEN_SET, IDC_PIEGEN_INSERT, IDC_PIEGEN_DELETE}, false);
        ::SetDlgItemTextA(m_hWnd, IDC_PIEGEN_ADDRESS, "");
        ResetCurrentStyle();
        return;
    }
    GeneralPageSteps::Enable(*this, {IDC_PIEGEN_SET, IDC_PIEGEN_INSERT, IDC_PIEGEN_DELETE}, true);
    ShowEditText(row);
    ShowRowStyle(row);
    if (!RowShowsNotSet(kRowCount - 1))
        GeneralPageSteps::Enable(*this, {IDC_PIEGEN_INSERT}, false);
}

bool CPieChartGeneralPPage::CheckAddress()
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    return AddressCheck::CheckEdit(*this, IDC_PIEGEN_ADDRESS, request) != FALSE;
}

void CPieChartGeneralPPage::StoreRow(ChannelRow& row, const CString& text)
{
    row.address = 0;
    if (!IsTagMode() && PartSheet() != nullptr)
    {
        AddressHandle handle = 0;
        PartSheet()->FindTagByName(kAddressKind, text, &handle);
        row.address = handle;
    }
    // the text as typed: the tag name of a tag-name project, or the text no handle was found for
    row.tagName = row.address == 0 ? text : CString();
    row.firstColour = m_currentColours[0];
    row.secondColour = m_currentColours[1];
    row.pattern = m_currentPattern;
}

void CPieChartGeneralPPage::OnSet()
{
    const int row = SelectedRow();
    if (row < 0 || !CheckAddress())
        return;
    const CString text = GeneralPageSteps::TextOf(*this, IDC_PIEGEN_ADDRESS);
    StoreRow(m_rows[static_cast<size_t>(row)], text);
    m_list.SetItemText(row, kAddressColumn, text);
    WriteRowCells(row);
    GeneralPageSteps::Enable(*this, {IDC_PIEGEN_INSERT}, !RowHoldsAddress(kRowCount - 1));
    GeneralPageSteps::Enable(*this, {IDC_PIEGEN_DELETE}, true);
    if (row + 1 < kRowCount)
    {
        SelectRow(row + 1);
        SyncSelection();
    }
    m_list.SetFocus();
}

void CPieChartGeneralPPage::OnInsert()
{
    const int row = SelectedRow();
    if (row < 0 || !CheckAddress())
        return;
    ChannelRow inserted;
    StoreRow(inserted, GeneralPageSteps::TextOf(*this, IDC_PIEGEN_ADDRESS));
    for (int i = kRowCount - 1; i > row; --i)
        m_rows[static_cast<size_t>(i)] = m_rows[static_cast<size_t>(i - 1)];
    m_rows[static_cast<size_t>(row)] = inserted;
    FillList();
    SelectRow(row);
    ShowEditText(row);
    ResetCurrentStyle();
    if (!RowShowsNotSet(kRowCount - 1))
    {
        GeneralPageSteps::Enable(*this, {IDC_PIEGEN_INSERT}, false);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_PIEGEN_SET));
    }
    if (row + 1 < kRowCount)
    {
        SelectRow(row + 1);
        SyncSelection();
    }
}

void CPieChartGeneralPPage::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    for (int i = row; i + 1 < kRowCount; ++i)
        m_rows[static_cast<size_t>(i)] = m_rows[static_cast<size_t>(i + 1)];
    m_rows[kRowCount - 1] = ChannelRow();
    FillList();
    SelectRow(row);
    ShowEditText(row);
    ShowRowStyle(row);
    GeneralPageSteps::Enable(*this, {IDC_PIEGEN_INSERT}, true);
    if (RowShowsNotSet(row))
    {
        GeneralPageSteps::Enable(*this, {IDC_PIEGEN_INSERT, IDC_PIEGEN_DELETE, IDC_PIEGEN_SET}, false);
        ::SetDlgItemTextA(m_hWnd, IDC_PIEGEN_ADDRESS, "");
    }
}

void CPieChartGeneralPPage::OnBrowse()
{
    Browse({IDC_PIEGEN_ADDRESS, IDC_PIEGEN_BROWSE, kAddressKind, 0});
}

// Insert only while the last row is free: inserting into ten channels would drop the tenth.
void CPieChartGeneralPPage::OnAddressChange()
{
    const bool typed = !GeneralPageSteps::TextOf(*this, IDC_PIEGEN_ADDRESS).IsEmpty();
    GeneralPageSteps::Enable(*this, {IDC_PIEGEN_SET}, typed);
    GeneralPageSteps::Enable(*this, {IDC_PIEGEN_INSERT}, typed && RowShowsNotSet(kRowCount - 1));
}

void CPieChartGeneralPPage::OnColour(int index)
{
    CColorButton* button = m_colourButtons[static_cast<size_t>(index)];
    HWND window = button != nullptr ? button->GetSafeHwnd() : nullptr;
    if (window == nullptr || !::IsWindowEnabled(window) || !::IsWindowVisible(window))
        return;
    button->ChooseColor(0, 0, 0, 0);
    m_currentColours[static_cast<size_t>(index)] = button->GetColor();
    button->Refresh(m_currentColours[static_cast<size_t>(index)], TRUE);
}

void CPieChartGeneralPPage::OnPattern()
{
    PatternChoice choice;
    choice.m_PatternNumber = static_cast<int32_t>(m_currentPattern);
    choice.m_ShowFlag = 1;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER, reinterpret_cast<LPARAM>(&choice));
    if (choice.m_ChosenFlag == 0)
        return;
    ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_PATTERN, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(choice.m_Icon));
    m_currentPattern = static_cast<uint32_t>(choice.m_PatternNumber);
}

void CPieChartGeneralPPage::ShowStyle()
{
    for (size_t i = 0; i < 2; ++i)
        if (m_colourButtons[i] != nullptr)
            m_colourButtons[i]->Refresh(m_currentColours[i], TRUE);
    ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_PATTERN, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(PatternIcon(m_currentPattern)));
}

void CPieChartGeneralPPage::ResetCurrentStyle()
{
    m_currentColours = {0, 0xFFFFFF};
    m_currentPattern = kDefaultPattern;
    ShowStyle();
}

void CPieChartGeneralPPage::ShowRowStyle(int row)
{
    const ChannelRow& entry = m_rows[static_cast<size_t>(row)];
    m_currentColours = {entry.firstColour, entry.secondColour};
    m_currentPattern = entry.pattern;
    ShowStyle();
}

bool CPieChartGeneralPPage::OnControl(int id, int code)
{
    // the key table's commands come with code 1
    const bool pressed = code == BN_CLICKED || code == 1;
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleView();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (id == IDC_PIEGEN_SET && pressed && GeneralPageSteps::IsEnabled(*this, IDC_PIEGEN_SET))
        OnSet();
    else if (id == IDC_PIEGEN_INSERT && pressed && GeneralPageSteps::IsEnabled(*this, IDC_PIEGEN_INSERT))
        OnInsert();
    else if (id == IDC_PIEGEN_DELETE && pressed && GeneralPageSteps::IsEnabled(*this, IDC_PIEGEN_DELETE))
        OnDelete();
    else if (id == IDC_PIEGEN_BROWSE && code == BN_CLICKED)
        OnBrowse();
    else if (id == IDC_PIEGEN_PATTERN && code == BN_CLICKED)
        OnPattern();
    else if (id == IDC_PIEGEN_ADDRESS && code == EN_CHANGE)
        OnAddressChange();
    else if ((id == IDC_PIEGEN_COLOR_1 || id == IDC_PIEGEN_COLOR_2) && code == BN_CLICKED)
        OnColour(id - IDC_PIEGEN_COLOR_1);
    else
        return false;
    return true;
}

BOOL CPieChartGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->idFrom == IDC_PIEGEN_LIST)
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
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CPieChartGeneralPPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg != nullptr && pMsg->hwnd == m_hWnd && pMsg->message == WM_SYNC_AFTER_KEY)
    {
        SyncSelection();
        return TRUE;
    }
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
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
    Chart().FirstSecurityNumber() = 0;
    Chart().SecondSecurityNumber() = 0;
}

BOOL CPieChartGeneralPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    if (RowShowsNotSet(0))
    {
        if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
            m_sheet->SetActivePage(this);
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_PIE_FIRST_CHANNEL_MISSING), nullptr, MB_ICONSTOP, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_PIEGEN_ADDRESS);
        return FALSE;
    }
    // a row whose text names no address is refused: OK would drop it from the channels without a word
    const bool tagMode = IsTagMode();
    for (int row = 0; row < kRowCount; ++row)
    {
        if (RowShowsNotSet(row))
            continue;
        const ChannelRow& entry = m_rows[static_cast<size_t>(row)];
        bool registered = entry.address != 0 && entry.tagName.IsEmpty();
        if (tagMode && !entry.tagName.IsEmpty() && PartSheet() != nullptr)
        {
            AddressHandle handle = 0;
            PartSheet()->FindTagByName(kAddressKind, entry.tagName, &handle);
            registered = handle != 0;
        }
        if (registered)
            continue;
        if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
            m_sheet->SetActivePage(this);
        SelectRow(row);
        ShowEditText(row);
        ShowRowStyle(row);
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ADDRESS_INVALID), nullptr, MB_ICONSTOP, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_PIEGEN_ADDRESS);
        return FALSE;
    }
    return TRUE;
}

void CPieChartGeneralPPage::WriteRecord()
{
    PieChartRecord& chart = Chart();
    chart.m_KindName = GeneralPageSteps::TextOf(*this, IDC_PIEGEN_NAME);
    const LRESULT type = ::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_CHART_TYPE, CB_GETCURSEL, 0, 0);
    chart.m_ChartStyle = type >= 0 && type < kChartTypes ? static_cast<uint32_t>(type) : 0;
    chart.m_DataType = IndexToDataType(::SendDlgItemMessageA(m_hWnd, IDC_PIEGEN_DATA_TYPE, CB_GETCURSEL, 0, 0));
    const bool tagMode = IsTagMode();
    chart.m_Sectors.RemoveAll();
    for (ChannelRow& row : m_rows)
    {
        if (tagMode && !row.tagName.IsEmpty() && PartSheet() != nullptr)
        {
            AddressHandle handle = 0;
            PartSheet()->FindTagByName(kAddressKind, row.tagName, &handle);
            row.address = handle;
            row.tagName.Empty();
        }
        if (row.address == 0)
            continue;
        PieSectorEntry sector;
        sector.m_Values = {row.address, row.firstColour, row.secondColour, row.pattern};
        chart.m_Sectors.Add(sector);
    }
    chart.m_CommentFlag = IsDetail() ? 1 : 0;
}

void CPieChartGeneralPPage::CommitToRecord()
{
    if (Record() != nullptr && m_hWnd != nullptr)
        WriteRecord();
}

void CPieChartGeneralPPage::OnOK()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        WriteRecord();
        ColumnWidths::SaveFrom(kWidthKey, m_list, kColumnCount);
    }
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreatePieChartGeneralPage(void* record)
{
    return new CPieChartGeneralPPage(static_cast<PieChartRecord*>(record));
}
