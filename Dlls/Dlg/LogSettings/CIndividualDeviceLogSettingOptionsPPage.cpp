#include "LogSettings/CIndividualDeviceLogSettingOptionsPPage.h"

#include <commctrl.h>

#include <algorithm>

#include "LogSettings/CIndividualDeviceLogSettingGeneralPPage.h"
#include "LogSettings/CIndividualDeviceLogSettingPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "LogSettings/DeviceLogPageSteps.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CIndividualDeviceLogSettingOptionsPPage, CPropertyPage)

using Steps = GeneralPageSteps;
using LogSteps = DeviceLogPageSteps;
using Sheet = CIndividualDeviceLogSettingPSheet;
using Page = CIndividualDeviceLogSettingOptionsPPage;

namespace
{
constexpr char kWidthsKey[] = "CHANNEL_ADVANCED_SETTINGS";
constexpr int kMinimumWidth = 10;
constexpr uint32_t kDiffers = 0xFFFFFFFFu;
constexpr uint32_t kOneItem = 149;
constexpr uint32_t kItemFromTypeColumn = 148;
constexpr uint32_t kAllItems = 150;
// A channel's logging code while it is not in use (the merged template of channels that differ: -1).
constexpr uint32_t kNotInUse = 1;
constexpr int kTypeColumn = 2;
constexpr int kLabelColumn = 4;

constexpr int kFormatTexts[7] = {TXT_UI_DATA_TYPE_BIN16,    TXT_UI_DATA_TYPE_SIGNED16, TXT_UI_DATA_TYPE_BIN32,
                                 TXT_UI_DATA_TYPE_SIGNED32, TXT_UI_DATA_TYPE_BCD4,     TXT_UI_DATA_TYPE_BCD8,
                                 TXT_UI_DATA_TYPE_FLOAT32};

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

CString TypeText(const LogItemSetting& item)
{
    return UiText(item.m_ItemDisplayFlag == 1 ? TXT_UI_DEVLOG_TYPE_SIGNED : TXT_UI_DEVLOG_TYPE_UNSIGNED);
}

CString FormatText(const LogItemSetting& item)
{
    return UiText(item.m_ItemDataType < 7 ? kFormatTexts[item.m_ItemDataType] : kFormatTexts[0]);
}

// The item dialog (code 93) on the item; true on IDOK.
bool RunItemDialog(LogItemSetting& item)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DEVICE_LOG_ITEM,
                      reinterpret_cast<LPARAM>(&item)) == IDOK;
}

} // namespace

Page::CIndividualDeviceLogSettingOptionsPPage() : CPropertyPage(IDD_SEVA_DEVLOG_OPTIONS) {}

Page::CIndividualDeviceLogSettingOptionsPPage(LogSettingsTable* record)
    : CPropertyPage(IDD_SEVA_DEVLOG_OPTIONS), m_record(record)
{
    if (record != nullptr)
        m_number = Sheet::ShownNumberOf(*record);
}

Page::~CIndividualDeviceLogSettingOptionsPPage()
{
    if (m_previewFont != nullptr)
        ::DeleteObject(m_previewFont);
}

int Page::MostItemsOf(const LogSettings& channel)
{
    return channel.m_SourceOption == 1 ? 64 : 128;
}

LogItemSetting Page::NewItemOf(const LogSettings& channel)
{
    LogItemSetting item;
    item.m_ItemDataType = channel.m_SourceOption == 1 ? 2 : 0;
    item.m_SourceOptionCopy = channel.m_SourceOption == 1 ? 1 : 0;
    return item;
}

int64_t Page::LogMemoryOf(const LogSettingsTable& table, int projectChannels, int logRecords)
{
    const int count = std::min(projectChannels, static_cast<int>(table.m_Entries.GetSize()));
    int64_t inUse = 0;
    int64_t items = 0;
    for (int j = table.m_SelectedChannel == -1 ? 1 : 0; j < count; ++j)
    {
        const LogSettings& channel = table.m_Entries[j];
        if (channel.m_LoggingCode != 0)
            continue;
        ++inUse;
        items += channel.m_ItemCount;
    }
    return static_cast<int64_t>(logRecords) * (inUse * 6 + items * 2);
}

