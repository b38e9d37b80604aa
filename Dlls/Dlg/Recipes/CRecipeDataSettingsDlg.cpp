/*
 * Edits the recipe blocks of a record in a grid with one row per channel, and exports their values
 * to CSV files. Row numbers tie everything together: row = block * kChannels + channel, for the
 * grid as well as for m_fileNames. Typed and spun block counts both end in SetBlockCount, which
 * refills the grid through Fill, ShowChannel and ShowBlock. Double clicks change the record and
 * redraw the affected cells, or open the channel's sheet on the record's current pair. OnOK reads
 * the addresses back from the grid, so a change to an address must reach its cell too.
 */
#include "Recipes/CRecipeDataSettingsDlg.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Frame/AddressCheck.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaRecipeDialogIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Project/DriveFolderRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"
#include "Recipes/RecipeSheetSteps.h"

namespace
{
// The text columns that follow are numbered by their place on screen, and the numbers in
// ShowChannel, ShowBlock, DoubleClick and OnOK must agree with them.
constexpr DWORD kRecipeDataHelp = 204585;
constexpr char kRecipeDataWidthsKey[] = "RECIPE_DATA_SETTINGS";
// The shown columns, and the hidden file-name column of the builds that name files.
constexpr int kShownColumns = 11;
constexpr int kFileNameColumn = 11;
constexpr int kMinimumWidth = 10;
constexpr int kChannels = CRecipeChannelRecord::kChannels;
constexpr int kMaxBlocks = CRecipeSettings::kBlocks;
constexpr int kBlockAddressKind = 6;
constexpr int kChannelAddressKind = 2;
constexpr int kAddressHelpContext = 35;

// Inserting at an index past the end appends, which gives the screen order 0 to 11.
struct ColumnInsert
{
    int heading;
    int index;
};
// The entries are inserted in this order, and a later one can push earlier ones to the right. The
// address mode asks for 2 while one column exists and lands at 1; the two addresses land at 2 and
// 3; the files column then goes in at 1 and moves these three to 2, 3 and 4. In the same way the
// type goes in at 8 and moves the count from 8 to 9.
constexpr ColumnInsert kInserts[kShownColumns] = {
    {TXT_UI_RECIPE_COLUMN_CHANNEL, 0},        {TXT_UI_RECIPE_COLUMN_ADDRESS_MODE, 2},
    {TXT_UI_RECIPE_COLUMN_FIRST_ADDRESS, 3},  {TXT_UI_RECIPE_COLUMN_SECOND_ADDRESS, 4},
    {TXT_UI_RECIPE_COLUMN_FILES, 1},          {TXT_UI_RECIPE_COLUMN_USED, 5},
    {TXT_UI_RECIPE_COLUMN_NAME, 6},           {TXT_UI_RECIPE_COLUMN_ADDRESS, 7},
    {TXT_UI_RECIPE_COLUMN_COUNT, 9},          {TXT_UI_RECIPE_COLUMN_TYPE, 8},
    {TXT_UI_RECIPE_COLUMN_FORMAT, 10}};
// Indexed by a channel's m_DataType, so the order of the entries must follow the type numbers.
constexpr int kTypeTexts[7] = {TXT_UI_DATA_TYPE_BIN16, TXT_UI_DATA_TYPE_SIGNED16, TXT_UI_DATA_TYPE_BIN32,
                               TXT_UI_DATA_TYPE_SIGNED32, TXT_UI_DATA_TYPE_BCD4, TXT_UI_DATA_TYPE_BCD8,
                               TXT_UI_DATA_TYPE_FLOAT32};

// The grid has the extra column only where files are named, so code that touches kFileNameColumn
// has to test NamesFiles first.
int Columns()
{
    return RecipeSheetSteps::NamesFiles() ? kShownColumns + 1 : kShownColumns;
}

// A type outside the offered range is shown as type 0. TypeCount may not exceed the seven entries
// of the table.
CString TypeText(uint32_t type)
{
    return UiText(kTypeTexts[type < RecipeSheetSteps::TypeCount() ? type : 0]);
}

CString FormatText(uint32_t format)
{
    return UiText(format == 1 ? TXT_UI_RECIPE_FORMAT_HEX : TXT_UI_RECIPE_FORMAT_DECIMAL);
}

CString NamingText(uint32_t naming)
{
    return UiText(naming == 0 ? TXT_UI_RECIPE_FILES_NAMED : TXT_UI_RECIPE_FILES_NUMBERED);
}

// Any mode other than 1 and 3 is shown as mode 2.
CString ModeText(uint32_t mode)
{
    if (mode == 1)
        return UiText(TXT_UI_RECIPE_ADDRESS_MODE_1);
    if (mode == 3)
        return UiText(TXT_UI_RECIPE_ADDRESS_MODE_3);
    return UiText(TXT_UI_RECIPE_ADDRESS_MODE_2);
}

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

void ShowBox(HWND owner, const CString& text, UINT icon)
{
    AfxShowMessageBox(owner, text, nullptr, MB_OK | icon, 0);
}

CString Formatted(int message, const CString& argument)
{
    CString text;
    text.Format(MessageText(message), static_cast<LPCSTR>(argument));
    return text;
}
} // namespace

