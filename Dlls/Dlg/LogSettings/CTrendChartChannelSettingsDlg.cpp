/*
 * Lets the user edit a table of trend channels in a grid and writes the result into the caller's
 * record on OK. While the dialog is open, the addresses live as text in the grid cells, and the
 * handles in the record are brought up to date only when StoreRows registers those texts.
 * Switches, methods and counts, by contrast, go straight into the record. Property sheets for one
 * or several channels run on a copy of the table, and its result is merged back field by field.
 * OnOK runs its checks in a fixed order and leaves the dialog open if one fails.
 */
#include "LogSettings/CTrendChartChannelSettingsDlg.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include "Frame/AddressCheck.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"
#include "Frame/DialogLibraryState.h"
#include "LogSettings/TrendMemoryPanel.h"

namespace
{
constexpr DWORD kTrendChannelsHelp = 204579;
// Load in SetUpGrid and SaveFrom in OnOK must use the same key, or the stored column widths are
// not found again.
constexpr char kWidthsKey[] = "TREND_CHART_CHANNEL_SETTINGS";
constexpr int kMinimumWidth = 12;
constexpr WPARAM kAddressHelp = 35;
// Address kinds of the device manager's requests.
constexpr int kBitKind = 5;
constexpr int kWordKind = 6;
constexpr int kAuxKind = 4;
// An off channel gets this method in StoreRows. It has the same bits as kMixed, so a merge over
// such a channel reads as undecided, and any use of the method as an array index needs a range
// check first.
constexpr uint32_t kNoMethod = static_cast<uint32_t>(-1);
// In a merged template this marks a field whose value differs among the chosen channels. When the
// template is written back, a field that still holds it leaves each channel's own value alone.
constexpr uint32_t kMixed = static_cast<uint32_t>(-1);

// The order is the grid's column order and must match kHeaders entry by entry, since SetUpGrid
// inserts the columns by index and the other methods address the cells through these names.
enum Column
{
    COL_NUMBER,
    COL_USE,
    COL_WIDTH,
    COL_SOURCE,
    COL_METHOD,
    COL_EVENT_WIDTH,
    COL_PERIOD,
    COL_AUX_WORD,
    COL_AUX,
    COL_OPTION,
    COL_WORDS
};
// The width text appears twice on purpose: once for the source value at COL_WIDTH and once for the
// event word at COL_EVENT_WIDTH.
constexpr int kHeaders[CTrendChartChannelSettingsDlg::kColumns] = {
    TXT_UI_TREND_COLUMN_NUMBER,   TXT_UI_TREND_COLUMN_USE,    TXT_UI_TREND_COLUMN_WIDTH,
    TXT_UI_TREND_COLUMN_SOURCE,   TXT_UI_TREND_COLUMN_METHOD, TXT_UI_TREND_COLUMN_WIDTH,
    TXT_UI_TREND_COLUMN_PERIOD,   TXT_UI_TREND_COLUMN_AUX_WORD, TXT_UI_TREND_COLUMN_AUX,
    TXT_UI_TREND_COLUMN_OPTION,   TXT_UI_TREND_COLUMN_WORDS};

// The further addresses 1 to 12: handle, use flag, text and address kind.
struct Further
{
    // Pointers to members let one loop treat the twelve addresses alike: channel.*further.handle
    // reads the field of whichever channel is at hand.
    uint32_t LogSettings::*handle;
    uint32_t LogSettings::*used;
    CString LogSettings::*text;
    int kind;
};
// The position in this table is part of the code's logic. EditSeveral, LeaveDetailState and
// StoreRows pick entries by index, so index 8 must stay the group bit, and an inserted or moved
// row means changing those index lists as well.
const Further kFurther[12] = {
    {&LogSettings::m_Control3Tag, &LogSettings::m_Control3Enabled, &LogSettings::m_ExtraAddressText1, 4},
    {&LogSettings::m_Control2Tag, &LogSettings::m_Control2Enabled, &LogSettings::m_ExtraAddressText2, 6},
    {&LogSettings::m_Control4Tag, &LogSettings::m_Control4Enabled, &LogSettings::m_ExtraAddressText3, 4},
    {&LogSettings::m_OutputTag2, &LogSettings::m_OutputOption2, &LogSettings::m_ExtraAddressText4, 6},
    {&LogSettings::m_OutputTag3, &LogSettings::m_OutputOption3, &LogSettings::m_ExtraAddressText5, 6},
    {&LogSettings::m_Signal1Tag, &LogSettings::m_Signal1Enabled, &LogSettings::m_TriggeredInternalWordTag, 9},
    {&LogSettings::m_Signal2Tag, &LogSettings::m_Signal2Enabled, &LogSettings::m_ContinuousInternalWordTag, 9},
    {&LogSettings::m_OutputTag4, &LogSettings::m_OutputOption4, &LogSettings::m_ContinuousInternalBitTag, 10},
    {&LogSettings::m_GroupBitTag, &LogSettings::m_GroupBitEnabled, &LogSettings::m_ExtraAddressText9, 5},
    {&LogSettings::m_AuxTag, &LogSettings::m_AuxEnabled, &LogSettings::m_ExtraAddressText10, 9},
    {&LogSettings::m_AuxModeTag, &LogSettings::m_AuxMode, &LogSettings::m_ExtraAddressText11, 9},
    {&LogSettings::m_AuxLimitTag, &LogSettings::m_AuxLimitEnabled, &LogSettings::m_ExtraAddressText12, 4},
};

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// Code 0 means on and every other value counts as off, so a merged template whose code is kMixed
// is not on either.
bool IsOn(const LogSettings& channel) { return channel.m_LoggingCode == 0; }

// Exchanges two channels with every word: the record's assignment copies only the words of the
// copied method, which a move must not lose.
void SwapWhole(LogSettings& a, LogSettings& b)
{
    // Each object is destroyed and built anew in place by the move constructor, which avoids the
    // assignment operator. The two references must name different objects, as they do in Move,
    // where the rows are one apart. Between the destructor and the placement new the slot holds no
    // live object, so nothing may be put between those two lines.
    LogSettings kept(std::move(a));
    a.~LogSettings();
    new (&a) LogSettings(std::move(b));
    b.~LogSettings();
    new (&b) LogSettings(std::move(kept));
}
} // namespace

// Only the allocation notice comes through the map. Button clicks and grid notifications are taken
// in the OnCommand and OnNotify overrides.
BEGIN_MESSAGE_MAP(CTrendChartChannelSettingsDlg, CBaseDlg)
ON_MESSAGE(WM_DLGLOADER_NOTIFY, OnAllocationNotice)
END_MESSAGE_MAP()

CTrendChartChannelSettingsDlg::CTrendChartChannelSettingsDlg(LogSettingsTable* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_TREND_CHANNELS, pParentWnd), m_record(record)
{
}

CTrendChartChannelSettingsDlg::~CTrendChartChannelSettingsDlg() = default;

// Takes the smaller of the stated count and the real array size, so that an index below the result
// is valid in m_Entries. With a stated count of 20 and 16 stored entries it gives 16.
int CTrendChartChannelSettingsDlg::ChannelsOf(const LogSettingsTable& table)
{
    const int64_t count = table.m_EntryCount;
    return static_cast<int>(std::min<int64_t>(count, table.m_Entries.GetSize()));
}

