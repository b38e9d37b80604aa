// The record of the colour-choice dialog (dialog code 12 of the dialog loader): the caller sets the
// colour and the two option bytes; on OK the colour holds the chosen one.
#pragma once

#include <cstdint>

#include "Records/Values/TextItemRecord.h"

constexpr int DLG_COLOUR_CHOICE = 12;

#pragma pack(push, 1)

class ColourChoiceRecord
{
public:
    uint8_t m_field1 = 1;
    uint32_t m_Colour = 0xFF000000u;
    uint8_t m_field3 = 1;
    uint8_t m_FirstOption = 0;
    uint8_t m_SecondOption = 0;
    TextItemRecord m_TextItem;
};

#pragma pack(pop)

static_assert(sizeof(ColourChoiceRecord) == 28, "ColourChoiceRecord: four bytes, the colour and a text item");
