#include "ObjectPages/Graph/CBarGraphBarPPage.h"

#include <commctrl.h>

#include "AddressCheck.h"
#include "CColorButton.h"
#include "CPartsObjectPSheet.h"
#include "ColumnWidths.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaBarGraphPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "GeneralPageSteps.h"
#include "MessageBox.h"
#include "PatternTable.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CBarGraphBarPPage, CPartPropertyPage)

namespace
{
constexpr char kWidthKey[] = "BAR_GRAPH_GRAPH";
constexpr int kMinimumWidth = 10;
constexpr int kAddressKind = 6;
constexpr int kAddressColumn = 1;
constexpr int kFirstColourColumn = 2;
constexpr int kPatternColumn = 6;
constexpr uint32_t kDefaultPattern = 3;
constexpr uint32_t kLastPattern = 11;
constexpr int kDrawMode = 2;
// posted after an arrow key, so that the selection is judged once the list has moved it
constexpr UINT WM_SYNC_AFTER_KEY = WM_APP + 31;

const int kColumnTexts[CBarGraphBarPPage::kColumnCount] = {
    TXT_UI_BAR_COLUMN_ROW,     TXT_UI_BAR_COLUMN_ADDRESS, TXT_UI_BAR_COLUMN_COLOR_1,
    TXT_UI_BAR_COLUMN_COLOR_2, TXT_UI_BAR_COLUMN_COLOR_3, TXT_UI_BAR_COLUMN_COLOR_4,
    TXT_UI_BAR_COLUMN_PATTERN};
const int kColourButtons[4] = {IDC_BARS_COLOR_1, IDC_BARS_COLOR_2, IDC_BARS_COLOR_3, IDC_BARS_COLOR_4};
const std::array<uint32_t, 4> kDefaultColours = {0, 0xFFFFFF, 0xFFFFFF, 0};

CString Number(uint32_t value)
{
    CString text;
    text.Format("%u", value);
    return text;
}
} // namespace

CBarGraphBarPPage::CBarGraphBarPPage(BarGraphRecord* record)
    : CPartPropertyPage(IDD_SEVA_BAR_GRAPH_BARS, record)
{
}

CBarGraphBarPPage::~CBarGraphBarPPage()
{
    for (CColorButton* button : m_colourButtons)
        delete button;
}

BarGraphRecord& CBarGraphBarPPage::Graph() const
{
    return *static_cast<BarGraphRecord*>(Record());
}

bool CBarGraphBarPPage::IsTagMode()
{
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings.m_TagProtocolKind == 2;
}

BOOL CBarGraphBarPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_BARS_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit});
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_BARS_LIST));
    m_notSet = UiText(TXT_UI_BAR_NOT_SET);
    SetupColumns();
    for (int i = 0; i < 4; ++i)
    {
        m_colourButtons[i] = new CColorButton(m_currentColours[i], 0);
        m_colourButtons[i]->SubclassWindow(::GetDlgItem(m_hWnd, kColourButtons[i]));
    }
    LoadRows();
    FillList();
    SelectFirstFreeRow();
    m_list.SetDrawMode(kDrawMode);
    for (int column = kFirstColourColumn; column < kPatternColumn; ++column)
        m_list.AddColourColumn(static_cast<UINT>(column));
    m_list.AddPatternColumn(kPatternColumn);
    m_keys.Load(IDR_SEVA_BAR_GRAPH_KEYS);
    return TRUE;
}

void CBarGraphBarPPage::SetupColumns()
{
    const std::vector<int> widths = ColumnWidths::Load(kWidthKey, kColumnCount, kMinimumWidth);
    for (int column = 0; column < kColumnCount; ++column)
        m_list.InsertColumn(column, UiText(kColumnTexts[column]), LVCFMT_LEFT,
                            widths[static_cast<size_t>(column)]);
}

void CBarGraphBarPPage::LoadRows()
{
    const bool tagMode = IsTagMode();
    BarGraphRecord& graph = Graph();
    // a damaged record's bars beyond the ten rows are not shown
    const int count =
        graph.m_Bars.GetSize() < kRowCount ? static_cast<int>(graph.m_Bars.GetSize()) : kRowCount;
    for (int i = 0; i < count; ++i)
    {
        const BarGraphBarEntry& bar = graph.m_Bars[i];
        BarRow& row = m_rows[static_cast<size_t>(i)];
        row.address = bar.m_Address;
        row.colours = {bar.m_Color1, bar.m_Color2, bar.m_Color3, bar.m_Color4};
        // a pattern outside the chooser's eleven opens as the page's default
        row.pattern = bar.m_Pattern >= 1 && bar.m_Pattern <= kLastPattern ? bar.m_Pattern : kDefaultPattern;
        if (tagMode && row.address != 0)
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, row.address,
                       reinterpret_cast<LPARAM>(&row.tagName));
    }
}

