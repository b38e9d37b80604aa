#include "ObjectPages/Alarm/CChannelIndividualSettingDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Messages/MessageFont.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr DWORD kChannelSettingHelp = 0x300C3;
constexpr char kChannelWidthsKey[] = "CHANNEL_INDIVIDUAL_SETTING";
constexpr int kChannelColumns = 5;
constexpr int kChannelMinimumWidth = 25;
constexpr int kChannelDefaultWidth = 1500;
constexpr int32_t kChannelAddressKind = 6;
constexpr WPARAM kChannelAddressHelp = 35;
constexpr int kMessageColumn = 4;

struct ChannelColumn
{
    int heading;
    int format;
};
constexpr ChannelColumn kChannelColumnRows[kChannelColumns] = {
    {TXT_UI_CHANNEL_COLUMN_BIT, LVCFMT_RIGHT},     {TXT_UI_CHANNEL_COLUMN_USED, LVCFMT_LEFT},
    {TXT_UI_CHANNEL_COLUMN_STATE, LVCFMT_LEFT},    {TXT_UI_CHANNEL_COLUMN_NUMBER, LVCFMT_LEFT},
    {TXT_UI_CHANNEL_COLUMN_MESSAGE, LVCFMT_LEFT}};

// The panel font of the two values as the message column draws it.
LOGFONTA PanelFont(int kind, int number)
{
    LOGFONTA font = {};
    CPartsObjectPSheet::GetPanelFont(font, &kind, &number, 0);
    font.lfOutPrecision = OUT_STRING_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = FIXED_PITCH;
    font.lfHeight = 0;
    return font;
}
} // namespace

CChannelIndividualSettingDlg::CChannelIndividualSettingDlg(ChannelIndividualRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_CHANNEL_SETTING, pParentWnd), m_record(record), m_usedOn(UiText(TXT_UI_CHANNEL_USED_ON)),
      m_usedOff(UiText(TXT_UI_CHANNEL_USED_OFF)), m_stateOff(UiText(TXT_UI_CHANNEL_STATE_OFF)),
      m_stateOn(UiText(TXT_UI_CHANNEL_STATE_ON))
{
}

int32_t CChannelIndividualSettingDlg::MessageNumberOf(const CString& rowLabel, int32_t baseNumber, int32_t channel)
{
    const int dash = rowLabel.ReverseFind('-');
    const int32_t bit = std::atoi(static_cast<LPCSTR>(rowLabel) + dash + 1);
    return baseNumber + (channel - 1) * ChannelIndividualRecord::kBitsShown + bit;
}

BOOL CChannelIndividualSettingDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kChannelSettingHelp);
    m_address.SubclassWindow(::GetDlgItem(m_hWnd, IDC_CHANNEL_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_address});
    m_address.SetWindowText(m_record->m_AddressText);
    m_baseNumber = m_record->m_BaseMessageNumber;
    m_channel = m_record->m_ChannelNumber;
    SetUpGrid();
    FillRows();
    return TRUE;
}

void CChannelIndividualSettingDlg::SetUpGrid()
{
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_CHANNEL_GRID));
    m_grid.PreSubclassWindow();
    const std::vector<int> widths =
        ColumnWidths::Load(kChannelWidthsKey, kChannelColumns, kChannelMinimumWidth, kChannelDefaultWidth);
    m_grid.SetRowHeight(CListGridCtrl::WorkspaceRowHeight());
    m_grid.SetDrawMode(3);
    m_grid.m_gridLines = 1;
    CString faceName;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&faceName));
    for (int column = 0; column < kChannelColumns; ++column)
    {
        m_grid.InsertColumn(column, UiText(kChannelColumnRows[column].heading), kChannelColumnRows[column].format,
                            widths[static_cast<size_t>(column)]);
        m_grid.SetCellFontName(faceName, column, 0);
    }
    m_grid.AddRecordColumn(kMessageColumn);
    m_grid.SetDrawMode(2);
}

void CChannelIndividualSettingDlg::FillRows()
{
    m_grid.DeleteAllItems();
    for (int bit = 0; bit < ChannelIndividualRecord::kBitsShown; ++bit)
    {
        CString label;
        label.Format("%d-%d", static_cast<int>(m_channel), bit);
        m_grid.InsertItem(bit, label);
        ShowFlags(bit);
        ShowMessage(bit, MessageNumberOf(label, m_baseNumber, m_channel));
    }
}

void CChannelIndividualSettingDlg::ShowFlags(int row)
{
    const ChannelBitEntry& entry = m_record->m_Entries[static_cast<size_t>(row)];
    m_grid.SetItemText(row, 1, entry.m_Used != 0 ? m_usedOn : m_usedOff);
    m_grid.SetItemText(row, 2, entry.m_State != 0 ? m_stateOn : m_stateOff);
}

