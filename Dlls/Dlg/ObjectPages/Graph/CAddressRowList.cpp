/*
 * Keeps ten rows in m_rows and mirrors them in a list control, with one address edit and one
 * current style (m_currentColours and m_currentPattern) in which a row is composed. Open binds the
 * controls and fills the list; from then on OnCommand and OnNotify turn the page's notices into
 * edits of m_rows, and the selection decides what the edit and the buttons show. Colours and
 * patterns chosen on the buttons reach a row only through Set or Insert. Check judges the rows
 * before they are written, and Resolve turns stored names into handles and returns the rows.
 */
#include "ObjectPages/Graph/CAddressRowList.h"

#include <commctrl.h>

#include "Frame/AddressCheck.h"
#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/Graph/FilledRowsRule.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Choosers/PatternTable.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int kMinimumWidth = 10;
constexpr int kAddressKind = 6;
constexpr int kAddressColumn = 1;
constexpr int kFirstColourColumn = 2;
constexpr uint32_t kLastPattern = 11;
constexpr int kDrawMode = 2;
// posted after a key on the list, so that the selection is judged once the list has moved it
constexpr UINT WM_SYNC_AFTER_KEY = WM_APP + 31;

// The pattern follows the last colour: four colours take columns 2 to 5 and the pattern column 6,
// while with two colours it is column 4. The layout's column texts must be in this same order.
int PatternColumnOf(int colourCount)
{
    return kFirstColourColumn + colourCount;
}

CString Number(uint32_t value)
{
    CString text;
    text.Format("%u", value);
    return text;
}
} // namespace

CAddressRowList::CAddressRowList(Layout layout) : m_layout(std::move(layout))
{
    m_currentColours = m_layout.defaultColours;
}

CAddressRowList::~CAddressRowList()
{
    // The buttons are allocated in Open and owned here. Entries beyond the layout's colour count,
    // and all of them if Open never ran, are null, which delete accepts.
    for (CColorButton* button : m_colourButtons)
        delete button;
}

bool CAddressRowList::IsTagMode()
{
    return AddressCheck::KeepsTagNames();
}

HWND CAddressRowList::Page() const
{
    return m_page != nullptr ? m_page->GetSafeHwnd() : nullptr;
}

void CAddressRowList::Enable(std::initializer_list<int> ids, bool enable)
{
    GeneralPageSteps::Enable(*m_page, ids, enable);
}

// Run this once per object, on a page whose window exists: it subclasses the controls and
// allocates the colour buttons. Until it has run m_page is null, which the notice handlers, Check,
// Resolve and SaveWidths take as nothing to do.
void CAddressRowList::Open(CPartPropertyPage& page, const std::vector<Row>& rows)
{
    m_page = &page;
    HWND window = Page();
    m_addressEdit.SubclassWindow(::GetDlgItem(window, m_layout.address));
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit});
    m_list.SubclassWindow(::GetDlgItem(window, m_layout.list));
    // Needed before FillList: the not-set text is both what an empty row shows and what
    // RowShowsNotSet compares with.
    m_notSet = UiText(TXT_UI_BAR_NOT_SET);
    const int columns = static_cast<int>(m_layout.columnTexts.size());
    const std::vector<int> widths = ColumnWidths::Load(m_layout.widthKey, columns, kMinimumWidth);
    for (int column = 0; column < columns; ++column)
        m_list.InsertColumn(column, UiText(m_layout.columnTexts[static_cast<size_t>(column)]), LVCFMT_LEFT,
                            widths[static_cast<size_t>(column)]);
    for (int i = 0; i < m_layout.colourCount; ++i)
    {
        m_colourButtons[static_cast<size_t>(i)] = new CColorButton(m_currentColours[static_cast<size_t>(i)], 0);
        m_colourButtons[static_cast<size_t>(i)]->SubclassWindow(
            ::GetDlgItem(window, m_layout.colourButtons[static_cast<size_t>(i)]));
    }
    // a damaged record's rows beyond the ten are not shown
    const bool tagMode = IsTagMode();
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kRowCount); ++i)
    {
        Row& row = m_rows[i];
        row = rows[i];
        // A name in the passed row is dropped. In a tag-name project the device manager's text is
        // written straight into tagName, so the row holds a handle and a name together until it is
        // set again or resolved.
        row.tagName.Empty();
        // a pattern outside the chooser's eleven opens as the default
        if (row.pattern < 1 || row.pattern > kLastPattern)
            row.pattern = kDefaultPattern;
        if (tagMode && row.address != 0)
            SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, row.address, reinterpret_cast<LPARAM>(&row.tagName));
    }
    FillList();
    SelectFirstFreeRow();
    m_list.SetDrawMode(kDrawMode);
    m_list.EnableHeaderDrag(1);
    for (int column = kFirstColourColumn; column < PatternColumnOf(m_layout.colourCount); ++column)
        m_list.AddColourColumn(static_cast<UINT>(column));
    m_list.AddPatternColumn(static_cast<UINT>(PatternColumnOf(m_layout.colourCount)));
    m_keys.Load(m_layout.keyTable);
}

