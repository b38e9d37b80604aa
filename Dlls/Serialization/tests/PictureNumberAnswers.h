// The picture manager's answers of a test: picture n is stored in a file as n + 100 and named "Pn".
#pragma once
#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "CString.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"

// Answers four picture messages without keeping state, writing each result through the pointer in
// lParam and returning 1, or 0 for another message or a refused name.
inline LRESULT AnswerPictureNumbers(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PIC_GET_FILE_NUMBER)
    {
        *reinterpret_cast<int16_t*>(lParam) = static_cast<int16_t>(wParam + 100);
        return 1;
    }
    if (message == WM_PIC_GET_PICTURE_OF_FILE_NUMBER)
    {
        *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) - 100;
        return 1;
    }
    if (message == WM_PIC_GET_NAME)
    {
        // Here wParam points to the number instead of holding it.
        reinterpret_cast<CString*>(lParam)->Format("P%d", *reinterpret_cast<const int32_t*>(wParam));
        return 1;
    }
    if (message == WM_PIC_FIND_BY_NAME)
    {
        const char* name = reinterpret_cast<const char*>(wParam);
        // Refused before lParam is written, so the caller's number stays; "P12" gives 12, and a
        // bare "P" gives 0 yet answers 1.
        if (name[0] != 'P')
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = atoi(name + 1);
        return 1;
    }
    return 0;
}