// The message in its own font, else in the panel font of its first font number.
void CChannelIndividualSettingDlg::ShowMessage(int row, int32_t number)
{
    CString shown;
    LOGFONTA font = PanelFont(0, 0);
    if (number != 0)
    {
        TextFontRecord message;
        CPartsObjectPSheet::ResetTextFontRecord(message);
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(&message));
        shown = CPartsObjectPSheet::EscapeLineBreaks(message.m_Text);
        font = message.m_OwnFontFlag != 0 && message.m_OwnFont != nullptr ? message.m_OwnFont->m_LogFont
                                                                          : PanelFont(0, message.m_FontNumber);
    }
    CString numberText;
    numberText.Format("%d", static_cast<int>(number));
    m_grid.SetItemText(row, 3, numberText);
    m_grid.SetRowRecordText(row, shown);
    m_grid.SetCellFont(font, kMessageColumn, row);
    m_grid.SetItemText(row, kMessageColumn, shown);
}

BOOL CChannelIndividualSettingDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != IDC_CHANNEL_GRID)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    switch (header->code)
    {
    case NM_DBLCLK:
        OnDoubleClick();
        break;
    case NM_CLICK:
        SelectRow(m_grid.GetEditRow());
        break;
    case LVN_KEYDOWN:
        OnKey(reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey);
        break;
    default:
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    }
    *pResult = 1;
    return TRUE;
}

void CChannelIndividualSettingDlg::OnDoubleClick()
{
    const int row = m_grid.GetEditRow();
    const int column = m_grid.GetEditColumn();
    if (row < 0 || row >= m_grid.GetItemCount())
        return;
    if (column == 1)
    {
        if (m_grid.GetItemText(row, 1) == m_usedOff)
        {
            m_grid.SetItemText(row, 1, m_usedOn);
            m_grid.SetItemText(row, 2, m_stateOff);
            ShowMessage(row, MessageNumberOf(m_grid.GetItemText(row, 0), m_baseNumber, m_channel));
        }
        else
        {
            m_grid.SetItemText(row, 1, m_usedOff);
            for (int cleared = 2; cleared <= kMessageColumn; ++cleared)
                m_grid.SetItemText(row, cleared, "");
            m_grid.SetRowRecordText(row, "");
        }
    }
    else if (column == 2)
    {
        m_grid.SetItemText(row, 2, m_grid.GetItemText(row, 2) == m_stateOff ? m_stateOn : m_stateOff);
    }
    SelectRow(row);
}

void CChannelIndividualSettingDlg::SelectRow(int row)
{
    if (row < 0 || row >= m_grid.GetItemCount())
        return;
    m_grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_grid.EnsureVisible(row, FALSE);
}

// Up and down move the selection one row and stop at the ends; other keys leave no row selected.
void CChannelIndividualSettingDlg::OnKey(WORD key)
{
    const int selected = m_grid.GetNextItem(-1, LVNI_SELECTED);
    for (int row = 0; row < m_grid.GetItemCount(); ++row)
        m_grid.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    const int last = m_grid.GetItemCount() - 1;
    if (key == VK_UP)
        SelectRow(selected <= 0 ? 0 : selected - 1);
    else if (key == VK_DOWN)
        SelectRow(selected < 0 ? 0 : (selected >= last ? last : selected + 1));
}

void CChannelIndividualSettingDlg::ShowAddressHelp()
{
    AddressTextRequest request;
    request.m_Usage = kChannelAddressKind;
    m_address.GetWindowText(request.m_AddressText);
    SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kChannelAddressHelp, reinterpret_cast<LPARAM>(&request));
    AskTagProtocolKind(m_tagProtocolKind);
    m_address.SetWindowText(request.m_AddressText);
}

BOOL CChannelIndividualSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CHANNEL_ADDRESS_HELP)
        ShowAddressHelp();
    else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CHANNEL_RESET)
        for (int row = 0; row < m_grid.GetItemCount(); ++row)
            ShowFlags(row);
    else
        return CBaseDlg::OnCommand(wParam, lParam);
    return TRUE;
}

bool CChannelIndividualSettingDlg::CheckAddress()
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    m_tagProtocolKind = static_cast<int32_t>(settings.m_TagProtocolKind);
    AddressTextRequest request;
    request.m_Usage = kChannelAddressKind;
    request.m_TextKind = m_tagProtocolKind;
    return AddressCheck::CheckEdit(*this, IDC_CHANNEL_ADDRESS, request) != FALSE;
}

void CChannelIndividualSettingDlg::OnOK()
{
    if (!CheckAddress())
        return;
    m_address.GetWindowText(m_record->m_AddressText);
    for (int row = 0; row < m_grid.GetItemCount() && row < ChannelIndividualRecord::kBitsShown; ++row)
    {
        ChannelBitEntry& entry = m_record->m_Entries[static_cast<size_t>(row)];
        entry.m_Used = m_grid.GetItemText(row, 1).CompareNoCase(m_usedOn) == 0 ? 1 : 0;
        entry.m_State = m_grid.GetItemText(row, 2).CompareNoCase(m_stateOff) != 0 ? 1 : 0;
    }
    ColumnWidths::SaveFrom(kChannelWidthsKey, m_grid, kChannelColumns);
    EndDialog(IDOK);
}
