/*
 * Turns line breaks into their visible form and back, each in one pass that builds a new string.
 */
#include "Panes/ObjectListTexts.h"

namespace ObjectListTexts
{
CString EscapeLineBreaks(const CString& text)
{
    CString escaped;
    const int length = text.GetLength();
    for (int index = 0; index < length; ++index)
    {
        // The length test keeps a CR at the very end from reading past the text; a lone CR or LF
        // is copied unchanged.
        if (text[index] == '\r' && index + 1 < length && text[index + 1] == '\n')
        {
            escaped += "\\n";
            ++index;
        }
        else
            escaped += text[index];
    }
    return escaped;
}

CString UnescapeLineBreaks(const CString& text)
{
    CString plain;
    const int length = text.GetLength();
    for (int index = 0; index < length; ++index)
    {
        if (text[index] == '\\' && index + 1 < length && text[index + 1] == 'n')
        {
            plain += "\r\n";
            // Steps over the n, which the next turn would otherwise copy too.
            ++index;
        }
        else
            plain += text[index];
    }
    return plain;
}
} // namespace ObjectListTexts
