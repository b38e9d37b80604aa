/*
 * Splits the comma lines of the data files into fields and reads their decimal numbers.
 */
#include "SideFiles/DataFileLine.h"

#include <cstdlib>

std::vector<CString> DataFileLine::Pieces(const CString& line)
{
    std::vector<CString> pieces;
    int start = 0;
    // Empty pieces are kept: "a,,b" gives three, and an empty line gives one empty piece.
    for (int comma; (comma = line.Find(',', start)) >= 0; start = comma + 1)
        pieces.push_back(line.Mid(start, comma - start));
    pieces.push_back(line.Mid(start));
    return pieces;
}

std::vector<CString> DataFileLine::FieldsAroundText(const CString& line, int leading, int trailing)
{
    std::vector<CString> pieces = Pieces(line);
    const int count = static_cast<int>(pieces.size());
    // Only a surplus of pieces means commas within the text. With leading 2 and trailing 1,
    // "1,2,a,b,3" has five pieces against four fields, so "a" and "b" are joined again to "a,b".
    if (count <= leading + 1 + trailing)
        return pieces;
    std::vector<CString> fields(pieces.begin(), pieces.begin() + leading);
    CString text = pieces[leading];
    for (int i = leading + 1; i < count - trailing; ++i)
        text += "," + pieces[i];
    fields.push_back(text);
    fields.insert(fields.end(), pieces.end() - trailing, pieces.end());
    return fields;
}

uint32_t DataFileLine::Number(const CString& field)
{
    return Number(static_cast<const char*>(field));
}

uint32_t DataFileLine::Number(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    // A signed field needs strtol, so "-1" becomes 4294967295. Unsigned values above 2147483647
    // need strtoul, as strtol would stop at the 32-bit limit.
    if (*text == '-')
        return static_cast<uint32_t>(std::strtol(text, nullptr, 10));
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

bool DataFileLine::IsDecimal(const CString& field)
{
    const char* text = field;
    if (*text == '-')
        ++text;
    if (*text == '\0')
        return false;
    for (; *text != '\0'; ++text)
        if (*text < '0' || *text > '9')
            return false;
    return true;
}
