/*
 * Passes the text with its explicit length to DrawText; a null context draws nothing.
 */
#include "DrawTextInRect.h"

void DrawTextInRect(CDC* dc, const CString& text, CRect rect, UINT format)
{
    if (dc == nullptr)
        return;
    dc->DrawText(text, text.GetLength(), &rect, format);
}
