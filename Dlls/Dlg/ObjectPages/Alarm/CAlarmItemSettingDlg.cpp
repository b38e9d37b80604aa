#include "ObjectPages/Alarm/CAlarmItemSettingDlg.h"

#include <commctrl.h>

#include "ObjectPages/Alarm/AlarmEntrySteps.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Project/CellTableSetting.h"
#include "SlotTable.h"

using Steps = GeneralPageSteps;

namespace
{
constexpr int32_t kSeveral = -1;

void ShowSigned(HWND dialog, int id, int32_t value)
{
    CString text;
    if (value != kSeveral)
        text.Format("%d", static_cast<int>(value));
    ::SetDlgItemTextA(dialog, id, text);
}
} // namespace

CAlarmItemSettingDlg::CAlarmItemSettingDlg(DeviceAddressRef* item, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_ALARM_ITEM_SETTING, pParentWnd), m_item(item)
{
}

CAlarmItemSettingDlg::~CAlarmItemSettingDlg()
{
    DeletePreviewFont();
}

bool CAlarmItemSettingDlg::SeveralAlarms() const
{
    return static_cast<int16_t>(m_item->m_BitNo) == kSeveral;
}

int32_t CAlarmItemSettingDlg::PairValue(bool first, bool second, int32_t firstValue)
{
    if (first)
        return firstValue;
    return second ? 1 - firstValue : kSeveral;
}

void CAlarmItemSettingDlg::SetPair(int first, int second, int32_t value, int32_t firstValue)
{
    Steps::Check(*this, first, value != kSeveral && value == firstValue);
    Steps::Check(*this, second, value != kSeveral && value != firstValue);
}

int32_t CAlarmItemSettingDlg::PairOf(int first, int second, int32_t firstValue)
{
    return PairValue(Steps::IsChecked(*this, first), Steps::IsChecked(*this, second), firstValue);
}

BOOL CAlarmItemSettingDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    const DeviceAddressRef& item = *m_item;
    ShowSigned(m_hWnd, IDC_ALITEM_CHANNEL, static_cast<int16_t>(item.m_ChannelNo));
    ShowSigned(m_hWnd, IDC_ALITEM_BIT, static_cast<int16_t>(item.m_BitNo));
    m_address.SubclassWindow(::GetDlgItem(m_hWnd, IDC_ALITEM_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_address});
    ::SetDlgItemTextA(m_hWnd, IDC_ALITEM_ADDRESS, item.m_AddressText);
    m_handle = item.m_BitTag;

    SetPair(IDC_ALITEM_OPTION_A_1, IDC_ALITEM_OPTION_A_0, static_cast<int32_t>(item.m_BitCode), 1);
    SetPair(IDC_ALITEM_USED, IDC_ALITEM_NOT_USED, static_cast<int32_t>(item.m_NotUsed), 0);
    SetPair(IDC_ALITEM_OPTION_B_0, IDC_ALITEM_OPTION_B_1, static_cast<int32_t>(item.m_OptionB), 0);
    SetPair(IDC_ALITEM_OPTION_C_0, IDC_ALITEM_OPTION_C_1, static_cast<int32_t>(item.m_BitFlagC), 0);

    Steps::Check(*this, IDC_ALITEM_NUMBERING, true);
    Steps::SetSpinRange(*this, IDC_ALITEM_MESSAGE_SPIN, 1, kHighestMessage);
    Steps::SetSpinRange(*this, IDC_ALITEM_SCREEN_SPIN, 1, kHighestScreen);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALITEM_MESSAGE, EM_LIMITTEXT, 5, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALITEM_SCREEN, EM_LIMITTEXT, 4, 0);

    // the change handler previews from here on: the first text shows the item's message
    m_attached = true;
    const int message = static_cast<int16_t>(item.m_MessageNo);
    if (message >= 1)
        ShowSigned(m_hWnd, IDC_ALITEM_MESSAGE, message);
    else
        ::SetDlgItemTextA(m_hWnd, IDC_ALITEM_MESSAGE, " ");
    if (message == 0)
    {
        Steps::Check(*this, IDC_ALITEM_NUMBERING, false);
        Steps::Enable(*this, {IDC_ALITEM_MESSAGE, IDC_ALITEM_MESSAGE_SPIN, IDC_ALITEM_CHOOSE_MESSAGE}, false);
    }
    ::SetDlgItemTextA(m_hWnd, IDC_ALITEM_SCREEN, " ");
    if (item.m_ScreenMode == 0)
        Steps::Enable(*this, {IDC_ALITEM_SCREEN, IDC_ALITEM_SCREEN_SPIN}, false);
    else if (static_cast<int16_t>(item.m_ScreenNo) > 0)
        ShowSigned(m_hWnd, IDC_ALITEM_SCREEN, static_cast<int16_t>(item.m_ScreenNo));
    UpdateControls();
    return TRUE;
}

