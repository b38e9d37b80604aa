// The one way the settings side files are written: the volume is checked for room for the whole
// file first, the file is written beside the old one and takes its place only when complete, so a
// save that cannot finish leaves the old file as it was.
#pragma once
#include <cstdint>
#include <functional>

#include "CArchive.h"
#include "CString.h"

class SafeSettingsFileWrite
{
public:
    // The free bytes of the volume that holds a path; a test gives a volume of its own.
    using FreeSpaceQuery = uint64_t (*)(const CString& path);
    static FreeSpaceQuery s_freeSpace;

    // 1 when written. 0 when the volume lacks room for size bytes (the old file counts as room, as it
    // is replaced; message 264 is shown), when store answers 0, or on a file error.
    static int Write(const CString& path, uint64_t size, const std::function<int(CArchive&)>& store);
};
