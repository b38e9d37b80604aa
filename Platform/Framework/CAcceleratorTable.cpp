#include "CAcceleratorTable.h"

#include "Module.h"

BOOL CAcceleratorTable::Load(UINT nID)
{
    LPCSTR name = MAKEINTRESOURCEA(nID);
    HINSTANCE module = AfxFindResourceHandle(name, MAKEINTRESOURCEA(9) /* RT_ACCELERATOR */);
    m_hAccel = ::FindResourceA(module, name, MAKEINTRESOURCEA(9)) != nullptr ? ::LoadAcceleratorsA(module, name)
                                                                            : nullptr;
    return m_hAccel != nullptr;
}

BOOL CAcceleratorTable::Translate(HWND hWnd, MSG* pMsg) const
{
    if (m_hAccel == nullptr || hWnd == nullptr || pMsg == nullptr)
        return FALSE;
    return ::TranslateAcceleratorA(hWnd, m_hAccel, pMsg) != 0;
}
