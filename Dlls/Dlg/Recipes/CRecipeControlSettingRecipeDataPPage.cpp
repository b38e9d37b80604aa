/*
 * Shows the current channel's values in a grid where they can be edited in place, imported or
 * exported. No values are loaded when the window is created: OnSetActive sizes the value list and
 * Fill rebuilds the rows from the channel, so changes made on another page show up. An edit runs
 * from OnNotify through BeginEdit to Commit, which writes both the grid cell and the channel's
 * text. OnApply has RefusedRow check the grid and returns FALSE on the first bad row. The channel
 * is reached through m_record, which is null for a record that names no channel.
 */
#include "Recipes/CRecipeControlSettingRecipeDataPPage.h"

#include <commctrl.h>

#include <cstdlib>
#include <vector>

#include "Frame/AddressCheck.h"
#include "CFileDialog.h"
#include "CPropertySheet.h"
#include "Recipes/CRecipeDataSettingsDlg.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Recipes/RecipeSheetSteps.h"
#include "Recipes/RecipeValueRules.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/RecipeSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CRecipeControlSettingRecipeDataPPage, CPropertyPage)

namespace
{
constexpr char kWidthsKey[] = "RECIPE_CONTROL_SETTINGS_DATA_PAGE";
constexpr int kMinimumWidth = 10;
constexpr int kHeadings[3] = {TXT_UI_KEY_COLUMN_ROW, TXT_UI_RECIPE_VALUE_ADDRESS, TXT_UI_TABLE_COLUMN_DATA};
constexpr int32_t kTagTextKind = 2;

// The types that fill two device words, so that Fill moves the address on by two for each row: the
// 32-bit ones (2, 3 and 6) and BCD8 (5). Types 0, 1 and 4 take one word.
bool TwoWords(uint32_t type)
{
    return type == 2 || type == 3 || type == 5 || type == 6;
}

// A float value typed in the numeric form is kept in the form the panel shows.
CString StoredForm(const CString& text, uint32_t type)
{
    // Text of another type, empty text and text without the numeric form pass through unchanged,
    // so the check on OK judges what the user really typed.
    if (type != RecipeValueRules::kFloatType || text.IsEmpty() || !RecipeValueRules::HasNumericForm(text))
        return text;
    return RecipeValueRules::FloatDisplayForm(std::strtof(text, nullptr));
}

// The lines of a values file, one value each; -1 for a file that cannot be read or is far larger
// than the 8192 values a channel holds.
int LinesOf(const CString& path)
{
    constexpr DWORD kLargestFile = 1 << 20;
    HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // Sharing for reading alone means that a file another program holds open for writing cannot be
    // opened here and counts as unreadable.
    if (file == INVALID_HANDLE_VALUE)
        return -1;
    const DWORD size = ::GetFileSize(file, nullptr);
    // A failed GetFileSize returns 0xFFFFFFFF, which is above the limit, so it takes the same way
    // out as a file that is too large and nothing is allocated for it.
    std::vector<char> bytes(size <= kLargestFile ? size : 0);
    DWORD read = 0;
    // An empty file counts as read without a ReadFile call; a short read does not count as whole.
    const bool whole = size <= kLargestFile && (size == 0 || (::ReadFile(file, bytes.data(), size, &read, nullptr) && read == size));
    ::CloseHandle(file);
    if (!whole)
        return -1;
    int lines = 0;
    for (char c : bytes)
        lines += c == '\n' ? 1 : 0;
    // A last line without a line feed still counts: "a\nb" and "a\nb\n" both give 2, and an empty
    // file gives 0.
    return !bytes.empty() && bytes.back() != '\n' ? lines + 1 : lines;
}

// The message must hold one %s. The argument goes through a variable argument list, so it is
// passed as a plain character pointer.
CString Formatted(int message, const CString& argument)
{
    CString text;
    text.Format(MessageText(message), static_cast<LPCSTR>(argument));
    return text;
}
} // namespace

// Needed by IMPLEMENT_DYNCREATE, which creates the page without arguments. Such a page has no
// record and stays empty.
CRecipeControlSettingRecipeDataPPage::CRecipeControlSettingRecipeDataPPage() : CRecipeControlSettingRecipeDataPPage(nullptr)
{
}

CRecipeControlSettingRecipeDataPPage::CRecipeControlSettingRecipeDataPPage(CRecipeSettings* record)
    : CPropertyPage(IDD_SEVA_RECIPE_VALUES_PAGE), m_record(RecipeSheetSteps::NamesChannel(record) ? record : nullptr)
{
}