bool CBarGraphBarPPage::RowHoldsAddress(int row) const
{
    const BarRow& entry = m_rows[static_cast<size_t>(row)];
    return entry.address != 0 || !entry.tagName.IsEmpty();
}

// The address text of a row: the device manager's text of its handle, else the text as typed (a
// tag name, or a text no handle was found for), else the not-set text.
CString CBarGraphBarPPage::RowAddressText(int row) const
{
    const BarRow& entry = m_rows[static_cast<size_t>(row)];
    CString text;
    if (entry.address != 0 && entry.tagName.IsEmpty())
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, entry.address,
                   reinterpret_cast<LPARAM>(&text));
    else
        text = entry.tagName;
    return text.IsEmpty() ? m_notSet : text;
}

bool CBarGraphBarPPage::RowShowsNotSet(int row) const
{
    return m_list.GetItemText(row, kAddressColumn) == m_notSet;
}

void CBarGraphBarPPage::FillList()
{
    m_list.DeleteAllItems();
    const CString label = UiText(TXT_UI_BAR_ROW_LABEL);
    for (int row = 0; row < kRowCount; ++row)
    {
        const BarRow& entry = m_rows[static_cast<size_t>(row)];
        CString rowLabel;
        rowLabel.Format("%s%d", static_cast<LPCSTR>(label), row + 1);
        m_list.InsertItem(row, rowLabel);
        m_list.SetItemText(row, kAddressColumn, RowAddressText(row));
        for (int c = 0; c < 4; ++c)
            m_list.SetItemText(row, kFirstColourColumn + c, Number(entry.colours[static_cast<size_t>(c)]));
        m_list.SetItemText(row, kPatternColumn, Number(entry.pattern & 0xFF));
    }
}

int CBarGraphBarPPage::SelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED);
}

void CBarGraphBarPPage::SelectRow(int row)
{
    for (int other = 0; other < kRowCount; ++other)
        if (other != row)
            m_list.SetItemState(other, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
}

void CBarGraphBarPPage::ShowEditText(int row)
{
    ::SetDlgItemTextA(m_hWnd, IDC_BARS_ADDRESS, RowAddressText(row));
}

void CBarGraphBarPPage::SelectFirstFreeRow()
{
    for (int row = 0; row < kRowCount; ++row)
        if (!RowHoldsAddress(row))
        {
            SelectRow(row);
            GeneralPageSteps::Enable(*this, {IDC_BARS_SET, IDC_BARS_INSERT, IDC_BARS_DELETE}, false);
            ::SetDlgItemTextA(m_hWnd, IDC_BARS_ADDRESS, "");
            ResetCurrentStyle();
            return;
        }
    SelectRow(0);
    ShowEditText(0);
    GeneralPageSteps::Enable(*this, {IDC_BARS_SET, IDC_BARS_DELETE}, true);
    GeneralPageSteps::Enable(*this, {IDC_BARS_INSERT}, false);
    ShowRowStyle(0);
}

void CBarGraphBarPPage::SyncSelection()
{
    int row = SelectedRow();
    if (row < 0)
        return;
    for (int k = row - 1; k >= 0; --k)
    {
        if (!RowShowsNotSet(k))
        {
            if (k + 1 != row)
                SelectRow(k + 1);
            row = k + 1;
            break;
        }
        if (k == 0)
        {
            SelectRow(0);
            row = 0;
        }
    }
    if (RowShowsNotSet(row))
    {
        GeneralPageSteps::Enable(*this, {IDC_BARS_SET, IDC_BARS_INSERT, IDC_BARS_DELETE}, false);
        ::SetDlgItemTextA(m_hWnd, IDC_BARS_ADDRESS, "");
        ResetCurrentStyle();
        return;
    }
    GeneralPageSteps::Enable(*this, {IDC_BARS_SET, IDC_BARS_INSERT, IDC_BARS_DELETE}, true);
    ShowEditText(row);
    ShowRowStyle(row);
    if (!RowShowsNotSet(kRowCount - 1))
        GeneralPageSteps::Enable(*this, {IDC_BARS_INSERT}, false);
}

void CBarGraphBarPPage::Refuse(int message)
{
    AfxShowMessageBox(m_hWnd, AddressCheck::MessageTextOf(message), nullptr, MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_BARS_ADDRESS);
}

bool CBarGraphBarPPage::CheckAddress()
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    return AddressCheck::CheckEdit(*this, IDC_BARS_ADDRESS, request) != FALSE;
}

void CBarGraphBarPPage::StoreRow(BarRow& row, const CString& text)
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
    row.colours = m_currentColours;
    row.pattern = m_currentPattern;
}

