/*
 * Shows the alarms of the log's channels in a grid, one row per bit, and lets the user change them
 * by cell, by dialog or in one batch. A channel has either one word address for all its bits or an
 * address for each bit, and m_word decides which. Edits of flags and numbers go straight into the
 * record through Item, while address texts wait in m_texts until OnOK turns them into handles. A
 * change of count or mode leads to FillGrid, which draws the rows anew from both. OnApply checks
 * the count, addresses and second numbers; OnOK stores.
 */
#include "LogSettings/CAlarmLogSettingChannelPPage.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "LogSettings/CAlarmLogSettingPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Frame/DialogLibraryState.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/HostProtocols.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNAMIC(CAlarmLogSettingChannelPPage, CAlarmLogSettingPage)

using Steps = GeneralPageSteps;

namespace
{
constexpr char kListKey[] = "ALARM_LOG_SETTINGS_CHANNEL";
constexpr char kRocProtocol[] = "ROC Protocol";
constexpr int kMinimumWidth = 10;
// The page posts this to itself to open a cell editor; WindowProc answers it with the row in
// wParam and the column in lParam.
constexpr UINT kBeginEdit = WM_APP + 44;
constexpr int kTextEditor = 2;
// Addresses are asked for and checked with one pair of kinds and looked up by name with the other
// pair, so the two must not be exchanged.
constexpr int kWordKind = 1;
constexpr int kBitKind = 3;
constexpr int kWordStoreKind = 6;
constexpr int kBitStoreKind = 5;
constexpr LRESULT kMessageChosen = 1138;
// Marks a member whose value differs between the chosen rows. There is one marker for each member
// width: the 16-bit form reads as -1 through int16_t, and a 16-bit member could never equal the
// 32-bit one.
constexpr uint16_t kSeveral16 = 0xFFFF;
constexpr uint32_t kSeveral32 = 0xFFFFFFFFu;

// The values are column positions: they index kHeaders and the loaded widths, so a new column
// belongs at the same place in both lists.
enum Column
{
    COL_ALARM,
    COL_ADDRESS,
    COL_FLAG,
    COL_EXCLUDED,
    COL_OPTION_A,
    COL_OPTION_B,
    COL_NUMBER,
    COL_MESSAGE,
    COL_EXTRA,
};
constexpr UINT kHeaders[CAlarmLogSettingChannelPPage::kColumns] = {
    TXT_UI_ALARM_CHANNEL_COLUMN_BIT,      TXT_UI_ALARM_CHANNEL_COLUMN_ADDRESS,  TXT_UI_ALARM_CHANNEL_COLUMN_FLAG,
    TXT_UI_ALARM_CHANNEL_COLUMN_EXCLUDED, TXT_UI_ALARM_CHANNEL_COLUMN_OPTION_A, TXT_UI_ALARM_CHANNEL_COLUMN_OPTION_B,
    TXT_UI_ALARM_CHANNEL_COLUMN_NUMBER,   TXT_UI_ALARM_CHANNEL_COLUMN_MESSAGE,  TXT_UI_ALARM_CHANNEL_COLUMN_EXTRA};
constexpr UINT kChoices[3] = {TXT_UI_ALARM_CHANNEL_CHOICE_0, TXT_UI_ALARM_CHANNEL_CHOICE_1,
                              TXT_UI_ALARM_CHANNEL_CHOICE_2};

CString Number(int value)
{
    CString text;
    if (value != 0)
        text.Format("%d", value);
    return text;
}

// Anything but 1 counts as off, so 0 and 2 both become 1, and only 1 becomes 0.
uint32_t Toggled(uint32_t value)
{
    return value == 1 ? 0u : 1u;
}
} // namespace

CAlarmLogSettingChannelPPage::CAlarmLogSettingChannelPPage(CellTableSetting* record)
    : CAlarmLogSettingPage(IDD_SEVA_ALARM_LOG_SETTING_CHANNEL, record, kHelpContext)
{
}

int CAlarmLogSettingChannelPPage::MostChannels() const
{
    const DialogSeries& series = DialogLibraryState::Series();
    return m_word ? series.alarmLogWordChannels : series.alarmLogBitChannels;
}

// Cuts a count to the rows the record really has and to the series' word limit, which is used in
// both modes. A count of 20 with 16 record rows and a limit of 32 gives 16; a negative count gives
// 0. The row count is compared unsigned before the cast, so a huge value cannot turn negative. The
// record must not be null.
int CAlarmLogSettingChannelPPage::UsableChannels(int count) const
{
    const int most = DialogLibraryState::Series().alarmLogWordChannels;
    return std::max(0, std::min(count, static_cast<int>(std::min<uint32_t>(m_record->m_RowCount, most))));
}