// Makes each missing level of the folder, the way a user expects a typed new folder to be made;
// the level that could not be made is named. The drive and a network share are never made.
DWORD CRecipeDataSettingsDlg::MakeEveryLevel(const CString& folder, CString& notMade)
{
    int start = 0;
    if (folder.Left(2) == "\\\\")
    {
        const int server = folder.Find('\\', 2);
        start = server < 0 ? folder.GetLength() : folder.Find('\\', server + 1);
        if (start < 0)
            start = folder.GetLength();
    }
    // The scan runs one step past the last character so that the end of the text closes a level
    // too. "C:\A\B" gives "C:", which is skipped, then "C:\A" at index 4 and "C:\A\B" at index 6.
    for (int at = start; at <= folder.GetLength(); ++at)
    {
        if (at < folder.GetLength() && folder[at] != '\\')
            continue;
        const CString level = folder.Left(at);
        // This also passes over the empty level that a doubled or trailing backslash would give.
        if (level.IsEmpty() || level[level.GetLength() - 1] == ':' || level[level.GetLength() - 1] == '\\')
            continue;
        if (::CreateDirectory(level, nullptr))
            continue;
        // Read at once, because the GetFileAttributes call below can overwrite the thread's last
        // error.
        const DWORD error = ::GetLastError();
        const DWORD attributes = ::GetFileAttributes(level);
        // A folder that already exists is fine and the scan goes on. A file of the same name gives
        // ERROR_ALREADY_EXISTS too, but it lacks the directory attribute and is reported as a
        // failure.
        if (error != ERROR_ALREADY_EXISTS || attributes == INVALID_FILE_ATTRIBUTES ||
            (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        {
            notMade = level;
            return error;
        }
    }
    return 0;
}

CRecipeDataSettingsDlg::CRecipeDataSettingsDlg(CRecipeSettings* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_RECIPE_DATA_SETTINGS, pParentWnd), m_record(record)
{
}

// Accepts a single folder or file name of 1 to 255 characters, without separators, drive colons,
// wildcards or control characters. A name of dots alone is refused, as ".." would step out of the
// folder: "A.B" passes, ".." does not. Export applies it to the card folder and ExportChannel to
// each file name.
bool CRecipeDataSettingsDlg::IsCardName(const CString& name)
{
    if (name.IsEmpty() || name.GetLength() > 255)
        return false;
    bool onlyDots = true;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        // Taken as unsigned, so that characters above 127 do not turn negative and fail the test
        // against 32.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 32 || std::strchr("\\/:*?\"<>|", c) != nullptr)
            return false;
        if (c != '.')
            onlyDots = false;
    }
    return !onlyDots;
}

// Numbers the channels through all blocks, starting at 1 and padded to at least four digits: block
// 0, channel 2 gives "RCP0003" if the prefix keeps its preset value. The recipe data page uses it
// as well, so both suggest the same name.
CString CRecipeDataSettingsDlg::DefaultFileName(int block, int channel)
{
    CString prefix = "RCP";
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_TEXT, 0, reinterpret_cast<LPARAM>(&prefix));
    CString name;
    name.Format("%s%.4d", static_cast<LPCSTR>(prefix), block * kChannels + channel + 1);
    return name;
}

