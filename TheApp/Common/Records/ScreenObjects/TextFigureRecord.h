// The record of the text figure (code 13): the text shown, its layout words, two colours and its font.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/FontRecord.h"

#pragma pack(push, 1)

class TextFigureRecord : public FigureRecord
{
public:
    // construction
    TextFigureRecord();
    TextFigureRecord(const TextFigureRecord& source) = default;
    TextFigureRecord& operator=(const TextFigureRecord& source) = default;
    ~TextFigureRecord() override;

    // operations
    virtual TextFigureRecord& CopyFrom(const TextFigureRecord& source);

    // attributes
    CString m_FigureText;
    uint32_t m_field2 = 1;
    std::array<uint32_t, 2> m_field3 = {};
    std::array<uint32_t, 2> m_field4 = {1, 1};
    uint32_t m_field5 = 0;
    uint32_t m_Colour = 0xFFFFFF;
    uint32_t m_SecondColour = 0xFF000000; // the top byte set marks it as not in use
    std::array<uint32_t, 3> m_field8 = {};
    std::array<uint32_t, 2> m_field9 = {1, 1};
    std::array<uint32_t, 2> m_field10 = {};
    uint32_t m_field11 = 1;
    uint32_t m_field12 = 0;
    FontRecord m_TextFont;
    uint32_t m_field14 = 0;
    uint8_t m_field15 = 8;
};

#pragma pack(pop)
