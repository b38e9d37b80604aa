#include "CMbcsString.h"

#include <mbctype.h>

namespace
{
bool IsLeadByte(char byte)
{
    return _ismbblead(static_cast<unsigned char>(byte)) != 0;
}
} // namespace

CMbcsString& CMbcsString::operator=(const CString& text)
{
    CString::operator=(text);
    return *this;
}

CMbcsString& CMbcsString::operator=(const CMbcsString& text)
{
    CString::operator=(text);
    return *this;
}

CMbcsString& CMbcsString::operator=(char ch)
{
    CString::operator=(ch);
    return *this;
}

CMbcsString& CMbcsString::operator=(LPCSTR text)
{
    CString::operator=(text);
    return *this;
}

CMbcsString& CMbcsString::operator=(const unsigned char* text)
{
    CString::operator=(reinterpret_cast<LPCSTR>(text));
    return *this;
}

CMbcsString& CMbcsString::operator=(const wchar_t* text)
{
    CString::operator=(text);
    return *this;
}

// A lead byte counts with its trail byte only when one follows: a text cut after a lead byte ends in
// a one-byte character, and no step ever runs past the terminating zero.
int CMbcsString::CharacterBytes(int byteOffset) const
{
    LPCSTR text = *this;
    return IsLeadByte(text[byteOffset]) && text[byteOffset + 1] != '\0' ? 2 : 1;
}

int CMbcsString::ByteOffset(int index) const
{
    int byteLength = GetByteLength();
    int offset = 0;
    for (int step = 0; step < index && offset < byteLength; ++step)
        offset += CharacterBytes(offset);
    return offset;
}

int CMbcsString::GetLength() const
{
    int byteLength = GetByteLength();
    int count = 0;
    for (int offset = 0; offset < byteLength; offset += CharacterBytes(offset))
        ++count;
    return count;
}

int CMbcsString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return 0;
    LPCSTR text = *this;
    int offset = ByteOffset(index);
    int first = static_cast<signed char>(text[offset]);
    if (CharacterBytes(offset) == 1)
        return first;
    return static_cast<int>(static_cast<unsigned>(first) << 8) | static_cast<unsigned char>(text[offset + 1]);
}

CMbcsString CMbcsString::Bytes(int first, int end) const
{
    CMbcsString part;
    if (end > first)
        part = CString(static_cast<LPCSTR>(*this) + first, end - first);
    return part;
}

CMbcsString CMbcsString::Left(int count) const
{
    if (count < 0)
        return CMbcsString();
    return Bytes(0, ByteOffset(count));
}

CMbcsString CMbcsString::Right(int count) const
{
    int length = GetLength();
    if (count < 0)
        return CMbcsString();
    if (count >= length)
        return *this;
    return Bytes(ByteOffset(length - count), GetByteLength());
}

CMbcsString CMbcsString::Mid(int first) const
{
    if (first < 0 || first >= GetLength())
        return CMbcsString();
    return Bytes(ByteOffset(first), GetByteLength());
}

CMbcsString CMbcsString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count <= 0 || first >= GetLength())
        return CMbcsString();
    int start = ByteOffset(first);
    int end = start;
    for (int step = 0; step < count && end < GetByteLength(); ++step)
        end += CharacterBytes(end);
    return Bytes(start, end);
}

void CMbcsString::SetAt(int index, int ch)
{
    if (index < 0 || index >= GetLength())
        return; // outside the text: nothing to replace
    unsigned code = static_cast<unsigned short>(ch);
    char high = static_cast<char>(code >> 8);
    char low = static_cast<char>(code & 0xFF);
    bool newIsDouble = IsLeadByte(high);
    int offset = ByteOffset(index);
    bool oldIsDouble = CharacterBytes(offset) == 2;

    if (!oldIsDouble && !newIsDouble)
        CString::SetAt(offset, low);
    else if (!oldIsDouble && newIsDouble)
    {
        CString::SetAt(offset, high);
        CString::Insert(offset + 1, low);
    }
    else if (newIsDouble)
    {
        CString::SetAt(offset, high);
        CString::SetAt(offset + 1, low);
    }
    else
    {
        CString::SetAt(offset, low);
        CString::Delete(offset + 1, 1);
    }
}

int CMbcsString::Insert(int bytePosition, char ch)
{
    int byteLength = GetByteLength();
    if (bytePosition < 0)
        bytePosition = 0;
    if (bytePosition > byteLength)
        bytePosition = byteLength;
    return CString::Insert(bytePosition, ch);
}

int CMbcsString::Delete(int bytePosition, int count)
{
    int byteLength = GetByteLength();
    if (bytePosition < 0)
        bytePosition = 0;
    if (count <= 0 || bytePosition >= byteLength)
        return byteLength;
    if (count > byteLength - bytePosition)
        count = byteLength - bytePosition; // never past the end
    return CString::Delete(bytePosition, count);
}

BOOL EndsInLeadByte(LPCSTR text)
{
    if (!text || !*text)
        return FALSE;
    int length = lstrlenA(text);
    if (!IsLeadByte(text[length - 1]))
        return FALSE;
    int pairOpen = 1; // 0 while a lead byte waits for its trail byte
    for (int i = 0; i < length; ++i)
        pairOpen = IsLeadByte(text[i]) ? !pairOpen : 1;
    return pairOpen == 0 ? TRUE : FALSE;
}
