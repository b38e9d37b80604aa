// The layout of a placed part whose design has areas (a complex design and its components): the
// design's number, its extent and origin, and one area per component design, keyed by the design's
// number. The area map has 17 buckets, the bucket of a key (key / 16) mod 17, and is walked bucket by
// bucket, the most recently inserted key first within a bucket; the area requests list, scale and
// hit-test in that order, so the first area found wins.
#pragma once
#include <cstdint>

#include "CMap.h"
#include "Records/Designs/DesignAreaLayout.h"

using DesignAreaMap = CMap<uint32_t, uint32_t, DesignAreaLayout, const DesignAreaLayout&>;

class CPartLayout
{
public:
    CPartLayout();
    CPartLayout(const CPartLayout& source);
    virtual ~CPartLayout();
    // Copies the numbers and replaces every area by a copy of the source's, in the source's order.
    virtual CPartLayout& operator=(const CPartLayout& source);

    int32_t DesignNumber = 0;
    DesignAreaRect LayoutRect;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    DesignAreaMap Areas;
};