LogSettings* Page::Channel() const
{
    return m_record != nullptr ? Sheet::ChannelOf(*m_record, m_record->m_SelectedChannel) : nullptr;
}

int Page::MostItems() const
{
    const LogSettings* channel = Channel();
    return channel != nullptr ? MostItemsOf(*channel) : 128;
}

BOOL Page::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_DLOPT_GRID));
    m_grid.PreSubclassWindow();
    const LogSettings* channel = Channel();
    m_labelByMessage = channel != nullptr && channel->m_NumericColumnNames == 1;
    FillColumns();
    Steps::SetSpinRange(*this, IDC_DLOPT_ITEM_COUNT_SPIN, 1, MostItems());
    m_shownCount = channel != nullptr ? static_cast<int>(std::min<uint32_t>(channel->m_ItemCount, 999)) : 0;
    ::SetDlgItemTextA(m_hWnd, IDC_DLOPT_ITEM_COUNT, m_shownCount != 0 ? Number(m_shownCount) : CString());
    ::SendDlgItemMessageA(m_hWnd, IDC_DLOPT_ITEM_COUNT, EM_LIMITTEXT, 3, 0);
    Steps::Check(*this, IDC_DLOPT_BY_MESSAGE, m_labelByMessage);
    Steps::SetSpinRange(*this, IDC_DLOPT_FIRST_MESSAGE_SPIN, 1, kMostMessage);
    Steps::Show(*this, {IDC_DLOPT_NAME_EDITOR}, false);
    m_firstMessage = channel != nullptr ? static_cast<int>(channel->m_TitleNumber) : 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_DLOPT_LABEL, EM_LIMITTEXT, 40, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_DLOPT_NAME_EDITOR, EM_LIMITTEXT, 40, 0);
    ShowLabelControls();
    return TRUE;
}

BOOL Page::OnSetActive()
{
    LogSettings* channel = Channel();
    if (GetSafeHwnd() != nullptr && channel != nullptr)
    {
        Steps::SetSpinRange(*this, IDC_DLOPT_ITEM_COUNT_SPIN, 1, MostItems());
        CPropertySheet* sheet = static_cast<CPropertySheet*>(GetParent());
        CPropertyPage* first = sheet != nullptr && sheet->GetPageCount() > 0 ? sheet->GetPage(0) : nullptr;
        auto* general =
            first != nullptr && first->IsKindOf(RUNTIME_CLASS(CIndividualDeviceLogSettingGeneralPPage))
                ? static_cast<CIndividualDeviceLogSettingGeneralPPage*>(first)
                : nullptr;
        if (general != nullptr && general->m_ItemListReset == 1)
        {
            m_shownCount = 1;
            ::SetDlgItemTextA(m_hWnd, IDC_DLOPT_ITEM_COUNT, "1");
            m_firstMessage = 1;
            if (channel->m_LogItems.GetSize() > 1)
                channel->m_LogItems.SetSize(1);
            channel->m_TitleText = UiText(TXT_UI_LOG_LABEL);
            m_labelByMessage = false;
            Steps::Check(*this, IDC_DLOPT_BY_MESSAGE, false);
            OnLabelMode();
            general->m_ItemListReset = 0;
        }
        const int number = m_record->m_SelectedChannel;
        if (number == -1)
            Steps::Enable(*this, {IDC_DLOPT_CHANNEL}, false);
        else
        {
            ::SetDlgItemTextA(m_hWnd, IDC_DLOPT_CHANNEL, Number(number));
            // Another channel brings its own items and label.
            if (number != m_number)
            {
                m_number = number;
                m_shownCount = static_cast<int>(std::min<uint32_t>(channel->m_ItemCount, 999));
                ::SetDlgItemTextA(m_hWnd, IDC_DLOPT_ITEM_COUNT, Number(m_shownCount));
                m_labelByMessage = channel->m_NumericColumnNames == 1;
                m_firstMessage = static_cast<int>(channel->m_TitleNumber);
                Steps::Check(*this, IDC_DLOPT_BY_MESSAGE, m_labelByMessage);
                ShowLabelControls();
            }
        }
        if (m_shownCount >= 1 && m_shownCount <= MostItems())
            RefreshItemGrid();
        EnableEditing(channel->m_LoggingCode != kNotInUse);
    }
    return CPropertyPage::OnSetActive();
}

