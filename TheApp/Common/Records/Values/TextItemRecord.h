// A colour of the project's colour table with its name, and the request of the colour choosers
// that embeds one: a colour, a name (empty for a plain colour) and the colour the name is drawn in.
// The core's windows pass the same two records to one another for a coloured text.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

class TextItemRecord
{
public:
    // construction
    TextItemRecord() = default;
    TextItemRecord(const TextItemRecord& source) = default;
    TextItemRecord& operator=(const TextItemRecord& source) = default;
    virtual ~TextItemRecord();

    // operations
    virtual TextItemRecord& CopyFrom(const TextItemRecord& source);

    // attributes
    uint32_t m_ColourValue = 0; // a COLORREF or one of the special values 0xFF000000, 0xC8D0D4, 0xFF04FF
    CString m_Text;             // the colour's name
    uint32_t m_TextColour = 0;  // the name's colour
    uint32_t m_field4 = 0;
};

class StyledTextItemRecord : public DataRecord
{
public:
    // construction
    StyledTextItemRecord() = default;
    StyledTextItemRecord(const StyledTextItemRecord& source) = default;
    StyledTextItemRecord& operator=(const StyledTextItemRecord& source) = default;
    ~StyledTextItemRecord() override;

    // operations
    virtual StyledTextItemRecord& CopyFrom(const StyledTextItemRecord& source);

    // attributes
    // The four option bytes of the chooser (A before the colour, B to D after it).
    uint8_t m_PassThroughByte = 1;
    uint32_t m_Colour = 0xFF000000;
    uint8_t m_ShowAutomatic = 1;
    uint8_t m_OptionC = 0;
    uint8_t m_OptionD = 0;
    TextItemRecord m_TextItem;
};

#pragma pack(pop)

static_assert(sizeof(TextItemRecord) == 20, "TextItemRecord: table pointer, colour, name, name colour, one word");
static_assert(sizeof(StyledTextItemRecord) == 32, "StyledTextItemRecord: table pointer, four options, colour, entry");
