// One item of a screen library file: its number, the file of its data, the data size, its flags and
// the device address it refers to.
#pragma once

#include <cstdint>

#include "CString.h"

class LibraryFileItem
{
public:
    // construction
    LibraryFileItem() = default;
    LibraryFileItem(const LibraryFileItem& source) = default;
    LibraryFileItem& operator=(const LibraryFileItem& source) = default;
    virtual ~LibraryFileItem();

    // attributes
    int32_t m_ItemNumber = 0;
    CString m_Name;
    int32_t m_DataSize = 0;
    int32_t m_ReferenceFlag = 0; // nonzero: the library holds no data of its own for the item
    int32_t m_FlagA = 0;
    uint32_t m_Address = 0; // an address handle of the device manager
    int32_t m_FlagB = 1;
    CString m_Text;
    int32_t m_AddressKind = 0;
    int32_t m_Number = 1;
};