BOOL CRecipeDataSettingsDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kRecipeDataHelp);
    // Has to be set before the grid is filled, since AddressTextOf reads it for each address
    // shown.
    m_tagNames = AddressCheck::IsTagNameProject();
    SetUpGrid();
    ::SendDlgItemMessage(m_hWnd, IDC_RECIPE_DATA_BLOCK_SPIN, UDM_SETRANGE32, 0, kMaxBlocks);
    ::SendDlgItemMessage(m_hWnd, IDC_RECIPE_DATA_BLOCK_COUNT, EM_LIMITTEXT, 2, 0);
    // A block count beyond the record's array is taken as 0, so the loops over m_Blocks stay
    // inside it.
    const int count = m_record->m_BlocksInUse <= static_cast<uint32_t>(kMaxBlocks)
                          ? static_cast<int>(m_record->m_BlocksInUse)
                          : 0;
    m_record->m_BlocksInUse = static_cast<uint32_t>(count);
    // Setting the text raises EN_CHANGE. The flag makes OnCommand ignore it, and the count is then
    // handled once by the direct call below.
    m_filling = true;
    ::SetDlgItemText(m_hWnd, IDC_RECIPE_DATA_BLOCK_COUNT, Number(count));
    m_filling = false;
    BlockCountChanged();
    return TRUE;
}

void CRecipeDataSettingsDlg::SetUpGrid()
{
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_RECIPE_DATA_GRID));
    m_grid.PreSubclassWindow();
    const int columns = Columns();
    const std::vector<int> widths = ColumnWidths::Load(kRecipeDataWidthsKey, columns, kMinimumWidth);
    CString faceName;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&faceName));
    m_grid.SetDrawMode(3);
    for (int i = 0; i < kShownColumns; ++i)
        m_grid.InsertColumn(kInserts[i].index, UiText(kInserts[i].heading), LVCFMT_RIGHT,
                            widths[static_cast<size_t>(i)]);
    // This column has no width and no heading. It carries the file names to OnOK, which copies
    // some of them back to the channels.
    if (columns > kShownColumns)
        m_grid.InsertColumn(kFileNameColumn, "", LVCFMT_RIGHT, 0);
    for (int column = 0; column < columns; ++column)
        m_grid.SetCellFontName(faceName, column, 0);
    // The array has room for the file-name column even when the grid lacks it; SetColumnTypes is
    // told how many entries count.
    BYTE types[kShownColumns + 1];
    types[0] = 2;
    for (int column = 1; column < kShownColumns; ++column)
        types[column] = 1;
    types[kFileNameColumn] = 0;
    m_grid.SetColumnTypes(types, columns);
    m_grid.SetDrawMode(2);
}

// Without a handle, a tag-name project falls back to the stored text and any other project shows
// nothing. OnOK refuses an empty address where one is needed, so the user then has to choose it
// again.
CString CRecipeDataSettingsDlg::AddressTextOf(uint32_t handle, const CString& stored) const
{
    if (m_tagNames && handle == 0)
        return stored;
    CString text;
    if (handle != 0)
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return text;
}

void CRecipeDataSettingsDlg::Fill()
{
    m_grid.DeleteAllItems();
    const int blocks = static_cast<int>(m_record->m_BlocksInUse);
    // Sized for all rows first, because ShowBlock reads the names by row number.
    m_fileNames.assign(static_cast<size_t>(blocks * kChannels), CString());
    for (int block = 0; block < blocks; ++block)
        for (int channel = 0; channel < kChannels; ++channel)
        {
            const int row = block * kChannels + channel;
            m_fileNames[static_cast<size_t>(row)] = m_record->m_Blocks[block].m_Items[channel].m_FileName;
            CString label;
            // Labels count blocks from 1 and channels from 0, so the first row reads "1-0".
            label.Format("%d-%d", block + 1, channel);
            m_grid.InsertItem(row, label);
            ShowChannel(row);
        }
    // A second pass, after all rows exist. ShowBlock is needed once per block, as it writes the
    // shared settings to each of the block's rows itself.
    for (int block = 0; block < blocks; ++block)
        ShowBlock(block);
    if (blocks > 0)
        m_grid.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Keeps the record's current pair on the first row, the one just selected.
    m_record->m_CurrentBlock = 0;
    m_record->m_CurrentChannel = 0;
}

// Columns 5 to 10: a channel not in use shows the settings it will be reset to.
void CRecipeDataSettingsDlg::ShowChannel(int row)
{
    // The row number is split back into its block and its channel within the block.
    const CRecipeBlockRecord& item = m_record->m_Blocks[row / kChannels].m_Items[row % kChannels];
    const bool used = item.m_NotUsed == 0;
    // The reset values are display only. The record keeps an unused channel's settings until OK,
    // so switching it on again brings them back.
    m_grid.SetItemText(row, 5, UiText(used ? TXT_UI_CHANNEL_USED_ON : TXT_UI_CHANNEL_USED_OFF));
    m_grid.SetItemText(row, 6, used ? item.m_Name : CString());
    m_grid.SetItemText(row, 7, used ? AddressTextOf(item.m_Reference, item.m_AddressText) : CString());
    m_grid.SetItemText(row, 8, TypeText(used ? item.m_DataType : 0));
    m_grid.SetItemText(row, 9, Number(used ? item.m_TextCount : 10));
    m_grid.SetItemText(row, 10, FormatText(used ? item.m_DisplayFormat : 0));
}