// A channel not in use keeps no items and no label in the project's file: the page offers none while
// the General page leaves the channel off (a merged template of channels that differ stays open).
void Page::EnableEditing(bool inUse)
{
    Steps::Enable(*this,
                  {IDC_DLOPT_ITEM_COUNT, IDC_DLOPT_ITEM_COUNT_SPIN, IDC_DLOPT_GRID, IDC_DLOPT_SET_ALL,
                   IDC_DLOPT_EDIT_ITEM, IDC_DLOPT_BY_MESSAGE, IDC_DLOPT_LABEL, IDC_DLOPT_FIRST_MESSAGE,
                   IDC_DLOPT_FIRST_MESSAGE_SPIN, IDC_DLOPT_CHOOSE_MESSAGE},
                  inUse);
}

void Page::FillColumns()
{
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, kColumns, kMinimumWidth);
    const int headers[kColumns] = {TXT_UI_DEVLOG_COLUMN_ITEM, TXT_UI_DEVLOG_COLUMN_ADDRESS,
                                   TXT_UI_DEVLOG_COLUMN_DATA_TYPE, TXT_UI_DEVLOG_COLUMN_FORMAT,
                                   m_labelByMessage ? TXT_UI_CHANNEL_COLUMN_NUMBER
                                                    : TXT_UI_DEVLOG_COLUMN_NAME};
    m_grid.SetDrawMode(2);
    for (int column = 0; column < kColumns; ++column)
        m_grid.InsertColumn(column, UiText(headers[column]),
                            column == 0 || column == kLabelColumn ? LVCFMT_RIGHT : LVCFMT_LEFT,
                            widths[static_cast<size_t>(column)]);
}

// Items past the item array are no rows; a label number counts on to 32000 and stays there.
void Page::RefreshItemGrid()
{
    m_grid.DeleteAllItems();
    LogSettings* channel = Channel();
    if (channel == nullptr)
        return;
    CString source;
    if (channel->m_SourceTag != 0)
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, channel->m_SourceTag,
                   reinterpret_cast<LPARAM>(&source));
    if (source.IsEmpty())
        return;
    DeviceAddress running;
    SendToDeviceManager(WM_DM_GET_ADDRESS, channel->m_SourceTag,
               reinterpret_cast<LPARAM>(&running));
    const bool tagAddress = running.m_AddressKind == 2 || running.m_AddressKind == 3;
    uint32_t message = 0;
    const int count =
        static_cast<int>(std::min<int64_t>(channel->m_ItemCount, channel->m_LogItems.GetSize()));
    int row = 0;
    for (int j = 0; j < count; ++j)
    {
        LogItemSetting& item = channel->m_LogItems[j];
        if (item.m_ItemDisplayFlag == kDiffers || item.m_ItemDataType == kDiffers ||
            item.m_ItemNumber == kDiffers)
            continue;
        CString address;
        SendToDeviceManager(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&running),
                   reinterpret_cast<LPARAM>(&address));
        if (!tagAddress)
            for (int step = 0; step < (channel->m_SourceOption == 1 ? 2 : 1); ++step)
                SendToDeviceManager(WM_DM_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&running));
        m_grid.InsertItem(row, Number(j + 1));
        m_grid.SetItemText(row, 1, address);
        m_grid.SetItemText(row, 2, TypeText(item));
        m_grid.SetItemText(row, 3, FormatText(item));
        if (!m_labelByMessage)
        {
            if (item.m_ItemName.IsEmpty())
                item.m_ItemName.Format("Data%03d", j + 1);
            m_grid.SetItemText(row, kLabelColumn, item.m_ItemName);
        }
        else
        {
            if (item.m_ItemNumber != 0)
                message = item.m_ItemNumber;
            else
            {
                if (message < static_cast<uint32_t>(kMostMessage))
                    ++message;
                item.m_ItemNumber = message;
            }
            m_grid.SetItemText(row, kLabelColumn, Number(static_cast<long>(item.m_ItemNumber)));
        }
        m_grid.SetItemData(row, static_cast<DWORD_PTR>(j));
        ++row;
    }
}

