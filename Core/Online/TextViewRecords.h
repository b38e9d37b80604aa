// Small records of the screen-object text view that travel with its grid: the position of a cell
// (eight words), and the two groups of texts the view hands around. The view gives them meaning.
#pragma once
#include <cstdint>

#include "CString.h"

struct TextViewCellPosition
{
    int32_t m_field1 = -1;
    int32_t m_field2 = -1;
    int32_t m_field3 = 0;
    void* m_field4 = nullptr;
    int32_t m_field5 = -1;
    int32_t m_field6 = 0;
    int32_t m_field7 = -1;
    int32_t m_field8 = 0;
};

struct TextViewTextQuintuple
{
    CString m_field1;
    CString m_field2;
    CString m_field3;
    CString m_field4;
    CString m_field5;
};

struct TextViewTextPair
{
    CString m_field1;
    CString m_field2;
};