bool CAddressRowList::RowHoldsAddress(int row) const
{
    const Row& entry = m_rows[static_cast<size_t>(row)];
    return entry.address != 0 || !entry.tagName.IsEmpty();
}

// The address text of a row: the device manager's text of its handle, else the text as typed (a
// tag name, or a text no handle was found for), else the not-set text.
CString CAddressRowList::RowAddressText(int row) const
{
    const Row& entry = m_rows[static_cast<size_t>(row)];
    CString text;
    // A stored name wins over the handle, so the device manager is asked only for a row that has a
    // handle and no name. If it leaves the text empty, the row shows as not set.
    if (entry.address != 0 && entry.tagName.IsEmpty())
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, entry.address, reinterpret_cast<LPARAM>(&text));
    else
        text = entry.tagName;
    return text.IsEmpty() ? m_notSet : text;
}

// Asks the list's cell, while RowHoldsAddress asks the stored row, so write the cells after
// changing m_rows and before calling this. The two can differ: a row with a handle for which no
// text came back reads as not set here, yet holds an address.
bool CAddressRowList::RowShowsNotSet(int row) const
{
    return m_list.GetItemText(row, kAddressColumn) == m_notSet;
}

// The cells carry decimal numbers: the colour 0xFFFFFF is written as 16777215. The pattern cell
// gets the low byte only; m_rows keeps the full value.
void CAddressRowList::WriteRowCells(int row)
{
    const Row& entry = m_rows[static_cast<size_t>(row)];
    for (int c = 0; c < m_layout.colourCount; ++c)
        m_list.SetItemText(row, kFirstColourColumn + c, Number(entry.colours[static_cast<size_t>(c)]));
    m_list.SetItemText(row, PatternColumnOf(m_layout.colourCount), Number(entry.pattern & 0xFF));
}

// Rebuilds all ten rows from m_rows, empty ones included. Deleting the items also loses the
// selection, so callers select a row afterwards. Labels count from 1, so row 0 gets the label text
// followed by 1.
void CAddressRowList::FillList()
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

int CAddressRowList::SelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED);
}

void CAddressRowList::SelectRow(int row)
{
    m_list.SelectOnly(row);
}

// The edit is cleared for an empty row, so the not-set text cannot be taken for a typed address.
// On a single-line edit, setting the text also raises EN_CHANGE, which brings in OnAddressChange
// to judge Set and Insert again.
void CAddressRowList::ShowEditText(int row)
{
    ::SetDlgItemTextA(Page(), m_layout.address, RowShowsNotSet(row) ? CString() : RowAddressText(row));
}

void CAddressRowList::SelectFirstFreeRow()
{
    for (int row = 0; row < kRowCount; ++row)
        if (!RowHoldsAddress(row))
        {
            SelectRow(row);
            Enable({m_layout.set, m_layout.insert, m_layout.remove}, false);
            ::SetDlgItemTextA(Page(), m_layout.address, "");
            ResetCurrentStyle();
            return;
        }
    SelectRow(0);
    ShowEditText(0);
    Enable({m_layout.set, m_layout.remove}, true);
    Enable({m_layout.insert}, false);
    ShowRowStyle(0);
}

