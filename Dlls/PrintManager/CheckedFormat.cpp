#include "CheckedFormat.h"

#include <cstring>
#include <vector>

namespace
{
struct Piece
{
    CString literal;    // text before the conversion, "%%" already reduced
    CString conversion; // the whole conversion ("%-5d"), empty for the text's tail
};

bool IsIntegerConversion(char c)
{
    return std::strchr("diuoxXc", c) != nullptr;
}

// Reads one conversion starting at the '%' of format[at]; answers its end, or -1 for one that is not
// of the kinds an argument can fill.
int ReadConversion(const char* format, int at, bool& isText)
{
    int i = at + 1;
    while (format[i] != '\0' && std::strchr("-+ #0", format[i]) != nullptr)
        ++i;
    while (format[i] >= '0' && format[i] <= '9')
        ++i;
    if (format[i] == '.')
    {
        ++i;
        while (format[i] >= '0' && format[i] <= '9')
            ++i;
    }
    if (format[i] == 'h' || format[i] == 'l')
        ++i;
    const char c = format[i];
    if (c == 's')
        isText = true;
    else if (c != '\0' && IsIntegerConversion(c))
        isText = false;
    else
        return -1;
    return i + 1;
}

// Splits the format into literal text and conversions; false when a conversion cannot be filled.
bool Split(const char* format, std::vector<Piece>& pieces, std::vector<bool>& kinds)
{
    Piece piece;
    for (int i = 0; format[i] != '\0';)
    {
        if (format[i] != '%')
        {
            piece.literal += format[i++];
            continue;
        }
        if (format[i + 1] == '%')
        {
            piece.literal += '%';
            i += 2;
            continue;
        }
        bool isText = false;
        const int end = ReadConversion(format, i, isText);
        if (end < 0)
            return false;
        piece.conversion = CString(format + i, end - i);
        pieces.push_back(piece);
        kinds.push_back(isText);
        piece = Piece();
        i = end;
    }
    pieces.push_back(piece);
    return true;
}
} // namespace

CString CheckedFormat::Format(const CString& format, std::initializer_list<Argument> arguments)
{
    std::vector<Piece> pieces;
    std::vector<bool> kinds;
    if (!Split(format, pieces, kinds) || kinds.size() > arguments.size())
        return format;
    const Argument* argument = arguments.begin();
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        if (kinds[i] != argument[i].IsText())
            return format;
    }
    CString result;
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        result += pieces[i].literal;
        if (pieces[i].conversion.IsEmpty())
            continue;
        CString converted;
        if (argument[i].IsText())
            converted.Format(pieces[i].conversion, static_cast<LPCSTR>(argument[i].Text()));
        else
            converted.Format(pieces[i].conversion, argument[i].Integer());
        result += converted;
    }
    return result;
}