void CAlarmItemSettingDlg::UpdateControls()
{
    const bool used = Steps::IsChecked(*this, IDC_ALITEM_USED);
    Steps::Enable(*this,
                  {IDC_ALITEM_OPTION_B_FRAME, IDC_ALITEM_OPTION_B_0, IDC_ALITEM_OPTION_B_1,
                   IDC_ALITEM_OPTION_C_FRAME, IDC_ALITEM_OPTION_C_0, IDC_ALITEM_OPTION_C_1,
                   IDC_ALITEM_NUMBERING, IDC_ALITEM_MESSAGE_FRAME, IDC_ALITEM_MESSAGE_LABEL,
                   IDC_ALITEM_PREVIEW},
                  used);
    Steps::Enable(*this, {IDC_ALITEM_MESSAGE, IDC_ALITEM_CHOOSE_MESSAGE, IDC_ALITEM_MESSAGE_SPIN},
                  used && Steps::IsChecked(*this, IDC_ALITEM_NUMBERING));
    Steps::Enable(*this, {IDC_ALITEM_SCREEN_LABEL, IDC_ALITEM_SCREEN, IDC_ALITEM_SCREEN_SPIN},
                  used && m_item->m_ScreenMode != 0);
}

void CAlarmItemSettingDlg::OnMessageNoSwitch()
{
    const bool on = Steps::IsChecked(*this, IDC_ALITEM_NUMBERING);
    Steps::Enable(*this, {IDC_ALITEM_MESSAGE, IDC_ALITEM_MESSAGE_SPIN, IDC_ALITEM_CHOOSE_MESSAGE}, on);
    if (!on)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_ALITEM_MESSAGE, "");
        return;
    }
    const int number = Steps::NumberOf(*this, IDC_ALITEM_MESSAGE);
    ShowSigned(m_hWnd, IDC_ALITEM_MESSAGE, number < 1 ? 1 : number);
}

void CAlarmItemSettingDlg::OnSelectMessage()
{
    int number = static_cast<int16_t>(m_item->m_MessageNo);
    if (MessagePreview::Choose(number))
        ShowSigned(m_hWnd, IDC_ALITEM_MESSAGE, number);
}

void CAlarmItemSettingDlg::OnMessageNoChange()
{
    if (!m_attached)
        return;
    const int number = Steps::NumberOf(*this, IDC_ALITEM_MESSAGE);
    if (number < 1)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_ALITEM_PREVIEW, " ");
        return;
    }
    ShowMessagePreview(number);
    const LRESULT length = ::SendDlgItemMessageA(m_hWnd, IDC_ALITEM_MESSAGE, WM_GETTEXTLENGTH, 0, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALITEM_MESSAGE, EM_SETSEL, static_cast<WPARAM>(length), length);
}

void CAlarmItemSettingDlg::DeletePreviewFont()
{
    if (m_previewFont != nullptr)
        ::DeleteObject(m_previewFont);
    m_previewFont = nullptr;
}

// The message in its own font, else in the panel font of its font number.
void CAlarmItemSettingDlg::ShowMessagePreview(int number)
{
    TextFontRecord message;
    CPartsObjectPSheet::ResetTextFontRecord(message);
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number),
                   reinterpret_cast<LPARAM>(&message)) == 0)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_ALITEM_PREVIEW, "");
        return;
    }
    LOGFONTA font = {};
    if (message.m_OwnFontFlag == 1 && message.m_OwnFont != nullptr)
        font = message.m_OwnFont->m_LogFont;
    else
    {
        int kind = 0;
        int fontNumber = static_cast<int>(message.m_FontNumber);
        CPartsObjectPSheet::GetPanelFont(font, &kind, &fontNumber, 0);
    }
    DeletePreviewFont();
    m_previewFont = ::CreateFontIndirectA(&font);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALITEM_PREVIEW, WM_SETFONT, reinterpret_cast<WPARAM>(m_previewFont),
                          TRUE);
    ::SetDlgItemTextA(m_hWnd, IDC_ALITEM_PREVIEW, CPartsObjectPSheet::EscapeLineBreaks(message.m_Text));
}

