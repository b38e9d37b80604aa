// A text with three words that the core's windows pass to one another, and its styled form
// with flags and a colour; the styled record embeds the plain one.
#pragma once

#include <array>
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
    uint32_t m_ColourValue = 0;
    CString m_Text;
    std::array<uint32_t, 2> m_field3 = {};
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
    uint8_t m_PassThroughByte = 1;
    uint32_t m_Colour = 0xFF000000;
    uint8_t m_ShowAutomatic = 1;
    std::array<uint8_t, 2> m_field4 = {};
    TextItemRecord m_TextItem;
};

#pragma pack(pop)