// Columns 1 to 4 and 11 of every row of the block.
void CRecipeDataSettingsDlg::ShowBlock(int block)
{
    const CRecipeChannelRecord& entry = m_record->m_Blocks[block];
    // Mode 1 uses the first address alone, mode 2 the second alone and mode 3 both. The address
    // not in use is shown blank but stays in the record.
    const CString first = entry.m_DeviceUseMode == 2 ? CString() : AddressTextOf(entry.m_Reference1, entry.m_FirstAddressText);
    const CString second = entry.m_DeviceUseMode == 1 ? CString() : AddressTextOf(entry.m_Reference2, entry.m_SecondAddressText);
    for (int channel = 0; channel < kChannels; ++channel)
    {
        const int row = block * kChannels + channel;
        m_grid.SetItemText(row, 1, NamingText(entry.m_FileMode));
        m_grid.SetItemText(row, 2, ModeText(entry.m_DeviceUseMode));
        m_grid.SetItemText(row, 3, first);
        m_grid.SetItemText(row, 4, second);
        // A block with numbered files shows no names here, but m_fileNames still holds them, so
        // switching the block back to named files restores the column.
        if (RecipeSheetSteps::NamesFiles())
            m_grid.SetItemText(row, kFileNameColumn,
                               entry.m_FileMode == 0 ? m_fileNames[static_cast<size_t>(row)] : CString());
    }
}

// Returns true with the count when it can be applied. Otherwise the record keeps its old count,
// the grid is emptied and the typed text is selected for correction before the message appears.
bool CRecipeDataSettingsDlg::CheckBlockCount(const CString& text, int& count)
{
    int32_t valid = 0;
    // The text has to be validated separately because atoi gives 0 for text that is no number, and
    // 0 is a count that would be accepted.
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    count = std::atoi(text);
    if (valid == 1 && count >= 0 && count <= static_cast<int>(m_record->m_BlockCapacity) && count <= kMaxBlocks)
        return true;
    m_grid.DeleteAllItems();
    HWND edit = ::GetDlgItem(m_hWnd, IDC_RECIPE_DATA_BLOCK_COUNT);
    ::SetFocus(edit);
    ::SendMessage(edit, EM_SETSEL, 0, -1);
    CString message;
    message.Format(MessageText(TXT_MSG_RECIPE_BLOCK_COUNT_RANGE), 0, kMaxBlocks);
    ShowBox(m_hWnd, message, MB_ICONSTOP);
    return false;
}

void CRecipeDataSettingsDlg::BlockCountChanged()
{
    char buffer[16] = {};
    ::GetDlgItemText(m_hWnd, IDC_RECIPE_DATA_BLOCK_COUNT, buffer, sizeof(buffer));
    int count = 0;
    if (CheckBlockCount(buffer, count))
        SetBlockCount(count);
}

// Blocks beyond the count stay in the record, so lowering the count and raising it again brings
// them back. The caller must have checked the range. With no blocks the sheet button is disabled,
// as there is no row to open it for.
void CRecipeDataSettingsDlg::SetBlockCount(int count)
{
    m_record->m_BlocksInUse = static_cast<uint32_t>(count);
    if (count > 0)
        Fill();
    else
        m_grid.DeleteAllItems();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_RECIPE_DATA_SHEET), count > 0);
    ::SendDlgItemMessage(m_hWnd, IDC_RECIPE_DATA_BLOCK_SPIN, UDM_SETPOS32, 0, count);
}

