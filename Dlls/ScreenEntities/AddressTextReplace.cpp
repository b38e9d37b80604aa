/*
 * Replaces an address text inside a longer text where it stands as a whole, leaving longer
 * addresses that contain it alone. The scan reads the unchanged input and gathers the result
 * apart, so inserted text is never searched again.
 */
#include "AddressTextReplace.h"

namespace
{
// Characters an address text is made of; anything else ends it.
bool IsAddressCharacter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '_' || c == '.' ||
           c == ':';
}
} // namespace

int ReplaceWholeAddressText(CString& text, const CString& oldText, const CString& newText)
{
    const int oldLength = oldText.GetLength();
    if (oldLength == 0)
        return 0;
    CString result;
    int replaced = 0;
    int start = 0;
    const int length = text.GetLength();
    while (start < length)
    {
        const int found = text.Find(static_cast<LPCSTR>(oldText), start);
        if (found < 0)
            break;
        const int end = found + oldLength;
        const bool wholeBefore = found == 0 || !IsAddressCharacter(text[found - 1]);
        const bool wholeAfter = end >= length || !IsAddressCharacter(text[end]);
        if (wholeBefore && wholeAfter)
        {
            result += text.Mid(start, found - start) + newText;
            start = end;
            ++replaced;
        }
        else
        {
            // One character is copied and the search resumes right behind it: replacing D1 by D5
            // in "D10 D1" passes over D10 and gives "D10 D5".
            result += text.Mid(start, found + 1 - start);
            start = found + 1;
        }
    }
    if (replaced != 0)
        text = result + text.Mid(start);
    return replaced;
}
