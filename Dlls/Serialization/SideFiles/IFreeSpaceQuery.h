// The free bytes of the volume a file is written to, asked before a write so that a full disk is
// told before anything is written rather than found part way. The system's answer is
// SystemFreeSpaceQuery; a test gives a volume of its own.
#pragma once
#include <cstdint>

#include "CString.h"

class IFreeSpaceQuery
{
public:
    virtual ~IFreeSpaceQuery() = default;
    virtual uint64_t FreeBytesAt(const CString& path) const = 0;
};
