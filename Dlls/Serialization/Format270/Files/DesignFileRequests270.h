// The format-2.70 part-design side file (1034): the body of the later formats, its figures in this
// format's layout. Loading it (1050) is the later formats' request, which reads only each entry's
// closing usage pair.
#pragma once
#include <windows.h>

#include "SideFiles/DesignFigureLayout.h"

class CSerializerWnd;

namespace ser270
{
// Positions as the representation manager gives them, no extra words after a figure's header, and a
// polyline whose length words count the bytes it writes.
inline constexpr DesignFigureLayout kDesignFigures270 = []
{
    DesignFigureLayout layout;
    layout.scalesPositions = false;
    layout.storesExtraWords = false;
    layout.polylineCountsItsBytes = true;
    return layout;
}();

LRESULT SaveDesignFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1034
} // namespace ser270