// Adds up the words that one sample of all channels takes, which OnOK compares with the limit. Off
// channels add nothing. The sum runs in 64 bits and is capped at the largest int, so that large
// item counts cannot wrap round to a small total.
int CTrendChartChannelSettingsDlg::WordTotal(const LogSettingsTable& table, bool sharedBit)
{
    int64_t total = sharedBit ? 1 : 0;
    for (int i = 0; i < ChannelsOf(table); ++i)
    {
        const LogSettings& channel = table.m_Entries[i];
        if (!IsOn(channel))
            continue;
        // Example: 3 items of two words give 6. Method 2 adds one word for its event address and
        // one more if that is two words wide, making 8. With one of the three options below
        // switched on the channel takes 9, and a shared bit brings the total to 10.
        total += static_cast<int64_t>(channel.m_ItemCount) * (channel.m_SourceOption == 1 ? 2 : 1);
        if (channel.m_SamplingMethod == 1 || channel.m_SamplingMethod == 2)
            ++total;
        if (channel.m_SamplingMethod == 2 && channel.m_PeriodOption == 1)
            ++total;
        total += (channel.m_FileName1Enabled == 1) + (channel.m_OutputOption2 == 1) + (channel.m_OutputOption3 == 1);
    }
    return static_cast<int>(std::min<int64_t>(total, 0x7FFFFFFF));
}

bool CTrendChartChannelSettingsDlg::TagNames() const { return AddressCheck::IsTagNameProject(); }

// The grid shows a word for "no address" where the record has handle 0. The comparison ignores
// case, and callers turn a match into an empty text or a zero handle.
bool CTrendChartChannelSettingsDlg::IsNone(const CString& text) const { return text.CompareNoCase(m_none) == 0; }

// Handle 0 and a failed lookup both give an empty text, so a caller cannot tell an unset address
// from one that is no longer known.
CString CTrendChartChannelSettingsDlg::AddressText(uint32_t handle) const
{
    CString text;
    if (handle == 0 || SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text)) != 1)
        return CString();
    return text;
}

// The reverse of AddressText: turns a text into the device manager's handle for the given address
// kind. An empty text gives 0 without a request, and a refused request gives 0 too.
uint32_t CTrendChartChannelSettingsDlg::Register(const CString& text, int kind) const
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

// The order matters. The yes and none texts must be loaded before the rows are filled, the grid
// must be set up before rows are inserted, and the shared-bit box must be checked before
// OnSharedBit reads it.
BOOL CTrendChartChannelSettingsDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_sharedAddress.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TREND_SHARED_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_sharedAddress});
    ::SetWindowContextHelpId(m_hWnd, kTrendChannelsHelp);
    m_yes = UiText(TXT_UI_TREND_YES);
    m_none = UiText(TXT_UI_TREND_NONE);
    SetUpGrid();
    for (int row = 0; row < ChannelsOf(*m_record); ++row)
    {
        m_grid.InsertItem(row, "");
        // The row remembers its channel index, and StoreRows uses that number to find the channel.
        // Move exchanges channel contents and cell texts but not this number, so row and index
        // stay equal.
        m_grid.SetItemData(row, static_cast<DWORD_PTR>(row));
        FillRow(row);
    }
    if (m_grid.GetItemCount() > 0)
        SelectOnly(0);
    ProjectSettingsBundle bundle;
    SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle));
    ShowSamples(bundle.m_Settings.m_LogSampleCount);
    // m_memory exists only for series with the memory estimate. The other methods test the pointer
    // to choose between the panel and the plain sample count. The rows were filled before this
    // point, so ShowChannelCells found no panel then.
    if (DialogLibraryState::Series().trendMemoryEstimate)
    {
        m_memory = std::make_unique<TrendMemoryPanel>(*this, *m_record);
        m_memory->Open();
    }

    ::CheckDlgButton(m_hWnd, IDC_TREND_SHARED_BIT, m_record->m_ListFlag1 == 1 ? BST_CHECKED : BST_UNCHECKED);
    if (m_record->m_ListFlag1 == 1)
    {
        CString text = AddressText(m_record->m_ListTag);
        // The upper-case style suits device addresses but would spoil a tag name, whose case is to
        // be kept. It is added before the text is set.
        if (!text.IsEmpty() && !AddressCheck::NamesTag(text))
            m_sharedAddress.ModifyStyle(0, ES_UPPERCASE);
        m_sharedAddress.SetWindowText(text);
    }
    m_detail = m_record->m_DetailMode == 1;
    // Starting in detail view counts as a change, so that going back to the simple view asks for
    // confirmation in LeaveDetailState.
    m_detailChanged = m_detail;
    ::SetDlgItemTextA(m_hWnd, IDC_TREND_DETAIL, UiText(m_detail ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
    // Brings the address edit and its browse button in line with the box. If the box is clear it
    // also blanks the edit.
    OnSharedBit();
    // From here on the dialog loader can send WM_DLGLOADER_NOTIFY to this window, which
    // OnAllocationNotice handles. PostNcDestroy takes the registration back.
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_SET_NOTIFY_WINDOW, DLGLOADER_SECOND_NOTIFY_WINDOW,
               reinterpret_cast<LPARAM>(m_hWnd));
    // In a tag-name project the further addresses are edited as text and registered again in
    // StoreRows, so the texts must be filled from the handles now. Otherwise StoreRows would
    // register empty texts and lose the addresses.
    if (TagNames())
        for (int i = 0; i < ChannelsOf(*m_record); ++i)
            for (const Further& further : kFurther)
                m_record->m_Entries[i].*further.text = AddressText(m_record->m_Entries[i].*further.handle);
    UpdateButtons();
    return TRUE;
}

void CTrendChartChannelSettingsDlg::SetUpGrid()
{
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TREND_LIST));
    m_grid.PreSubclassWindow();
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, kColumns, kMinimumWidth);
    CString faceName;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&faceName));
    m_grid.SetDrawMode(3);
    m_grid.m_gridLines = 1;
    for (int column = 0; column < kColumns; ++column)
    {
        m_grid.InsertColumn(column, UiText(kHeaders[column]), LVCFMT_RIGHT, widths[static_cast<size_t>(column)]);
        m_grid.SetCellFontName(faceName, column, 0);
    }
    BYTE types[kColumns];
    types[0] = 50;
    // The first column gets its own type and the other columns share one. The array must have
    // kColumns entries, the count passed on below.
    std::fill(types + 1, types + kColumns, static_cast<BYTE>(49));
    m_grid.SetOptionByte(1);
    m_grid.SetColumnTypes(types, kColumns);
    m_grid.SetDrawMode(2);
}