void CAddressRowList::SyncSelection()
{
    const int selected = SelectedRow();
    if (selected < 0)
        return;
    // The rule may answer with another row than the clicked one, which keeps the filled rows
    // without gaps. Everything below works on its answer.
    const int row = FilledRowsRule::AllowedRow(selected, [this](int k) { return !RowShowsNotSet(k); });
    if (row != selected)
        SelectRow(row);
    if (RowShowsNotSet(row))
    {
        Enable({m_layout.set, m_layout.insert, m_layout.remove}, false);
        ::SetDlgItemTextA(Page(), m_layout.address, "");
        ResetCurrentStyle();
        return;
    }
    Enable({m_layout.set, m_layout.insert, m_layout.remove}, true);
    ShowEditText(row);
    ShowRowStyle(row);
    if (!RowShowsNotSet(kRowCount - 1))
        Enable({m_layout.insert}, false);
}

bool CAddressRowList::CheckAddress()
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    return AddressCheck::CheckEdit(*m_page, m_layout.address, request) != FALSE;
}

// Fills a row from the address text and the current style, leaving either a handle or a text, not
// both. If a handle is found, tagName is emptied. In a tag-name project, without a sheet or with
// no match, address is 0 and the text is kept for Check to judge.
void CAddressRowList::StoreRow(Row& row, const CString& text)
{
    row.address = 0;
    CPartsObjectPSheet* sheet = m_page->PartSheet();
    if (!IsTagMode() && sheet != nullptr)
    {
        AddressHandle handle = 0;
        sheet->FindTagByName(kAddressKind, text, &handle);
        row.address = handle;
    }
    // the text as typed: the tag name of a tag-name project, or the text no handle was found for
    row.tagName = row.address == 0 ? text : CString();
    row.colours = m_currentColours;
    row.pattern = m_currentPattern;
}

void CAddressRowList::OnSet()
{
    const int row = SelectedRow();
    if (row < 0 || !CheckAddress())
        return;
    const CString text = GeneralPageSteps::TextOf(*m_page, m_layout.address);
    StoreRow(m_rows[static_cast<size_t>(row)], text);
    // The cell takes the text as typed; for a row with a handle, the next FillList puts the device
    // manager's text there.
    m_list.SetItemText(row, kAddressColumn, text);
    WriteRowCells(row);
    Enable({m_layout.insert}, !RowHoldsAddress(kRowCount - 1));
    Enable({m_layout.remove}, true);
    // Moving on lets rows be entered one after another. Set on row 9 stays there, and the button
    // states set above remain.
    if (row + 1 < kRowCount)
    {
        SelectRow(row + 1);
        SyncSelection();
    }
    m_list.SetFocus();
}

void CAddressRowList::OnInsert()
{
    const int row = SelectedRow();
    if (row < 0 || !CheckAddress())
        return;
    // The new row is built apart, before anything moves. With row 3 selected the loop runs from 9
    // down to 4, each row taking the one above it; running upwards would copy row 3 into all of
    // them. What row 9 held is overwritten, so Insert is kept off while that row is filled.
    Row inserted;
    StoreRow(inserted, GeneralPageSteps::TextOf(*m_page, m_layout.address));
    for (int i = kRowCount - 1; i > row; --i)
        m_rows[static_cast<size_t>(i)] = m_rows[static_cast<size_t>(i - 1)];
    m_rows[static_cast<size_t>(row)] = inserted;
    FillList();
    SelectRow(row);
    ShowEditText(row);
    if (m_layout.moveOnAfterInsert)
        ResetCurrentStyle();
    // Insert may have the focus when it is turned off, and a disabled button takes no keys, so the
    // focus goes to Set.
    if (!RowShowsNotSet(kRowCount - 1))
    {
        Enable({m_layout.insert}, false);
        ::SetFocus(::GetDlgItem(Page(), m_layout.set));
    }
    if (m_layout.moveOnAfterInsert && row + 1 < kRowCount)
    {
        SelectRow(row + 1);
        SyncSelection();
    }
}

