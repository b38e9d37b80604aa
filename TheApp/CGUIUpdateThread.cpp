#include "CGUIUpdateThread.h"

#include "Contracts/GuiTick/GuiTickMessages.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CGUIUpdateThread, CWinThread)

CGUIUpdateThread::CGUIUpdateThread()
{
    m_bAutoDelete = TRUE;
}

// clang-format off
BEGIN_MESSAGE_MAP(CGUIUpdateThread, CWinThread)
    ON_THREAD_MESSAGE(WM_GUI_UPDATE_TICK, OnGuiUpdateTick)
END_MESSAGE_MAP()
// clang-format on

BOOL CGUIUpdateThread::InitInstance()
{
    PostThreadMessage(WM_GUI_UPDATE_TICK, 0, 0);
    return TRUE;
}

// The slots are read afresh every cycle: a core loaded or freed meanwhile is found or missed, and
// an empty slot is sent nothing. Both sends wait for the user-interface thread's handlers.
void CGUIUpdateThread::OnGuiUpdateTick(WPARAM, LPARAM)
{
    SendToSlot(SLOT_ONLINE, WM_ONLINE_GUI_TICK, 0, 0);
    SendToSlot(SLOT_CORE, WM_CORE_GUI_TICK, 0, 0);
    ::Sleep(kPeriodMs);
    PostThreadMessage(WM_GUI_UPDATE_TICK, 0, 0);
}
