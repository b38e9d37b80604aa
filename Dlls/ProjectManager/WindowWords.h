// Window handles and pointers as the 32-bit words that screen records and messages carry them in.
#pragma once

#include <windows.h>

#include <cstdint>

inline HWND AsWindow(uint32_t value)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(value));
}

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}