// Sets up the controls but no rows, since the count and type may still change on another page
// before this one is shown.
BOOL CRecipeControlSettingRecipeDataPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_edit = ::GetDlgItem(m_hWnd, IDC_RCPDATA_EDIT);
    SetUpGrid();
    return TRUE;
}

void CRecipeControlSettingRecipeDataPPage::SetUpGrid()
{
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_RCPDATA_GRID));
    m_grid.PreSubclassWindow();
    // OnApply saves the widths under the same key and for the same number of columns, so a change
    // to either has to be made in both places.
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, kColumns, kMinimumWidth);
    CString faceName;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&faceName));
    m_grid.SetDrawMode(3);
    m_grid.SetOptionByte(1);
    for (int column = 0; column < kColumns; ++column)
    {
        m_grid.InsertColumn(column, UiText(kHeadings[column]), LVCFMT_RIGHT, widths[static_cast<size_t>(column)]);
        m_grid.SetCellFontName(faceName, column, 0);
    }
    const BYTE types[kColumns] = {2, 1, 1};
    m_grid.SetColumnTypes(types, kColumns);
    m_grid.SetDrawMode(2);
}

BOOL CRecipeControlSettingRecipeDataPPage::OnSetActive()
{
    if (m_record == nullptr)
        return CPropertyPage::OnSetActive();
    CRecipeBlockRecord& channel = RecipeSheetSteps::Channel(*m_record);
    // Has to come before Fill, which makes one row for each entry of m_Texts and does not look at
    // m_TextCount itself.
    RecipeSheetSteps::SizeValues(channel);
    m_grid.SetRedraw(FALSE);
    const bool used = channel.m_NotUsed == 0;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_RCPDATA_IMPORT), used);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_RCPDATA_EXPORT), used);
    // The block is shown counting from 1 and the channel counting from 0, as in the row labels of
    // the recipe data settings dialog: the first channel of the first block is block 1, channel 0.
    m_blockNumber = static_cast<int>(m_record->m_CurrentBlock) + 1;
    m_channelNumber = static_cast<int>(m_record->m_CurrentChannel);
    m_defaultName = CRecipeDataSettingsDlg::DefaultFileName(static_cast<int>(m_record->m_CurrentBlock),
                                                            static_cast<int>(m_record->m_CurrentChannel));
    Fill();
    m_grid.SetRedraw(TRUE);
    RecipeSheetSteps::SetNumber(*this, IDC_RCPDATA_BLOCK, m_blockNumber);
    RecipeSheetSteps::SetNumber(*this, IDC_RCPDATA_CHANNEL, m_channelNumber);
    return CPropertyPage::OnSetActive();
}

// A tag-name project shows the channel's tag text when the device manager accepts it as a tag.
CString CRecipeControlSettingRecipeDataPPage::StartAddressText() const
{
    const CRecipeBlockRecord& channel = RecipeSheetSteps::Channel(*m_record);
    if (AddressCheck::IsTagNameProject())
    {
        AddressTextRequest request;
        request.m_Usage = RecipeSheetSteps::kAddressKind;
        request.m_TextKind = kTagTextKind;
        request.m_AddressText = channel.m_AddressText;
        // An empty result makes Fill leave the grid without rows.
        return AddressCheck::Validate(request) == 1 ? channel.m_AddressText : CString();
    }
    return RecipeSheetSteps::AddressTextOf(channel.m_Reference, CString(), false);
}

