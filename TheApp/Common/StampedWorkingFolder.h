// The working folders the project manager and the transfer make in a temporary folder: "~" and the
// local time "%Y%m%d%H%M%S" (the name the hub finds abandoned ones by). A folder is claimed by making
// it: two editors, or one editor twice, in the same second take the next free second instead of one
// folder between them.
#pragma once
#include "CString.h"
#include "CTime.h"

class StampedWorkingFolder
{
public:
    // The folder name for that time under the parent (trailing backslash), with a trailing backslash.
    static CString NameAt(const CString& parent, const CTime& time);
    // The folder made for the first free second from the time on, with a trailing backslash; empty
    // when none could be made (GetLastError tells why).
    static CString Claim(const CString& parent, const CTime& time = CTime::GetCurrentTime());

    static const int kMaxTries = 60;
};
