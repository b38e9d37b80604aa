// The text file worker of requests 1064 and 1065: reads a text file into a text, its lines joined with
// CR LF, or writes a text as the whole file after checking that its drive has room for it. A missing
// file and too little room are shown with their numbered message texts.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CTextFileWorker
{
public:
    // The free bytes of the volume that holds a path; a test gives a volume of its own.
    using FreeSpaceQuery = uint64_t (*)(const CString& path);

    // Construction
    CTextFileWorker(CString& text, const CString& path, FreeSpaceQuery freeSpace = &FreeBytesAt);

    // Operations
    // 1 when read; 0 when the file is missing (message 212 with the path) or cannot be read.
    LRESULT Read();
    // 1 when written; SER_DISK_FULL with message 283 and no file when the drive lacks the room; 0 when
    // the file cannot be written, the old one then left as it was.
    LRESULT Write();

    static uint64_t FreeBytesAt(const CString& path);

private:
    CString& m_text;
    CString m_path;
    uint32_t m_neededBytes = 0;
    FreeSpaceQuery m_freeSpace;
};
