// The items of one screen library by item number, with four numbers of the library. The map owns
// its items; a copy holds new items under the same numbers.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "Records/DataRecord.h"
#include "Records/Library/LibraryFileItem.h"

class LibraryFileItemMap : public DataRecord
{
public:
    // construction
    LibraryFileItemMap() = default;
    LibraryFileItemMap(const LibraryFileItemMap& source);
    LibraryFileItemMap& operator=(const LibraryFileItemMap& source) { return CopyFrom(source); }
    ~LibraryFileItemMap() override;

    // operations
    virtual LibraryFileItemMap& CopyFrom(const LibraryFileItemMap& source);
    // Takes the item under its own number, replacing (and deleting) an item held there.
    void Add(LibraryFileItem* item);
    LibraryFileItem* Find(int32_t itemNumber) const;

    // attributes
    int32_t m_NumberA = 0;
    int32_t m_NumberB = 0;
    int32_t m_NumberC = 0;
    int32_t m_NumberD = 0;
    CMap<int32_t, int32_t, LibraryFileItem*, LibraryFileItem*> m_Items{10};

private:
    void DeleteItems();
};
