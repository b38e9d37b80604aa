/*
 * Runs a hidden window that gives a series core its place in SLOT_CORE and passes incoming
 * messages to the workspace. Construction publishes the series' table, Initialize then makes the
 * window and after it the workspace, and Unregister or the destructor deletes the workspace. A
 * message is tried against the system broadcasts, the series' unanswered requests, the workspace
 * and last the message map.
 */
#include "CCoreHostWnd.h"

#include "Contracts/AppThread/AppThreadMessages.h"
#include "CWorkspace.h"
#include "Contracts/Core/CoreHostMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Records/Values/QuadWordRecord.h"
#include "SeriesTable.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CCoreHostWnd, CComponentWnd)
    ON_MESSAGE(WM_CORE_POST_APP_1032, OnPostCloseProject)
    ON_MESSAGE(WM_CORE_IS_MODEL_CORE, OnIsModelCore)
    ON_MESSAGE(WM_CORE_ROUTE_COMMAND, OnRouteCommand)
END_MESSAGE_MAP()
// clang-format on

CCoreHostWnd::CCoreHostWnd(const SeriesTable& series) : m_series(series)
{
    SetCoreSeries(series);
}

CCoreHostWnd::~CCoreHostWnd()
{
    DeleteWorkspace();
}

int CCoreHostWnd::Initialize()
{
    // A window that exists already means a repeated call, which must not make a second workspace.
    if (GetSafeHwnd() != nullptr)
        return 1;
    if (Create(SLOT_CORE) && m_workspace == nullptr)
        m_workspace = CreateWorkspace();
    return 1;
}

LRESULT CCoreHostWnd::Unregister()
{
    CComponentWnd::Unregister();
    DeleteWorkspace();
    return 1;
}

void CCoreHostWnd::DeleteWorkspace()
{
    CWorkspace* workspace = m_workspace;
    // Cleared before the delete, so that a message arriving while the workspace is being destroyed
    // finds null; a second call deletes null, which does nothing.
    m_workspace = nullptr;
    delete workspace;
}

BOOL CCoreHostWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DEVMODECHANGE:
    case WM_DISPLAYCHANGE:
        *pResult = 0;
        // FALSE leaves the broadcast to the default window procedure.
        return FALSE;
    }
    const CoreWorkspaceSeries& series = CoreSeries().workspace;
    for (int32_t index = 0; index < series.unansweredRequestCount; ++index)
        if (series.unansweredRequests[index] == message)
        {
            *pResult = 0;
            // TRUE with a result of 0 ends the request here, before the workspace can see it.
            return TRUE;
        }
    if (m_workspace != nullptr && m_workspace->HandleComponentMessage(message, wParam, lParam, pResult))
        return TRUE;
    return CComponentWnd::OnWndMsg(message, wParam, lParam, pResult);
}

// The project is closed on the application's thread, after this request has been answered.
LRESULT CCoreHostWnd::OnPostCloseProject(WPARAM, LPARAM)
{
    DWORD thread = ::GetWindowThreadProcessId(m_hWnd, nullptr);
    return ::PostThreadMessageA(thread, WM_APPTHREAD_CLOSE_PROJECT, 0, 0) ? 1 : 0;
}

LRESULT CCoreHostWnd::OnIsModelCore(WPARAM, LPARAM lParam)
{
    int answer = IsModelCore();
    // The sender may pass no target and use the return value alone.
    if (auto* target = reinterpret_cast<int32_t*>(lParam))
        *target = answer;
    return answer;
}

LRESULT CCoreHostWnd::OnRouteCommand(WPARAM, LPARAM lParam)
{
    auto* command = reinterpret_cast<QuadWordRecord*>(lParam);
    if (command == nullptr || m_workspace == nullptr)
        return 0;
    auto* extra = reinterpret_cast<void*>(static_cast<uintptr_t>(command->m_ExtraData));
    auto* handlerInfo = reinterpret_cast<AFX_CMDHANDLERINFO*>(static_cast<uintptr_t>(command->m_HandlerInfo));
    return m_workspace->OnCmdMsg(command->m_CommandId, static_cast<int>(command->m_NotifyCode), extra,
                                 handlerInfo);
}