void CBarGraphBarPPage::OnSet()
{
    const int row = SelectedRow();
    if (row < 0 || !CheckAddress())
        return;
    const CString text = GeneralPageSteps::TextOf(*this, IDC_BARS_ADDRESS);
    BarRow& entry = m_rows[static_cast<size_t>(row)];
    StoreRow(entry, text);
    m_list.SetItemText(row, kAddressColumn, text);
    for (int c = 0; c < 4; ++c)
        m_list.SetItemText(row, kFirstColourColumn + c, Number(entry.colours[static_cast<size_t>(c)]));
    m_list.SetItemText(row, kPatternColumn, Number(entry.pattern & 0xFF));
    GeneralPageSteps::Enable(*this, {IDC_BARS_INSERT}, !RowHoldsAddress(kRowCount - 1));
    GeneralPageSteps::Enable(*this, {IDC_BARS_DELETE}, true);
    if (row + 1 < kRowCount)
    {
        SelectRow(row + 1);
        SyncSelection();
    }
    m_list.SetFocus();
}

void CBarGraphBarPPage::OnInsert()
{
    const int row = SelectedRow();
    if (row < 0 || !CheckAddress())
        return;
    BarRow inserted;
    StoreRow(inserted, GeneralPageSteps::TextOf(*this, IDC_BARS_ADDRESS));
    for (int i = kRowCount - 1; i > row; --i)
        m_rows[static_cast<size_t>(i)] = m_rows[static_cast<size_t>(i - 1)];
    m_rows[static_cast<size_t>(row)] = inserted;
    FillList();
    SelectRow(row);
    ShowEditText(row);
    if (!RowShowsNotSet(kRowCount - 1))
    {
        GeneralPageSteps::Enable(*this, {IDC_BARS_INSERT}, false);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_BARS_SET));
    }
}

void CBarGraphBarPPage::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    for (int i = row; i + 1 < kRowCount; ++i)
        m_rows[static_cast<size_t>(i)] = m_rows[static_cast<size_t>(i + 1)];
    m_rows[kRowCount - 1] = BarRow();
    FillList();
    SelectRow(row);
    ShowEditText(row);
    ShowRowStyle(row);
    GeneralPageSteps::Enable(*this, {IDC_BARS_INSERT}, true);
    if (RowShowsNotSet(row))
    {
        GeneralPageSteps::Enable(*this, {IDC_BARS_INSERT, IDC_BARS_DELETE, IDC_BARS_SET}, false);
        ::SetDlgItemTextA(m_hWnd, IDC_BARS_ADDRESS, "");
    }
}

void CBarGraphBarPPage::OnBrowse()
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    request.m_AddressText = GeneralPageSteps::TextOf(*this, IDC_BARS_ADDRESS);
    if (PartSheet() != nullptr)
        PartSheet()->ShowAddressHelp(&request);
    ::SetDlgItemTextA(m_hWnd, IDC_BARS_ADDRESS, request.m_AddressText);
}

// Insert only while the last row is free: inserting into ten bars would drop the tenth.
void CBarGraphBarPPage::OnAddressChange()
{
    const bool typed = !GeneralPageSteps::TextOf(*this, IDC_BARS_ADDRESS).IsEmpty();
    GeneralPageSteps::Enable(*this, {IDC_BARS_SET}, typed);
    GeneralPageSteps::Enable(*this, {IDC_BARS_INSERT}, typed && RowShowsNotSet(kRowCount - 1));
}

void CBarGraphBarPPage::OnColour(int index)
{
    CColorButton* button = m_colourButtons[static_cast<size_t>(index)];
    HWND window = button != nullptr ? button->GetSafeHwnd() : nullptr;
    if (window == nullptr || !::IsWindowEnabled(window) || !::IsWindowVisible(window))
        return;
    button->ChooseColor(0, 0, 0, 0);
    m_currentColours[static_cast<size_t>(index)] = button->GetColor();
    button->Refresh(m_currentColours[static_cast<size_t>(index)], TRUE);
}

void CBarGraphBarPPage::OnPattern()
{
    PatternChoice choice;
    choice.m_PatternNumber = static_cast<int32_t>(m_currentPattern);
    choice.m_ShowFlag = 1;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER,
               reinterpret_cast<LPARAM>(&choice));
    if (choice.m_ChosenFlag == 0)
        return;
    ::SendDlgItemMessageA(m_hWnd, IDC_BARS_PATTERN, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(choice.m_Icon));
    m_currentPattern = static_cast<uint32_t>(choice.m_PatternNumber);
}