// Finds the record's cell for a grid row: the row divided by kBits is the channel, the remainder
// the bit. The result points into the record, so a change through it takes effect at once and not
// at OnOK. Null comes back for a row outside the table, and callers have to allow for it.
DeviceAddressRef* CAlarmLogSettingChannelPPage::Item(int row) const
{
    if (m_record == nullptr || row < 0)
        return nullptr;
    const uint32_t channel = static_cast<uint32_t>(row / kBits);
    const uint32_t bit = static_cast<uint32_t>(row % kBits);
    if (channel >= m_record->m_RowCount || bit >= m_record->m_ColumnCount)
        return nullptr;
    // The record has its own column count, so the cell's place is reckoned with that and not with
    // kBits. With 20 columns, channel 2 bit 3 is cell 43. The 64-bit product cannot wrap.
    const uint64_t index = static_cast<uint64_t>(channel) * m_record->m_ColumnCount + bit;
    if (index >= static_cast<uint64_t>(m_record->m_Cells.GetSize()))
        return nullptr;
    return &m_record->m_Cells[static_cast<int>(index)];
}

// A series without tag-name addresses treats every protocol alike.
bool CAlarmLogSettingChannelPPage::IsTagProtocol() const
{
    return DialogLibraryState::Series().addressTags && m_protocol.CompareNoCase(kNativeTagProtocol) == 0;
}

// The address without the bit a word channel's row shows after it: after the last "]" for the ROC
// protocol, from the first "-" for the others.
static CString WithoutBit(const CString& text, bool roc)
{
    if (roc)
    {
        // Only a dash right after the last bracket starts a bit suffix: "A[2]-5" becomes "A[2]",
        // while a dash elsewhere, as in "A-B[2]", stays.
        const int bracket = text.ReverseFind(']');
        if (bracket >= 0 && bracket + 1 < text.GetLength() && text[bracket + 1] == '-')
            return text.Left(bracket + 1);
        return text;
    }
    const int dash = text.Find('-');
    return dash >= 0 ? text.Left(dash) : text;
}

// Gives the text for the address cell. In word mode the row's bit is added, so "D100" reads
// "D100-5" in the row of bit 5. A text that already carries a bit is left alone, which keeps a
// second suffix off it.
CString CAlarmLogSettingChannelPPage::ShownAddress(int row) const
{
    const CString& text = m_texts[static_cast<size_t>(row)];
    if (!m_word || text.IsEmpty() || WithoutBit(text, m_protocol == kRocProtocol) != text)
        return text;
    CString shown;
    shown.Format("%s-%d", static_cast<LPCSTR>(text), row % kBits);
    return shown;
}

// Line ends show as "\n" in the one-line cell, drawn in the message's own font, else in the panel font
// of its font number (font number 0 for no message).
void CAlarmLogSettingChannelPPage::ShowMessage(int row, int number)
{
    TextFontRecord message;
    if (number != 0)
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number),
                   reinterpret_cast<LPARAM>(&message));
    CString text = message.m_Text;
    text.Replace("\r\n", "\\n");
    m_grid.SetItemText(row, COL_MESSAGE, text);
    if (message.m_OwnFontFlag == 1 && message.m_OwnFont != nullptr)
    {
        m_grid.SetCellFont(message.m_OwnFont->m_LogFont, COL_MESSAGE, row);
        return;
    }
    ScreenRecord request = PanelFontRequest::Make(0, message.m_FontNumber, 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request)) != 0)
        m_grid.SetCellFont(PanelFontRequest::ReadLogFont(request), COL_MESSAGE, row);
}

