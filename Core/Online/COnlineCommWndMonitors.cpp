// The monitor windows: one a kind, kept in the map from opening to closing. A monitor leaves the map
// before it is closed, so that the close it reports finds nothing left to do, and each is closed and
// deleted once.
#include "COnlineCommWnd.h"

#include "CFrameWnd.h"
#include "CMonitorDlg.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageParam.h"
#include "SlotTable.h"

// A monitor found here need not have a window: OpenMonitor leaves one in the map whose creation
// failed, so callers test GetSafeHwnd before using it as a window.
CMonitorDlg* COnlineCommWnd::Monitor(WORD kind) const
{
    void* monitor = nullptr;
    return m_monitors.Lookup(kind, monitor) ? static_cast<CMonitorDlg*>(monitor) : nullptr;
}

LRESULT COnlineCommWnd::OnShowScreenMonitor(WPARAM, LPARAM)
{
    return ToggleMonitor(ACQUISITION_KIND_BASE_SCREEN);
}

LRESULT COnlineCommWnd::OnShowHostMonitor(WPARAM, LPARAM)
{
    if (!ProjectUsesHostStations())
        return 0;
    return ToggleMonitor(ACQUISITION_KIND_HOST);
}

LRESULT COnlineCommWnd::OnShowRegisterMonitor(WPARAM, LPARAM)
{
    return ToggleMonitor(ACQUISITION_KIND_REGISTERS);
}

LRESULT COnlineCommWnd::OnShowWordBlockMonitor(WPARAM, LPARAM)
{
    return ToggleMonitor(ACQUISITION_KIND_WORD_BLOCKS);
}

LRESULT COnlineCommWnd::OnIsWordBlockMonitorVisible(WPARAM, LPARAM lParam)
{
    return ReportVisible(ACQUISITION_KIND_WORD_BLOCKS, lParam);
}

LRESULT COnlineCommWnd::OnIsHostMonitorVisible(WPARAM, LPARAM lParam)
{
    return ReportVisible(ACQUISITION_KIND_HOST, lParam);
}

LRESULT COnlineCommWnd::OnIsRegisterMonitorVisible(WPARAM, LPARAM lParam)
{
    return ReportVisible(ACQUISITION_KIND_REGISTERS, lParam);
}

LRESULT COnlineCommWnd::OnIsScreenMonitorVisible(WPARAM, LPARAM lParam)
{
    return ReportVisible(ACQUISITION_KIND_BASE_SCREEN, lParam);
}

LRESULT COnlineCommWnd::ReportVisible(WORD kind, LPARAM out) const
{
    CMonitorDlg* monitor = Monitor(kind);
    auto* visible = ParamAs<int32_t>(out);
    // Only a 1 is ever written. The caller has to set its variable to 0 beforehand, or an old
    // value would pass for the answer.
    if (monitor != nullptr && visible != nullptr && monitor->GetSafeHwnd() != nullptr && monitor->IsWindowVisible())
        *visible = 1;
    return 1;
}

BOOL COnlineCommWnd::ProjectUsesHostStations() const
{
    int32_t hostStations = 0, radix = 0;
    // Both the reply and the flag must be 1. The request fills two values, so radix is passed
    // along although only the flag counts here.
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_LINK_FLAG_AND_BASE, Ptr(hostStations), Ptr(radix)) == 1 &&
           hostStations == 1;
}

LRESULT COnlineCommWnd::ToggleMonitor(WORD kind)
{
    // Presence in the map decides, not visibility, so toggling a kind whose window was never made
    // or shown removes it, and the next toggle tries afresh.
    if (Monitor(kind) != nullptr)
    {
        CloseMonitor(kind);
        if (kind == ACQUISITION_KIND_BASE_SCREEN)
            PostToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, ACQUISITION_KIND_SCREEN_TRACKING, ScreenBoxNumber());
        return 1;
    }
    MonitorRequest request;
    request.kind = kind;
    request.modelByte = m_modelByte;
    request.parent = m_mainFrame;
    if (kind == ACQUISITION_KIND_BASE_SCREEN)
    {
        request.screenNumber = ScreenBoxNumber();
        // Checked before anything is posted or built, so a refused number leaves the screen
        // tracking as it was.
        if (!IsValidScreen(request.screenNumber))
        {
            ShowScreenMessage(TXT_MSG_ONLINE_INVALID_SCREEN, request.screenNumber);
            FocusScreenBox();
            return 0;
        }
        // Tracking and the base screen monitor take turns: opening the monitor stops it, closing
        // the monitor starts it again.
        PostToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_STOP_KIND, ACQUISITION_KIND_SCREEN_TRACKING, 0);
    }
    if (kind == ACQUISITION_KIND_WORD_BLOCKS)
        request.lmArea = m_lmArea;
    return OpenMonitor(request);
}