BOOL CRecipeDataSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_RECIPE_DATA_BLOCK_COUNT && code == EN_CHANGE)
    {
        // EN_CHANGE can arrive before SetUpGrid has attached the grid, and BlockCountChanged would
        // then work on a grid without a window.
        if (!m_filling && m_grid.m_hWnd != nullptr)
            BlockCountChanged();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_RECIPE_DATA_SHEET)
    {
        OpenSheet();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_RECIPE_DATA_EXPORT)
    {
        Export();
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

BOOL CRecipeDataSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_RECIPE_DATA_GRID && header->code == static_cast<UINT>(NM_DBLCLK))
    {
        const int row = m_grid.GetNextItem(-1, LVNI_SELECTED);
        if (row >= 0)
            DoubleClick(row, m_grid.GetEditColumn());
        *pResult = 0;
        return TRUE;
    }
    if (header->idFrom == IDC_RECIPE_DATA_GRID && header->code == LVN_ITEMCHANGED)
    {
        const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The record follows the row that gains the focus. The sheet works on this pair and not on
        // a row number, so a stale pair would open another channel. Changes that take the focus
        // away are ignored.
        if ((change->uNewState & LVIS_FOCUSED) != 0 && change->iItem >= 0)
        {
            m_record->m_CurrentBlock = static_cast<uint32_t>(change->iItem / kChannels);
            m_record->m_CurrentChannel = static_cast<uint32_t>(change->iItem % kChannels);
        }
        *pResult = 0;
        return TRUE;
    }
    if (header->idFrom == IDC_RECIPE_DATA_BLOCK_SPIN && header->code == static_cast<UINT>(UDN_DELTAPOS))
    {
        const NMUPDOWN* delta = reinterpret_cast<const NMUPDOWN*>(lParam);
        // Only the direction of the step is used, so holding the arrow down does not skip counts.
        int count = static_cast<int>(m_record->m_BlocksInUse) + (delta->iDelta > 0 ? 1 : -1);
        if (count >= 0 && count <= kMaxBlocks)
        {
            // The flag keeps EN_CHANGE from handling the count as well; SetBlockCount is called
            // directly for it.
            m_filling = true;
            ::SetDlgItemText(m_hWnd, IDC_RECIPE_DATA_BLOCK_COUNT, Number(count));
            m_filling = false;
            SetBlockCount(count);
        }
        *pResult = 1; // the edit already shows the count
        return TRUE;
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

// Turns an address text into the device manager's handle. The result is 0 for empty text and for
// text the manager does not find, and 0 stands for no address in the record. Callers store the
// text next to the handle, as a tag-name project shows the text when the handle is 0.
uint32_t CRecipeDataSettingsDlg::Register(const CString& text, int kind) const
{
    if (text.IsEmpty())
        return 0;
    AddressTextRequest request;
    request.m_Usage = kind;
    request.m_AddressText = text;
    uint32_t handle = 0;
    if (SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(&handle)) == 0)
        return 0;
    return handle;
}