// Refreshes the cells that follow directly from the record: use, width, method, event width and
// word count. The address, period and option cells are left alone, because their text can be newer
// than the record. Callers that change those set them separately.
void CTrendChartChannelSettingsDlg::ShowChannelCells(int row)
{
    if (m_memory)
        m_memory->ShowEstimate();
    const LogSettings& channel = m_record->m_Entries[row];
    const bool on = IsOn(channel);
    m_grid.SetItemText(row, COL_USE, UiText(on ? TXT_UI_CHANNEL_USED_ON : TXT_UI_CHANNEL_USED_OFF));
    m_grid.SetItemText(row, COL_WORDS, Number(static_cast<long>(channel.m_ItemCount)));
    if (!on)
    {
        // An off channel shows no width or method, but its word count stays visible.
        for (int column : {COL_WIDTH, COL_METHOD, COL_EVENT_WIDTH})
            m_grid.SetItemText(row, column, "");
        return;
    }
    m_grid.SetItemText(row, COL_WIDTH, UiText(channel.m_SourceOption == 1 ? TXT_UI_TREND_TWO_WORDS : TXT_UI_TREND_ONE_WORD));
    static const int kMethods[] = {TXT_UI_TREND_FIXED_PERIOD, TXT_UI_TREND_EVENT_BIT, TXT_UI_TREND_EVENT_WORD};
    // The range check keeps kNoMethod and other values above 2 from indexing past the three method
    // texts. The cell is then left empty.
    m_grid.SetItemText(row, COL_METHOD, channel.m_SamplingMethod <= 2 ? UiText(kMethods[channel.m_SamplingMethod]) : CString());
    m_grid.SetItemText(row, COL_EVENT_WIDTH,
                       channel.m_SamplingMethod == 2
                           ? UiText(channel.m_PeriodOption == 1 ? TXT_UI_TREND_TWO_WORDS : TXT_UI_TREND_ONE_WORD)
                           : CString());
}

// Fills a whole row from the record's handles. It is used only while the dialog opens, because
// later the cells may hold addresses that are not yet registered and would be overwritten here.
void CTrendChartChannelSettingsDlg::FillRow(int row)
{
    const LogSettings& channel = m_record->m_Entries[row];
    const bool on = IsOn(channel);
    m_grid.SetItemText(row, COL_NUMBER, Number(row + 1));
    ShowChannelCells(row);
    m_grid.SetItemText(row, COL_SOURCE, AddressText(channel.m_SourceTag));
    CString period;
    if (on)
        period = channel.m_SamplingMethod == 0 ? Number(static_cast<long>(channel.m_SamplingPeriod)) : AddressText(channel.m_EventTag);
    m_grid.SetItemText(row, COL_PERIOD, period);
    const CString auxWord = AddressText(channel.m_Control1Tag);
    const CString aux = AddressText(channel.m_OutputTag1);
    m_grid.SetItemText(row, COL_AUX_WORD, auxWord.IsEmpty() ? m_none : auxWord);
    m_grid.SetItemText(row, COL_AUX, aux.IsEmpty() ? m_none : aux);
    m_grid.SetItemText(row, COL_OPTION, channel.m_FileName2Enabled == 1 ? m_yes : m_none);
}

// Gives the rows in ascending order, so element 0 is the topmost selected row. Move, OnDoubleClick
// and EditSeveral rely on that element.
std::vector<int> CTrendChartChannelSettingsDlg::SelectedRows() const
{
    std::vector<int> rows;
    CListGridCtrl& grid = const_cast<CListGridCtrl&>(m_grid);
    for (int row = grid.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = grid.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

void CTrendChartChannelSettingsDlg::SelectOnly(int row)
{
    // Index -1 applies the change to all items, which clears the old selection before the one row
    // is chosen.
    m_grid.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_grid.EnsureVisible(row, FALSE);
}

// Editing needs at least one selected row. Moving is blocked for two or more, since Move handles
// only the first one.
void CTrendChartChannelSettingsDlg::UpdateButtons()
{
    const size_t selected = SelectedRows().size();
    m_several = selected >= 2;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_TREND_EDIT), selected > 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_TREND_UP), !m_several);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_TREND_DOWN), !m_several);
}

BOOL CTrendChartChannelSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != IDC_TREND_LIST)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    if (header->code == LVN_ITEMCHANGED)
        UpdateButtons();
    else if (header->code == NM_CLICK)
    {
        // A click on the empty part of the list can leave no row selected. The move buttons are
        // then switched off here, as UpdateButtons only looks at whether several rows are chosen.
        const bool any = !SelectedRows().empty();
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_TREND_EDIT), any);
        if (!any)
        {
            ::EnableWindow(::GetDlgItem(m_hWnd, IDC_TREND_UP), FALSE);
            ::EnableWindow(::GetDlgItem(m_hWnd, IDC_TREND_DOWN), FALSE);
        }
    }
    else if (header->code == NM_DBLCLK)
        OnDoubleClick();
    else
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    // The notification is fully handled, so the base class does not see it. Notifications from
    // other controls and other codes were passed on above.
    return TRUE;
}

BOOL CTrendChartChannelSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    // The memory panel gets the click first, and only clicks it does not claim go on to the
    // dialog's own buttons.
    if (m_memory && m_memory->OnCommand(LOWORD(wParam)))
        return TRUE;
    switch (LOWORD(wParam))
    {
    case IDC_TREND_EDIT:
    {
        const std::vector<int> rows = SelectedRows();
        if (rows.size() == 1)
            EditOne(rows[0]);
        else if (rows.size() > 1)
            EditSeveral(rows);
        break;
    }
    case IDC_TREND_UP:
        Move(-1);
        break;
    case IDC_TREND_DOWN:
        Move(1);
        break;
    case IDC_TREND_SHARED_BIT:
        OnSharedBit();
        break;
    case IDC_TREND_SHARED_BROWSE:
        BrowseSharedBit();
        break;
    case IDC_TREND_DETAIL:
        // The button only switches the view state and its caption. The channels are cut down to
        // the simple settings later, in LeaveDetailState on OK, so switching back and forth before
        // that loses nothing.
        m_detailChanged = true;
        m_detail = !m_detail;
        ::SetDlgItemTextA(m_hWnd, IDC_TREND_DETAIL, UiText(m_detail ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
        break;
    case IDC_TREND_MEMORY:
        RunMemoryAllocation();
        break;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
    return TRUE;
}

// Exchanges the selected channel with its neighbour and lets the selection follow it. Without a
// selection, from is -1 and the same message appears as at either end of the list; row 0 moved up
// gives to = -1.
void CTrendChartChannelSettingsDlg::Move(int step)
{
    const std::vector<int> rows = SelectedRows();
    const int from = rows.empty() ? -1 : rows[0];
    const int to = from + step;
    if (from < 0 || to < 0 || to >= ChannelsOf(*m_record))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CANNOT_MOVE_FURTHER), nullptr, MB_OK, 0);
        return;
    }
    SwapWhole(m_record->m_Entries[from], m_record->m_Entries[to]);
    // These cells are exchanged as text, because an address chosen since the dialog opened has no
    // handle in the record yet. The number cell stays with its row, and the remaining cells are
    // redrawn from the exchanged channels.
    for (int column : {COL_SOURCE, COL_PERIOD, COL_AUX_WORD, COL_AUX, COL_OPTION})
    {
        const CString kept = m_grid.GetItemText(from, column);
        m_grid.SetItemText(from, column, m_grid.GetItemText(to, column));
        m_grid.SetItemText(to, column, kept);
    }
    ShowChannelCells(from);
    ShowChannelCells(to);
    SelectOnly(to);
}

// The series with the memory estimate keeps no sample count in the panel settings.
void CTrendChartChannelSettingsDlg::PushSampleCount()
{
    if (m_memory)
        return;
    // The bundle is read first and sent back with one field changed, so the other panel settings
    // keep their values. If the read fails nothing is sent, as an update would then write
    // defaults.
    ProjectSettingsBundle bundle;
    if (SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) != 1)
        return;
    bundle.m_Settings.m_LogSampleCount = static_cast<uint16_t>(ShownSamples());
    SendToProjectManager(WM_PM_UPDATE_PANEL_SETTINGS, 0, reinterpret_cast<LPARAM>(&bundle));
}

