// Small value records of the views and the main frame: the grid settings that the grid-frame
// manager, the grid setup dialog and the project database exchange (the project database fills and
// reads them in place, so their layout is fixed), the view values that go with a request record, and
// six words of the main frame.
#pragma once

#include <array>
#include <cstdint>

#include "Records/DataRecord.h"

#pragma pack(push, 1)

class GridFrameSettings : public DataRecord
{
public:
    // construction
    GridFrameSettings() = default;
    GridFrameSettings(const GridFrameSettings& source) = default;
    GridFrameSettings& operator=(const GridFrameSettings& source) = default;
    ~GridFrameSettings() override;

    // operations
    virtual GridFrameSettings& CopyFrom(const GridFrameSettings& source);

    // attributes
    int32_t m_GridShown = 1;
    int32_t m_SnapOn = 1;
    int32_t m_GridStyle = 0; // 0 solid lines, any other value dots; the manager keeps the low byte
    int32_t m_PitchX = 20;
    int32_t m_PitchY = 20;
    uint8_t m_GridKind = 0;      // 0 the cells of the panel frame, any other value the pitch grid
    uint32_t m_Colour = 0xFFFF00; // COLORREF
};

class ViewValueRecord : public DataRecord
{
public:
    // construction
    ViewValueRecord() = default;
    ViewValueRecord(const ViewValueRecord& source) = default;
    ViewValueRecord& operator=(const ViewValueRecord& source) = default;
    ~ViewValueRecord() override;

    // operations
    virtual ViewValueRecord& CopyFrom(const ViewValueRecord& source);

    // attributes
    std::array<uint32_t, 3> m_Values = {0, 3, 0};
};

class MainFrameValueRecord
{
public:
    // construction
    MainFrameValueRecord() = default;
    MainFrameValueRecord(const MainFrameValueRecord& source) = default;
    MainFrameValueRecord& operator=(const MainFrameValueRecord& source) = default;
    virtual ~MainFrameValueRecord();

    // operations
    virtual MainFrameValueRecord& CopyFrom(const MainFrameValueRecord& source);

    // attributes
    std::array<uint32_t, 6> m_Values = {};
};

#pragma pack(pop)

static_assert(sizeof(GridFrameSettings) == 4 + 25, "GridFrameSettings layout");
static_assert(sizeof(ViewValueRecord) == 4 + 12, "ViewValueRecord layout");
static_assert(sizeof(MainFrameValueRecord) == 4 + 24, "MainFrameValueRecord layout");
