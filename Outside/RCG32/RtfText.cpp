/*
 * Append walks the text once, byte by byte, and adds each byte's escaped form to the end of the
 * caller's string; AppendHexByte gives it the hexadecimal form.
 */
#include "RtfText.h"

void RtfText::AppendHexByte(std::string& out, unsigned char byte)
{
    static const char kDigits[] = "0123456789abcdef";
    out += "\\'";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

void RtfText::Append(std::string& out, const char* text, UINT codePage)
{
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at != 0; ++at)
    {
        const unsigned char byte = *at;
        if (byte == '\r' || byte == '\n')
        {
            // "\r\n" is one break; a lone CR or LF counts as one too.
            if (byte == '\r' && at[1] == '\n')
                ++at;
            out += "\\par\n";
        }
        else if (byte == '\t')
            out += "\\tab ";
        else if (byte == '\\' || byte == '{' || byte == '}')
        {
            out += '\\';
            out += static_cast<char>(byte);
        }
        else if (byte >= 0x80 && IsDBCSLeadByteEx(codePage, byte) && at[1] != 0)
        {
            // The trail byte is taken here with its lead, before it can be tested on its own:
            // under code page 932, 0x95 0x5C becomes \'95\'5c, not an escaped backslash.
            AppendHexByte(out, byte);
            ++at;
            AppendHexByte(out, *at);
        }
        else if (byte >= 0x80)
            AppendHexByte(out, byte);
        else if (byte >= 0x20)
            out += static_cast<char>(byte);
    }
}
