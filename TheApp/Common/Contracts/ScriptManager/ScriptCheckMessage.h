// What a failed check sends the record's editor window (WM_SCRIPT_CHECK_MESSAGE): the line it failed
// in (counting from 1; 0 for the whole text), a word (0), the text that says why, and the word 2.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

class ScriptCheckMessage : public DataRecord
{
public:
    int32_t m_LineNumber = 0;
    uint32_t m_field2 = 0;
    CString m_Text;
    uint32_t m_field3 = 2;
};