void Page::ShowLabelControls()
{
    Steps::Show(*this,
                {IDC_DLOPT_MESSAGE_LABEL, IDC_DLOPT_FIRST_MESSAGE, IDC_DLOPT_FIRST_MESSAGE_SPIN,
                 IDC_DLOPT_CHOOSE_MESSAGE, IDC_DLOPT_MESSAGE_PREVIEW},
                m_labelByMessage);
    Steps::Show(*this, {IDC_DLOPT_LABEL}, !m_labelByMessage);
    if (m_labelByMessage)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_DLOPT_FIRST_MESSAGE, Number(m_firstMessage != 0 ? m_firstMessage : 1));
        ShowPreview();
        return;
    }
    const LogSettings* channel = Channel();
    const CString label = channel != nullptr ? channel->m_TitleText : CString();
    ::SetDlgItemTextA(m_hWnd, IDC_DLOPT_LABEL, label.IsEmpty() ? UiText(TXT_UI_LOG_LABEL) : label);
}

// The message's text in its own font, else in its panel font at the size panel fonts show on the PC.
void Page::ShowPreview()
{
    TextFontRecord message;
    const int number = LogSteps::NumberAt(*this, IDC_DLOPT_FIRST_MESSAGE);
    HWND preview = ::GetDlgItem(m_hWnd, IDC_DLOPT_MESSAGE_PREVIEW);
    if (number >= 1 && number <= kMostMessage && MessagePreview::Fetch(number, message))
    {
        LOGFONTA font = MessagePreview::FontOf(message);
        if (message.m_OwnFontFlag == 0)
        {
            int32_t points = 0;
            SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CELL_FONT_SIZE, 0, reinterpret_cast<LPARAM>(&points));
            HDC screen = ::GetDC(m_hWnd);
            font.lfHeight = -::MulDiv(points, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
            ::ReleaseDC(m_hWnd, screen);
            font.lfOutPrecision = 2;
            font.lfClipPrecision = 0;
            font.lfQuality = 1;
            font.lfPitchAndFamily = 1;
        }
        m_previewFont = MessagePreview::SetFont(preview, m_previewFont, font);
    }
    ::SetWindowTextA(preview, message.m_Text);
}

void Page::OnLabelMode()
{
    m_labelByMessage = Steps::IsChecked(*this, IDC_DLOPT_BY_MESSAGE);
    if (LogSettings* channel = Channel())
    {
        if (m_labelByMessage)
            channel->m_NumericColumnNames = 1;
        else if (channel->m_NumericColumnNames == 1)
            channel->m_NumericColumnNames = 0;
    }
    ShowLabelControls();
    while (m_grid.DeleteColumn(0))
        ;
    FillColumns();
    RefreshItemGrid();
}

void Page::SetCount(int count)
{
    LogSettings* channel = Channel();
    if (channel == nullptr || count < 0)
        return;
    const int before = static_cast<int>(channel->m_LogItems.GetSize());
    channel->m_ItemCount = static_cast<uint32_t>(count);
    channel->m_LogItems.SetSize(count);
    for (int i = before; i < count; ++i)
        channel->m_LogItems[i] = NewItemOf(*channel);
    m_shownCount = count;
    RefreshItemGrid();
}

void Page::OnCountTyped()
{
    if (LogSteps::IsEmpty(*this, IDC_DLOPT_ITEM_COUNT))
        return;
    const int count = LogSteps::NumberAt(*this, IDC_DLOPT_ITEM_COUNT);
    m_shownCount = count;
    if (count >= 1 && count <= MostItems())
        SetCount(count);
}

void Page::OnCountStep(int delta)
{
    const int value = LogSteps::NumberAt(*this, IDC_DLOPT_ITEM_COUNT);
    const int most = MostItems();
    int count = -1;
    if (delta > 0)
        count = std::min(value + 1, most);
    else if (value != 1)
        count = value > most ? most - 1 : value - 1;
    if (count < 0)
        return;
    m_grid.SetRedraw(FALSE);
    SetCount(count);
    ::SetDlgItemTextA(m_hWnd, IDC_DLOPT_ITEM_COUNT, Number(count));
    m_grid.SetRedraw(TRUE);
}