// The order matters: the mode is read before the count, as the count's limit depends on it, and
// the address texts are loaded before the grid is filled from them.
BOOL CAlarmLogSettingChannelPPage::OnInitDialog()
{
    CAlarmLogSettingPage::OnInitDialog();
    if (m_record == nullptr)
        return TRUE;
    CellTableSetting& r = *m_record;
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    m_protocol = settings.m_ProtocolName;
    m_tagKind = DialogLibraryState::Series().addressTags ? settings.m_TagProtocolKind : 0;
    HWND choice = ::GetDlgItem(m_hWnd, IDC_ALSH_SELECTION);
    for (UINT text : kChoices)
        ::SendMessageA(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    ::SendMessageA(choice, CB_SETCURSEL, r.m_AlarmCode < 3 ? r.m_AlarmCode : 0, 0);
    m_word = r.m_SingleChannelAddress == 1;
    // A count beyond what the record holds (a damaged record) shows what it holds.
    m_count = std::min(UsableChannels(static_cast<int>(std::min<uint32_t>(r.m_ChannelCount, 1000))), MostChannels());
    Steps::SetNumber(*this, IDC_ALSH_COUNT, m_count);
    Steps::Check(*this, IDC_ALSH_WORD_CHANNELS, m_word);
    Steps::Check(*this, IDC_ALSH_BIT_CHANNELS, !m_word);

    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_ALSH_GRID));
    m_grid.PreSubclassWindow();
    m_grid.SetDrawMode(3);
    m_grid.SetOptionByte(1);
    m_grid.CreateEditors(FALSE);
    m_grid.SetEditTextLimit(5);
    const std::vector<int> widths = ColumnWidths::Load(kListKey, kColumns, kMinimumWidth);
    m_grid.SetRowHeight(CListGridCtrl::WorkspaceRowHeight());
    CString face = "MiscFont";
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&face));
    for (int column = 0; column < kColumns; ++column)
    {
        m_grid.InsertColumn(column, UiText(kHeaders[column]),
                            column == COL_ALARM || column == COL_NUMBER ? LVCFMT_RIGHT : LVCFMT_LEFT,
                            widths[static_cast<size_t>(column)]);
        // the message column takes each message's font
        if (column != COL_MESSAGE)
            m_grid.SetCellFontName(face, column, -1);
    }

    // Texts are made for as many channels as the record can show, not just the counted ones, so
    // raising the count later finds its addresses in place.
    const int channels = UsableChannels(DialogLibraryState::Series().alarmLogWordChannels);
    m_texts.assign(static_cast<size_t>(channels) * kBits, CString());
    for (int row = 0; row < channels * kBits; ++row)
    {
        // In word mode each row takes the address of its channel's first row, so the whole channel
        // shows one address.
        const DeviceAddressRef* item = Item(m_word ? row - row % kBits : row);
        if (item != nullptr && item->m_BitTag != 0)
            SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, item->m_BitTag,
                       reinterpret_cast<LPARAM>(&m_texts[static_cast<size_t>(row)]));
    }
    SetCountLimits();
    StartInRecordView();
    FillGrid();
    UpdateButtons();
    m_grid.SetDrawMode(2);
    return TRUE;
}

// Bit mode allows one digit fewer than word mode, so a series with 3 digits takes 3 for words and
// 2 for bits. Has to be called after each change of m_word.
void CAlarmLogSettingChannelPPage::SetCountLimits()
{
    Steps::SetSpinRange(*this, IDC_ALSH_COUNT_SPIN, 0, MostChannels());
    const int digits = DialogLibraryState::Series().alarmLogCountDigits;
    ::SendDlgItemMessageA(m_hWnd, IDC_ALSH_COUNT, EM_LIMITTEXT, m_word ? digits : digits - 1, 0);
}

// Writes one row anew from m_texts and the record. The row must lie within m_texts, which
// ShownAddress indexes.
void CAlarmLogSettingChannelPPage::ShowRow(int row)
{
    const DeviceAddressRef* item = Item(row);
    CString alarm;
    // Channels are counted from 1 and bits from 0, so row 0 reads "1-0" and the first row of the
    // next channel "2-0".
    alarm.Format("%d-%d", row / kBits + 1, row % kBits);
    m_grid.SetItemText(row, COL_ALARM, alarm);
    m_grid.SetItemText(row, COL_ADDRESS, ShownAddress(row));
    if (item == nullptr)
        return;
    m_grid.SetItemText(row, COL_FLAG, UiText(item->m_BitCode == 1 ? TXT_UI_ALARM_CHANNEL_FLAG_ON : TXT_UI_ALARM_CHANNEL_FLAG_OFF));
    m_grid.SetItemText(row, COL_EXCLUDED,
                       UiText(item->m_NotUsed == 0 ? TXT_UI_ALARM_CHANNEL_USED : TXT_UI_ALARM_CHANNEL_EXCLUDED));
    m_grid.SetItemText(row, COL_OPTION_A,
                       UiText(item->m_OptionB == 0 ? TXT_UI_ALARM_CHANNEL_OPTION_A_OFF : TXT_UI_ALARM_CHANNEL_OPTION_A_ON));
    m_grid.SetItemText(row, COL_OPTION_B,
                       UiText(item->m_BitFlagC == 0 ? TXT_UI_ALARM_CHANNEL_OPTION_B_OFF : TXT_UI_ALARM_CHANNEL_OPTION_B_ON));
    m_grid.SetItemText(row, COL_NUMBER, Number(static_cast<int16_t>(item->m_MessageNo)));
    ShowMessage(row, static_cast<int16_t>(item->m_MessageNo));
    m_grid.SetItemText(row, COL_EXTRA, Number(static_cast<int16_t>(item->m_ScreenNo)));
    if (item->m_NotUsed == 1)
        m_grid.AddGreyRow(row);
    else
        m_grid.RemoveGreyRow(row);
}

// Builds all rows again, which also drops the selection. Drawing is held back meanwhile, and the
// old grey marks are cleared first because ShowRow sets them anew.
void CAlarmLogSettingChannelPPage::FillGrid()
{
    m_grid.SetRedraw(FALSE);
    m_grid.DeleteAllItems();
    m_grid.ClearGreyRows();
    const int rows = UsableChannels(m_count) * kBits;
    for (int row = 0; row < rows; ++row)
    {
        m_grid.InsertItem(row, "");
        ShowRow(row);
    }
    m_grid.SetRedraw(TRUE);
    m_grid.Invalidate();
}