// The monitor stays in the map when its window could not be made, until it is closed.
LRESULT COnlineCommWnd::OpenMonitor(const MonitorRequest& request)
{
    // Calling an empty std::function would throw, so a missing factory is treated like a kind
    // without a monitor.
    CMonitorDlg* monitor = m_monitorFactory ? m_monitorFactory(request) : nullptr;
    if (monitor == nullptr)
        return 0;
    // SetAt would replace an older pointer without deleting it, so the kind must be free here;
    // ToggleMonitor closes an open one instead of coming this far.
    m_monitors.SetAt(request.kind, monitor);
    if (!monitor->CreateMonitor())
        return 0;
    const LPARAM screen = request.kind == ACQUISITION_KIND_BASE_SCREEN ? request.screenNumber : 0;
    const LRESULT started = SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, request.kind, screen);
    // The host monitor starts and shows whatever the library replies; the other kinds need its 1.
    if (started == 1 || request.kind == ACQUISITION_KIND_HOST)
    {
        monitor->Start();
        monitor->ShowWindow(SW_SHOWNORMAL);
    }
    return 1;
}

void COnlineCommWnd::CloseMonitor(WORD kind)
{
    CMonitorDlg* monitor = Monitor(kind);
    if (monitor == nullptr)
        return;
    // Were the entry still there, the close reported during OnCancel would make OnCloseMonitor
    // queue the same pointer for deletion, and it would be deleted twice.
    m_monitors.RemoveKey(kind);
    if (monitor->GetSafeHwnd() != nullptr)
        monitor->OnCancel();
    // The message carries the kind and no pointer, so it may be handled after the monitor is gone.
    PostToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_STOP_KIND, kind, 0);
    delete monitor;
    // Popups depend on the base screen monitor and close with it. The recursion ends there, as a
    // popup kind does not pass this test.
    if (kind == ACQUISITION_KIND_BASE_SCREEN)
        ClosePopupsOfScreenMonitor();
}

void COnlineCommWnd::ClosePopupsOfScreenMonitor()
{
    ClosePopupMonitors();
    if (m_online)
        PostToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, ACQUISITION_KIND_SCREEN_TRACKING, 0);
}

void COnlineCommWnd::ClosePopupMonitors()
{
    // Kinds that are not open cost only a lookup, since CloseMonitor returns when it finds none.
    for (WORD kind = kFirstPopupKind; kind <= ACQUISITION_KIND_LAST_POPUP; ++kind)
        CloseMonitor(kind);
}

void COnlineCommWnd::CloseAllMonitors()
{
    // The kinds are collected first because CloseMonitor removes entries, which would upset a walk
    // through the map. If the base screen comes before popup kind 2, closing it takes kind 2
    // along, and the later CloseMonitor(2) finds nothing.
    std::vector<WORD> kinds;
    POSITION position = m_monitors.GetStartPosition();
    while (position != nullptr)
    {
        WORD kind = 0;
        void* monitor = nullptr;
        m_monitors.GetNextAssoc(position, kind, monitor);
        kinds.push_back(kind);
    }
    for (WORD kind : kinds)
        CloseMonitor(kind);
}

// A monitor closed itself (its OnCancel): it is still running its own handler, so it is deleted
// once that has returned.
LRESULT COnlineCommWnd::OnCloseMonitor(WPARAM wParam, LPARAM)
{
    const auto kind = static_cast<WORD>(wParam);
    CMonitorDlg* monitor = Monitor(kind);
    // This is also the way out for a close that CloseMonitor itself caused, as the entry is gone
    // by then.
    if (monitor == nullptr)
        return 0;
    m_monitors.RemoveKey(kind);
    PostToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_STOP_KIND, kind, 0);
    m_closedMonitors.push_back(monitor);
    // Without a window or a successful post no message would come to empty the list, so it is
    // emptied at once.
    if (GetSafeHwnd() == nullptr || !PostMessage(WM_ONLINE_DELETE_CLOSED_MONITORS, 0, 0))
        DeleteClosedMonitors();
    if (kind == ACQUISITION_KIND_BASE_SCREEN)
        ClosePopupsOfScreenMonitor();
    return 1;
}

