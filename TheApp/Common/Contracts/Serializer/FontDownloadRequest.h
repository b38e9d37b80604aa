// The transfer's font request of WM_SER_WRITE_FONT_DOWNLOAD_FILE: which font slots the project uses,
// and where the serializer put the font download file, where the panel loads it and its size.
#pragma once

#include <cstdint>

#include "CString.h"

struct FontDownloadRequest
{
    uint32_t m_FontMask = 0; // bit n: font slot n (0 to 17) is used
    CString m_FilePath;      // written
    uint32_t m_LoadAddress = 0;
    uint32_t m_FileSize = 0;
};
