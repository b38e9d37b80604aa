// The record of the drawing figures: the five drawing properties (numbered 9 to 13 alike in the
// update and query codes and the style messages), the bevel after the figure level, and the design
// attribute fields of the figures that make up part designs.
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

    // The figure dialogs' option box (1 ticked), the word the figure files keep as their option flag.
    int32_t& OptionFlag() { return m_StyleWords[0]; }
    int32_t OptionFlag() const { return m_StyleWords[0]; }

    // attributes
    uint32_t m_LineColour = 0xFFFFFF; // 9: also the foreground of fill patterns
    uint32_t m_SecondColour = 0;      // 10: the fill background
    int32_t m_FillPattern = 1;        // 11: 1 no fill (the paint figure reads it as a solid fill)
    int32_t m_LineStyle = 0;          // 12: a row of the dash table, 0 solid to 5
    int32_t m_LineWidth = 1;          // 13: in device units
    uint8_t m_field3 = 0;
    uint16_t m_field4 = 0;
    uint32_t m_field5 = 0;
    std::array<int32_t, 4> m_StyleWords = {}; // the first four of the six words after the line width
    int32_t m_Bevel = 0;                      // 0 none, 1 raised, any other value sunken
    int32_t m_StyleWord6 = 0;

    // The figures of part designs only, filled by the representation manager in stored form: the
    // design side file copies them and converts only the two coordinate pairs.
    uint8_t m_DesignAttributeA = 0;
    uint8_t m_DesignAttributeB = 0;
    uint8_t m_DesignAttributeC = 0;
    int16_t m_DesignWidth = 0;
    int16_t m_DesignHeight = 0;
    uint8_t m_DesignFlags = 0; // bit value 4: the two extra words are stored
    int16_t m_DesignX = 0;
    int16_t m_DesignY = 0;
    int16_t m_DesignExtraWord1 = 0;
    int16_t m_DesignExtraWord2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(ColouredFigureRecord) == 343, "ColouredFigureRecord layout");
