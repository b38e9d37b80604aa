// The project database's answers of the project-file extensions that the device manager appends when
// it reads the link areas of a project file (lParam CString*, without the dot; 1).
#pragma once
#include <windows.h>

constexpr UINT WM_PDB_GET_TRANSFER_FILE_EXTENSION = 1028; // the transfer format's project file
constexpr UINT WM_PDB_GET_PROJECT_FILE_EXTENSION = 1145;  // the current model's project file