void CRecipeControlSettingRecipeDataPPage::Fill()
{
    // The edit box lies over a cell that is about to be deleted; left visible, it would later be
    // committed to whatever row m_editRow then meant.
    HideEdit();
    CRecipeBlockRecord& channel = RecipeSheetSteps::Channel(*m_record);
    const CString start = StartAddressText();
    m_grid.DeleteAllItems();
    if (channel.m_NotUsed != 0 || start.IsEmpty())
        return;
    DeviceAddress address;
    if (channel.m_Reference != 0)
        SendToDeviceManager(WM_DM_GET_ADDRESS, channel.m_Reference, reinterpret_cast<LPARAM>(&address));
    // The walk runs on its own copy: each row formats the working address and then advances it.
    // For a type of two words the second row is two addresses after the first, for the others one.
    // Tag addresses (kinds 2 and 3) are not advanced, so their rows share one address.
    DeviceAddress working = address;
    const bool tagAddress = working.m_AddressKind == 2 || working.m_AddressKind == 3;
    const int steps = TwoWords(channel.m_DataType) ? 2 : 1;
    const int count = static_cast<int>(channel.m_Texts.size());
    for (int i = 0; i < count; ++i)
    {
        CString addressText = start;
        if (channel.m_Reference != 0)
            SendToDeviceManager(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&working),
                       reinterpret_cast<LPARAM>(&addressText));
        if (!tagAddress)
            for (int step = 0; step < steps; ++step)
                SendToDeviceManager(WM_DM_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&working));
        CString number;
        number.Format("%d", i + 1);
        m_grid.InsertItem(i, number);
        m_grid.SetItemText(i, 1, addressText);
        CString& value = channel.m_Texts[static_cast<size_t>(i)];
        // Rows the channel did not have when the page was last left start at "0", while a value
        // the user emptied earlier stays empty. With a remembered count of 10 and a new count of
        // 12, empty texts at indexes 10 and 11 become "0" and those at 0 to 9 are kept. On the
        // first visit the remembered count is 0, so each empty text is filled.
        if (value.IsEmpty() && i >= m_rememberedCount)
            value = "0";
        // The converted text goes back into the channel as well as into the grid, since value is a
        // reference to the stored entry. Merely showing the page can therefore rewrite a float.
        value = StoredForm(value, channel.m_DataType);
        m_grid.SetItemText(i, kValueColumn, value);
    }
}

BOOL CRecipeControlSettingRecipeDataPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record != nullptr && header->idFrom == IDC_RCPDATA_GRID && header->code == static_cast<UINT>(NM_DBLCLK))
    {
        BeginEdit();
        *pResult = 0;
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CRecipeControlSettingRecipeDataPPage::BeginEdit()
{
    // Commit relies on m_editRow later, so it keeps the row the edit box was opened on even if the
    // selection moves. A double click outside the rows ends here.
    m_editRow = m_grid.GetEditRow();
    if (m_editRow < 0 || m_editRow >= m_grid.GetItemCount())
        return;
    m_grid.EnsureVisible(m_editRow, FALSE);
    if (m_grid.GetEditColumn() != kValueColumn)
        return;
    // LVM_GETSUBITEMRECT takes its input in the rectangle it fills: top carries the column index
    // and left the kind of rectangle wanted. Both are overwritten by the cell's bounds in grid
    // coordinates, which are then mapped to the page, the edit box's parent.
    RECT cell = {};
    cell.top = kValueColumn;
    cell.left = LVIR_BOUNDS;
    ::SendMessageA(m_grid.m_hWnd, LVM_GETSUBITEMRECT, m_editRow, reinterpret_cast<LPARAM>(&cell));
    cell.right -= 2;
    cell.bottom -= 1;
    ::MapWindowPoints(m_grid.m_hWnd, m_hWnd, reinterpret_cast<POINT*>(&cell), 2);
    ::SetWindowPos(m_edit, HWND_TOP, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top, SWP_SHOWWINDOW);
    // A value of "0" opens as an empty box, so the user can type the new value without deleting
    // the zero first. Other values open with the caret at their end.
    const CString text = m_grid.GetItemText(m_editRow, kValueColumn);
    ::SetWindowTextA(m_edit, text == "0" ? "" : static_cast<LPCSTR>(text));
    ::SetFocus(m_edit);
    const int length = ::GetWindowTextLengthA(m_edit);
    ::SendMessageA(m_edit, EM_SETSEL, length, length);
}

void CRecipeControlSettingRecipeDataPPage::HideEdit()
{
    if (m_edit != nullptr)
        ::ShowWindow(m_edit, SW_HIDE);
}

// The text is taken as typed: the checks run on OK.
void CRecipeControlSettingRecipeDataPPage::Commit()
{
    // A hidden edit box means that no edit is open, so callers may call this at any time, as
    // PreTranslateMessage does on each click in the grid.
    if (m_edit == nullptr || !::IsWindowVisible(m_edit))
        return;
    CRecipeBlockRecord& channel = RecipeSheetSteps::Channel(*m_record);
    char buffer[256] = {};
    ::GetWindowTextA(m_edit, buffer, sizeof buffer);
    // Up to 255 characters are taken from the box. The text is brought into its stored form before
    // it goes to the grid and the channel, so the two stay equal and the check on the grid holds
    // for the record too.
    const CString text = StoredForm(buffer, channel.m_DataType);
    HideEdit();
    // The row must still have an entry in m_Texts; if not, the typed text is dropped.
    if (m_editRow < 0 || m_editRow >= static_cast<int>(channel.m_Texts.size()))
        return;
    m_grid.SetItemText(m_editRow, kValueColumn, text);
    channel.m_ValuesEdited = 1;
    channel.m_Texts[static_cast<size_t>(m_editRow)] = text;
}

BOOL CRecipeControlSettingRecipeDataPPage::PreTranslateMessage(MSG* pMsg)
{
    if (m_record == nullptr || m_edit == nullptr)
        return CPropertyPage::PreTranslateMessage(pMsg);
    // Both keys are caught before the dialog's own handling, which would take Enter as OK and
    // Escape as Cancel and so act on the whole sheet in the middle of an edit.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_edit && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
    {
        if (pMsg->wParam == VK_RETURN)
            Commit();
        else
        {
            // Escape gives up the typed text: the box is hidden without a commit and loaded again
            // with the cell's value.
            HideEdit();
            const CString cell = m_editRow >= 0 ? m_grid.GetItemText(m_editRow, kValueColumn) : CString();
            ::SetWindowTextA(m_edit, cell);
        }
        ::SetFocus(m_grid.m_hWnd);
        return TRUE;
    }
    // A click in the grid accepts the open edit, and a click elsewhere drops it. The click itself
    // is not swallowed, so it still reaches its target; for a double click on another cell, the
    // first press commits the old row before BeginEdit changes m_editRow.
    if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd != m_edit)
    {
        if (pMsg->hwnd == m_grid.m_hWnd || ::IsChild(m_grid.m_hWnd, pMsg->hwnd))
            Commit();
        else
            HideEdit();
    }
    return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CRecipeControlSettingRecipeDataPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_record != nullptr && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_RCPDATA_IMPORT)
    {
        Import();
        return TRUE;
    }
    if (m_record != nullptr && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_RCPDATA_EXPORT)
    {
        Export();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

void CRecipeControlSettingRecipeDataPPage::Import()
{
    const CString filter = UiText(TXT_UI_RECIPE_CSV_FILTER);
    CFileDialog chooser(TRUE, "csv", "*.csv", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, filter, this);
    // The chooser keeps a pointer into m_CsvPath, so that string must not change until DoModal has
    // returned.
    chooser.m_ofn.lpstrInitialDir = m_record->m_CsvPath.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_record->m_CsvPath);
    if (chooser.DoModal() != IDOK)
        return;
    // The extension is tested again after the dialog because the user can type any file name into
    // it.
    CString path = chooser.GetPathName();
    if (chooser.GetFileExt().CompareNoCase("csv") != 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_RECIPE_CSV_REFUSED), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    // A file of more or fewer values than the channel holds is another channel's.
    if (LinesOf(path) != static_cast<int16_t>(RecipeSheetSteps::Channel(*m_record).m_TextCount))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_RECIPE_CSV_REFUSED), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    // A refused file may have been read in part: the channel takes the values only from a whole read.
    CRecipeSettings copy(*m_record);
    // The copy carries the current block and channel with it, so the same channel is read there
    // and taken back below.
    if (SendToCurrentSerializer(WM_SER_LOAD_RECIPE_LIST, reinterpret_cast<WPARAM>(&copy),
                   reinterpret_cast<LPARAM>(&path)) == 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_RECIPE_CSV_REFUSED), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    // The channel is replaced as a whole. Fill has to follow, as the grid still shows the old
    // values and is what the check on OK reads.
    RecipeSheetSteps::Channel(*m_record) = RecipeSheetSteps::Channel(copy);
    Fill();
    m_record->m_CsvPath = path;
}

