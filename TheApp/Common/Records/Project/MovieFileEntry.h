// One movie file of the project's movie list: its number in the list, its kind (0, an MP4 file) and
// its full path on the panel's memory card. Built and copied by the movie page; the movie file dialog
// edits the path.
#pragma once
#include <cstdint>

#include "CString.h"

struct MovieFileEntry
{
    int32_t m_Number = -1;
    int32_t m_Kind = 0;
    CString m_Path;
};
