// The label of the part representation and popup views: a text, five words and an optional
// font that the label owns.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

class FontRecord;

#pragma pack(push, 1)

class LabelRecord
{
public:
    // construction
    LabelRecord() = default;
    LabelRecord(const LabelRecord& source);
    LabelRecord& operator=(const LabelRecord& source) { return LabelRecord::CopyFrom(source); }
    virtual ~LabelRecord();

    // operations: the copy gets a font of its own, or none when the source has none
    virtual LabelRecord& CopyFrom(const LabelRecord& source);

    // attributes
    CString m_Text;
    uint32_t m_FontId = 0;
    uint32_t m_ColourValue = 0;
    uint32_t m_TextSetIndex = 0;
    uint32_t m_OwnFontFlag = 0; // 1: the label has a font of its own
    uint32_t m_field2 = 0;
    FontRecord* m_LabelFont = nullptr; // owned

private:
    void DeleteFont();
};

#pragma pack(pop)
