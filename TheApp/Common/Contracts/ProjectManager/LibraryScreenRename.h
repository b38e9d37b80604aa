// The request of WM_PM_RENAME_LIBRARY_SCREEN, sent by the library dialog when a library screen's name
// was edited in place: the screen and its new name (without extension).
#pragma once

#include <cstdint>

#include "CString.h"

struct LibraryScreenRename
{
    uint32_t m_ScreenKey = 0;
    CString m_NewName;
};
