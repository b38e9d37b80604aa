// While one is held on a thread, the project database's colour texts and colour numbers are asked for
// once each, number to text and text to number, RGB value to number and number to RGB value, and then
// answered from memory: a text table of ten thousand figures names the same few colours row by row,
// and the palette does not change within one request.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "CString.h"
#include "Records/PartBases/RequestMemo.h"

class ColourTextMemo : public RequestMemo<ColourTextMemo>
{
public:
    // attributes
    std::map<int, CString> m_texts;      // by colour number
    std::map<std::string, int> m_numbers; // by the text as given
    std::map<uint32_t, uint8_t> m_numbersOfValues; // by RGB value
    // by colour number: the RGB value, when the project database answered
    std::map<int, std::pair<bool, uint32_t>> m_values;
};
