// The base of every class with a message map: routes commands (ON_COMMAND, ON_COMMAND_RANGE,
// ON_COMMAND_ID), command-UI updates (ON_UPDATE_COMMAND_UI) and notifications (ON_NOTIFY) to its
// handlers, searching its own map first and then its base classes' maps.
#pragma once
#include "CObject.h"
#include "MessageMap.h"

class FRAMEWORK_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // construction
    CCmdTarget() = default;

    // overridables
    // nCode: CN_COMMAND, CN_UPDATE_COMMAND_UI (pExtra the CCmdUI), a control's notification code,
    // or MAKELONG(code, WM_NOTIFY) (pExtra an AFX_NOTIFY). With pHandlerInfo the handler is only
    // looked up, not called. TRUE when a handler was found.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
