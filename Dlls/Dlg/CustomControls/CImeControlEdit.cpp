#include "CustomControls/CImeControlEdit.h"

LRESULT CImeControlEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_ime.BeforeDefault(m_hWnd, message);
    return CEdit::DefWindowProc(message, wParam, lParam);
}
