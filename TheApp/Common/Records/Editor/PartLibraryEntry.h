// One kind of part in the part library: its display name (also the name of its subfolder), its
// caption, and the part files found in the subfolder.
#pragma once
#include <cstdint>

#include "CImageList.h"
#include "CString.h"
#include "CStringArray.h"

class PartLibraryEntry
{
public:
    PartLibraryEntry() = default;
    PartLibraryEntry(const PartLibraryEntry& source) { *this = source; }
    // Member by member; the image list stays this entry's own (it is never filled).
    PartLibraryEntry& operator=(const PartLibraryEntry& source);

    int32_t typeCode = -1;
    CString kindName;
    CString caption;
    CStringArray files;
    CStringArray extraNames;
    CImageList images;
    int32_t extraValue = 0;
};
