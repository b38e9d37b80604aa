// The dotted outline of a part's text, value or list area, drawn over the design in the editor and left
// out when the view's no-outline flag is set (printing, previews).
#pragma once
#include "CDC.h"
#include "Records/Editor/EditorViewOptions.h"

bool DrawsOutlines(const EditorViewOptions& view);
// A hollow rectangle in a dotted pen of width 1; the device context's pen and brush are kept.
void DrawDottedFrame(CDC* dc, const RECT& rect, COLORREF colour = RGB(0, 0, 0));