void CAddressRowList::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // With row 3 deleted, rows 4 to 9 move up to 3 to 8 and a blank row in the default style
    // closes the list, so no gap opens. The same row number stays selected and now shows the row
    // that followed.
    for (int i = row; i + 1 < kRowCount; ++i)
        m_rows[static_cast<size_t>(i)] = m_rows[static_cast<size_t>(i + 1)];
    Row blank;
    blank.colours = m_layout.defaultColours;
    m_rows[kRowCount - 1] = blank;
    FillList();
    SelectRow(row);
    ShowEditText(row);
    ShowRowStyle(row);
    Enable({m_layout.insert}, true);
    if (RowShowsNotSet(row))
    {
        Enable({m_layout.insert, m_layout.remove, m_layout.set}, false);
        ::SetDlgItemTextA(Page(), m_layout.address, "");
    }
}

// Insert only while the last row is free: inserting into ten rows would drop the tenth.
void CAddressRowList::OnAddressChange()
{
    const bool typed = !GeneralPageSteps::TextOf(*m_page, m_layout.address).IsEmpty();
    Enable({m_layout.set}, typed);
    Enable({m_layout.insert}, typed && RowShowsNotSet(kRowCount - 1));
}

void CAddressRowList::OnColour(int index)
{
    CColorButton* button = m_colourButtons[static_cast<size_t>(index)];
    HWND window = button != nullptr ? button->GetSafeHwnd() : nullptr;
    if (window == nullptr || !::IsWindowEnabled(window) || !::IsWindowVisible(window))
        return;
    button->ChooseColor(0, 0, 0, 0);
    m_currentColours[static_cast<size_t>(index)] = button->GetColor();
    button->Refresh(m_currentColours[static_cast<size_t>(index)], TRUE);
}

void CAddressRowList::OnPattern()
{
    PatternChoice choice;
    choice.m_PatternNumber = static_cast<int32_t>(m_currentPattern);
    choice.m_ShowFlag = 1;
    // The dialog works on this local choice, so its answer must be in place when the call returns.
    // With m_ChosenFlag still 0 the current pattern and the icon stay as they were.
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER, reinterpret_cast<LPARAM>(&choice));
    if (choice.m_ChosenFlag == 0)
        return;
    ::SendDlgItemMessageA(Page(), m_layout.pattern, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(choice.m_Icon));
    m_currentPattern = static_cast<uint32_t>(choice.m_PatternNumber);
}

void CAddressRowList::ShowStyle()
{
    for (int i = 0; i < m_layout.colourCount; ++i)
        if (m_colourButtons[static_cast<size_t>(i)] != nullptr)
            m_colourButtons[static_cast<size_t>(i)]->Refresh(m_currentColours[static_cast<size_t>(i)], TRUE);
    ::SendDlgItemMessageA(Page(), m_layout.pattern, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(PatternIcon(m_currentPattern)));
}

void CAddressRowList::ResetCurrentStyle()
{
    m_currentColours = m_layout.defaultColours;
    m_currentPattern = kDefaultPattern;
    ShowStyle();
}

void CAddressRowList::ShowRowStyle(int row)
{
    m_currentColours = m_rows[static_cast<size_t>(row)].colours;
    m_currentPattern = m_rows[static_cast<size_t>(row)].pattern;
    ShowStyle();
}

// True tells the page not to pass the command on. A key command can arrive while its button is
// disabled, so the enabled state is tested here; such a command does nothing but still counts as
// handled.
bool CAddressRowList::OnCommand(int id, int code)
{
    if (m_page == nullptr)
        return false;
    // the key table's commands come with code 1
    const bool pressed = code == BN_CLICKED || code == 1;
    if (id == m_layout.set && pressed)
    {
        if (GeneralPageSteps::IsEnabled(*m_page, id))
            OnSet();
    }
    else if (id == m_layout.insert && pressed)
    {
        if (GeneralPageSteps::IsEnabled(*m_page, id))
            OnInsert();
    }
    else if (id == m_layout.remove && pressed)
    {
        if (GeneralPageSteps::IsEnabled(*m_page, id))
            OnDelete();
    }
    else if (id == m_layout.browse && code == BN_CLICKED)
        GeneralPageSteps::Browse(*m_page, m_page->PartSheet(), {m_layout.address, m_layout.browse, kAddressKind, 0});
    else if (id == m_layout.pattern && code == BN_CLICKED)
        OnPattern();
    else if (id == m_layout.address && code == EN_CHANGE)
        OnAddressChange();
    else
    {
        for (int i = 0; i < m_layout.colourCount; ++i)
            if (id == m_layout.colourButtons[static_cast<size_t>(i)] && code == BN_CLICKED)
            {
                OnColour(i);
                return true;
            }
        return false;
    }
    return true;
}

