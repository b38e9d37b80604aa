#include "Window/AddressTextReplace.h"

#include <cstring>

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

// The text is walked character by character, so that a match never starts on the second byte of a
// double-byte character; a lead byte at the very end counts as one character.
int ReplaceWholeAddressText(CString& text, const CString& oldText, const CString& newText, UINT codePage)
{
    const int oldLength = oldText.GetLength();
    const int length = text.GetLength();
    if (oldLength == 0 || length < oldLength)
        return 0;
    const char* bytes = text;
    const char* old = oldText;
    CString result;
    int replaced = 0;
    int copiedUpTo = 0;
    bool afterAddressCharacter = false;
    int i = 0;
    while (i < length)
    {
        const int width = ::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(bytes[i])) && i + 1 < length ? 2 : 1;
        const int end = i + oldLength;
        if (!afterAddressCharacter && end <= length && std::memcmp(bytes + i, old, static_cast<size_t>(oldLength)) == 0 &&
            (end == length || !IsAddressCharacter(bytes[end])))
        {
            result += text.Mid(copiedUpTo, i - copiedUpTo) + newText;
            copiedUpTo = end;
            ++replaced;
            afterAddressCharacter = IsAddressCharacter(bytes[end - 1]);
            i = end;
            continue;
        }
        afterAddressCharacter = width == 1 && IsAddressCharacter(bytes[i]);
        i += width;
    }
    if (replaced != 0)
        text = result + text.Mid(copiedUpTo);
    return replaced;
}
