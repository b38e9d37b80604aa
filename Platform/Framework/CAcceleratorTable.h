// An accelerator table of the resource chain (AfxFindResourceHandle with RT_ACCELERATOR): a dialog
// loads it once and offers each message of its loop to Translate, which sends the key's command to the
// window. Tables loaded from resources are the system's; nothing is freed.
#pragma once
#include <windows.h>

#include "FrameworkApi.h"

class FRAMEWORK_API CAcceleratorTable
{
public:
    // FALSE when no module of the chain has the table.
    BOOL Load(UINT nID);
    BOOL IsLoaded() const { return m_hAccel != nullptr; }
    // TRUE when the message was a key of the table: its command went to the window.
    BOOL Translate(HWND hWnd, MSG* pMsg) const;

private:
    HACCEL m_hAccel = nullptr;
};
