// Numbers of the requests that the print manager answers in SLOT_PRINT_MANAGER while a print holds
// its library.
#pragma once
#include <windows.h>

constexpr UINT WM_PRN_PRINT_PROJECT = 1025;
