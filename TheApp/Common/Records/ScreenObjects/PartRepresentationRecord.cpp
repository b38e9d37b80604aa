#include "Records/ScreenObjects/PartRepresentationRecord.h"

#include "ValidAddress.h"

namespace
{
void FreeImageList(HIMAGELIST images)
{
    if (!images)
        return;
    ImageList_RemoveAll(images);
    ImageList_Destroy(images);
}

void DeleteImageSets(CMapWordToPtr& map)
{
    for (POSITION at = map.GetStartPosition(); at;)
    {
        WORD state = 0;
        void* value = nullptr;
        map.GetNextAssoc(at, state, value);
        auto* set = static_cast<RepresentationImageSet*>(value);
        if (set && AfxIsValidAddress(set, sizeof(RepresentationImageSet)))
            delete set;
    }
    map.RemoveAll();
}
} // namespace

RepresentationImageSet::~RepresentationImageSet()
{
    FreeImageList(m_FirstImages);
    FreeImageList(m_SecondImages);
}

PartRepresentationRecord::PartRepresentationRecord(const PartRepresentationRecord& source)
    : PartAppearanceRecord()
{
    PartAppearanceRecord::CopyFrom(source);
}

PartRepresentationRecord::~PartRepresentationRecord()
{
    DeleteImageSets(m_StateImages);
    DeleteImageSets(m_SecondStateImages);
}
