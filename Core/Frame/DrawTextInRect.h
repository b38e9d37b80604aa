// Draws a whole string into a rectangle with the platform's DrawText and the given format.
#pragma once
#include "CDC.h"
#include "CRect.h"
#include "CString.h"

void DrawTextInRect(CDC* dc, const CString& text, CRect rect, UINT format);
