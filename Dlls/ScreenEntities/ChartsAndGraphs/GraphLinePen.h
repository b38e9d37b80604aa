// The pen of the graph parts' grid, limit and range lines: solid for line style 0, otherwise a
// geometric pen with the dash pattern of the line-style table.
#pragma once
#include <cstdint>

#include "CPen.h"

BOOL CreateGraphLinePen(CPen& pen, int32_t lineStyle, COLORREF colour);
