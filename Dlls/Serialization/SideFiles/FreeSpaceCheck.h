// The room test before a side file is written: the free bytes of the target's volume plus the size of
// the file it replaces (asked of the hub) must reach the bytes the file needs; otherwise the message
// text given is shown in an error box and nothing may be written.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "SideFiles/IFreeSpaceQuery.h"

class FreeSpaceCheck
{
public:
    static bool HasRoom(const IFreeSpaceQuery& freeSpace, const CString& path, uint64_t neededBytes,
                        UINT messageText);
};
