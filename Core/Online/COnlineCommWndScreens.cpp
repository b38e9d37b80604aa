// The panel's screen: the screen-number box, going to a screen with its back and forward history,
// and opening in the editor the screens the panel shows.
#include "COnlineCommWnd.h"

#include "CFrameWnd.h"
#include "CMonitorDlg.h"
#include "COnlineToolBar.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The history list a move records the screen it leaves in.
constexpr int kBackList = 0;
// RecordHistory compares with this value only, so any other list number counts as the back list.
constexpr int kForwardList = 2;
} // namespace

// The range test comes first and spares the project manager a question about 0, a negative number
// or one above m_maximumScreen. That limit is fetched in OnStart, so the check depends on a start
// having been made.
BOOL COnlineCommWnd::IsValidScreen(int number) const
{
    if (number < 1 || number > m_maximumScreen)
        return FALSE;
    int32_t screen = number;
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_NUMBER_EXISTS, 0, Ptr(screen)) != 0;
}

// The message text with the number as its argument, then the kind of screen meant.
void COnlineCommWnd::ShowScreenMessage(UINT textNumber, int number)
{
    // The number goes in as text with a blank on each side, " 12 " for 12, so the fetched format
    // has to take a string argument and not an integer.
    CString format, argument, kind, message;
    FetchMessageText(textNumber, format);
    argument.Format(" %d ", number);
    SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, 0, Ptr(kind));
    message.Format(format, static_cast<LPCSTR>(argument));
    AfxMessageBox(message + " " + kind, MB_OK);
}

HWND COnlineCommWnd::MainWindow() const
{
    return m_mainFrame != nullptr ? m_mainFrame->GetSafeHwnd() : nullptr;
}

// What the user typed comes first. If there is no bar, or the box is empty or holds anything but
// digits, the main frame's number is used, and -1 means that neither gave one.
int COnlineCommWnd::ScreenBoxNumber() const
{
    int number = 0;
    if (m_controlBar != nullptr && m_controlBar->ReadScreenNumber(number))
        return number;
    int16_t shown = 0;
    HWND frame = MainWindow();
    if (frame != nullptr && ::SendMessageA(frame, WM_CORE_MAIN_GET_SCREEN_NUMBER, 0, Ptr(shown)) == 1)
        return shown;
    return -1;
}

// The box and the main frame each keep the number, and ScreenBoxNumber may read either, so both
// are set together.
void COnlineCommWnd::SetScreenBox(int number)
{
    if (m_controlBar != nullptr)
        m_controlBar->ShowScreenNumber(number);
    if (HWND frame = MainWindow())
        ::SendMessageA(frame, WM_CORE_MAIN_SET_SCREEN_NUMBER, 0, number);
}

void COnlineCommWnd::FocusScreenBox()
{
    if (m_controlBar != nullptr)
        m_controlBar->FocusScreenBox();
}

LRESULT COnlineCommWnd::OnGotoScreen(WPARAM wParam, LPARAM lParam)
{
    return GotoScreen(static_cast<int>(wParam), static_cast<int>(lParam));
}

// Answers 0 when offline, when the project does not hold the screen or when the library refuses
// it. Only an answer of 1 restarts the monitor and enters the history; any other non-zero answer
// still moves the number box.
LRESULT COnlineCommWnd::GotoScreen(int list, int number)
{
    if (!m_online)
        return 0;
    if (!IsValidScreen(number))
    {
        ShowScreenMessage(TXT_MSG_ONLINE_INVALID_SCREEN, number);
        FocusScreenBox();
        return 0;
    }
    LRESULT answer = SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_CHANGE_SCREEN, 0, number);
    if (answer == 0)
    {
        ShowScreenMessage(TXT_MSG_ONLINE_SCREEN_REFUSED, number);
        FocusScreenBox();
        // The refused number is replaced by the screen the panel is still on.
        SetScreenBox(m_currentScreen);
        return 0;
    }
    SetScreenBox(number);
    if (m_mainFrame != nullptr && m_mainFrame->GetSafeHwnd() != nullptr)
        m_mainFrame->SetFocus();
    CMonitorDlg* screen = Monitor(ACQUISITION_KIND_BASE_SCREEN);
    if (answer == 1 && screen != nullptr)
    {
        // The popups belong to the screen being left, so they are closed before the base monitor
        // is given its new number and started again.
        ClosePopupMonitors();
        screen->ScreenDataRecord().m_ScreenNumber = static_cast<uint16_t>(number);
        screen->Refresh();
        // The monitor's own answer replaces the library's, so a monitor that fails to start keeps
        // the move out of the history and leaves m_currentScreen as it was.
        answer = screen->Start();
        if (screen->GetSafeHwnd() != nullptr)
            screen->ShowWindow(SW_SHOW);
    }
    if (answer == 1 && number != m_currentScreen)
    {
        // Recorded before m_currentScreen changes, since the entry is the screen being left. Going
        // to the screen already shown adds nothing.
        RecordHistory(list, m_currentScreen);
        m_currentScreen = number;
    }
    return answer;
}

// The screen left goes to the forward list when going back, else to the back list; a full list
// first drops its oldest entry. Before the first screen is known there is nothing to record.
void COnlineCommWnd::RecordHistory(int list, int leftScreen)
{
    if (leftScreen < 0)
        return;
    CWordArray& history = list == kForwardList ? m_forwardHistory : m_backHistory;
    if (history.GetSize() >= HISTORY_LIMIT)
        history.RemoveAt(0);
    history.Add(static_cast<WORD>(leftScreen));
}