// The batch gives out consecutive addresses by stepping from one to the next and is offered only
// for protocols other than the tag and ROC ones.
void CAlarmLogSettingChannelPPage::UpdateButtons()
{
    const bool any = m_count != 0;
    Steps::Enable(*this, {IDC_ALSH_EDIT, IDC_ALSH_GRID}, any);
    Steps::Enable(*this, {IDC_ALSH_BATCH}, any && !IsTagProtocol() && m_protocol != kRocProtocol);
}

// An empty or unreadable entry gives 0 and "12x" gives 12. No limit is applied, so each caller has
// to cut or refuse the value.
int CAlarmLogSettingChannelPPage::ReadCount() const
{
    const CString text = Steps::TextOf(*const_cast<CAlarmLogSettingChannelPPage*>(this), IDC_ALSH_COUNT);
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

// The rows keep their texts, except under the tag protocol, where they are emptied. Addresses may
// thus still differ within a channel; OnOK stores the one in the channel's first row, without its
// bit.
void CAlarmLogSettingChannelPPage::OnWordChannels()
{
    m_word = true;
    SetCountLimits();
    if (IsTagProtocol())
        std::fill(m_texts.begin(), m_texts.end(), CString());
    FillGrid();
    UpdateButtons();
}

// A word address with its bit suffix becomes the alarm's own bit address.
void CAlarmLogSettingChannelPPage::OnBitChannels()
{
    // A count typed but not yet taken is the one switched.
    const int typed =
        std::max(0, std::min(ReadCount(), UsableChannels(DialogLibraryState::Series().alarmLogWordChannels)));
    // This refill runs while m_word is still true, so the rows of added channels show their bit
    // suffix too.
    if (typed != m_count)
    {
        m_count = typed;
        FillGrid();
    }
    const int rows = m_grid.GetItemCount();
    // The text is taken from the cell and not from m_texts, because the cell has the bit added:
    // "D100" in the row of bit 5 becomes "D100-5". Under the tag protocol the addresses start
    // empty.
    for (int row = 0; row < rows && row < static_cast<int>(m_texts.size()); ++row)
        m_texts[static_cast<size_t>(row)] = IsTagProtocol() ? CString() : m_grid.GetItemText(row, COL_ADDRESS);
    m_word = false;
    if (m_count > MostChannels())
    {
        m_count = MostChannels();
        Steps::SetNumber(*this, IDC_ALSH_COUNT, m_count);
    }
    SetCountLimits();
    FillGrid();
    UpdateButtons();
}

// Asks for an address, starting from the present one. In word mode the choice goes to every row of
// the channel, in bit mode to this row alone. Any answer but 1 changes nothing. The handle is
// looked up only in OnOK.
void CAlarmLogSettingChannelPPage::BrowseAddress(int row)
{
    AddressTextRequest request;
    request.m_Usage = m_word ? kWordKind : kBitKind;
    request.m_AddressText = m_word ? WithoutBit(m_texts[static_cast<size_t>(row)], m_protocol == kRocProtocol)
                                   : m_texts[static_cast<size_t>(row)];
    if (CBasePSheet::ShowAddressHelp(&request) != 1)
        return;
    const int first = m_word ? row - row % kBits : row;
    const int last = m_word ? first + kBits : row + 1;
    for (int r = first; r < last; ++r)
    {
        m_texts[static_cast<size_t>(r)] = request.m_AddressText;
        if (DeviceAddressRef* item = Item(r))
            item->m_AddressText = request.m_AddressText;
        ShowRow(r);
    }
}

void CAlarmLogSettingChannelPPage::ChooseMessage(int row)
{
    DeviceAddressRef* item = Item(row);
    if (item == nullptr)
        return;
    ConditionTextRecord choice;
    choice.m_MessageNumber = item->m_MessageNo != 0 ? static_cast<int16_t>(item->m_MessageNo) : 1;
    choice.SetMode(static_cast<int32_t>(MSGM_EDIT_PICK));
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, MSGM_EDIT_PICK, reinterpret_cast<LPARAM>(&choice)) !=
        kMessageChosen)
        return;
    // A number outside the allowed range is ignored and the alarm keeps its old message.
    if (choice.m_MessageNumber >= 1 && choice.m_MessageNumber <= kMostMessageNumber)
        item->m_MessageNo = static_cast<uint16_t>(choice.m_MessageNumber);
    ShowRow(row);
}

