#include "Records/Designs/CPartLayout.h"

namespace
{
constexpr UINT kAreaBuckets = 17;
}

CPartLayout::CPartLayout() : Areas(10)
{
    Areas.InitHashTable(kAreaBuckets, FALSE);
}

CPartLayout::CPartLayout(const CPartLayout& source) : CPartLayout()
{
    *this = source;
}

CPartLayout::~CPartLayout()
{
    Areas.RemoveAll();
}

// Virtual; the areas are re-added one by one into the destination's own hash table.
CPartLayout& CPartLayout::operator=(const CPartLayout& source)
{
    if (this == &source)
        return *this;
    DesignNumber = source.DesignNumber;
    LayoutRect = source.LayoutRect;
    OriginX = source.OriginX;
    OriginY = source.OriginY;
    Areas.RemoveAll();
    POSITION position = source.Areas.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t key = 0;
        DesignAreaLayout area;
        source.Areas.GetNextAssoc(position, key, area);
        Areas.SetAt(key, area);
    }
    return *this;
}
