// Fill patterns are 32 x 32 monochrome bitmaps. A pattern brush made straight from one draws in the
// target context's text and background colours, so the fill would lose its own colours: the pattern
// is first painted in its two colours onto a bitmap of the context's own depth, its black pixels in
// the foreground and its white pixels in the background.
#pragma once
#include <windows.h>

class CBitmap;
class CDC;

constexpr int kFillPatternSize = 32;

// The pattern in the two colours on a new bitmap compatible with the context; FALSE when no context
// or bitmap can be made (the bitmap is then left empty).
BOOL ColourFillPattern(CDC& dc, CBitmap& pattern, COLORREF foreground, COLORREF background, CBitmap& coloured);