void CRecipeDataSettingsDlg::DoubleClick(int row, int column)
{
    const int block = row / kChannels;
    const int channel = row % kChannels;
    CRecipeChannelRecord& entry = m_record->m_Blocks[block];
    CRecipeBlockRecord& item = entry.m_Items[channel];
    // The device manager is switched to tag addresses for the length of the action and back at the
    // end. The cases below therefore leave by break; a return would skip the switch back.
    const bool tagMode = AddressCheck::IsTagNameProject();
    if (tagMode)
        SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 1);
    switch (column)
    {
    case 0:
    case 6:
    case 8:
    case 9:
    case 10:
        OpenSheet();
        break;
    case 1:
        entry.m_FileMode = entry.m_FileMode == 0 ? 1 : 0;
        // Numbered files work with the second address alone, so the mode is forced to 2 and the
        // first address loses its handle.
        if (entry.m_FileMode == 1)
        {
            entry.m_DeviceUseMode = 2;
            entry.m_Reference1 = 0;
        }
        else if (RecipeSheetSteps::NamesFiles())
            for (int j = 0; j < kChannels; ++j)
            {
                CRecipeBlockRecord& other = entry.m_Items[j];
                // Going back to named files gives a default name to those channels in use that
                // have none. Names already set are kept, and the row's copy in m_fileNames is
                // updated before ShowBlock reads it.
                if (other.m_NotUsed == 0 && other.m_FileName.IsEmpty())
                {
                    other.m_FileName = DefaultFileName(block, j);
                    m_fileNames[static_cast<size_t>(block * kChannels + j)] = other.m_FileName;
                }
            }
        ShowBlock(block);
        break;
    case 2:
        // Steps through 1, 2, 3 and back to 1: 3 % 3 + 1 is 1. A block with numbered files stays
        // at 2.
        entry.m_DeviceUseMode = entry.m_FileMode == 0 ? entry.m_DeviceUseMode % 3 + 1 : 2;
        ShowBlock(block);
        break;
    case 3:
    case 4:
    {
        const bool first = column == 3;
        // The mode does not use this address, so the double click has no effect.
        if (entry.m_DeviceUseMode == (first ? 2u : 1u))
            break;
        AddressTextRequest request;
        // The address picker starts from the text in the cell. A result other than 1 leaves the
        // record and the grid as they were.
        request.m_Usage = kBlockAddressKind;
        request.m_AddressText = m_grid.GetItemText(row, column);
        if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpContext,
                       reinterpret_cast<LPARAM>(&request)) == 1)
        {
            (first ? entry.m_FirstAddressText : entry.m_SecondAddressText) = request.m_AddressText;
            (first ? entry.m_Reference1 : entry.m_Reference2) = Register(request.m_AddressText, kBlockAddressKind);
            // The address belongs to the whole block, so each of its rows has to show the new
            // text.
            for (int j = 0; j < kChannels; ++j)
                m_grid.SetItemText(block * kChannels + j, column, request.m_AddressText);
        }
        break;
    }
    case 5:
        item.m_NotUsed = item.m_NotUsed == 0 ? 1 : 0;
        // Switching a channel off keeps its settings and brings its value list to the length of
        // its count. Switching it on marks its values as edited.
        if (item.m_NotUsed == 1)
            item.m_Texts.resize(item.m_TextCount);
        item.m_ValuesEdited = item.m_NotUsed == 0 ? 1 : 0;
        ShowChannel(row);
        break;
    case 7:
    {
        if (item.m_NotUsed != 0)
            break;
        AddressTextRequest request;
        request.m_Usage = kChannelAddressKind;
        request.m_AddressText = m_grid.GetItemText(row, 7);
        if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpContext,
                       reinterpret_cast<LPARAM>(&request)) == 1)
        {
            // The text is stored along with the handle. Choosing an address also gives the channel
            // its numbered name, "Recipe0001" for the first channel of the first block, in place
            // of the name it had.
            item.m_AddressText = request.m_AddressText;
            item.m_Reference = Register(request.m_AddressText, kChannelAddressKind);
            item.m_Name.Format("Recipe%.4d", block * kChannels + channel + 1);
            m_grid.SetItemText(row, 7, item.m_AddressText);
            m_grid.SetItemText(row, 6, item.m_Name);
        }
        break;
    }
    default:
        break;
    }
    // Sent in each case, whether or not the tag mode was switched on above.
    SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 0);
}

void CRecipeDataSettingsDlg::OpenSheet()
{
    const bool tagMode = AddressCheck::IsTagNameProject();
    if (tagMode)
        SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 1);
    const int row = m_grid.GetNextItem(-1, LVNI_SELECTED);
    // The sheet edits the record itself, in its current channel. A result other than 1 skips the
    // redraw, since the rows still show what they did.
    if (row >= 0 && SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_RECIPE_CONTROL_SETTING_PSHEET,
                               reinterpret_cast<LPARAM>(m_record)) == 1)
    {
        const int block = row / kChannels;
        // The sheet may have changed the file name. It has to be copied here before ShowBlock,
        // which fills the hidden column from m_fileNames and not from the record.
        m_fileNames[static_cast<size_t>(row)] = m_record->m_Blocks[block].m_Items[row % kChannels].m_FileName;
        ShowChannel(row);
        ShowBlock(block);
    }
    SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 0);
}

