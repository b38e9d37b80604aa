// The number list of requests 1085 and 1086: a byte array as text, one "%d," line per element. A
// load checks every line as an integer before it stores anything, and stores no further than the
// array reaches.
#pragma once
#include <windows.h>

#include "CByteArray.h"
#include "CString.h"
#include "SideFiles/SideFileText.h"

class CNumberListFile
{
public:
    // The file holds at most this many values; lines after them are ignored.
    static constexpr int MAX_VALUES = 256;

    // What the room check before a write weighs against the free bytes: the later formats count the
    // values; format 4.10 counts the bytes of the text it writes (some four times the values).
    enum class RoomNeeded
    {
        ValueCount,
        TextBytes
    };

    // 1 when written; SER_DISK_FULL when the drive lacks the room; 0 when the file cannot be written.
    static LRESULT Save(const CByteArray& values, const CString& path,
                        SideFileText::FreeSpaceQuery freeSpace, RoomNeeded rule = RoomNeeded::ValueCount);
    // 1 when every line is an integer and the values were stored; 0 (nothing changed) otherwise.
    static LRESULT Load(CByteArray& values, const CString& path);
};
