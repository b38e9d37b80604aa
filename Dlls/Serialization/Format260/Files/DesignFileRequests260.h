// The format-2.60 part-design side file (1034): format 2.70's file, whose list of designs in use keeps
// free places as design 0, which make no entry. Loading it (1049) is the later formats' request under
// this format's number.
#pragma once
#include <windows.h>

#include "Format270/Files/DesignFileRequests270.h"

class CSerializerWnd;

namespace ser260
{
inline constexpr DesignFigureLayout kDesignFigures260 = []
{
    DesignFigureLayout layout = ser270::kDesignFigures270;
    layout.skipsDesignZero = true;
    return layout;
}();

LRESULT SaveDesignFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1034
} // namespace ser260
