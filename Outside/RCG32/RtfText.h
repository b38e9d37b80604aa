// Turns a text of a code page into Rich Text Format text: braces and backslashes escaped, bytes above
// 127 as hexadecimal escapes (a double-byte character's trail byte with its lead, whatever its value),
// line breaks as paragraph ends and tabs as tab controls; other control characters are dropped.
#pragma once
#include <windows.h>

#include <string>

class RtfText
{
public:
    // Appends the escaped text to `out`; `codePage` decides which bytes lead a double-byte character.
    static void Append(std::string& out, const char* text, UINT codePage);
    // Appends one byte as "\'hh".
    static void AppendHexByte(std::string& out, unsigned char byte);
};
