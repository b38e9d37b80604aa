// The screen list of format 2.00, "Screens.dat" (1041): the later formats' reader over the 2.00 keys.
// A 2.00 list numbers the part types 501 to 524 alone (1 to 24) and keeps no font, title-source or
// file-name keys, no video count and no "CVT" count; a screen without "CPT" has no part-type entry, and
// a damaged file is refused with a message.
#pragma once
#include <windows.h>

#include "SideFiles/ScreensFile.h"

class CSerializerWnd;

namespace ser200
{
inline constexpr ScreensFile::Layout kScreensFile200 = []
{
    ScreensFile::Layout layout = {false, 24, false, true};
    layout.fontKeys = false;
    layout.carriesPartCount = false;
    layout.showsDamagedFile = true;
    return layout;
}();

// lParam the project folder's CString, or none for the project manager's. The project manager's answer
// to the list handed over (0 without its window); 1 for a list of no group; 0 for a damaged file, which
// shows the damaged-file message and hands nothing over.
LRESULT LoadScreensFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser200
