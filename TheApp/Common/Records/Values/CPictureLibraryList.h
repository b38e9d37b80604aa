// All picture libraries of a project in Picture.DAT order, with the library chosen last.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Values/CPictureLibrary.h"

class CPictureLibraryList
{
public:
    // construction
    CPictureLibraryList() = default;
    CPictureLibraryList(const CPictureLibraryList& source) { Assign(source); }
    virtual ~CPictureLibraryList();

    // operations: a new copy of every library, the second text and the number; the last library
    // name stays this list's own
    virtual CPictureLibraryList& Assign(const CPictureLibraryList& source);

    CPictureLibrary* GetLibrary(int index) const
    {
        return static_cast<CPictureLibrary*>(m_Libraries.GetAt(index));
    }

    // attributes
    CString m_LastLibraryName;
    OwnedPtrArray<CPictureLibrary> m_Libraries;
    CString m_SecondText;
    int32_t m_Number = 0;
};
