// The description of a Windows font that the font manager and the text figures exchange.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

class WindowsFontEntry : public DataRecord
{
public:
    // construction
    WindowsFontEntry() = default;
    WindowsFontEntry(const WindowsFontEntry& source) = default;
    WindowsFontEntry& operator=(const WindowsFontEntry& source) = default;
    ~WindowsFontEntry() override;

    // operations
    virtual WindowsFontEntry& CopyFrom(const WindowsFontEntry& source);

    // attributes
    CString m_FaceName;
    uint8_t m_SizeByte = 12;
    CString m_StyleName;
    uint8_t m_CharacterSet = 0;
    int16_t m_CharacterSpacing = 0;
    int16_t m_LineSpacing = 0;
};

#pragma pack(pop)
