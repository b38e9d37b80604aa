// A named list of representation images that the main frame and the part representation view
// use; each entry owns its image list.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

struct RepresentationImageEntry
{
    // a copy gets an image list of its own
    RepresentationImageEntry() = default;
    RepresentationImageEntry(const RepresentationImageEntry& source);
    RepresentationImageEntry& operator=(const RepresentationImageEntry&) = delete;
    ~RepresentationImageEntry();

    uint32_t m_field1 = 0;
    CString m_field2;
    CString m_field3;
    CStringArray m_field4;
    CStringArray m_field5;
    HIMAGELIST m_Images = nullptr;
    uint32_t m_field7 = 0;
};

class RepresentationImageList
{
public:
    // construction
    RepresentationImageList() = default;
    RepresentationImageList(const RepresentationImageList& source);
    RepresentationImageList& operator=(const RepresentationImageList& source) { return RepresentationImageList::CopyFrom(source); }
    virtual ~RepresentationImageList();

    // operations
    virtual RepresentationImageList& CopyFrom(const RepresentationImageList& source);

    // attributes
    CString m_Name;
    OwnedPtrArray<RepresentationImageEntry> m_Entries;
};

#pragma pack(pop)
