// The hidden service window every component is reached through: created under a name made from its
// slot, registered with the hub in that slot, unregistered before its library goes. Never shown; its
// message map binds the component's request numbers to handlers.
#pragma once
#include "CString.h"
#include "CWnd.h"

class CComponentWnd : public CWnd
{
public:
    // Operations
    // Creates the window for the slot and, except for the hub's own slot, asks the hub to register it.
    BOOL Create(int slot);
    // "VQ%03d%ldID%04d": the slot, the tick count as a signed number, the slot again.
    static CString FormatWindowName(int slot, DWORD tickCount);

    // Overridables
    // Creates the window for the component's own slot (once) and loads what it serves; 1 means ready.
    virtual int Initialize() = 0;
    // Asks the hub to clear every slot that holds this window; answers the hub's result.
    virtual LRESULT Unregister();

protected:
    LRESULT OnClaimSlot(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    LRESULT RegisterWithHub(int slot);
};