// Acts on the cell the grid names as its edit cell. An excluded row still takes a new address,
// flag or exclusion, but its options, numbers and message are closed to change.
void CAlarmLogSettingChannelPPage::OnDoubleClick()
{
    const int row = m_grid.GetEditRow();
    const int column = m_grid.GetEditColumn();
    DeviceAddressRef* item = Item(row);
    if (row < 0 || row >= m_grid.GetItemCount() || row >= static_cast<int>(m_texts.size()) || item == nullptr)
        return;
    const bool excluded = item->m_NotUsed == 1;
    switch (column)
    {
    case COL_ALARM:
        // Works on all selected rows, not only the one that was clicked.
        RunEditDialog();
        break;
    case COL_ADDRESS:
        BrowseAddress(row);
        break;
    case COL_FLAG:
    {
        // The flag belongs to the channel. The new value comes from the clicked row alone and is
        // given to all its bits, so rows that differed end up alike.
        const uint32_t flag = Toggled(item->m_BitCode);
        for (int r = row - row % kBits; r < row - row % kBits + kBits; ++r)
            if (DeviceAddressRef* member = Item(r))
            {
                member->m_BitCode = flag;
                ShowRow(r);
            }
        break;
    }
    case COL_EXCLUDED:
        item->m_NotUsed = Toggled(item->m_NotUsed);
        ShowRow(row);
        m_grid.Invalidate();
        break;
    case COL_OPTION_A:
    case COL_OPTION_B:
        if (excluded)
            break;
        if (column == COL_OPTION_A)
            item->m_OptionB = Toggled(item->m_OptionB);
        else
            item->m_BitFlagC = Toggled(item->m_BitFlagC);
        ShowRow(row);
        break;
    case COL_NUMBER:
    case COL_EXTRA:
        // The request is posted so that the editor opens after the double click has been dealt
        // with.
        if (!excluded)
            PostMessage(kBeginEdit, static_cast<WPARAM>(row), column);
        break;
    case COL_MESSAGE:
        if (!excluded)
            ChooseMessage(row);
        break;
    default:
        break;
    }
}

// Puts a cell's entry into the record. An empty entry sets the number to 0. A message number out
// of range brings a message and is not kept, while a second number such as -5 is stored and
// refused only in OnApply.
void CAlarmLogSettingChannelPPage::OnCellEdited(int row, int column)
{
    DeviceAddressRef* item = Item(row);
    if (item == nullptr)
        return;
    // The grid keeps a cell whose entry was emptied: the editor's own text says what was typed.
    CString text = m_grid.GetItemText(row, column);
    if (HWND editor = ::FindWindowExA(m_grid.GetSafeHwnd(), nullptr, "Edit", nullptr))
        CWnd::FromHandle(editor)->GetWindowText(text);
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    const bool number = !text.IsEmpty() && end != nullptr && *end == '\0';
    if (column == COL_NUMBER)
    {
        if (text.IsEmpty())
            item->m_MessageNo = 0;
        else if (number && value >= 1 && value <= kMostMessageNumber)
            item->m_MessageNo = static_cast<uint16_t>(value);
        else
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALARM_CHANNEL_MESSAGE_RANGE), nullptr, MB_OK, 0);
    }
    else if (column == COL_EXTRA)
    {
        // The range is judged when the page is applied; a text that is no 16-bit number is not kept.
        if (text.IsEmpty())
            item->m_ScreenNo = 0;
        else if (number && value >= INT16_MIN && value <= INT16_MAX)
            item->m_ScreenNo = static_cast<uint16_t>(static_cast<int16_t>(value));
    }
    // Redrawn from the record in any case, so a refused entry gives way to the number still in
    // force.
    ShowRow(row);
}