// The clicked column decides what happens. The number and use columns work for any channel, while
// the others need one that is on. Simple choices are switched in place, addresses open the address
// help, and the rest opens the property sheet.
void CTrendChartChannelSettingsDlg::OnDoubleClick()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    const int row = rows[0];
    const int column = m_grid.GetEditColumn();
    PushSampleCount();
    LogSettings& channel = m_record->m_Entries[row];
    if (column == COL_NUMBER)
    {
        EditOne(row);
        return;
    }
    if (column == COL_USE)
    {
        SwitchChannel(row, !IsOn(channel));
        return;
    }
    if (!IsOn(channel))
        return;
    switch (column)
    {
    case COL_WIDTH:
    {
        // The question comes only if a source address is already shown, since that address was
        // chosen for the old width. Any answer but Yes leaves the channel unchanged.
        if (!m_grid.GetItemText(row, COL_SOURCE).IsEmpty() &&
            AfxShowMessageBox(m_hWnd, UiText(TXT_UI_TREND_WIDTH_QUESTION), "", MB_YESNO | MB_ICONEXCLAMATION, 0) != IDYES)
            return;
        channel.m_SourceOption = channel.m_SourceOption == 1 ? 0 : 1;
        channel.m_NumericColumnNames = 0;
        // A new width makes the old item layout meaningless, so the channel goes back to a single
        // item with the default title. An item is added if the list is empty, because element 0 is
        // written just below.
        channel.m_ItemCount = 1;
        channel.m_TitleNumber = 1;
        channel.m_TitleText = UiText(TXT_UI_LOG_LABEL);
        if (channel.m_LogItems.GetSize() == 0)
            channel.m_LogItems.Add(LogItemSetting());
        channel.m_LogItems[0].m_ItemDataType = channel.m_SourceOption == 1 ? 2 : 0;
        channel.m_LogItems[0].m_SourceOptionCopy = channel.m_SourceOption == 1 ? 1 : 0;
        ShowChannelCells(row);
        break;
    }
    case COL_SOURCE:
        Browse(row, COL_SOURCE, kWordKind);
        break;
    case COL_METHOD:
        // Steps through 0, 1, 2 and back to 0. The test for 2 or more also brings kNoMethod back
        // to 0 instead of letting the addition decide.
        channel.m_SamplingMethod = channel.m_SamplingMethod >= 2 ? 0 : channel.m_SamplingMethod + 1;
        channel.m_SamplingPeriod = channel.m_SamplingMethod == 0 ? 1 : 0;
        channel.m_PeriodOption = 0;
        // The old cell text belongs to the previous method, perhaps a bit address where a word is
        // now needed, so it is replaced by the default period 1 or emptied for a new address.
        m_grid.SetItemText(row, COL_PERIOD, channel.m_SamplingMethod == 0 ? "1" : "");
        ShowChannelCells(row);
        break;
    case COL_EVENT_WIDTH:
        if (channel.m_SamplingMethod == 2)
            channel.m_PeriodOption = channel.m_PeriodOption == 1 ? 0 : 1;
        ShowChannelCells(row);
        break;
    case COL_PERIOD:
        // A fixed period is a number and is edited in the sheet. An event address is browsed, as a
        // bit for method 1 and as a word otherwise.
        if (channel.m_SamplingMethod == 0)
            EditOne(row);
        else
            Browse(row, COL_PERIOD, channel.m_SamplingMethod == 1 ? kBitKind : kWordKind);
        break;
    case COL_AUX_WORD:
    case COL_AUX:
        EditOne(row);
        break;
    case COL_OPTION:
        channel.m_FileName2Enabled = channel.m_FileName2Enabled == 1 ? 0 : 1;
        m_grid.SetItemText(row, COL_OPTION, channel.m_FileName2Enabled == 1 ? m_yes : m_none);
        break;
    case COL_WORDS:
        // The word count can be edited only in the detail view, since the simple view allows one
        // item per channel.
        if (m_detail)
            EditOne(row);
        break;
    default:
        break;
    }
}

// Sets a channel to the defaults of its new state; nothing of the old method or period survives
// switching off and on. An emptied source cell does not clear m_SourceTag at once: StoreRows sets
// the handle on OK, to 0 for an off channel.
void CTrendChartChannelSettingsDlg::SwitchChannel(int row, bool on)
{
    LogSettings& channel = m_record->m_Entries[row];
    channel.m_PeriodOption = 0;
    channel.m_SamplingMethod = 0;
    if (on)
    {
        channel.m_LoggingCode = 0;
        channel.m_SamplingPeriod = 1;
        channel.m_SourceOption = 0;
        m_grid.SetItemText(row, COL_SOURCE, "");
        m_grid.SetItemText(row, COL_PERIOD, "1");
    }
    else
    {
        channel.m_LoggingCode = 1;
        channel.m_SamplingPeriod = 0;
        channel.m_Control1Enabled = 0;
        channel.m_Control2Enabled = 0;
        channel.m_AuxEnabled = 0;
        channel.m_AuxTag = 0;
        for (int column : {COL_SOURCE, COL_PERIOD})
            m_grid.SetItemText(row, column, "");
        for (int column : {COL_AUX_WORD, COL_AUX, COL_OPTION})
            m_grid.SetItemText(row, column, m_none);
    }
    ShowChannelCells(row);
    // With no words left to log, the sample count shown falls to 0. Off channels are skipped,
    // although their item counts remain in the record.
    int words = 0;
    for (int i = 0; i < ChannelsOf(*m_record); ++i)
        if (IsOn(m_record->m_Entries[i]))
            words += static_cast<int>(m_record->m_Entries[i].m_ItemCount);
    if (words < 1)
        ShowSamples(0);
}

// Offers the cell's present text to the address help and writes the answer back into the cell. A
// result other than 1 leaves the cell as it was. No handle is registered here; that waits for
// StoreRows.
void CTrendChartChannelSettingsDlg::Browse(int row, int column, int kind)
{
    AddressTextRequest request;
    request.m_Usage = kind;
    request.m_AddressText = m_grid.GetItemText(row, column);
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelp, reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    AskTagProtocolKind(m_tagProtocolKind);
    m_grid.SetItemText(row, column, request.m_AddressText);
}

// Hands the grid's current addresses to the sheet as text, because the handles in the record can
// be older. Each list gets one entry per channel, and entries without a grid row stay empty.
void CTrendChartChannelSettingsDlg::FillTextLists(LogSettingsTable& table, int count)
{
    for (int list = SOURCE_TEXTS; list <= AUX_WORD_TEXTS; ++list)
    {
        table.m_TextLists[list].RemoveAll();
        table.m_TextLists[list].SetSize(count);
    }
    for (int row = 0; row < std::min(count, m_grid.GetItemCount()); ++row)
    {
        const LogSettings& channel = m_record->m_Entries[row];
        const CString aux = m_grid.GetItemText(row, COL_AUX);
        const CString auxWord = m_grid.GetItemText(row, COL_AUX_WORD);
        table.m_TextLists[SOURCE_TEXTS][row] = m_grid.GetItemText(row, COL_SOURCE);
        // The period cell counts as a trigger address only for event methods. For method 0 it
        // holds a number such as "1", which must not reach the sheet as an address.
        table.m_TextLists[TRIGGER_TEXTS][row] =
            channel.m_SamplingMethod != 0 && channel.m_SamplingMethod != kNoMethod ? m_grid.GetItemText(row, COL_PERIOD) : CString();
        table.m_TextLists[AUX_TEXTS][row] = IsNone(aux) ? CString() : aux;
        table.m_TextLists[AUX_WORD_TEXTS][row] = IsNone(auxWord) ? CString() : auxWord;
    }
}