void CRecipeDataSettingsDlg::Export()
{
    DriveFolderRecord choice;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DRIVE_FOLDER, reinterpret_cast<LPARAM>(&choice)) != 1)
        return;
    m_record->m_ExportFolder = choice.m_DriveText + choice.m_FolderText;
    ProjectSettings settings;
    CString card;
    // The card name stays empty if the project manager does not deliver the settings, and the
    // export then goes straight into the chosen folder.
    if (SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)) != 0)
        card = settings.MemoryCardFolder();
    // The card folder comes from the project file: a drive or a folder step in it would write
    // outside the chosen folder. A project without one exports straight into the chosen folder.
    if (!card.IsEmpty() && !IsCardName(card))
    {
        ShowBox(m_hWnd, Formatted(TXT_MSG_RECIPE_CARD_NAME_REFUSED, card), MB_ICONSTOP);
        return;
    }
    // With "D:\OUT" chosen and a card folder "CARD" the files go to "D:\OUT\CARD\RECIPE", without
    // a card folder to "D:\OUT\RECIPE". A root such as "D:\" already ends in a backslash and gets
    // no second one.
    CString folder = m_record->m_ExportFolder;
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '\\')
        folder += "\\";
    folder += card.IsEmpty() ? CString("RECIPE") : card + "\\RECIPE";
    CString notMade;
    const DWORD error = MakeEveryLevel(folder, notMade);
    // A drive without a medium gets its own message, since the user can put this right by
    // inserting one.
    if (error == ERROR_NOT_READY)
    {
        ShowBox(m_hWnd, MessageText(TXT_MSG_RECIPE_CARD_NOT_READY), MB_ICONSTOP);
        return;
    }
    if (error != 0)
    {
        ShowBox(m_hWnd, Formatted(TXT_MSG_RECIPE_FOLDER_FAILED, notMade), MB_ICONSTOP);
        return;
    }
    // ExportChannel moves the current pair to each channel it writes. The user's own pair is put
    // back after the run, or the sheet would open on the last channel exported.
    const uint32_t keptBlock = m_record->m_CurrentBlock;
    const uint32_t keptChannel = m_record->m_CurrentChannel;
    // A failed write ends the block's export, or, where each recipe's file is its number's, the run.
    for (int block = 0; block < static_cast<int>(m_record->m_BlocksInUse); ++block)
        if (m_record->m_Blocks[block].m_FileMode == 0 && !ExportBlock(folder, block) && !RecipeSheetSteps::NamesFiles())
            break;
    m_record->m_CurrentBlock = keptBlock;
    m_record->m_CurrentChannel = keptChannel;
}

// Unused channels are passed over, and the first channel that fails ends the block.
bool CRecipeDataSettingsDlg::ExportBlock(const CString& folder, int block)
{
    for (int channel = 0; channel < kChannels; ++channel)
        if (m_record->m_Blocks[block].m_Items[channel].m_NotUsed == 0 && !ExportChannel(folder, block, channel))
            return false;
    return true;
}

// False ends the block's export: a refused name or a failed write, each reported.
bool CRecipeDataSettingsDlg::ExportChannel(const CString& folder, int block, int channel)
{
    const CString name = RecipeSheetSteps::NamesFiles() ? m_record->m_Blocks[block].m_Items[channel].m_FileName
                                                        : DefaultFileName(block, channel);
    if (!IsCardName(name))
    {
        ShowBox(m_hWnd, Formatted(TXT_MSG_RECIPE_CARD_NAME_REFUSED, name), MB_ICONSTOP);
        return false;
    }
    CString path = folder + "\\" + name + ".CSV";
    // The save request gets just the record and the path, so the current pair is what says which
    // channel to write.
    m_record->m_CurrentBlock = static_cast<uint32_t>(block);
    m_record->m_CurrentChannel = static_cast<uint32_t>(channel);
    // Declining to overwrite skips this one file and counts as success, so the export goes on with
    // the next channel.
    if (::GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES &&
        AfxShowMessageBox(m_hWnd, Formatted(TXT_MSG_RECIPE_FILE_EXISTS, path), nullptr,
                          MB_YESNO | MB_ICONEXCLAMATION, 0) != IDYES)
        return true;
    if (SendToCurrentSerializer(WM_SER_SAVE_RECIPE_LIST, reinterpret_cast<WPARAM>(m_record),
                   reinterpret_cast<LPARAM>(&path)) != 1)
    {
        ShowBox(m_hWnd, Formatted(TXT_MSG_RECIPE_EXPORT_FAILED, path), MB_ICONSTOP);
        return false;
    }
    return true;
}

// Shows the user the row that stops OK. OnOK returns right after this call and so never reaches
// EndDialog, which keeps the dialog open.
void CRecipeDataSettingsDlg::Refuse(int row, int message)
{
    m_grid.SelectOnly(row);
    m_grid.ScrollRowToTop(row);
    ::SetFocus(m_grid.m_hWnd);
    ShowBox(m_hWnd, MessageText(message), MB_ICONEXCLAMATION);
}