BOOL CAlarmItemSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_ALITEM_MESSAGE && code == EN_CHANGE)
    {
        OnMessageNoChange();
        return TRUE;
    }
    if (code == BN_CLICKED)
    {
        switch (id)
        {
        case IDC_ALITEM_BROWSE:
            AlarmEntrySteps::Browse(*this, IDC_ALITEM_ADDRESS, AlarmEntrySteps::UseKindOf(*m_item));
            return TRUE;
        case IDC_ALITEM_CHOOSE_MESSAGE:
            OnSelectMessage();
            return TRUE;
        case IDC_ALITEM_NUMBERING:
            OnMessageNoSwitch();
            return TRUE;
        case IDC_ALITEM_USED:
        case IDC_ALITEM_NOT_USED:
            UpdateControls();
            return TRUE;
        default:
            break;
        }
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

BOOL CAlarmItemSettingDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == IDC_ALITEM_MESSAGE_SPIN && header->code == UDN_DELTAPOS)
    {
        const int step = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        const int number = Steps::NumberOf(*this, IDC_ALITEM_MESSAGE);
        ShowMessagePreview(step < 1 ? number - 1 : number + 1);
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

// An enabled number must lie in 1..highest; 0 (or blank) passes only for several alarms.
bool CAlarmItemSettingDlg::CheckNumber(int editId, int highest)
{
    const int value = Steps::NumberOf(*this, editId);
    if ((value == 0 && SeveralAlarms()) || (value >= 1 && value <= highest))
        return true;
    CString message;
    message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), 1, highest);
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
    GeneralPageSteps::FocusAndSelect(*this, editId);
    return false;
}

void CAlarmItemSettingDlg::OnOK()
{
    if (Steps::IsEnabled(*this, IDC_ALITEM_SCREEN) && !CheckNumber(IDC_ALITEM_SCREEN, kHighestScreen))
        return;
    if (Steps::IsChecked(*this, IDC_ALITEM_NUMBERING) && !CheckNumber(IDC_ALITEM_MESSAGE, kHighestMessage))
        return;
    const CString text = Steps::TextOf(*this, IDC_ALITEM_ADDRESS);
    const int32_t useKind = AlarmEntrySteps::UseKindOf(*m_item);
    // the address is decided before anything goes into the item
    CString addressText = text;
    uint32_t handle = m_item->m_BitTag;
    const bool unusedBit =
        m_item->m_WordMode == 0 && text.IsEmpty() && Steps::IsChecked(*this, IDC_ALITEM_NOT_USED);
    if (!unusedBit)
    {
        if (!(text.IsEmpty() && SeveralAlarms()) &&
            !AlarmEntrySteps::CheckAddress(*this, IDC_ALITEM_ADDRESS, useKind, true))
            return;
        if (text.IsEmpty())
            handle = 0;
        else
        {
            handle = AlarmEntrySteps::Register(useKind, text);
            if (handle == 0)
            {
                AlarmEntrySteps::RefuseRegistration(*this, IDC_ALITEM_ADDRESS);
                return;
            }
        }
    }
    m_handle = handle;
    DeviceAddressRef& item = *m_item;
    item.m_AddressText = addressText;
    item.m_BitTag = handle;
    item.m_BitCode = static_cast<uint32_t>(PairOf(IDC_ALITEM_OPTION_A_1, IDC_ALITEM_OPTION_A_0, 1));
    item.m_OptionB = static_cast<uint32_t>(PairOf(IDC_ALITEM_OPTION_B_0, IDC_ALITEM_OPTION_B_1, 0));
    item.m_BitFlagC = static_cast<uint32_t>(PairOf(IDC_ALITEM_OPTION_C_0, IDC_ALITEM_OPTION_C_1, 0));
    item.m_NotUsed = static_cast<uint32_t>(PairOf(IDC_ALITEM_USED, IDC_ALITEM_NOT_USED, 0));
    int message = 0;
    if (Steps::IsChecked(*this, IDC_ALITEM_NUMBERING))
    {
        message = Steps::NumberOf(*this, IDC_ALITEM_MESSAGE);
        if (message == 0)
            message = kSeveral;
    }
    item.m_MessageNo = static_cast<uint16_t>(message);
    item.m_ScreenNo =
        static_cast<uint16_t>(item.m_ScreenMode != 0 ? Steps::NumberOf(*this, IDC_ALITEM_SCREEN) : 0);
    DeletePreviewFont();
    EndDialog(IDOK);
}
