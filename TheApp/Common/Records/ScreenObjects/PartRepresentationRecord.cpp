/*
 * Manages the heap-allocated image sets that the record's two maps hold as untyped pointers.
 * AddSet stores a set under its code and SetOf casts it back, so the maps must hold nothing but
 * RepresentationImageSet pointers. The record's destructor deletes the sets, and each set then
 * frees its two image lists.
 */
#include "Records/ScreenObjects/PartRepresentationRecord.h"

#include <new>

namespace
{
void FreeImageList(HIMAGELIST images)
{
    if (!images)
        return;
    ImageList_RemoveAll(images);
    ImageList_Destroy(images);
}

void DeleteImageSet(void* value)
{
    delete static_cast<RepresentationImageSet*>(value);
}

void DeleteImageSets(CMapWordToPtr& map)
{
    for (POSITION at = map.GetStartPosition(); at;)
    {
        WORD state = 0;
        void* value = nullptr;
        map.GetNextAssoc(at, state, value);
        DeleteImageSet(value);
    }
    map.RemoveAll();
}

RepresentationImageSet* AddSet(CMapWordToPtr& map, uint16_t code)
{
    auto* set = new (std::nothrow) RepresentationImageSet;
    // A failed allocation returns before the map is touched, so an earlier set under the code
    // survives.
    if (set == nullptr)
        return nullptr;
    void* earlier = nullptr;
    // Replacing a set ends the life of the earlier one, and of pointers to it that AddSet or SetOf
    // returned.
    if (map.Lookup(code, earlier))
        DeleteImageSet(earlier);
    map.SetAt(code, set);
    return set;
}
} // namespace

RepresentationImageSet::~RepresentationImageSet()
{
    FreeImageList(m_OnImages);
    FreeImageList(m_OffImages);
}

// Copies the appearance level only: the image sets are not copied.
PartRepresentationRecord::PartRepresentationRecord(const PartRepresentationRecord& source)
    : DesignNameRequest()
{
    // Copying the map pointers as well would leave two records deleting the same sets.
    PartAppearanceRecord::CopyFrom(source);
}

PartRepresentationRecord::~PartRepresentationRecord()
{
    DeleteImageSets(m_ThumbnailSets);
    DeleteImageSets(m_PictureSets);
}

RepresentationImageSet* PartRepresentationRecord::AddThumbnailSet(uint16_t code)
{
    return AddSet(m_ThumbnailSets, code);
}

RepresentationImageSet* PartRepresentationRecord::AddPictureSet(uint16_t code)
{
    return AddSet(m_PictureSets, code);
}

RepresentationImageSet* PartRepresentationRecord::SetOf(const CMapWordToPtr& map, uint16_t code)
{
    void* value = nullptr;
    return map.Lookup(code, value) ? static_cast<RepresentationImageSet*>(value) : nullptr;
}
