// The format-2.20 project files: the binary project file (the 2.00 transfer body under the project
// database's extension, converted as 2.20 converts it) read with "Project.dat" (1039), its header alone
// (1042), and the part
// designs' side file saved (1034) and loaded (1049 or 1050).
#pragma once
#include <windows.h>

#include "SideFiles/DesignFigureLayout.h"

class CSerializerWnd;

namespace ser220
{
// The 4.10 design bodies, the index in the signed order of the design numbers.
inline constexpr DesignFigureLayout kDesignFigures220 = []
{
    DesignFigureLayout layout;
    layout.ordersSignedNumbers = true;
    return layout;
}();

// lParam the ProjectSettingsBundle with folder and name: the binary project file, then "Project.dat";
// 1 only when both were read, 0 for a null bundle.
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// lParam the ProjectSettings with folder and name: the binary project file's header into it (1042); 0
// for a null record or a missing or short file, the record then as it was.
LRESULT ReadProjectSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// The designs in use written only once every one was collected, beside the old file and in its place
// when complete: 1, or 0 with the old file kept.
LRESULT SaveDesignFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
// Every stored design handed back to the representation manager: 1, or 0 for a missing or damaged file.
LRESULT LoadDesignFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser220
