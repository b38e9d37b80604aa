// The areas that the representation manager reports for the elements of a part's design (a knob,
// a lever, the notches): one item per element that marks an area, relative to the part.
#pragma once

#include <cstdint>

#include "CArray.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

struct DesignRectItem
{
    void Clear();
    void Assign(const DesignRectItem& source);

    int32_t m_ElementNumber = 0;
    int32_t m_ElementWord1 = 0;
    int32_t m_ElementWord2 = 0;
    int32_t m_Left = 0;
    int32_t m_Top = 0;
    int32_t m_Right = 0;
    int32_t m_Bottom = 0;
};

class DesignRectList : public DataRecord
{
public:
    // construction
    DesignRectList() = default;
    DesignRectList(const DesignRectList& source) = default;
    DesignRectList& operator=(const DesignRectList& source) = default;
    ~DesignRectList() override;

    // operations
    virtual DesignRectList& CopyFrom(const DesignRectList& source);

    // attributes
    CArray<DesignRectItem, const DesignRectItem&> m_Items;
};

#pragma pack(pop)

static_assert(sizeof(DesignRectItem) == 28, "a design area is seven 32-bit words");
