#include "Controls/CFixedRectEdit.h"

BEGIN_MESSAGE_MAP(CFixedRectEdit, CEdit)
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

void CFixedRectEdit::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // The flags stay: a change that neither moves nor sizes still leaves position or size alone.
    lpwndpos->x = m_x;
    lpwndpos->y = m_y;
    lpwndpos->cx = m_width;
    lpwndpos->cy = m_height;
    Default();
}