void CAddressRowList::OnNotify(const NMHDR* header)
{
    if (m_page == nullptr || header == nullptr || header->idFrom != static_cast<UINT_PTR>(m_layout.list))
        return;
    switch (header->code)
    {
    case NM_CLICK:
    case NM_RCLICK:
    case LVN_BEGINDRAG:
    case LVN_BEGINRDRAG:
        SyncSelection();
        break;
    case LVN_KEYDOWN:
        ::PostMessageA(Page(), WM_SYNC_AFTER_KEY, 0, 0);
        break;
    default:
        break;
    }
}

bool CAddressRowList::PreTranslateMessage(MSG* message)
{
    if (m_page == nullptr || message == nullptr)
        return false;
    // The posted message is handled here and not dispatched, so it takes effect only while the
    // page's messages pass through this method.
    if (message->hwnd == Page() && message->message == WM_SYNC_AFTER_KEY)
    {
        SyncSelection();
        return true;
    }
    return m_keys.IsLoaded() && m_keys.Translate(Page(), message);
}

// Brings the page to the front before the message, since the address edit can take the focus only
// on a page that is shown.
void CAddressRowList::Refuse(int message)
{
    CPropertySheet* sheet = m_page->GetSheet();
    if (sheet != nullptr && sheet->GetActivePage() != m_page)
        sheet->SetActivePage(m_page);
    AfxShowMessageBox(Page(), AddressCheck::MessageTextOf(message), nullptr, MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*m_page, m_layout.address);
}

bool CAddressRowList::Check(int firstRowMessage)
{
    if (m_page == nullptr)
        return true;
    if (RowShowsNotSet(0))
    {
        Refuse(firstRowMessage);
        return false;
    }
    const bool tagMode = IsTagMode();
    CPartsObjectPSheet* sheet = m_page->PartSheet();
    for (int row = 0; row < kRowCount; ++row)
    {
        if (RowShowsNotSet(row))
            continue;
        const Row& entry = m_rows[static_cast<size_t>(row)];
        // A handle without a name is accepted as it is. A row with a name is looked up in a
        // tag-name project; in other projects a kept name means that StoreRow got no handle for
        // it, so the row is refused.
        bool registered = entry.address != 0 && entry.tagName.IsEmpty();
        if (tagMode && !entry.tagName.IsEmpty() && sheet != nullptr)
        {
            AddressHandle handle = 0;
            sheet->FindTagByName(kAddressKind, entry.tagName, &handle);
            registered = handle != 0;
        }
        if (registered)
            continue;
        SelectRow(row);
        ShowEditText(row);
        ShowRowStyle(row);
        Refuse(TXT_MSG_ADDRESS_INVALID);
        return false;
    }
    return true;
}

// Changes m_rows as well as reading it: a looked-up name is replaced by its handle and emptied, so
// a second call returns the same rows without a new lookup. The list's cells are not rewritten.
std::vector<CAddressRowList::Row> CAddressRowList::Resolve()
{
    std::vector<Row> rows;
    if (m_page == nullptr)
        return rows;
    const bool tagMode = IsTagMode();
    CPartsObjectPSheet* sheet = m_page->PartSheet();
    for (Row& row : m_rows)
    {
        if (tagMode && !row.tagName.IsEmpty() && sheet != nullptr)
        {
            AddressHandle handle = 0;
            sheet->FindTagByName(kAddressKind, row.tagName, &handle);
            row.address = handle;
            row.tagName.Empty();
        }
        if (row.address != 0)
            rows.push_back(row);
    }
    return rows;
}

void CAddressRowList::SaveWidths()
{
    if (m_page != nullptr)
        ColumnWidths::SaveFrom(m_layout.widthKey, m_list, static_cast<int>(m_layout.columnTexts.size()));
}
