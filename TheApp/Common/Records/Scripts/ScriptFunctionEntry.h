// One function of the script function catalogue: its code, the least and most parameters it takes,
// its description and format lines and the data types it accepts (0 "Bin16(+)" to 6 "float32").
#pragma once

#include <cstdint>

#include "CString.h"
#include "CStringArray.h"
#include "CWordArray.h"

class ScriptFunctionEntry
{
public:
    // construction
    ScriptFunctionEntry() = default;
    ScriptFunctionEntry(const ScriptFunctionEntry& source) = default;
    ScriptFunctionEntry& operator=(const ScriptFunctionEntry& source) = default;
    virtual ~ScriptFunctionEntry();

    // attributes
    CString m_Name;
    int32_t m_NumberA = 0;
    int32_t m_NumberB = 0;
    uint16_t m_Code = 0;
    uint16_t m_MinParameters = 0;
    uint16_t m_MaxParameters = 0;
    CStringArray m_DescriptionLines;
    CStringArray m_FormatLines;
    CWordArray m_DataTypes;
};