void Page::SetAllItems()
{
    LogSettings* channel = Channel();
    if (channel == nullptr)
        return;
    LogItemSetting pattern = NewItemOf(*channel);
    pattern.m_NumberedFlag = m_labelByMessage ? 1 : 0;
    pattern.m_Mode = kAllItems;
    if (!RunItemDialog(pattern))
        return;
    const int count = LogSteps::NumberAt(*this, IDC_DLOPT_ITEM_COUNT);
    if (count < 1 || count > MostItems())
    {
        m_grid.DeleteAllItems();
        return;
    }
    const int items =
        static_cast<int>(std::min<int64_t>(channel->m_ItemCount, channel->m_LogItems.GetSize()));
    for (int i = 0; i < items; ++i)
    {
        LogItemSetting& item = channel->m_LogItems[i];
        item.m_Mode = kOneItem;
        item.m_ItemNumber =
            pattern.m_ItemNumber != 0
                ? std::min<uint32_t>(pattern.m_ItemNumber + static_cast<uint32_t>(i), kMostMessage)
                : 0;
        item.m_ItemDisplayFlag = pattern.m_ItemDisplayFlag;
        item.m_ItemDataType = pattern.m_ItemDataType;
        item.m_ItemName = pattern.m_ItemName;
        item.m_NumberedFlag = m_labelByMessage ? 1 : 0;
    }
    RefreshItemGrid();
}

