// One named picture library and its pictures in Picture.DAT order.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Values/CPictureEntry.h"

class CPictureLibrary
{
public:
    // construction
    CPictureLibrary() = default;
    CPictureLibrary(const CPictureLibrary& source) { Assign(source); }
    virtual ~CPictureLibrary();

    // operations: the name and a new copy of every picture; the number stays this library's own
    virtual CPictureLibrary& Assign(const CPictureLibrary& source);

    // attributes
    CString m_LibraryName;
    int32_t m_Number = 0;
    OwnedPtrArray<CPictureEntry> m_Pictures;
};
