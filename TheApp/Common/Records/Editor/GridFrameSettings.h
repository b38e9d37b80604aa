// Small value records of the views and the main frame: the grid settings that the grid-frame
// manager returns, the view values that go with a request record, and six words of the main frame.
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
    std::array<uint32_t, 2> m_field1 = {1, 1};
    uint32_t m_field2 = 0;
    std::array<uint32_t, 2> m_field3 = {20, 20};
    uint8_t m_field4 = 0;
    uint32_t m_Colour = 0xFFFF00;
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
