// The body of the stored point lists, on screens and in part designs alike: a shape code, a reserved
// byte, a signed 16-bit count, then the points. How many points a count announces is the record's
// rule (the count itself, or one more); a count that announces fewer than none is damage.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "CArray.h"
#include "Records/Figures/ShortPoint.h"

using ShortPointArray = CArray<ShortPoint, const ShortPoint&>;

struct ShortPointList
{
    uint8_t m_ShapeCode = 0;
    uint8_t m_Reserved = 0; // kept as loaded
    int16_t m_Count = 0;
    ShortPointArray m_Points;

    static constexpr uint32_t kHeadBytes = 4;

    uint32_t StoredSize() const
    {
        return kHeadBytes + static_cast<uint32_t>(m_Points.GetSize()) * sizeof(ShortPoint);
    }
    void Store(CArchive& ar) const;
    // Reads the count and count + pointsBeyondCount points; nothing is taken unless all were read.
    void Load(CArchive& ar, int pointsBeyondCount);
    void Assign(const ShortPointList& other);
};
