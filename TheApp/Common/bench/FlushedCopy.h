// The floor of a safe save, for the benchmarks that put a save beside it: a plain copy of a file,
// written whole and flushed to disk once before it counts as written.
#pragma once
#include <windows.h>

inline void CopyFlushed(LPCSTR from, LPCSTR to)
{
    CopyFileA(from, to, FALSE);
    HANDLE file = CreateFileA(to, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    FlushFileBuffers(file);
    CloseHandle(file);
}
