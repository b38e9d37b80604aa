// What a design needs of its service window when it renders: the library name looked up last for a
// type code, the design group the choosers list, the largest design size recorded per library, the extent of a category of a library and
// the series' table (which part types draw on list layers or as alarm displays). The window sets
// itself as the one context while it exists.
#pragma once
#include <cstdint>
#include <utility>
#include <windows.h>

#include "CString.h"
#include "RepresentationSeries.h"

class DesignLibraryContext
{
public:
    virtual ~DesignLibraryContext() = default;
    virtual const CString* CurrentLibraryName() const = 0;
    virtual CString GetDesignGroupName() const = 0;
    virtual std::pair<int32_t, int32_t> LookupLibraryExtent(const CString& libraryName) const = 0;
    virtual SIZE LibraryCategorySize(const CString& libraryName, uint16_t categoryCode) const = 0;
    virtual const RepresentationSeries& Series() const = 0;

    static DesignLibraryContext* s_current;
};
