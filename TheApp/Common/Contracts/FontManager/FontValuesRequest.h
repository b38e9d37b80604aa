// The request of WM_FONT_NUMBER_OF_VALUES and WM_FONT_VALUES_OF_NUMBER: the editor names a part's font
// by two values (the panel-font choice and its size choice), a stored record by one font number and
// its font code.
#pragma once
#include <cstdint>

struct FontValuesRequest
{
    int32_t m_Font1 = 0; // the panel-font choice
    int32_t m_Font2 = 0; // the size choice
    int32_t m_FontNumber = 0;
    uint8_t m_FontCode = 1;
};
