// The total free bytes the system reports for the volume of a path (its drive, or its folder when it
// names no drive, the current folder for a bare name); 0 when the volume cannot be asked.
#pragma once
#include "SideFiles/IFreeSpaceQuery.h"

class SystemFreeSpaceQuery : public IFreeSpaceQuery
{
public:
    uint64_t FreeBytesAt(const CString& path) const override;
    // The one the workers use unless they are given another.
    static const IFreeSpaceQuery& Instance();
};
