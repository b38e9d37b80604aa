// One named picture library and its pictures in Picture.DAT order.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Values/CPictureEntry.h"

class CPictureLibrary
{
public:
    // Library flags: the dialogs mark a library for the picture manager, which applies the marks.
    static constexpr int32_t kDeleted = 1 << 1;
    static constexpr int32_t kChanged = 1 << 2; // made or renamed by a dialog

    // construction
    CPictureLibrary() = default;
    CPictureLibrary(const CPictureLibrary& source) { Assign(source); }
    virtual ~CPictureLibrary();

    // operations: the name and a new copy of every picture; the flags stay this library's own
    virtual CPictureLibrary& Assign(const CPictureLibrary& source);

    // attributes
    CString m_LibraryName;
    int32_t m_LibraryFlags = 0;
    OwnedPtrArray<CPictureEntry> m_Pictures;
};
