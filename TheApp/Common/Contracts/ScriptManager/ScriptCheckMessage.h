// What a failed expression check sends the record's owner window (WM_SCRIPT_CHECK_MESSAGE): two words
// (0), the text that says why, and the word 2.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

class ScriptCheckMessage : public DataRecord
{
public:
    std::array<uint32_t, 2> m_field1 = {};
    CString m_Text;
    uint32_t m_field3 = 2;
};
