#include "StampedWorkingFolder.h"

#include <windows.h>

CString StampedWorkingFolder::NameAt(const CString& parent, const CTime& time)
{
    return parent + "~" + time.Format("%Y%m%d%H%M%S") + "\\";
}

CString StampedWorkingFolder::Claim(const CString& parent, const CTime& time)
{
    for (int second = 0; second < kMaxTries; ++second)
    {
        CString folder = NameAt(parent, CTime(time.GetTime() + second));
        // Making the folder is the claim: it fails for every other claimant of that name.
        if (::CreateDirectoryA(folder, nullptr))
            return folder;
        if (::GetLastError() != ERROR_ALREADY_EXISTS)
            return CString();
    }
    ::SetLastError(ERROR_ALREADY_EXISTS);
    return CString();
}
