// What WM_SE_APPLY_NAMED_RECORD carries in wParam: the kind of the part to create and the number,
// name, comment and word that its record takes before the part is built from it.
#pragma once
#include <cstdint>

#include "CString.h"

struct NamedPartDescription
{
    int32_t m_TypeCode = 0;
    int32_t m_Number = 0;
    CString m_Name;
    CString m_Comment;
    uint16_t m_Word = 0;
};
