// The list of pictures the report prints: the print manager appends one entry per chosen picture with its
// number and name, the picture manager completes the rest. The library owns its entries.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/OwnedPtrArray.h"

constexpr uint32_t PICTURE_ATTRIBUTE_COLOUR = 0x200;

class CPictureEntry
{
public:
    uint32_t m_PictureNumber = 0;
    CString m_PictureName;
    uint32_t m_Attributes = 0; // PICTURE_ATTRIBUTE_COLOUR
    CString m_SecondText;
};

class CPictureLibrary
{
public:
    CString m_Name;
    OwnedPtrArray<CPictureEntry> m_Entries;
};
