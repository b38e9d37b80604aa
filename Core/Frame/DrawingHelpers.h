// Small drawing steps shared by the frame's bars and the core's windows.
#pragma once
#include <windows.h>

class CBitmap;
class CDC;

// A new bitmap compatible with the screen holding the screen area rect; the caller owns it. Null when
// the screen's context cannot be had.
CBitmap* CaptureScreenBitmap(const RECT& rect);
// A filled triangle of size horizontal lines in the current pen, one pixel wide at (x, y) and two wider
// on each line away from it: upwards when pointingUp, downwards otherwise.
void DrawTriangle(CDC& dc, int x, int y, int size, bool pointingUp);
// A one-pixel frame: the top and left lines in topLeft, the bottom and right lines in bottomRight.
void Draw3dRect(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
// Inverts the rectangle with the half-tone brush; drawing it twice removes it.
void DrawHalftoneTracker(HDC dc, const RECT& rect);