LRESULT COnlineCommWnd::OnDeleteClosedMonitors(WPARAM, LPARAM)
{
    DeleteClosedMonitors();
    return 1;
}

void COnlineCommWnd::DeleteClosedMonitors()
{
    std::vector<CMonitorDlg*> closed;
    // Swapped out first, so that a monitor queued during the deletions lands in the member and not
    // in the vector being walked. With several messages posted, the first deletes all that wait
    // and the others find an empty list.
    closed.swap(m_closedMonitors);
    for (CMonitorDlg* monitor : closed)
        delete monitor;
}

LRESULT COnlineCommWnd::OnHostMonitorRequest(WPARAM wParam, LPARAM lParam)
{
    // While suspended the request is dropped, yet answered with 1 as if it had been passed on.
    if (m_suspended)
        return 1;
    if (CMonitorDlg* host = Monitor(ACQUISITION_KIND_HOST))
        host->HostRequest(static_cast<int>(wParam), static_cast<int>(lParam));
    return 1;
}

// The popups the panel shows get a monitor each, under the first popup kind not in use; a popup no
// longer shown has closed its monitor first.
void COnlineCommWnd::OpenNewPopupMonitors(OnlineScreenData& data)
{
    uint16_t openKinds = 0;
    for (WORD kind = kFirstPopupKind; kind <= ACQUISITION_KIND_LAST_POPUP; ++kind)
        if (Monitor(kind) != nullptr)
            SetKindBit(kind, &openKinds);
    for (int slot = 0; slot < kPopupSlots; ++slot)
    {
        uint16_t popup = data.PopupScreen(slot);
        // A popup number of 0 marks an unused slot. IsPopupShown reads the map, so monitors opened
        // in earlier turns of this loop are asked too.
        if (popup == 0 || IsPopupShown(popup))
            continue;
        WORD kind = kFirstPopupKind;
        // With kind 2 open the set is 0x0004, so the search passes 2 and goes on to 3.
        while (kind <= ACQUISITION_KIND_LAST_POPUP && TestKindBit(kind, openKinds))
            ++kind;
        // Bits are only added in this loop, so no later slot could find a free kind either.
        if (kind > ACQUISITION_KIND_LAST_POPUP)
            return;
        // A failed opening leaves the bit clear, and the next slot may try the same kind.
        if (OpenPopupMonitor(kind, popup))
            SetKindBit(kind, &openKinds);
    }
}

BOOL COnlineCommWnd::IsPopupShown(uint16_t popup) const
{
    // ShowsPopup takes a count and a list, so the single number is passed as a list of one.
    for (WORD kind = kFirstPopupKind; kind <= ACQUISITION_KIND_LAST_POPUP; ++kind)
        if (CMonitorDlg* monitor = Monitor(kind); monitor != nullptr && monitor->ShowsPopup(1, &popup) == 1)
            return TRUE;
    return FALSE;
}

// A popup monitor the library does not accept is closed again rather than left behind unmapped.
BOOL COnlineCommWnd::OpenPopupMonitor(WORD kind, uint16_t popup)
{
    MonitorRequest request;
    request.kind = kind;
    request.screenNumber = popup;
    request.modelByte = m_modelByte;
    request.parent = m_mainFrame;
    CMonitorDlg* monitor = m_monitorFactory ? m_monitorFactory(request) : nullptr;
    if (monitor == nullptr)
        return FALSE;
    // The library is asked only once the window exists, and the map gets the monitor only after
    // its 1, unlike in OpenMonitor.
    if (monitor->CreateMonitor() && SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, kind, 0) == 1)
    {
        m_monitors.SetAt(kind, monitor);
        monitor->Start();
        monitor->ShowWindow(SW_SHOWNORMAL);
        return TRUE;
    }
    // The monitor is not in the map, so a close it reports for this free kind finds no entry, and
    // the delete below stays the only one.
    if (monitor->GetSafeHwnd() != nullptr)
        monitor->OnCancel();
    delete monitor;
    return FALSE;
}
