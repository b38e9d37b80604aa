// The format-2.90 part-design side file (1034): the later formats' file with its figures copied as the
// representation manager gives them (no rescaling), the two extra words after a figure's header where
// its flags ask for them and the polyline's length words as the later formats keep them. Loading it
// (1049) is the later formats' request under this format's number.
#pragma once
#include <windows.h>

#include "SideFiles/DesignFigureLayout.h"

class CSerializerWnd;

namespace ser290
{
inline constexpr DesignFigureLayout kDesignFigures290 = []
{
    DesignFigureLayout layout;
    layout.scalesPositions = false;
    return layout;
}();

LRESULT SaveDesignFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1034
} // namespace ser290