// Runs the property sheet on a copy of the table, so cancelling leaves the record alone. On OK a
// single channel is taken over, and its addresses go into the grid as text until StoreRows
// registers them.
void CTrendChartChannelSettingsDlg::EditOne(int row)
{
    TagNameMode tagMode(TagNames());
    PushSampleCount();
    const int count = ChannelsOf(*m_record);
    LogSettingsTable copy(*m_record);
    FillTextLists(copy, count);
    // The sheet counts channels from 1, while rows and entries count from 0. Row 2 is passed as 3
    // and comes back as k = 2 if the user stayed on it.
    copy.m_SelectedChannel = std::atoi(m_grid.GetItemText(row, COL_NUMBER));
    copy.m_DetailMode = m_detail ? 1 : 0;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_INDIVIDUAL_DEVICE_LOG_SETTING_PSHEET,
                   reinterpret_cast<LPARAM>(&copy)) != 1)
        return;
    // The sheet may have moved on to another channel; a number outside the list changes nothing.
    const int k = copy.m_SelectedChannel - 1;
    if (k < 0 || k >= count || k >= ChannelsOf(copy) || k >= m_grid.GetItemCount())
        return;
    LogSettings& channel = m_record->m_Entries[k];
    // Taken before CopyFrom overwrites the channel, because the lines below put back the fields
    // the sheet must not change.
    const LogSettings kept(channel);
    const bool tagNames = TagNames();
    channel.CopyFrom(copy.m_Entries[k]);
    channel.m_LoggingNumber = kept.m_LoggingNumber;
    // The main handles are restored because their new values arrive as text in the lists. They go
    // into the cells below and are registered on OK.
    channel.m_SourceTag = kept.m_SourceTag;
    channel.m_EventTag = kept.m_EventTag;
    channel.m_OutputTag1 = kept.m_OutputTag1;
    channel.m_Control1Tag = kept.m_Control1Tag;
    // Each further address exists as handle and as text, and only one of them carries the edit. In
    // a tag-name project the text is taken and the old handle kept; otherwise the handle is taken
    // and the old text kept.
    for (const Further& further : kFurther)
        if (tagNames)
            channel.*further.handle = kept.*further.handle;
        else
            channel.*further.text = kept.*further.text;
    const CString& trigger = copy.m_TextLists[TRIGGER_TEXTS].GetSize() > k ? copy.m_TextLists[TRIGGER_TEXTS][k] : CString();
    // The sheet may return a list shorter than expected, so a missing entry reads as an empty
    // text.
    auto textOf = [&](int list) { return copy.m_TextLists[list].GetSize() > k ? copy.m_TextLists[list][k] : CString(); };
    m_grid.SetItemText(k, COL_NUMBER, Number(copy.m_SelectedChannel));
    ShowChannelCells(k);
    m_grid.SetItemText(k, COL_OPTION, channel.m_FileName2Enabled == 1 ? m_yes : m_none);
    m_grid.SetItemText(k, COL_SOURCE, textOf(SOURCE_TEXTS));
    m_grid.SetItemText(k, COL_PERIOD,
                       channel.m_SamplingMethod == 0 ? Number(static_cast<long>(channel.m_SamplingPeriod)) : trigger);
    const CString aux = textOf(AUX_TEXTS);
    const CString auxWord = textOf(AUX_WORD_TEXTS);
    m_grid.SetItemText(k, COL_AUX, aux.IsEmpty() ? m_none : aux);
    // The word address needs its switch as well as a text. If the option is off, the cell shows
    // none even though the sheet still returned an address.
    m_grid.SetItemText(k, COL_AUX_WORD, channel.m_Control1Enabled == 1 && !auxWord.IsEmpty() ? auxWord : m_none);
    SelectOnly(k);
}