// One row: the dialog edits a copy of its alarm. Several rows: a template whose differing members are
// -1 (an empty text), of which the dialog's answers other than -1 replace the rows' own.
void CAlarmLogSettingChannelPPage::RunEditDialog()
{
    std::vector<int> rows;
    // Rows without a cell or a text are left out here, which is why the code below may use Item on
    // them without a test.
    for (int row = m_grid.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_grid.GetNextItem(row, LVNI_SELECTED))
        if (Item(row) != nullptr && row < static_cast<int>(m_texts.size()))
            rows.push_back(row);
    if (rows.empty())
        return;
    // Lives to the end of the method, so the tag-name mode covers the dialog and is switched off
    // on every way out.
    TagNameMode tagMode(IsTagProtocol() || (DialogLibraryState::Series().addressTags && m_tagKind == 2));
    const bool roc = m_protocol == kRocProtocol;
    DeviceAddressRef edited(*Item(rows[0]));
    edited.m_AddressText = m_word ? WithoutBit(m_texts[static_cast<size_t>(rows[0])], roc) : m_texts[static_cast<size_t>(rows[0])];
    edited.m_ScreenMode = m_record->m_AlarmCode;
    edited.m_WordMode = m_word ? 1u : 0u;
    if (rows.size() == 1)
    {
        edited.m_ChannelNo = static_cast<uint16_t>(rows[0] / kBits + 1);
        edited.m_BitNo = static_cast<uint16_t>(rows[0] % kBits);
    }
    else
    {
        edited.m_ChannelNo = kSeveral16;
        edited.m_BitNo = kSeveral16;
        // Each further row is compared with the template. Message numbers 5, 5 and 7 leave 5 after
        // the second row and the marker after the third; once marked, a member stays so.
        for (size_t i = 1; i < rows.size(); ++i)
        {
            const DeviceAddressRef& other = *Item(rows[i]);
            const CString text = m_word ? WithoutBit(m_texts[static_cast<size_t>(rows[i])], roc) : m_texts[static_cast<size_t>(rows[i])];
            if (text != edited.m_AddressText)
                edited.m_AddressText.Empty();
            if (other.m_BitCode != edited.m_BitCode)
                edited.m_BitCode = kSeveral32;
            if (other.m_NotUsed != edited.m_NotUsed)
                edited.m_NotUsed = kSeveral32;
            if (other.m_OptionB != edited.m_OptionB)
                edited.m_OptionB = kSeveral32;
            if (other.m_BitFlagC != edited.m_BitFlagC)
                edited.m_BitFlagC = kSeveral32;
            if (other.m_MessageNo != edited.m_MessageNo)
                edited.m_MessageNo = kSeveral16;
            if (other.m_ScreenNo != edited.m_ScreenNo)
                edited.m_ScreenNo = kSeveral16;
        }
    }
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_ALARM_ITEM_SETTING, reinterpret_cast<LPARAM>(&edited)) !=
        IDOK)
        return;
    const bool single = rows.size() == 1;
    // The flag and, in word mode, the address belong to the channel, so they are written once per
    // channel and to all its bits, the unselected ones included.
    std::vector<int> channelsDone;
    for (int row : rows)
    {
        const int channel = row / kBits;
        if (std::find(channelsDone.begin(), channelsDone.end(), channel) == channelsDone.end())
        {
            channelsDone.push_back(channel);
            for (int r = channel * kBits; r < (channel + 1) * kBits; ++r)
            {
                DeviceAddressRef* member = Item(r);
                if (member == nullptr || r >= static_cast<int>(m_texts.size()))
                    continue;
                // For one row an emptied address is a real answer and clears the old one; for
                // several rows an empty text leaves each channel its own address.
                if (m_word && (single || !edited.m_AddressText.IsEmpty()))
                {
                    m_texts[static_cast<size_t>(r)] = edited.m_AddressText;
                    member->m_AddressText = edited.m_AddressText;
                }
                if (edited.m_BitCode != kSeveral32)
                    member->m_BitCode = edited.m_BitCode;
            }
        }
        DeviceAddressRef& item = *Item(row);
        if (!m_word && (single || !edited.m_AddressText.IsEmpty()))
        {
            m_texts[static_cast<size_t>(row)] = edited.m_AddressText;
            item.m_AddressText = edited.m_AddressText;
        }
        if (edited.m_NotUsed != kSeveral32)
            item.m_NotUsed = edited.m_NotUsed;
        if (edited.m_OptionB != kSeveral32)
            item.m_OptionB = edited.m_OptionB;
        if (edited.m_BitFlagC != kSeveral32)
            item.m_BitFlagC = edited.m_BitFlagC;
        if (edited.m_MessageNo != kSeveral16)
            item.m_MessageNo = edited.m_MessageNo;
        // Across several rows a 0 here leaves each row's own number, whereas a message number of 0
        // above is taken over.
        if (edited.m_ScreenNo != kSeveral16 && (single || edited.m_ScreenNo != 0))
            item.m_ScreenNo = edited.m_ScreenNo;
    }
    for (int channel : channelsDone)
        for (int r = channel * kBits; r < (channel + 1) * kBits && r < m_grid.GetItemCount(); ++r)
            ShowRow(r);
}

