// What the small text side files share: the whole file read at once, its lines (each ends at LF, the
// CR before it dropped), the trailing commas every list line carries, and the room check before a
// write (the drive's free bytes and the size of the file being replaced, with message 283 when short).
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

class SideFileText
{
public:
    // The free bytes of the volume that holds a path; a test gives a volume of its own.
    using FreeSpaceQuery = uint64_t (*)(const CString& path);

    // False when the file cannot be opened or read whole.
    static bool ReadWhole(const CString& path, CString& bytes);
    static void SplitLines(const CString& bytes, CStringArray& lines);
    // Text that begins with the UTF-16 (little-endian) byte-order mark, in the ANSI code page without
    // the mark; any other bytes as they are.
    static CString DecodeText(const CString& bytes);
    // The file's lines; false when it cannot be read, the lines then left as they were.
    static bool ReadLines(const CString& path, CStringArray& lines);
    // 1 when the text is the whole new file; 0 when it cannot be written, the old file then kept.
    static LRESULT WriteWhole(const CString& path, const CString& text);
    static CString WithoutTrailingCommas(const CString& line);
    // True when another program has the file open, so that neither a read nor a replace can pass
    // until it lets go (the sharing violation of Windows, error 32).
    static bool IsHeldByAnotherProgram(const CString& path);
    // True when the write may go ahead; else shows message 283 and the caller answers SER_DISK_FULL.
    static bool HasRoomFor(const CString& path, uint64_t neededBytes, FreeSpaceQuery freeSpace);
};