void CBarGraphBarPPage::ShowStyle()
{
    for (int i = 0; i < 4; ++i)
        if (m_colourButtons[static_cast<size_t>(i)] != nullptr)
            m_colourButtons[static_cast<size_t>(i)]->Refresh(m_currentColours[static_cast<size_t>(i)], TRUE);
    ::SendDlgItemMessageA(m_hWnd, IDC_BARS_PATTERN, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(PatternIcon(m_currentPattern)));
}

void CBarGraphBarPPage::ResetCurrentStyle()
{
    m_currentColours = kDefaultColours;
    m_currentPattern = kDefaultPattern;
    ShowStyle();
}

void CBarGraphBarPPage::ShowRowStyle(int row)
{
    m_currentColours = m_rows[static_cast<size_t>(row)].colours;
    m_currentPattern = m_rows[static_cast<size_t>(row)].pattern;
    ShowStyle();
}

void CBarGraphBarPPage::OnListKey(WORD key)
{
    if (key == VK_UP || key == VK_DOWN)
        ::PostMessageA(m_hWnd, WM_SYNC_AFTER_KEY, 0, 0);
}

BOOL CBarGraphBarPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // the key table's commands come with code 1
    const bool pressed = code == BN_CLICKED || code == 1;
    if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (id == IDC_BARS_SET && pressed && GeneralPageSteps::IsEnabled(*this, IDC_BARS_SET))
        OnSet();
    else if (id == IDC_BARS_INSERT && pressed && GeneralPageSteps::IsEnabled(*this, IDC_BARS_INSERT))
        OnInsert();
    else if (id == IDC_BARS_DELETE && pressed && GeneralPageSteps::IsEnabled(*this, IDC_BARS_DELETE))
        OnDelete();
    else if (id == IDC_BARS_BROWSE && code == BN_CLICKED)
        OnBrowse();
    else if (id == IDC_BARS_PATTERN && code == BN_CLICKED)
        OnPattern();
    else if (id == IDC_BARS_ADDRESS && code == EN_CHANGE)
        OnAddressChange();
    else if (id >= IDC_BARS_COLOR_1 && id <= IDC_BARS_COLOR_4 && code == BN_CLICKED)
        OnColour(id - IDC_BARS_COLOR_1);
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CBarGraphBarPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->idFrom == IDC_BARS_LIST)
        switch (header->code)
        {
        case NM_CLICK:
        case NM_RCLICK:
        case LVN_BEGINDRAG:
        case LVN_BEGINRDRAG:
            SyncSelection();
            break;
        case LVN_KEYDOWN:
            OnListKey(reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey);
            break;
        default:
            break;
        }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CBarGraphBarPPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg != nullptr && pMsg->hwnd == m_hWnd && pMsg->message == WM_SYNC_AFTER_KEY)
    {
        SyncSelection();
        return TRUE;
    }
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

// No bar at all is refused; so is a row whose text names no address, which OK would otherwise
// drop from the bars without a word.
BOOL CBarGraphBarPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    if (RowShowsNotSet(0))
    {
        Refuse(TXT_MSG_BAR_NONE);
        return FALSE;
    }
    const bool tagMode = IsTagMode();
    for (int row = 0; row < kRowCount; ++row)
    {
        if (RowShowsNotSet(row))
            continue;
        BarRow& entry = m_rows[static_cast<size_t>(row)];
        bool registered = entry.address != 0 && entry.tagName.IsEmpty();
        if (tagMode && !entry.tagName.IsEmpty() && PartSheet() != nullptr)
        {
            AddressHandle handle = 0;
            PartSheet()->FindTagByName(kAddressKind, entry.tagName, &handle);
            registered = handle != 0;
        }
        if (!registered)
        {
            SelectRow(row);
            ShowEditText(row);
            ShowRowStyle(row);
            Refuse(TXT_MSG_ADDRESS_INVALID);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CBarGraphBarPPage::OnKillActive()
{
    return TRUE;
}

void CBarGraphBarPPage::WriteRecord()
{
    BarGraphRecord& graph = Graph();
    const bool tagMode = IsTagMode();
    graph.m_Bars.RemoveAll();
    for (BarRow& row : m_rows)
    {
        if (tagMode && !row.tagName.IsEmpty() && PartSheet() != nullptr)
        {
            AddressHandle handle = 0;
            PartSheet()->FindTagByName(kAddressKind, row.tagName, &handle);
            row.address = handle;
        }
        if (row.address == 0)
            continue;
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

void CBarGraphBarPPage::SaveColumnWidths()
{
    ColumnWidths::SaveFrom(kWidthKey, m_list, kColumnCount);
}

void CBarGraphBarPPage::OnOK()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        WriteRecord();
        SaveColumnWidths();
    }
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateBarGraphGraphPage(void* record)
{
    return new CBarGraphBarPPage(static_cast<BarGraphRecord*>(record));
}