int Page::SelectedRow() const
{
    return static_cast<int>(
        ::SendMessageA(m_grid.GetSafeHwnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void Page::RewriteRow(int row)
{
    LogSettings* channel = Channel();
    const int j = static_cast<int>(m_grid.GetItemData(row));
    if (channel == nullptr || j < 0 || j >= channel->m_LogItems.GetSize())
        return;
    const LogItemSetting& item = channel->m_LogItems[j];
    m_grid.SetItemText(row, 2, TypeText(item));
    m_grid.SetItemText(row, 3, FormatText(item));
    if (m_labelByMessage)
        m_grid.SetItemText(row, kLabelColumn,
                           item.m_ItemNumber != 0 ? Number(static_cast<long>(item.m_ItemNumber)) : CString());
    else
        m_grid.SetItemText(row, kLabelColumn, item.m_ItemName);
}

void Page::EditItem(int row, int column)
{
    LogSettings* channel = Channel();
    if (channel == nullptr || row < 0 || row >= m_grid.GetItemCount())
        return;
    const int j = static_cast<int>(m_grid.GetItemData(row));
    if (j < 0 || j >= channel->m_LogItems.GetSize())
        return;
    LogItemSetting item = channel->m_LogItems[j];
    item.m_ItemPosition = static_cast<uint32_t>(j + 1);
    item.m_NumberedFlag = m_labelByMessage ? 1 : 0;
    item.m_SourceOptionCopy = channel->m_SourceOption == 1 ? 1 : 0;
    item.m_Mode = column == kTypeColumn ? kItemFromTypeColumn : kOneItem;
    if (!RunItemDialog(item))
        return;
    channel->m_LogItems[j] = item;
    RewriteRow(row);
}

void Page::ChooseItemMessage(int row)
{
    LogSettings* channel = Channel();
    if (channel == nullptr || row < 0 || row >= m_grid.GetItemCount())
        return;
    const int j = static_cast<int>(m_grid.GetItemData(row));
    if (j < 0 || j >= channel->m_LogItems.GetSize())
        return;
    const CString cell = m_grid.GetItemText(row, kLabelColumn);
    int chosen = cell.IsEmpty() ? 1 : std::atoi(cell);
    if (!MessagePreview::Choose(chosen) || !m_labelByMessage)
        return;
    channel->m_LogItems[j].m_ItemNumber = static_cast<uint16_t>(chosen);
    m_grid.SetItemText(row, kLabelColumn, Number(static_cast<uint16_t>(chosen)));
}

void Page::ChooseFirstMessage()
{
    int chosen = LogSteps::NumberAt(*this, IDC_DLOPT_FIRST_MESSAGE);
    if (!MessagePreview::Choose(chosen))
        return;
    ::SetDlgItemTextA(m_hWnd, IDC_DLOPT_FIRST_MESSAGE, Number(chosen));
    OnFirstMessageTyped();
}

void Page::OnFirstMessageTyped()
{
    if (LogSteps::IsEmpty(*this, IDC_DLOPT_FIRST_MESSAGE))
        return;
    const int number = LogSteps::NumberAt(*this, IDC_DLOPT_FIRST_MESSAGE);
    if (number < 1 || number > kMostMessage)
        return;
    m_firstMessage = number;
    ShowPreview();
}

void Page::StartNameEdit(int row)
{
    RECT cell = {};
    if (!m_grid.GetSubItemRect(row, kLabelColumn, LVIR_BOUNDS, cell))
        return;
    m_grid.EnsureVisible(row, FALSE);
    m_grid.GetSubItemRect(row, kLabelColumn, LVIR_BOUNDS, cell);
    ::MapWindowPoints(m_grid.GetSafeHwnd(), m_hWnd, reinterpret_cast<POINT*>(&cell), 2);
    HWND editor = ::GetDlgItem(m_hWnd, IDC_DLOPT_NAME_EDITOR);
    ::SetWindowPos(editor, HWND_TOP, cell.left, cell.top, cell.right - cell.left - 2,
                   cell.bottom - cell.top - 1, SWP_SHOWWINDOW);
    ::SetWindowTextA(editor, m_grid.GetItemText(row, kLabelColumn));
    ::SetFocus(editor);
    ::SendMessageA(editor, EM_SETSEL, 0, -1);
    m_editedRow = row;
}

void Page::EndNameEdit(bool keep)
{
    HWND editor = ::GetDlgItem(m_hWnd, IDC_DLOPT_NAME_EDITOR);
    const int row = m_editedRow;
    m_editedRow = -1;
    ::ShowWindow(editor, SW_HIDE);
    LogSettings* channel = Channel();
    if (!keep || row < 0 || channel == nullptr)
    {
        ::SetFocus(m_grid.GetSafeHwnd());
        return;
    }
    const int j = static_cast<int>(m_grid.GetItemData(row));
    if (j < 0 || j >= channel->m_LogItems.GetSize())
        return;
    const CString name = Steps::TextOf(*this, IDC_DLOPT_NAME_EDITOR);
    m_grid.SetItemText(row, kLabelColumn, name);
    channel->m_LogItems[j].m_ItemName = name;
}

BOOL Page::PreTranslateMessage(MSG* pMsg)
{
    HWND editor = ::GetDlgItem(m_hWnd, IDC_DLOPT_NAME_EDITOR);
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == editor &&
        (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
    {
        EndNameEdit(pMsg->wParam == VK_RETURN);
        return TRUE;
    }
    if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_grid.GetSafeHwnd())
    {
        if (m_editedRow >= 0)
            EndNameEdit(true);
        else
            ::ShowWindow(editor, SW_HIDE);
    }
    return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL Page::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == EN_KILLFOCUS && id == IDC_DLOPT_ITEM_COUNT)
        OnCountTyped();
    else if (code == EN_KILLFOCUS && id == IDC_DLOPT_FIRST_MESSAGE)
        OnFirstMessageTyped();
    else if (code == BN_CLICKED && id == IDC_DLOPT_BY_MESSAGE)
        OnLabelMode();
    else if (code == BN_CLICKED && id == IDC_DLOPT_SET_ALL)
        SetAllItems();
    else if (code == BN_CLICKED && id == IDC_DLOPT_EDIT_ITEM)
        EditItem(SelectedRow(), 0);
    else if (code == BN_CLICKED && id == IDC_DLOPT_CHOOSE_MESSAGE)
        ChooseFirstMessage();
    else
        return CPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL Page::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr)
        return CPropertyPage::OnNotify(wParam, lParam, pResult);
    if (header->code == UDN_DELTAPOS && header->idFrom == IDC_DLOPT_ITEM_COUNT_SPIN)
    {
        OnCountStep(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        *pResult = 1;
        return TRUE;
    }
    if (header->code == UDN_DELTAPOS && header->idFrom == IDC_DLOPT_FIRST_MESSAGE_SPIN)
    {
        const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        const int number =
            std::max(1, std::min(kMostMessage,
                                 LogSteps::NumberAt(*this, IDC_DLOPT_FIRST_MESSAGE) + (delta > 0 ? 1 : -1)));
        ::SetDlgItemTextA(m_hWnd, IDC_DLOPT_FIRST_MESSAGE, Number(number));
        OnFirstMessageTyped();
        *pResult = 1;
        return TRUE;
    }
    if (header->code == NM_DBLCLK && header->idFrom == IDC_DLOPT_GRID)
    {
        const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        if (click->iSubItem == kLabelColumn)
        {
            if (m_labelByMessage)
                ChooseItemMessage(click->iItem);
            else if (click->iItem >= 0)
                StartNameEdit(click->iItem);
        }
        else
            EditItem(click->iItem, click->iSubItem);
        *pResult = 0;
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL Page::OnApply()
{
    LogSettings* channel = Channel();
    if (GetSafeHwnd() == nullptr || channel == nullptr)
        return CPropertyPage::OnApply();
    const int count = LogSteps::NumberAt(*this, IDC_DLOPT_ITEM_COUNT);
    const bool emptyPasses = LogSteps::IsEmpty(*this, IDC_DLOPT_ITEM_COUNT) && channel->m_ItemCount == 0;
    if (!emptyPasses && (count < 1 || count > MostItems()))
    {
        LogSteps::Refuse(*this, IDC_DLOPT_ITEM_COUNT, MessageText(TXT_MSG_DEVLOG_ITEM_COUNT_RANGE), 0);
        return FALSE;
    }
    if (m_labelByMessage)
    {
        const int first = LogSteps::NumberAt(*this, IDC_DLOPT_FIRST_MESSAGE);
        if (first < 1 || first > kMostMessage)
        {
            Steps::FocusAndSelect(*this, IDC_DLOPT_FIRST_MESSAGE);
            return FALSE;
        }
    }
    // A channel switched off adds nothing to the log memory, and its page offers no item count to lower:
    // its OK is not held by the other channels. Whether it is in use is the channel's own code, as the
    // General page left it (the page's controls may still show an earlier state).
    ProjectSettingsBundle bundle;
    if (channel->m_LoggingCode != kNotInUse &&
        SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) == 1)
    {
        const ProjectSettings& settings = bundle.m_Settings;
        const int64_t others = static_cast<int64_t>(settings.m_LinkAreaSizes[0] / 16) * 2 +
                               static_cast<int64_t>(settings.m_LinkAreaSizes[1]) * 2 +
                               static_cast<int64_t>(settings.m_OperationLogEntryCount) * 28 +
                               static_cast<int64_t>(bundle.m_CellTable.m_AlarmLogEntryCount) * 20;
        const int64_t needed =
            others + LogMemoryOf(*m_record, static_cast<int>(bundle.m_LoggingSettings.m_EntryCount),
                                 settings.m_LogSampleCount);
        if (needed > kLogMemory)
        {
            LogSteps::Refuse(*this, IDC_DLOPT_ITEM_COUNT, MessageText(TXT_MSG_LOG_MEMORY_FULL), 0);
            return FALSE;
        }
    }
    OnOK();
    return TRUE;
}

void Page::OnOK()
{
    LogSettings* channel = Channel();
    if (GetSafeHwnd() != nullptr && channel != nullptr)
    {
        ColumnWidths::SaveFrom(kWidthsKey, m_grid, kColumns);
        if (m_labelByMessage)
            channel->m_TitleNumber =
                static_cast<uint32_t>(LogSteps::NumberAt(*this, IDC_DLOPT_FIRST_MESSAGE));
        else
            channel->m_TitleText = Steps::TextOf(*this, IDC_DLOPT_LABEL);
    }
    CPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateIndividualDeviceLogSettingOptionsPPage(void* record)
{
    return new CIndividualDeviceLogSettingOptionsPPage(static_cast<LogSettingsTable*>(record));
}
