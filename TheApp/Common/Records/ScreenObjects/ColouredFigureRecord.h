// The record of the drawing figures: a colour and line words after the figure level.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/FigureRecord.h"

#pragma pack(push, 1)

class ColouredFigureRecord : public FigureRecord
{
public:
    // construction
    ColouredFigureRecord() = default;
    ColouredFigureRecord(const ColouredFigureRecord& source) = default;
    ColouredFigureRecord& operator=(const ColouredFigureRecord& source) = default;
    ~ColouredFigureRecord() override;

    // operations
    virtual ColouredFigureRecord& CopyFrom(const ColouredFigureRecord& source);

    // attributes
    uint32_t m_Colour = 0xFFFFFF;
    std::array<uint32_t, 4> m_field2 = {0, 1, 0, 1};
    uint8_t m_field3 = 0;
    uint16_t m_field4 = 0;
    uint32_t m_field5 = 0;
};

#pragma pack(pop)
