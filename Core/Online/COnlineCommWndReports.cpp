// The library's reports routed to the monitors, the screen-object text view and a registered window.
// Every report's record stays the library's: what the window keeps, it copies.
#include "COnlineCommWnd.h"

#include "CDWordArray.h"
#include "CFrameWnd.h"
#include "CMonitorDlg.h"
#include "CRuntimeClass.h"
#include "CView.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "MessageParam.h"
#include "SeriesTable.h"

namespace
{
// The pane view the live values of the screen objects go to.
constexpr const char* kTextViewClass = "CScreenEntitiesTextView";
} // namespace

// Both flags count: StopOnlineMode clears m_online before it disconnects and OnSuspend sets
// m_suspended, so reports that arrive after either are dropped by the handlers that ask here.
BOOL COnlineCommWnd::TakesReports() const
{
    return m_online && !m_suspended;
}

LRESULT COnlineCommWnd::OnMonitorData(WPARAM wParam, LPARAM lParam)
{
    if (!TakesReports())
        return 1;
    const auto kind = static_cast<WORD>(wParam);
    // An open monitor for the kind takes the data alone. The text view and the registered window
    // get their kinds only while no monitor is open for them.
    if (CMonitorDlg* monitor = Monitor(kind))
        monitor->MonitorData(kind, ParamAs<DataRecord>(lParam));
    else if (kind == ACQUISITION_KIND_OBJECT_LIST)
    {
        SendToTextView(WM_TEXT_VIEW_ONLINE_VALUES, wParam, lParam);
        // Zero means the series has no second message. Otherwise the view gets the same record
        // again under that message, after the values themselves.
        if (const UINT shown = CoreSeries().online.textViewShownMessage)
            SendToTextView(shown, wParam, lParam);
    }
    else if (kind == ACQUISITION_KIND_REGISTERED_WINDOW && m_registeredWindow != nullptr &&
             ::IsWindow(m_registeredWindow))
        ::SendMessageA(m_registeredWindow, WM_ONLINE_REGISTERED_VALUES, wParam, lParam);
    return 1;
}

LRESULT COnlineCommWnd::OnScreenData(WPARAM wParam, LPARAM lParam)
{
    auto* data = ParamAs<OnlineScreenData>(lParam);
    if (!TakesReports() || data == nullptr)
        return 1;
    const auto kind = static_cast<WORD>(wParam);
    // Copied before anything is sent on, because OnOpenPanelScreens reads the popup screens from
    // this copy after the report is over.
    m_screenData.Assign(*data);
    CMonitorDlg* monitor = Monitor(kind);
    if (monitor != nullptr && kind == ACQUISITION_KIND_BASE_SCREEN)
        monitor->ScreenData(kind, data);
    // Without a monitor for the kind the number box follows the panel, so a report for screen 12
    // puts 12 in it.
    if (monitor == nullptr)
        SetScreenBox(data->m_ScreenNumber);
    SendToTextView(WM_TEXT_VIEW_ONLINE_SCREEN, 0, lParam);
    return 1;
}

LRESULT COnlineCommWnd::OnUpdateMonitors(WPARAM wParam, LPARAM lParam)
{
    auto* data = ParamAs<OnlineScreenData>(lParam);
    if (!TakesReports() || data == nullptr)
        return 1;
    const auto kind = static_cast<WORD>(wParam);
    m_screenData.Assign(*data);
    // Popups are only reconciled while the base screen's monitor is open; a tracking report
    // reaches just the text view, and only when no monitor has taken over that kind.
    if (kind == ACQUISITION_KIND_BASE_SCREEN && Monitor(ACQUISITION_KIND_BASE_SCREEN) != nullptr)
    {
        // A popup monitor whose popup is gone closes itself here, before new ones are made.
        for (WORD popupKind = kFirstPopupKind; popupKind <= ACQUISITION_KIND_LAST_POPUP; ++popupKind)
            if (CMonitorDlg* popup = Monitor(popupKind))
                popup->PopupData(1, data);
        OpenNewPopupMonitors(*data);
        SendToTextView(WM_TEXT_VIEW_ONLINE_POPUPS, 0, lParam);
    }
    else if (kind == ACQUISITION_KIND_SCREEN_TRACKING && Monitor(kind) == nullptr)
        SendToTextView(WM_TEXT_VIEW_ONLINE_POPUPS, 0, lParam);
    return 1;
}

LRESULT COnlineCommWnd::OnSettingsChanged(WPARAM, LPARAM)
{
    if (!m_online)
        return 1;
    // FindTextView also renews m_textView, the handle SendToTextView relies on, so this handler
    // refreshes the view and ties later reports to it.
    if (HWND view = FindTextView())
        return ::SendMessageA(view, WM_CORE_PANE_VIEW_REFRESH, 0, 0);
    return 1;
}

LRESULT COnlineCommWnd::OnRefreshList(WPARAM, LPARAM lParam)
{
    if (!m_online)
        return 1;
    // Only an lParam of exactly 1 is passed as 1; any other value, 2 for instance, becomes 0.
    if (HWND view = FindTextView())
        return ::SendMessageA(view, WM_TEXT_VIEW_ONLINE_LIVE, 0, lParam == 1 ? 1 : 0);
    return 1;
}

// The first pane window of the main frame whose view is the screen-object text view.
HWND COnlineCommWnd::FindTextView()
{
    // Cleared first, so that an early exit or a search without a hit leaves no old handle behind
    // for SendToTextView.
    m_textView = nullptr;
    HWND frame = MainWindow();
    const CRuntimeClass* textViewClass = CRuntimeClass::FromName(kTextViewClass);
    if (frame == nullptr || textViewClass == nullptr)
        return nullptr;
    CDWordArray windows;
    ::SendMessageA(frame, WM_CORE_MAIN_GET_PANE_WINDOWS, 0, Ptr(windows));
    for (INT_PTR index = 0; index < windows.GetSize(); ++index)
    {
        // The array holds handles as 32-bit values. Window handles have no more than 32
        // significant bits, so widening them loses nothing in a 64-bit build.
        auto handle = reinterpret_cast<HWND>(static_cast<uintptr_t>(windows[index]));
        // The permanent map knows only windows that have a lasting C++ object; for others it gives
        // null, which dynamic_cast passes on to the test below.
        auto* view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(handle));
        if (view != nullptr && view->IsKindOf(textViewClass))
        {
            m_textView = handle;
            break;
        }
    }
    return m_textView;
}

LRESULT COnlineCommWnd::SendToTextView(UINT message, WPARAM wParam, LPARAM lParam)
{
    // No search is made here: until FindTextView has found the view, or once its window is
    // destroyed, the message is dropped and the answer is 0.
    if (m_textView == nullptr || !::IsWindow(m_textView))
        return 0;
    return ::SendMessageA(m_textView, message, wParam, lParam);
}
