// A picture of a picture library with the list of its uses, one item per use (Picture.DAT's "OC"
// keys; the cross-reference pass merges its picture uses in).
#pragma once
#include "Records/OwnedPtrArray.h"
#include "Records/Values/IndexedTextRecord.h"
#include "Records/Values/PictureEntryBase.h"

class CPictureEntry : public PictureEntryBase
{
public:
    // construction
    CPictureEntry() = default;
    CPictureEntry(const CPictureEntry& source) : PictureEntryBase() { Assign(source); }
    ~CPictureEntry() override;

    // operations: the base part, then a new copy of every use
    virtual CPictureEntry& Assign(const CPictureEntry& source);

    // attributes
    OwnedPtrArray<IndexedTextRecord> m_References;
};
