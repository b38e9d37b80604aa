// A picture file to write (WM_PIC_SAVE_BITMAP): the full path and the format code of the file type
// chosen in the save dialog, PICTURE_FORMAT_FIRST to PICTURE_FORMAT_LAST.
#pragma once
#include <cstdint>

#include "CString.h"

// The format codes, in the order of the save dialog's file types: 1-bit, 4-bit, 8-bit and 24-bit
// Windows bitmaps.
constexpr int32_t PICTURE_FORMAT_MONOCHROME = 8;
constexpr int32_t PICTURE_FORMAT_16_COLOURS = 9;
constexpr int32_t PICTURE_FORMAT_256_COLOURS = 10;
constexpr int32_t PICTURE_FORMAT_TRUE_COLOUR = 11;
constexpr int32_t PICTURE_FORMAT_FIRST = PICTURE_FORMAT_MONOCHROME;
constexpr int32_t PICTURE_FORMAT_LAST = PICTURE_FORMAT_TRUE_COLOUR;

struct PictureSaveRequest
{
    CString m_Path;
    int32_t m_FormatCode = 0;
};
