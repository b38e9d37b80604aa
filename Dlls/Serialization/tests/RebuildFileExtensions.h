// The project database's answers that name a project folder's file extensions and the screen kinds'
// letters, as the rebuild's tests and its benchmark give them.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"

// True when the message is one of these; the answer is then 1.
inline bool AnswerRebuildFileExtension(UINT message, WPARAM wParam, LPARAM lParam)
{
    const char* text = nullptr;
    switch (message)
    {
    case WM_PDB_GET_KIND_TEXT:
        text = wParam == 0 ? "B" : "P";
        break;
    case WM_PDB_GET_SCREEN_EXTENSION:
        text = "scr";
        break;
    case WM_PDB_GET_TAG_ARCHIVE_EXTENSION:
        text = "tgz";
        break;
    case WM_PDB_GET_RECIPE_SETTINGS_EXTENSION:
        text = "rcs";
        break;
    case WM_PDB_GET_COMM_SETTINGS_EXTENSION:
        text = "vqc";
        break;
    case WM_PDB_GET_TRANSFER_FILE_EXTENSION:
        text = "vqp";
        break;
    case WM_PDB_GET_LOGGING_SETTINGS_EXTENSION:
        text = "vql";
        break;
    case WM_PDB_GET_SCRIPT_FILE_EXTENSION:
        text = "vqs";
        break;
    default:
        return false;
    }
    *reinterpret_cast<CString*>(lParam) = text;
    return true;
}
