// The comma lines of the project's section/key data files. A line holds numbers and at most one text
// field; the text may itself hold commas and blanks, so it takes everything between the number fields
// before it and those after it rather than one comma piece.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"

class DataFileLine
{
public:
    // The pieces between every comma, empty ones included.
    static std::vector<CString> Pieces(const CString& line);
    // The pieces between commas; a line of fewer pieces than leading + 1 + trailing gives its pieces as
    // they are, so the fields it lacks are absent.
    static std::vector<CString> FieldsAroundText(const CString& line, int leading, int trailing);
    // A decimal field as the files write it, signed or as its 32-bit two's complement.
    static uint32_t Number(const CString& field);
    // The same at the start of a field within a line: it ends at the first character not of the number.
    static uint32_t Number(const char* field);
    // An optional minus and at least one digit, nothing else.
    static bool IsDecimal(const CString& field);
};
