// What a design needs of its service window when it renders at library size: the library name looked
// up last for a type code and the largest design size recorded per library. The window sets itself
// as the one context while it exists.
#pragma once
#include <cstdint>
#include <utility>

#include "CString.h"

class DesignLibraryContext
{
public:
    virtual ~DesignLibraryContext() = default;
    virtual const CString* CurrentLibraryName() const = 0;
    virtual std::pair<int32_t, int32_t> LookupLibraryExtent(const CString& libraryName) const = 0;

    static DesignLibraryContext* s_current;
};