// With 3 and 7 in the back list and screen 9 shown, this takes out 7 and goes there, and
// GotoScreen puts 9 in the forward list. OnGoForward then takes 9 out and puts 7 in the back list
// again.
LRESULT COnlineCommWnd::OnGoBack(WPARAM, LPARAM)
{
    if (m_backHistory.GetSize() == 0)
        return 0;
    const int last = static_cast<int>(m_backHistory.GetSize()) - 1;
    const int screen = m_backHistory[last];
    m_backHistory.RemoveAt(last);
    GotoScreen(kForwardList, screen);
    return 0;
}

LRESULT COnlineCommWnd::OnGoForward(WPARAM, LPARAM)
{
    if (m_forwardHistory.GetSize() == 0)
        return 0;
    const int last = static_cast<int>(m_forwardHistory.GetSize()) - 1;
    const int screen = m_forwardHistory[last];
    m_forwardHistory.RemoveAt(last);
    GotoScreen(kBackList, screen);
    return 0;
}

LRESULT COnlineCommWnd::OnCanGoForward(WPARAM, LPARAM)
{
    return m_forwardHistory.GetSize() != 0 ? 1 : 0;
}

LRESULT COnlineCommWnd::OnCanGoBack(WPARAM, LPARAM)
{
    return m_backHistory.GetSize() != 0 ? 1 : 0;
}

LRESULT COnlineCommWnd::OnClearHistory(WPARAM, LPARAM)
{
    m_backHistory.RemoveAll();
    m_forwardHistory.RemoveAll();
    return 1;
}

LRESULT COnlineCommWnd::OnNotifyFrame(WPARAM, LPARAM lParam)
{
    const int number = static_cast<int>(lParam);
    // A negative number stands for no screen and leaves the box untouched.
    if (number >= 0)
        SetScreenBox(number);
    return 1;
}

LRESULT COnlineCommWnd::OnFocusInput(WPARAM, LPARAM)
{
    FocusScreenBox();
    return 1;
}

LRESULT COnlineCommWnd::OnGotoScreenNumber(WPARAM, LPARAM lParam)
{
    return GotoScreen(kBackList, static_cast<int>(lParam));
}

// The base screen the project manager's screen handle stands for: its number in the high word.
int COnlineCommWnd::ScreenNumberOf(LRESULT screen)
{
    int32_t packed = 0;
    if (screen == 0 || SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_NUMBER_AND_KIND, static_cast<WPARAM>(screen),
                                  Ptr(packed)) == 0)
        return -1;
    // The shift is done unsigned: 0x000C0001 gives 12, and a packed value with its top bit set
    // stays positive instead of looking like the -1 of a failure.
    return static_cast<int>(static_cast<uint32_t>(packed) >> 16);
}

// Used by the first, last, next and previous commands. The out parameter carries the address of an
// int32_t, may be zero, and is written only when GotoScreen answers 1, so a caller must not read
// it after any other answer.
LRESULT COnlineCommWnd::GotoNeighbour(WPARAM direction, LPARAM from, WPARAM out)
{
    LRESULT screen = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_NEIGHBOUR_SCREEN, direction, from);
    const int number = ScreenNumberOf(screen);
    if (number < 0)
        return 0;
    LRESULT answer = GotoScreen(kBackList, number);
    if (answer == 1)
        if (auto* reached = reinterpret_cast<int32_t*>(out))
            *reached = number;
    return answer;
}

LRESULT COnlineCommWnd::OnGotoFirstScreen(WPARAM wParam, LPARAM)
{
    return GotoNeighbour(PM_NEIGHBOUR_FIRST, 0, wParam);
}

LRESULT COnlineCommWnd::OnGotoLastScreen(WPARAM wParam, LPARAM)
{
    return GotoNeighbour(PM_NEIGHBOUR_LAST, 0, wParam);
}

LRESULT COnlineCommWnd::OnGotoNextScreen(WPARAM wParam, LPARAM lParam)
{
    // The caller gives a screen number, but the neighbour search starts from the project manager's
    // screen handle, so the number is looked up first. A number without a screen ends the command
    // with 0.
    LRESULT from = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(lParam), 0);
    if (from == 0)
        return 0;
    return GotoNeighbour(PM_NEIGHBOUR_NEXT, from, wParam);
}

LRESULT COnlineCommWnd::OnGotoPreviousScreen(WPARAM wParam, LPARAM lParam)
{
    LRESULT from = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(lParam), 0);
    if (from == 0)
        return 0;
    return GotoNeighbour(PM_NEIGHBOUR_PREVIOUS, from, wParam);
}

// A screen number the project does not hold is skipped.
void COnlineCommWnd::OpenProjectScreen(int number, int kind)
{
    LRESULT screen = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(number), kind);
    if (screen != 0)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_OPEN_SCREEN, 0, screen);
}

LRESULT COnlineCommWnd::OnOpenPanelScreens(WPARAM, LPARAM)
{
    int16_t number = 0;
    HWND frame = MainWindow();
    if (frame == nullptr || ::SendMessageA(frame, WM_CORE_MAIN_GET_SCREEN_NUMBER, 0, Ptr(number)) != 1)
        return 0;
    OpenProjectScreen(number, 0);
    // The popup slots come from the last report copied into m_screenData; a zero slot is empty and
    // skipped. They are opened from the highest slot down, as kind 1 where the base screen is kind
    // 0.
    for (int slot = kPopupSlots - 1; slot >= 0; --slot)
        if (uint16_t popup = m_screenData.PopupScreen(slot))
            OpenProjectScreen(popup, 1);
    return 1;
}
