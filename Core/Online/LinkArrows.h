// The connectors of the structure diagram: a line from (x1, y1) whose last 8 pixels run horizontally
// into (x2, y2), ending in a small filled arrow head. Magenta for links to popup-like screens, blue for
// base-like ones; both answer 1 and leave the device context's pen as it was.
#pragma once
#include <windows.h>

class CDC;

int DrawLinkArrow(CDC* dc, int x1, int y1, int x2, int y2);
int DrawLinkArrowBlue(CDC* dc, int x1, int y1, int x2, int y2);