// Numbering every alarm from the batch's start must stay within the numbers an alarm takes: a start
// that does not fit the batch is refused before anything changes.
void CAlarmLogSettingChannelPPage::RunBatchDialog()
{
    DeviceAddressRef batch;
    batch.m_BitTag = 0;
    batch.m_BitCode = 1;
    batch.m_NotUsed = 0;
    batch.m_OptionB = 0;
    batch.m_BitFlagC = 1;
    batch.m_MessageNo = 1;
    batch.m_ScreenNo = m_record->m_AlarmCode != 0 ? 1 : 0;
    batch.m_WordMode = m_word ? 1u : 0u;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_ALARM_BATCH_SETTING, reinterpret_cast<LPARAM>(&batch)) !=
        IDOK)
        return;
    const int channels = UsableChannels(m_count);
    const int alarms = channels * kBits;
    const int message = static_cast<int16_t>(batch.m_MessageNo);
    const int extra = static_cast<int16_t>(batch.m_ScreenNo);
    // A start of 10 for 32 alarms ends at 41, and that last number must still be allowed. 0 means
    // that the alarms get no number and needs no check.
    if (message != 0 && (message < 1 || message + alarms - 1 > kMostMessageNumber))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALARM_CHANNEL_MESSAGE_RANGE), nullptr, MB_OK, 0);
        return;
    }
    if (extra != 0 && (extra < 1 || extra + alarms - 1 > kMostExtraNumber))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALARM_CHANNEL_EXTRA_RANGE), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    DeviceAddress address;
    // Without an address, or when the device manager cannot give it, the texts stay as they are
    // and only the other settings are applied.
    const bool stepped = batch.m_BitTag != 0 && SendToDeviceManager(WM_DM_GET_ADDRESS, batch.m_BitTag,
                                                           reinterpret_cast<LPARAM>(&address)) != 0;
    for (int channel = 0; channel < channels && stepped; ++channel)
    {
        // Word mode spends one address on a channel, bit mode one on every bit.
        const int steps = m_word ? 1 : kBits;
        for (int step = 0; step < steps; ++step)
        {
            CString text;
            SendToDeviceManager(WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&address),
                       reinterpret_cast<LPARAM>(&text));
            const int first = channel * kBits + (m_word ? 0 : step);
            for (int r = first; r < (m_word ? first + kBits : first + 1); ++r)
                m_texts[static_cast<size_t>(r)] = text;
            // Stepped after the text was made, so the first channel or bit gets the chosen address
            // itself.
            SendToDeviceManager(WM_DM_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&address));
        }
    }
    for (int i = 0; i < alarms; ++i)
        if (DeviceAddressRef* item = Item(i))
        {
            item->m_BitCode = batch.m_BitCode;
            item->m_NotUsed = batch.m_NotUsed;
            item->m_OptionB = batch.m_OptionB;
            item->m_BitFlagC = batch.m_BitFlagC;
            item->m_MessageNo = static_cast<uint16_t>(message != 0 ? message + i : 0);
            item->m_ScreenNo = static_cast<uint16_t>(extra != 0 ? extra + i : 0);
        }
    FillGrid();
}

BOOL CAlarmLogSettingChannelPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (m_record != nullptr)
    {
        if (id == IDC_ALSH_SELECTION && HIWORD(wParam) == CBN_SELCHANGE)
        {
            // The choice goes into the record at once, because both dialogs are prepared from
            // m_AlarmCode.
            const int index = static_cast<int>(::SendDlgItemMessageA(m_hWnd, id, CB_GETCURSEL, 0, 0));
            if (index >= 0 && index < 3)
                m_record->m_AlarmCode = static_cast<uint32_t>(index);
            return TRUE;
        }
        if (id == IDC_ALSH_COUNT && HIWORD(wParam) == EN_KILLFOCUS)
        {
            int count = ReadCount();
            // A count out of range is taken as the highest one, but the field keeps what was
            // typed, and OnApply judges it again.
            if (count < 0 || count > MostChannels())
                count = MostChannels();
            if (count != m_count)
            {
                m_count = count;
                FillGrid();
                UpdateButtons();
            }
            return TRUE;
        }
        if (HIWORD(wParam) == BN_CLICKED)
            switch (id)
            {
            case IDC_ALSH_WORD_CHANNELS:
                OnWordChannels();
                return TRUE;
            case IDC_ALSH_BIT_CHANNELS:
                OnBitChannels();
                return TRUE;
            case IDC_ALSH_EDIT:
                RunEditDialog();
                return TRUE;
            case IDC_ALSH_BATCH:
                RunBatchDialog();
                return TRUE;
            default:
                break;
            }
    }
    return CAlarmLogSettingPage::OnCommand(wParam, lParam);
}

BOOL CAlarmLogSettingChannelPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record != nullptr && header != nullptr)
    {
        if (header->idFrom == IDC_ALSH_COUNT_SPIN && header->code == UDN_DELTAPOS)
        {
            int count = std::min(ReadCount(), MostChannels());
            if (count > MostChannels())
                count = MostChannels() - 1;
            // The page counts for itself: a step up from the limit stays there, and a step down
            // from 0 stays at 0. Answering 1 tells the spin control not to make the change a
            // second time.
            count = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta > 0 ? std::min(count + 1, MostChannels())
                                                                         : std::max(count - 1, 0);
            m_count = count;
            Steps::SetNumber(*this, IDC_ALSH_COUNT, m_count);
            FillGrid();
            UpdateButtons();
            *pResult = 1;
            return TRUE;
        }
        if (header->idFrom == IDC_ALSH_GRID && header->code == NM_DBLCLK)
        {
            OnDoubleClick();
            *pResult = 0;
            return TRUE;
        }
    }
    return CAlarmLogSettingPage::OnNotify(wParam, lParam, pResult);
}

LRESULT CAlarmLogSettingChannelPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kBeginEdit && m_record != nullptr)
    {
        m_grid.BeginEdit(static_cast<int>(wParam), static_cast<int>(lParam), kTextEditor);
        return 0;
    }
    if (message == WM_LISTGRID_CELL_EDITED && m_record != nullptr)
    {
        OnCellEdited(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    }
    return CAlarmLogSettingPage::WindowProc(message, wParam, lParam);
}

