// The common tool-tip control: a pop-up window that shows a tool's text while the pointer rests on
// the tool's rectangle. Tools are identified by their window and id; texts are copied into the
// control. The owner relays its mouse messages with RelayEvent.
#pragma once
#include <windows.h>

#include <commctrl.h>

#include "CString.h"
#include "CWnd.h"

class FRAMEWORK_API CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    // construction
    CToolTipCtrl() = default;
    // A pop-up owned by pParentWnd with the TTS_ styles of dwStyle.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

    // attributes
    int GetToolCount() const;
    // FALSE when the window has no tool of that id; rect and text receive the tool's.
    BOOL GetToolInfo(CWnd* pWnd, UINT_PTR id, RECT& rect, CString& text) const;
    int SetMaxTipWidth(int width);
    void SetDelayTime(DWORD duration, int milliseconds);

    // operations
    void Activate(BOOL bActivate);
    void RelayEvent(MSG* pMsg);
    BOOL AddTool(CWnd* pWnd, LPCSTR text, LPCRECT rect, UINT_PTR id);
    void DelTool(CWnd* pWnd, UINT_PTR id);
    void SetToolRect(CWnd* pWnd, UINT_PTR id, LPCRECT rect);
    void UpdateTipText(LPCSTR text, CWnd* pWnd, UINT_PTR id);

protected:
    // A tool description of the window and id, sized for every version of the control.
    static TOOLINFOA ToolOf(const CWnd* pWnd, UINT_PTR id);
};