// Merges the chosen channels into one template, lets the sheet edit it and spreads the result over
// the rows. The first chosen channel is the base, and fields that differ are marked as mixed,
// empty or 0. Most marked fields are skipped on the way back, so each channel keeps its own value.
void CTrendChartChannelSettingsDlg::EditSeveral(const std::vector<int>& rows)
{
    TagNameMode tagMode(TagNames());
    PushSampleCount();
    LogSettingsTable copy(*m_record);
    // The value -1 tells the sheet that it edits a template in element 0 instead of a numbered
    // channel.
    copy.m_SelectedChannel = -1;
    copy.m_DetailMode = m_detail ? 1 : 0;
    for (int list = SOURCE_TEXTS; list <= AUX_WORD_TEXTS; ++list)
        copy.m_TextLists[list].RemoveAll();
    if (copy.m_Entries.GetSize() == 0)
        return;

    const LogSettings& first = m_record->m_Entries[rows[0]];
    LogSettings merged(first);
    CString cells[4] = {m_grid.GetItemText(rows[0], COL_SOURCE), m_grid.GetItemText(rows[0], COL_PERIOD),
                        m_grid.GetItemText(rows[0], COL_AUX), m_grid.GetItemText(rows[0], COL_AUX_WORD)};
    const int cellColumns[4] = {COL_SOURCE, COL_PERIOD, COL_AUX, COL_AUX_WORD};
    bool itemsMerged = true;
    uint32_t LogSettings::*const values[] = {
        &LogSettings::m_LoggingCode,     &LogSettings::m_SamplingMethod,   &LogSettings::m_Control1Enabled,
        &LogSettings::m_FileName1Enabled, &LogSettings::m_FileName2Enabled, &LogSettings::m_OutputOption2,
        &LogSettings::m_OutputOption3,   &LogSettings::m_GroupBitEnabled,  &LogSettings::m_NumericColumnNames};
    for (size_t n = 1; n < rows.size(); ++n)
    {
        const LogSettings& other = m_record->m_Entries[rows[n]];
        // The comparison is with the first channel, not with the template, and a mark is never
        // taken back. Methods 0, 1, 0 give kMixed at the second row, and the third cannot undo it.
        for (auto value : values)
            if (merged.*value != kMixed && first.*value != other.*value)
                merged.*value = kMixed;
        if (first.m_SamplingMethod == 0 && other.m_SamplingMethod == 0 && first.m_SamplingPeriod != other.m_SamplingPeriod)
            merged.m_SamplingPeriod = kMixed;
        for (int i : {0, 1, 2, 3, 4, 8, 9, 10, 11})
            if (first.*kFurther[i].handle != other.*kFurther[i].handle)
                merged.*kFurther[i].handle = 0;
        if (first.m_FileName1 != other.m_FileName1)
            merged.m_FileName1.Empty();
        if (first.m_FileName2 != other.m_FileName2)
            merged.m_FileName2.Empty();
        for (int c = 0; c < 4; ++c)
        {
            bool differs = m_grid.GetItemText(rows[n], cellColumns[c]).CompareNoCase(m_grid.GetItemText(rows[0], cellColumns[c])) != 0;
            // The period cell survives only if all rows share the same event method and the same
            // address. For method 0 it is emptied even when equal, since the number travels in
            // m_SamplingPeriod.
            if (cellColumns[c] == COL_PERIOD)
                differs = first.m_SamplingMethod != other.m_SamplingMethod || first.m_SamplingMethod == 0 || differs;
            if (differs)
                cells[c].Empty();
        }
        // Item lists of different size cannot be compared item by item. A count of 0 marks them as
        // undecided, and itemsMerged stops further comparison for the remaining rows.
        if (first.m_ItemCount != other.m_ItemCount || first.m_LogItems.GetSize() != other.m_LogItems.GetSize())
        {
            merged.m_ItemCount = 0;
            itemsMerged = false;
        }
        else if (itemsMerged)
            for (int i = 0; i < first.m_LogItems.GetSize(); ++i)
            {
                const LogItemSetting& a = first.m_LogItems[i];
                const LogItemSetting& b = other.m_LogItems[i];
                // The template was copied from the first channel, so its list has the same length
                // and index i is valid in all three lists.
                LogItemSetting& m = merged.m_LogItems[i];
                if (a.m_ItemDisplayFlag != b.m_ItemDisplayFlag)
                    m.m_ItemDisplayFlag = kMixed;
                if (a.m_ItemDataType != b.m_ItemDataType)
                    m.m_ItemDataType = kMixed;
                if (a.m_NumberedFlag != b.m_NumberedFlag)
                    m.m_NumberedFlag = kMixed;
            }
    }
    // The word for none becomes an empty text, the form in which the sheet gets its addresses. It
    // then looks the same as an address that differs among the rows.
    for (CString& cell : cells)
        if (IsNone(cell))
            cell.Empty();
    copy.m_Entries[0] = merged;
    copy.m_TextLists[SOURCE_TEXTS].Add(cells[0]);
    copy.m_TextLists[TRIGGER_TEXTS].Add(cells[1]);
    copy.m_TextLists[AUX_TEXTS].Add(cells[2]);
    copy.m_TextLists[AUX_WORD_TEXTS].Add(cells[3]);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_INDIVIDUAL_DEVICE_LOG_SETTING_PSHEET,
                   reinterpret_cast<LPARAM>(&copy)) != 1)
        return;

    const LogSettings& edited = copy.m_Entries[0];
    auto textOf = [&](int list) { return copy.m_TextLists[list].GetSize() > 0 ? copy.m_TextLists[list][0] : CString(); };
    const bool tagNames = TagNames();
    for (int row : rows)
    {
        LogSettings& channel = m_record->m_Entries[row];
        if (edited.m_NumericColumnNames != kMixed)
            channel.m_NumericColumnNames = edited.m_NumericColumnNames;
        if (!edited.m_TitleText.IsEmpty())
            channel.m_TitleText = edited.m_TitleText;
        // A count still 0 means the differing item lists were left undecided, so each channel
        // keeps its own. Lists of equal length are updated field by field, skipping mixed marks
        // and empty names; a list of another length is replaced as a whole.
        if (edited.m_ItemCount != 0)
        {
            if (channel.m_LogItems.GetSize() == edited.m_LogItems.GetSize())
                for (int i = 0; i < edited.m_LogItems.GetSize(); ++i)
                {
                    const LogItemSetting& from = edited.m_LogItems[i];
                    LogItemSetting& to = channel.m_LogItems[i];
                    if (from.m_ItemDisplayFlag != kMixed)
                        to.m_ItemDisplayFlag = from.m_ItemDisplayFlag;
                    if (from.m_ItemDataType != kMixed)
                        to.m_ItemDataType = from.m_ItemDataType;
                    if (from.m_NumberedFlag != kMixed)
                        to.m_NumberedFlag = from.m_NumberedFlag;
                    if (!from.m_ItemName.IsEmpty())
                        to.m_ItemName = from.m_ItemName;
                }
            else
                channel.m_LogItems.Copy(edited.m_LogItems);
            channel.m_ItemCount = edited.m_ItemCount;
        }
        // A channel that is off stays off unless the sheet clearly chose on, which is code 0. With
        // off or mixed it receives only the title and item changes made above, and the method and
        // address parts are skipped.
        if (!IsOn(channel) && edited.m_LoggingCode != 0)
        {
            ShowChannelCells(row);
            continue;
        }
        for (auto value : values)
            if (edited.*value != kMixed)
                channel.*value = edited.*value;
        channel.m_SourceOption = edited.m_SourceOption;
        // The period belongs to method 0 alone. If the rows had periods 1 and 5 and the user left
        // the field undecided, each keeps its own number.
        if (edited.m_SamplingMethod == 0 && edited.m_SamplingPeriod != kMixed)
            channel.m_SamplingPeriod = edited.m_SamplingPeriod;
        // The event width goes together with the method, so it is written only when the sheet
        // settled on one method for all rows.
        if (edited.m_SamplingMethod != kMixed)
            channel.m_PeriodOption = edited.m_PeriodOption;
        if (!edited.m_FileName1.IsEmpty())
            channel.m_FileName1 = edited.m_FileName1;
        if (!edited.m_FileName2.IsEmpty())
            channel.m_FileName2 = edited.m_FileName2;
        channel.m_TitleText = edited.m_TitleText;
        channel.m_AuxValue1Tagged = edited.m_AuxValue1Tagged;
        channel.m_AuxValuesTagged = edited.m_AuxValuesTagged;
        channel.m_AuxValue1 = edited.m_AuxValue1;
        channel.m_AuxValue1Tag = edited.m_AuxValue1Tag;
        channel.m_AuxValue2 = edited.m_AuxValue2;
        channel.m_AuxValue2Tag = edited.m_AuxValue2Tag;
        channel.m_AuxValue3 = edited.m_AuxValue3;
        channel.m_AuxValue3Tag = edited.m_AuxValue3Tag;
        for (int i = 0; i < 12; ++i)
            if (!tagNames)
                channel.*kFurther[i].handle = edited.*kFurther[i].handle;
            else if (i >= 9 || !(edited.*kFurther[i].text).IsEmpty())
                channel.*kFurther[i].text = edited.*kFurther[i].text;

        ShowChannelCells(row);
        m_grid.SetItemText(row, COL_OPTION, channel.m_FileName2Enabled == 1 ? m_yes : m_none);
        // Checked again because the values just written may have switched this channel off. Its
        // address cells are then cleared to match.
        if (!IsOn(channel))
        {
            for (int column : {COL_SOURCE, COL_PERIOD})
                m_grid.SetItemText(row, column, "");
            m_grid.SetItemText(row, COL_AUX, m_none);
            m_grid.SetItemText(row, COL_AUX_WORD, m_none);
            continue;
        }
        // An empty text means the rows had different sources and the user chose none, so the row
        // keeps the address it shows.
        if (!textOf(SOURCE_TEXTS).IsEmpty())
            m_grid.SetItemText(row, COL_SOURCE, textOf(SOURCE_TEXTS));
        // The test uses the channel's own method after the write-back, so with a mixed method one
        // row can show its period number while another keeps or receives an event address.
        if (channel.m_SamplingMethod == 0)
            m_grid.SetItemText(row, COL_PERIOD, Number(static_cast<long>(channel.m_SamplingPeriod)));
        else if (!textOf(TRIGGER_TEXTS).IsEmpty())
            m_grid.SetItemText(row, COL_PERIOD, textOf(TRIGGER_TEXTS));
        const CString aux = textOf(AUX_TEXTS);
        const CString auxWord = textOf(AUX_WORD_TEXTS);
        if (channel.m_FileName1Enabled != 1)
            m_grid.SetItemText(row, COL_AUX, m_none);
        else if (!IsNone(aux))
            m_grid.SetItemText(row, COL_AUX, aux);
        // If the switch is off the cell shows none. If it is on without a common address, the
        // row's own cell stays untouched.
        if (channel.m_Control1Enabled != 1)
            m_grid.SetItemText(row, COL_AUX_WORD, m_none);
        else if (!auxWord.IsEmpty())
            m_grid.SetItemText(row, COL_AUX_WORD, auxWord);
    }
}

