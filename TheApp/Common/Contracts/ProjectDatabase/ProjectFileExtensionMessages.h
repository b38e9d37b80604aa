// The project database's answers of the extensions of the project file and of the logging settings
// file, whose link areas the device manager reads (lParam CString*, without the dot; 1).
#pragma once
#include <windows.h>

constexpr UINT WM_PDB_GET_TRANSFER_FILE_EXTENSION = 1028; // the transfer format's project file
constexpr UINT WM_PDB_GET_LOGGING_SETTINGS_EXTENSION = 1145; // the project's logging settings file
