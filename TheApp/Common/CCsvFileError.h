// One error that a table import collected: where it stands (0-based, -1 = none), its message text and
// the number of that text (-1 when the text was given ready).
#pragma once
#include <cstdint>

#include "CString.h"

struct CCsvFileError
{
    int32_t m_Line = -1;
    int32_t m_Column = -1;
    CString m_Text;
    int32_t m_MessageId = -1;
};