// An empty or non-numeric field reads as 0, which OnOK treats as no samples set.
int CTrendChartChannelSettingsDlg::ShownSamples() const
{
    char text[32] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_TREND_SAMPLES, text, sizeof text);
    return std::atoi(text);
}

void CTrendChartChannelSettingsDlg::ShowSamples(int count) { ::SetDlgItemTextA(m_hWnd, IDC_TREND_SAMPLES, Number(count)); }

// Stores the shown sample count in the project first, then runs the allocation dialog on a bundle
// that carries the current channels. The count is shown again only if that dialog ends with OK,
// and nothing happens if the project settings cannot be read.
void CTrendChartChannelSettingsDlg::RunMemoryAllocation()
{
    // While this is set OnOK will not close the dialog, so a second dialog never loses its parent
    // in the middle of an allocation.
    m_busy = true;
    ProjectSettingsBundle bundle;
    const bool known = SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) == 1;
    if (known)
    {
        bundle.m_Settings.m_LogSampleCount = static_cast<uint16_t>(ShownSamples());
        SendToProjectManager(WM_PM_UPDATE_PANEL_SETTINGS, 0, reinterpret_cast<LPARAM>(&bundle));
        // The allocation may write the channels' alarm-log count back; the dialog's record stays as it was.
        const LogSettingsTable kept(*m_record);
        bundle.m_LoggingSettings = *m_record;
        if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MEMORY_ALLOCATION,
                       reinterpret_cast<LPARAM>(&bundle)) == 1)
            ShowSamples(bundle.m_Settings.m_LogSampleCount);
        *m_record = kept;
    }
    m_busy = false;
}

// Called by the dialog loader when an allocation has changed. With the memory panel the bundle
// goes to the panel; otherwise the sample count shown is brought up to date. A null lParam means
// no bundle came with the notice.
LRESULT CTrendChartChannelSettingsDlg::OnAllocationNotice(WPARAM, LPARAM lParam)
{
    if (m_memory)
    {
        if (lParam != 0)
            m_memory->TakeAllocation(*reinterpret_cast<const ProjectSettingsBundle*>(lParam));
        return 1;
    }
    if (lParam != 0)
        ShowSamples(reinterpret_cast<const ProjectSettingsBundle*>(lParam)->m_Settings.m_LogSampleCount);
    int words = 0;
    for (int i = 0; i < ChannelsOf(*m_record); ++i)
        if (IsOn(m_record->m_Entries[i]))
            words += static_cast<int>(m_record->m_Entries[i].m_ItemCount);
    // The order gives the last word to the stored state: without words to log the count is 0, and
    // otherwise the project's own count replaces the one from the notice if it can be read.
    if (words < 1)
        ShowSamples(0);
    else
    {
        ProjectSettingsBundle bundle;
        if (SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) == 1)
            ShowSamples(bundle.m_Settings.m_LogSampleCount);
    }
    return 1;
}

void CTrendChartChannelSettingsDlg::OnSharedBit()
{
    const bool on = ::IsDlgButtonChecked(m_hWnd, IDC_TREND_SHARED_BIT) == BST_CHECKED;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_TREND_SHARED_ADDRESS), on);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_TREND_SHARED_BROWSE), on);
    // Clearing the box discards the typed address, and checking it again starts with an empty
    // edit.
    if (!on)
        m_sharedAddress.SetWindowText("");
}

void CTrendChartChannelSettingsDlg::BrowseSharedBit()
{
    AddressTextRequest request;
    request.m_Usage = kBitKind;
    request.m_SpareValue = 1;
    m_sharedAddress.GetWindowText(request.m_AddressText);
    SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelp, reinterpret_cast<LPARAM>(&request));
    // Decided anew after each browse, before the text is shown, because the user may have gone
    // from a tag name to a device address.
    if (!AddressCheck::NamesTag(request.m_AddressText))
        m_sharedAddress.ModifyStyle(0, ES_UPPERCASE);
    m_sharedAddress.SetWindowText(request.m_AddressText);
}

// A disabled edit means the shared bit is not in use, so there is nothing to check and the test
// passes.
bool CTrendChartChannelSettingsDlg::CheckSharedBit()
{
    if (!::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_TREND_SHARED_ADDRESS)))
        return true;
    AddressTextRequest request;
    request.m_Usage = kBitKind;
    return AddressCheck::CheckEdit(*this, IDC_TREND_SHARED_ADDRESS, request) == TRUE;
}

// Leaving the detail view drops settings the simple view cannot show, so the user is asked first.
// Returns false only on Cancel, which keeps the dialog open. Nothing is asked when detail is still
// on or was never involved.
bool CTrendChartChannelSettingsDlg::LeaveDetailState()
{
    if (!m_detailChanged || m_detail)
        return true;
    const int answer = AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CONFIRM_SIMPLE_MODE), nullptr, MB_OKCANCEL, 0);
    if (answer == IDCANCEL)
        return false;
    if (answer != IDOK)
        return true;
    for (int i = 0; i < ChannelsOf(*m_record); ++i)
    {
        LogSettings& channel = m_record->m_Entries[i];
        // Two index lists are needed because indexes 0 and 2 lose only their use flag and keep
        // their addresses, while the others lose both. Indexes 1, 8, 10 and 11 are not touched.
        for (int further : {3, 4, 5, 6, 7, 9})
        {
            channel.*kFurther[further].handle = 0;
            (channel.*kFurther[further].text).Empty();
        }
        for (int further : {0, 2, 3, 4, 5, 6, 7, 9})
            channel.*kFurther[further].used = 0;
        channel.m_Control3Value = 1;
        channel.m_Control4Value = 90;
        channel.m_Signal1Width = 0;
        channel.m_Signal2Width = 0;
        channel.m_ItemCount = 1;
        // The list is rebuilt with one default item so that it agrees with the item count of 1 set
        // just above.
        channel.m_LogItems.RemoveAll();
        channel.m_LogItems.Add(LogItemSetting());
        m_grid.SetItemText(i, COL_WORDS, "1");
    }
    // Once the channels are reduced, a further OK after a failed check does not ask the question
    // again.
    m_detailChanged = false;
    return true;
}

