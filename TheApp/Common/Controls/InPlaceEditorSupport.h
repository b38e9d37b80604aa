// What the in-place editors share: their notice to the host, placing and hiding over a cell, and
// the focus-loss rule.
#pragma once
#include "CWnd.h"

namespace InPlaceEditor
{
// Sends "ipc_CtrlMsg" with a zero-filled notice record to the host; answers its answer.
LRESULT Notify(HWND hWndNotify, HWND hWndSender, int code, int value, POINT point);
// The screen point of the message the thread is handling.
POINT CurrentMessagePoint();
// Shows the editor over the rectangle (grid client coordinates) without taking the focus; FALSE
// when it is already visible or the rectangle is empty.
BOOL ShowOver(CWnd& editor, const RECT& rect);
// Hides a visible editor and gives the focus back to the host.
void HideAndReturnFocus(CWnd& editor, HWND hWndNotify);
// The focus-lost notice of a visible editor to a receiving window; TRUE when the host ended the edit.
BOOL NotifyFocusLost(CWnd& editor, HWND hWndNotify, CWnd* pNewWnd);
// The host named in the creation parameters, as every editor keeps it.
HWND NotifyWindowOf(const CREATESTRUCTA* pCreate);
} // namespace InPlaceEditor