BOOL CAlarmLogSettingChannelPPage::OnKillActive()
{
    // Without a record OnInitDialog never attached the grid, so it must not be touched.
    if (m_record != nullptr)
        m_grid.ResetEditCell();
    return CAlarmLogSettingPage::OnKillActive();
}

// The alarm whose check failed is selected and scrolled into view before its message shows, so that
// the message is read beside the row it is about; the list takes the focus once it is answered.
BOOL CAlarmLogSettingChannelPPage::RefuseInGrid(int row, const CString& message)
{
    MakeActive();
    m_grid.SelectOnly(row);
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    m_grid.SetFocus();
    return FALSE;
}

// The second numbers are judged for the channels this page counts, so that channels added in this run
// are judged too.
BOOL CAlarmLogSettingChannelPPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    // An entry still open in a cell has to reach the record before the checks below read it.
    m_grid.CommitEdit();
    // Apply can come while the count field still has the focus, so its text is read again instead
    // of relying on m_count.
    const int count = ReadCount();
    if (count < 0 || count > MostChannels())
    {
        MakeActive();
        AfxShowMessageBox(m_hWnd, MessageText(DialogLibraryState::Series().alarmLogCountMessage), nullptr, MB_OK, 0);
        Steps::FocusAndSelect(*this, IDC_ALSH_COUNT);
        return FALSE;
    }
    m_count = count;
    FillGrid();
    const int rows = UsableChannels(m_count) * kBits;
    const bool roc = m_protocol == kRocProtocol;
    for (int row = 0; row < rows; ++row)
    {
        const DeviceAddressRef* item = Item(row);
        // In word mode a channel's first row speaks for all of it, even if excluded; in bit mode
        // excluded rows may go without an address.
        if (item == nullptr || (m_word && row % kBits != 0) || (!m_word && item->m_NotUsed == 1))
            continue;
        AddressTextRequest request;
        request.m_Usage = m_word ? kWordKind : kBitKind;
        request.m_TextKind = static_cast<int32_t>(m_tagKind);
        request.m_AddressText = m_word ? WithoutBit(m_texts[static_cast<size_t>(row)], roc) : m_texts[static_cast<size_t>(row)];
        const int refusal = request.m_AddressText.IsEmpty() ? TXT_MSG_ADDRESS_EMPTY
                                                            : AddressCheck::MessageOfAnswer(AddressCheck::Validate(request));
        if (refusal != 0)
            return RefuseInGrid(row, AddressCheck::MessageTextOf(refusal));
    }
    for (int row = 0; row < rows; ++row)
    {
        const DeviceAddressRef* item = Item(row);
        const int extra = item != nullptr ? static_cast<int16_t>(item->m_ScreenNo) : 0;
        if (extra != 0 && (extra < 1 || extra > kMostExtraNumber))
            return RefuseInGrid(row, MessageText(TXT_MSG_ALARM_CHANNEL_EXTRA_RANGE));
    }
    return TRUE;
}

// Turns the address texts into handles and stores them with the mode and the count; the cells'
// flags and numbers are already in the record by then.
void CAlarmLogSettingChannelPPage::OnOK()
{
    if (m_record == nullptr)
        return;
    CellTableSetting& r = *m_record;
    const int index = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_ALSH_SELECTION, CB_GETCURSEL, 0, 0));
    if (index >= 0 && index < 3)
        r.m_AlarmCode = static_cast<uint32_t>(index);
    r.m_SingleChannelAddress = m_word ? 1u : 0u;
    r.m_ChannelCount = static_cast<uint32_t>(m_count);
    const bool roc = m_protocol == kRocProtocol;
    const int rows = UsableChannels(m_count) * kBits;
    for (int row = 0; row < rows; row += m_word ? kBits : 1)
    {
        const CString text = WithoutBit(m_texts[static_cast<size_t>(row)], roc && m_word);
        const CString stored = m_word ? text : m_texts[static_cast<size_t>(row)];
        // Starts at 0 for each address, so a name the lookup does not resolve cannot inherit the
        // handle of the row before.
        AddressHandle handle = 0;
        CBasePSheet::FindTagByName(m_word ? kWordStoreKind : kBitStoreKind, stored, &handle);
        for (int member = row; member < row + (m_word ? kBits : 1); ++member)
            if (DeviceAddressRef* item = Item(member))
            {
                item->m_AddressText = stored;
                item->m_BitTag = handle;
            }
    }
    // Column widths are kept only on OK; leaving by Cancel drops them.
    ColumnWidths::SaveFrom(kListKey, m_grid, kColumns);
    CAlarmLogSettingPage::OnOK();
}

CPropertyPage* __cdecl CreateAlarmLogSettingChannelPPage(void* record)
{
    return new CAlarmLogSettingChannelPPage(static_cast<CellTableSetting*>(record));
}