void CRecipeControlSettingRecipeDataPPage::Export()
{
    const CString filter = UiText(TXT_UI_RECIPE_CSV_FILTER);
    // Answering No to the overwrite question opens a new chooser with the default name again. The
    // loop ends when the user cancels or after one attempt to save.
    for (;;)
    {
        CFileDialog chooser(FALSE, "csv", m_defaultName, OFN_CREATEPROMPT | OFN_HIDEREADONLY, filter, this);
        chooser.m_ofn.lpstrInitialDir = m_record->m_CsvPath.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_record->m_CsvPath);
        if (chooser.DoModal() != IDOK)
            return;
        CString path = chooser.GetPathName();
        if (::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES &&
            AfxShowMessageBox(m_hWnd, Formatted(TXT_MSG_RECIPE_FILE_EXISTS, path), nullptr, MB_YESNO | MB_ICONEXCLAMATION,
                              0) != IDYES)
            continue;
        m_record->m_CsvPath = path;
        // A full disk (-101) or any other failure leaves no complete file: the user must know.
        if (SendToCurrentSerializer(WM_SER_SAVE_RECIPE_LIST, reinterpret_cast<WPARAM>(m_record),
                       reinterpret_cast<LPARAM>(&path)) != 1)
            AfxShowMessageBox(m_hWnd, Formatted(TXT_MSG_RECIPE_EXPORT_FAILED, path), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
}

BOOL CRecipeControlSettingRecipeDataPPage::OnKillActive()
{
    // Fill compares against this count on the next visit to tell new rows from those the user has
    // already seen. A channel without a registered address leaves the earlier count in place.
    if (m_record != nullptr && RecipeSheetSteps::Channel(*m_record).m_Reference != 0)
        m_rememberedCount = static_cast<int16_t>(RecipeSheetSteps::Channel(*m_record).m_TextCount);
    // Values are not checked when the page is left, so the user can go back and correct the type
    // or count; OnApply does the checking.
    return TRUE;
}

bool CRecipeControlSettingRecipeDataPPage::HasHubForm(const CString& text, uint32_t format) const
{
    // Starts as refused, so a text passes only when the hub sets the result to 1. Format 1 is
    // tested as hexadecimal and any other format as an integer.
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, format == 1 ? WM_HUB_VALIDATE_HEX : WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&text),
               reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}

// Each text is checked whole in the channel's display format: a BCD value is never read as
// hexadecimal, nor does a number followed by other characters pass.
int CRecipeControlSettingRecipeDataPPage::RefusedRow() const
{
    const CRecipeBlockRecord& channel = RecipeSheetSteps::Channel(*m_record);
    if (channel.m_NotUsed != 0)
        return -1;
    const int rows = m_grid.GetItemCount();
    const int count = static_cast<int16_t>(channel.m_TextCount);
    // Rows are read from the grid, up to the smaller of the rows shown and the channel's count. An
    // unused channel has returned above with nothing to refuse.
    for (int i = 0; i < rows && i < count; ++i)
    {
        const CString text = m_grid.GetItemText(i, kValueColumn);
        // Floats skip the hub test, which knows whole numbers and hexadecimal; IsValue alone
        // judges them.
        if (channel.m_DataType != RecipeValueRules::kFloatType && !HasHubForm(text, channel.m_DisplayFormat))
            return i;
        if (!RecipeValueRules::IsValue(text, channel.m_DataType, channel.m_DisplayFormat))
            return i;
    }
    return -1;
}

BOOL CRecipeControlSettingRecipeDataPPage::OnApply()
{
    // A page that was never opened has no window and no edits, so it does not hold up OK.
    if (m_record == nullptr || m_hWnd == nullptr)
        return TRUE;
    const int row = RefusedRow();
    if (row < 0)
    {
        // Widths the user set are kept for the next time, as the other lists keep theirs.
        ColumnWidths::SaveFrom(kWidthsKey, m_grid, kColumns);
        // The base version is named explicitly: this class's OnOK calls OnApply, and a plain call
        // would recurse without end.
        CPropertyPage::OnOK();
        return TRUE;
    }
    // The page is brought to the front before the row is selected. Activating it runs OnSetActive,
    // whose Fill deletes and rebuilds the rows, so a selection made earlier would be lost.
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetActivePage(this);
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_RECIPE_VALUE_REFUSED), nullptr, MB_OK | MB_ICONSTOP, 0);
    m_grid.SelectOnly(row);
    m_grid.EnsureVisible(row, FALSE);
    ::SetFocus(m_grid.m_hWnd);
    return FALSE;
}

void CRecipeControlSettingRecipeDataPPage::OnOK()
{
    OnApply();
}

// The pointer must really be a CRecipeSettings, as the cast checks nothing. The page keeps it
// without owning it, so the record has to outlive the page, which is itself handed to the caller.
CPropertyPage* __cdecl CreateRecipeControlSettingDataPage(void* record)
{
    return new CRecipeControlSettingRecipeDataPPage(static_cast<CRecipeSettings*>(record));
}
