/*
 * Splits the key-downs of a label edit into those sent straight to the edit box and those only
 * translated.
 */
#include "Panes/LabelEditKeys.h"

BOOL LabelEditKeys::Forward(HWND edit, MSG* pMsg)
{
    if (edit == nullptr || pMsg->message != WM_KEYDOWN)
        return FALSE;
    switch (pMsg->wParam)
    {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_CONTROL:
    case VK_INSERT:
    case VK_SHIFT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_DELETE:
        ::SendMessageA(edit, WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return TRUE;
    default:
        // Nonzero for every WM_KEYDOWN, so these count as handled too.
        return ::TranslateMessage(pMsg);
    }
}
