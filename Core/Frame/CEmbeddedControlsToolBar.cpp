#include "Frame/CEmbeddedControlsToolBar.h"

#include <cstdio>

#include "CWinApp.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "ControlBarStyles.h"
#include "CControlBar.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CEmbeddedControlsToolBar, CToolBar)
    ON_NOTIFY(UDN_DELTAPOS, CEmbeddedControlsToolBar::kSpinId, OnDeltaPos)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr int kFieldWidth = 32;
constexpr int kFieldHeight = 22;
constexpr int kSpinWidth = 12;
constexpr int kNumberMax = 999;
constexpr UINT kControlStyle = 0x20;
} // namespace

BOOL CEmbeddedControlsToolBar::AddControl(UINT id, int type)
{
    if (type == kNumberField)
    {
        m_numberFieldId = id;
        CRect field(0, 0, kFieldWidth, kFieldHeight);
        if (!m_numberField.Create(WS_CHILD | WS_BORDER | ES_NUMBER | ES_CENTER, field, this, id))
            return FALSE;
        CRect spin(0, 0, kSpinWidth, kFieldHeight);
        if (!m_numberSpin.Create(WS_CHILD | UDS_SETBUDDYINT | UDS_ARROWKEYS, spin, this, kSpinId))
            return FALSE;
        m_numberSpin.SetBuddy(&m_numberField);
        m_numberSpin.SetRange32(0, kNumberMax);
        ::SendMessageA(m_numberField.GetSafeHwnd(), EM_LIMITTEXT, 3, 0);
        m_numberField.SetKind(CNumericEdit::KIND_RANGED_VALUE);
        m_numberField.SetRange(0, kNumberMax);
    }
    else if (type == kList)
    {
        int32_t mode = 0;
        if (CWnd* main = AfxGetMainWnd())
            ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_COMMAND_TO_MODE, id,
                           reinterpret_cast<LPARAM>(&mode));
        if (mode == 1)
        {
            m_zoomListId = id;
            if (!m_zoomList.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 71, 1000), this, id))
                return FALSE;
            for (int position = kZoomPosition; position <= kZoomPosition + 2; ++position)
                SetButtonInfo(position, id, kControlStyle, -1);
        }
        else if (mode == 2)
        {
            m_secondListId = id;
            if (!m_secondList.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 96, 500), this, id))
                return FALSE;
            for (int position = kSecondListPosition; position <= kSecondListPosition + 3; ++position)
                SetButtonInfo(position, id, kControlStyle, -1);
            SetButtonInfo(kSecondListPosition + 4, id, kControlStyle | 0x1, -1);
        }
        else
            return FALSE;
    }
    else
        return FALSE;
    m_bVerticalLayout = TRUE;
    HorizontalLayout();
    return TRUE;
}

void CEmbeddedControlsToolBar::HorizontalLayout()
{
    m_bVerticalLayout = FALSE;
    if (m_numberField.GetSafeHwnd() != nullptr)
    {
        SetButtonInfo(kNumberPosition, m_numberFieldId, 0, 32);
        SetButtonInfo(kNumberPosition + 1, m_numberFieldId, 0, 32);
        CRect place;
        GetItemRect(kNumberPosition, &place);
        m_numberField.MoveWindow(place.left, place.top, kFieldWidth, kFieldHeight);
        m_numberSpin.MoveWindow(place.left + kFieldWidth, place.top, kSpinWidth, kFieldHeight);
        m_numberField.ShowWindow(SW_SHOW);
        m_numberSpin.ShowWindow(SW_SHOW);
    }
    for (CComboBox* list : {static_cast<CComboBox*>(&m_zoomList), static_cast<CComboBox*>(&m_secondList)})
    {
        if (list->GetSafeHwnd() == nullptr)
            continue;
        CRect place;
        GetItemRect(list == &m_zoomList ? kZoomPosition : kSecondListPosition, &place);
        CRect current;
        list->GetWindowRect(&current);
        list->MoveWindow(place.left, place.top, current.Width(), current.Height());
        list->ShowWindow(SW_SHOW);
        list->Invalidate();
    }
    Invalidate();
}

void CEmbeddedControlsToolBar::VerticalLayout()
{
    m_bVerticalLayout = TRUE;
    SetButtonInfo(kNumberPosition, kVerticalNumberCommand, 0, 4);
    if (m_numberField.GetSafeHwnd() != nullptr)
    {
        m_numberField.ShowWindow(SW_HIDE);
        m_numberSpin.ShowWindow(SW_HIDE);
    }
    if (m_zoomList.GetSafeHwnd() != nullptr)
    {
        SetButtonInfo(kZoomPosition, m_zoomListId, 0, -1);
        m_zoomList.ShowWindow(SW_SHOW);
        m_zoomList.Invalidate();
    }
    if (m_secondList.GetSafeHwnd() != nullptr)
    {
        SetButtonInfo(kSecondListPosition, m_secondListId, 0, -1);
        m_secondList.ShowWindow(SW_SHOW);
        m_secondList.Invalidate();
    }
}

CSize CEmbeddedControlsToolBar::CurrentSize() const
{
    SIZE size = {0, 0};
    ::SendMessageA(m_hWnd, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    return CSize(size);
}

CSize CEmbeddedControlsToolBar::CalcDynamicLayout(int, DWORD mode)
{
    if ((mode & LM_COMMIT) != 0)
    {
        if ((mode & LM_VERTDOCK) != 0 && !m_bVerticalLayout)
            VerticalLayout();
        else if ((mode & LM_VERTDOCK) == 0 && m_bVerticalLayout)
            HorizontalLayout();
        return CurrentSize();
    }
    const BOOL wantHorizontal = (mode & LM_HORZ) != 0;
    if (wantHorizontal != !m_bVerticalLayout)
    {
        const BOOL wasVertical = m_bVerticalLayout;
        if (wantHorizontal)
            HorizontalLayout();
        else
            VerticalLayout();
        CSize size = CurrentSize();
        if (wasVertical)
            VerticalLayout();
        else
            HorizontalLayout();
        return size;
    }
    return CurrentSize();
}

void CEmbeddedControlsToolBar::SetNumber(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    m_numberField.SetWindowText(text);
}

void CEmbeddedControlsToolBar::EnableNumber(BOOL enable)
{
    m_numberField.EnableWindow(enable);
    m_numberSpin.EnableWindow(enable);
}

void CEmbeddedControlsToolBar::OnDeltaPos(NMHDR* header, LRESULT* result)
{
    auto* change = reinterpret_cast<NMUPDOWN*>(header);
    int value = m_numberSpin.GetPos32();
    if (change->iDelta == 1)
        ++value;
    else if (change->iDelta == -1)
        --value;
    if (value >= 0 && value <= kNumberMax)
        SendToSlot(SLOT_CORE, WM_CORE_SEND_ACTIVE_OBJECTS, 0, value);
    *result = 0;
}