// Turns the grid's texts into handles and fills the record's text lists. OnOK must have sized
// those lists to the channel count first, since they are written by index. An on channel with a
// required address missing stops the run with a message, and the dialog stays open.
bool CTrendChartChannelSettingsDlg::StoreRows()
{
    const bool tagNames = TagNames();
    for (int row = 0; row < std::min(ChannelsOf(*m_record), m_grid.GetItemCount()); ++row)
    {
        const int k = static_cast<int>(m_grid.GetItemData(row));
        if (k < 0 || k >= ChannelsOf(*m_record))
            continue;
        LogSettings& channel = m_record->m_Entries[k];
        // An off channel keeps no handles, so the addresses it used before are no longer
        // referenced from the record.
        if (!IsOn(channel))
        {
            channel.m_SourceOption = 0;
            channel.m_SamplingMethod = kNoMethod;
            channel.m_SourceTag = 0;
            channel.m_EventTag = 0;
            channel.m_PeriodOption = 0;
            channel.m_LoggingCode = 1;
            channel.m_OutputTag1 = 0;
            channel.m_Control1Tag = 0;
            for (const Further& further : kFurther)
                channel.*further.handle = 0;
            channel.m_AuxValue1Tag = 0;
            channel.m_AuxValue2Tag = 0;
            channel.m_AuxValue3Tag = 0;
        }
        else
        {
            channel.m_LoggingNumber = static_cast<uint32_t>(row + 1);
            const CString source = m_grid.GetItemText(row, COL_SOURCE);
            const CString aux = m_grid.GetItemText(row, COL_AUX);
            const CString auxWord = m_grid.GetItemText(row, COL_AUX_WORD);
            const CString event = m_grid.GetItemText(row, COL_PERIOD);
            const bool eventMethod = channel.m_SamplingMethod == 1 || channel.m_SamplingMethod == 2;
            // A cell showing none is a valid choice for the two optional addresses, but an empty
            // one means an address was wanted and not given. The event address is required only
            // for methods 1 and 2.
            if (source.IsEmpty() || (!IsNone(aux) && aux.IsEmpty()) || (!IsNone(auxWord) && auxWord.IsEmpty()) ||
                (eventMethod && event.IsEmpty()))
            {
                AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ADDRESS_EMPTY), nullptr, MB_OK | MB_ICONSTOP, 0);
                // the channel's row, chosen and in view, takes the focus, so that Edit opens its addresses
                SelectOnly(row);
                m_grid.SetFocus();
                return false;
            }
            channel.m_SourceTag = Register(source, kWordKind);
            channel.m_OutputTag1 = IsNone(aux) ? 0 : Register(aux, kAuxKind);
            channel.m_Control1Tag = IsNone(auxWord) ? 0 : Register(auxWord, kWordKind);
            // The kind must follow the method, as for browsing: a bit for method 1, a word for
            // method 2. A fixed period has no event address and stores 0.
            channel.m_EventTag = eventMethod ? Register(event, channel.m_SamplingMethod == 1 ? kBitKind : kWordKind) : 0;
            // Only tag-name projects hold these addresses as text, filled in OnInitDialog. In
            // other projects the handles are already current. The group bit at index 8 is
            // registered only while its switch is on.
            if (tagNames)
                for (int i = 0; i < 12; ++i)
                    channel.*kFurther[i].handle =
                        i == 8 && channel.m_GroupBitEnabled != 1 ? 0 : Register(channel.*kFurther[i].text, kFurther[i].kind);
        }
        // The cell decides here, not the field. Switching a channel off wrote none into it, so the
        // option ends up off for that channel.
        channel.m_FileName2Enabled = m_grid.GetItemText(row, COL_OPTION) == m_yes ? 1 : 0;
        const CString aux = m_grid.GetItemText(row, COL_AUX);
        const CString auxWord = m_grid.GetItemText(row, COL_AUX_WORD);
        m_record->m_TextLists[SOURCE_TEXTS][k] = m_grid.GetItemText(row, COL_SOURCE);
        m_record->m_TextLists[TRIGGER_TEXTS][k] = channel.m_SamplingMethod != 0 && channel.m_SamplingMethod != kNoMethod
                                                      ? m_grid.GetItemText(row, COL_PERIOD)
                                                      : CString();
        m_record->m_TextLists[AUX_TEXTS][k] = IsNone(aux) ? CString() : aux;
        m_record->m_TextLists[AUX_WORD_TEXTS][k] = IsNone(auxWord) ? CString() : auxWord;
        for (const Further& further : kFurther)
            (channel.*further.text).Empty();
    }
    return true;
}

// Checks first and stores last: shared bit, simple-view question, word total, then the rows. A
// failed step returns without EndDialog, so the user can correct the input.
void CTrendChartChannelSettingsDlg::OnOK()
{
    const int count = ChannelsOf(*m_record);
    for (int list = SOURCE_TEXTS; list <= AUX_WORD_TEXTS; ++list)
    {
        // StoreRows writes these lists by index, so they are emptied and given one entry per
        // channel before anything else.
        m_record->m_TextLists[list].RemoveAll();
        m_record->m_TextLists[list].SetSize(count);
    }
    bool anyOn = false;
    for (int i = 0; i < count; ++i)
        anyOn = anyOn || IsOn(m_record->m_Entries[i]);
    // Channels that are on with a sample count of 0 would log nothing, so the user is offered the
    // allocation dialog. Yes returns afterwards in either case and OK must be pressed again; No
    // carries on with 0 samples. With the memory panel the question is skipped.
    if (!m_memory && ShownSamples() == 0 && anyOn &&
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TREND_NO_SAMPLES), nullptr, MB_YESNO | MB_ICONEXCLAMATION, 0) == IDYES)
    {
        ProjectSettingsBundle bundle;
        SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle));
        bundle.m_LoggingSettings = *m_record;
        if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MEMORY_ALLOCATION,
                       reinterpret_cast<LPARAM>(&bundle)) == 1)
        {
            ShowSamples(bundle.m_Settings.m_LogSampleCount);
            *m_record = bundle.m_LoggingSettings;
        }
        return;
    }
    // Column widths are saved before the checks, so they are kept even if one of the checks then
    // holds the dialog open.
    ColumnWidths::SaveFrom(kWidthsKey, m_grid, kColumns);
    const bool shared = ::IsDlgButtonChecked(m_hWnd, IDC_TREND_SHARED_BIT) == BST_CHECKED;
    m_record->m_ListFlag1 = shared ? 1 : 0;
    // The simple-view question comes only after the shared address has passed, because && stops at
    // the first failure.
    bool passed = CheckSharedBit() && LeaveDetailState();
    // The total must be taken after LeaveDetailState, which cuts each channel to one item. A table
    // too large in the detail view can fit once it is reduced.
    if (passed && WordTotal(*m_record, shared) > kMostWords)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TREND_TOO_MANY_WORDS), nullptr, MB_OK, 0);
        passed = false;
    }
    m_record->m_DetailMode = m_detail ? 1 : 0;
    if (!passed || m_busy)
        return;
    CString sharedText;
    m_sharedAddress.GetWindowText(sharedText);
    m_record->m_ListTag = shared ? Register(sharedText, kBitKind) : 0;
    const std::vector<int> rows = SelectedRows();
    // Channel numbers count from 1, which leaves 0 free to mean that no row was selected.
    m_record->m_SelectedChannel = rows.empty() ? 0 : std::atoi(m_grid.GetItemText(rows[0], COL_NUMBER));
    if (!StoreRows())
        return;
    EndDialog(IDOK);
}

void CTrendChartChannelSettingsDlg::PostNcDestroy()
{
    // Takes back the window registered in OnInitDialog, so that the loader does not go on sending
    // notices to a window that no longer exists.
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_SET_NOTIFY_WINDOW, DLGLOADER_SECOND_NOTIFY_WINDOW, 0);
    CBaseDlg::PostNcDestroy();
}
