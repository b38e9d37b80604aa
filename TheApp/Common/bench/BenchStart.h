// The start the serialization benchmarks share: every message box is printed and answered OK, so a run
// goes on without a user, and the files go to a folder of the benchmark's own under the temp folder.
#pragma once
#include <windows.h>

#include <cstdio>
#include <string>

#include "MessageBox.h"

// The benchmark's folder, with its trailing backslash.
inline std::string StartBench(const char* folderName)
{
    AfxSetMessageBoxHandler(
        [](const AFX_MESSAGEBOX_REQUEST& request, void*)
        {
            printf("message: %s\n", request.lpszText);
            return IDOK;
        },
        nullptr);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + folderName + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}
