#include "CNumericEdit.h"

#include <cstdlib>

#include "CString.h"
#include "MessageBox.h"
#include "SlotTable.h"
#include "UiText.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
// The previous-key-state bit of WM_KEYDOWN: set for an auto-repeated key.
constexpr LPARAM kRepeatedKeyBit = 1 << 30;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CNumericEdit, CEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()
// clang-format on

void CNumericEdit::SetInt(int value)
{
    CString text;
    text.Format("%d", value);
    SetWindowText(text);
}

int CNumericEdit::GetInt() const
{
    CString text;
    GetWindowText(text);
    return atoi(text);
}

void CNumericEdit::SetRange(int minValue, int maxValue)
{
    m_minValue = minValue;
    m_maxValue = maxValue;
}

void CNumericEdit::SelectForCorrection()
{
    SetFocus();
    SetSel(0, -1);
}

BOOL CNumericEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd != GetSafeHwnd() || pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN)
        return CEdit::PreTranslateMessage(pMsg);
    if ((pMsg->lParam & kRepeatedKeyBit) != 0)
        return TRUE;
    return OnEnter() ? CEdit::PreTranslateMessage(pMsg) : TRUE;
}

BOOL CNumericEdit::OnEnter()
{
    switch (m_kind)
    {
    case KIND_GOTO_SCREEN:
        return GoToScreen();
    case KIND_POSITION_FIELD:
        if (m_owner != nullptr && !m_owner->ApplyField(*this))
            SelectForCorrection();
        return FALSE;
    case KIND_RANGED_VALUE:
        ApplyRangedValue();
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL CNumericEdit::GoToScreen()
{
    return SendToSlot(SLOT_ONLINE, WM_ONLINE_GOTO_SCREEN, 0, static_cast<LPARAM>(GetInt())) == 1;
}

void CNumericEdit::ApplyRangedValue()
{
    CString text;
    GetWindowText(text);
    const int number = atoi(text);
    if (IsHubInteger(text) && number >= m_minValue && number <= m_maxValue)
    {
        SendToSlot(SLOT_CORE, WM_CORE_SEND_ACTIVE_OBJECTS, 0, static_cast<LPARAM>(number));
        return;
    }
    ShowRangeError(TXT_MSG_VALUE_OUT_OF_RANGE, m_minValue, m_maxValue, MB_ICONHAND);
    SelectForCorrection();
}

void CNumericEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (m_kind == KIND_POSITION_FIELD && m_owner != nullptr)
        m_owner->LeaveField(*this);
    CEdit::OnKillFocus(pNewWnd);
}

BOOL IsHubInteger(const CString& text)
{
    CString checked = text;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&checked), reinterpret_cast<LPARAM>(&valid));
    return valid != 0;
}

void ShowRangeError(UINT textNumber, int low, int high, UINT icon)
{
    CString format;
    FetchMessageText(textNumber, format);
    CString message;
    message.Format(format, low, high);
    AfxMessageBox(message, icon);
}