// The count only hides the blocks beyond it while the dialog is open; once OK is pressed they are gone
// with their recipes, so a block holding a recipe in use is not dropped without the user's word. Yes
// empties the blocks left out; No keeps the dialog open on the count, every block still there.
bool CRecipeDataSettingsDlg::DropBlocksLeftOut()
{
    CString holding;
    // Starts at the first block beyond the count. With 3 blocks in use it looks at index 3 and up,
    // and the message names them from 4 on, as the row labels do.
    for (int block = static_cast<int>(m_record->m_BlocksInUse); block < kMaxBlocks; ++block)
    {
        const std::vector<CRecipeBlockRecord>& items = m_record->m_Blocks[block].m_Items;
        if (std::any_of(items.begin(), items.end(), [](const CRecipeBlockRecord& item) { return item.m_NotUsed == 0; }))
            holding += (holding.IsEmpty() ? "" : ", ") + Number(block + 1);
    }
    if (!holding.IsEmpty() && AfxShowMessageBox(m_hWnd, Formatted(TXT_MSG_RECIPE_BLOCKS_DROPPED, holding), nullptr,
                                                MB_YESNO | MB_ICONEXCLAMATION, 0) != IDYES)
    {
        HWND edit = ::GetDlgItem(m_hWnd, IDC_RECIPE_DATA_BLOCK_COUNT);
        ::SetFocus(edit);
        ::SendMessage(edit, EM_SETSEL, 0, -1);
        return false;
    }
    // Reached also when none of these blocks held a recipe in use; settings left in unused
    // channels go as well.
    for (int block = static_cast<int>(m_record->m_BlocksInUse); block < kMaxBlocks; ++block)
        m_record->m_Blocks[block] = CRecipeChannelRecord();
    return true;
}

void CRecipeDataSettingsDlg::OnOK()
{
    if (!DropBlocksLeftOut())
        return;
    ColumnWidths::SaveFrom(kRecipeDataWidthsKey, m_grid, Columns());
    const int blocks = static_cast<int>(m_record->m_BlocksInUse);
    if (blocks > 0)
    {
        // The first pass collects the addresses from the grid and registers them, and stops at the
        // first one missing. The block's addresses are read from its first row, as its rows all
        // show the same ones.
        for (int block = 0; block < blocks; ++block)
        {
            const int row = block * kChannels;
            CRecipeChannelRecord& entry = m_record->m_Blocks[block];
            if (entry.m_DeviceUseMode != 2)
            {
                const CString text = m_grid.GetItemText(row, 3);
                if (text.IsEmpty())
                    return Refuse(row, TXT_MSG_RECIPE_ADDRESS_EMPTY);
                entry.m_FirstAddressText = text;
                entry.m_Reference1 = Register(text, kBlockAddressKind);
            }
            if (entry.m_DeviceUseMode != 1)
            {
                const CString text = m_grid.GetItemText(row, 4);
                if (text.IsEmpty())
                    return Refuse(row, TXT_MSG_RECIPE_ADDRESS_EMPTY);
                entry.m_SecondAddressText = text;
                entry.m_Reference2 = Register(text, kBlockAddressKind);
            }
            // The address the mode does not use loses its handle, while its text stays in the
            // record.
            if (entry.m_DeviceUseMode == 1)
                entry.m_Reference2 = 0;
            if (entry.m_DeviceUseMode == 2)
                entry.m_Reference1 = 0;
            for (int channel = 0; channel < kChannels; ++channel)
            {
                CRecipeBlockRecord& item = entry.m_Items[channel];
                if (item.m_NotUsed != 0)
                    continue;
                // The channel's address is needed whatever the block's mode is; only channels not
                // in use are let off.
                const CString text = m_grid.GetItemText(row + channel, 7);
                if (text.IsEmpty())
                    return Refuse(row + channel, TXT_MSG_RECIPE_ADDRESS_EMPTY);
                item.m_AddressText = text;
                item.m_Reference = Register(text, kChannelAddressKind);
            }
        }
        // The reset of unused channels waits for this second pass, when each address has been
        // accepted. A refused OK thus leaves their settings intact, and the user can still switch
        // them on again.
        for (int block = 0; block < blocks; ++block)
            for (int channel = 0; channel < kChannels; ++channel)
            {
                CRecipeBlockRecord& item = m_record->m_Blocks[block].m_Items[channel];
                if (item.m_NotUsed != 0)
                {
                    item.m_DataType = 0;
                    item.m_DisplayFormat = 0;
                    item.m_TextCount = 10;
                    item.m_AddressText.Empty();
                    item.m_Name.Empty();
                    item.m_Reference = 0;
                    // Ten empty texts, to match the count of 10 set above; the list and the count
                    // have to agree.
                    item.m_Texts.assign(10, CString());
                }
                // The hidden column is empty for a block with numbered files, so this clears the
                // names there. A channel in use in a block with named files keeps the name it has
                // in the record.
                if (RecipeSheetSteps::NamesFiles() &&
                    (item.m_NotUsed != 0 || m_record->m_Blocks[block].m_FileMode != 0))
                    item.m_FileName = m_grid.GetItemText(block * kChannels + channel, kFileNameColumn);
            }
    }
    EndDialog(IDOK);
}
