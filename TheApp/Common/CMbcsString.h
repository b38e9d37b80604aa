// A byte string of the double-byte character set that counts and indexes characters: a lead byte
// and its trail byte are one character. Lead bytes are those of the C run time's current multibyte
// code page (_ismbblead). Byte-wise operations of CString stay reachable as CString's.
#pragma once

#include "CString.h"

class CMbcsString : public CString
{
public:
    // Construction
    CMbcsString() {}
    CMbcsString(LPCSTR text) : CString(text) {}
    CMbcsString(const CMbcsString& other) : CString(other) {}
    virtual ~CMbcsString() {}

    CMbcsString& operator=(const CString& text);
    CMbcsString& operator=(const CMbcsString& text);
    CMbcsString& operator=(char ch);
    CMbcsString& operator=(LPCSTR text);
    CMbcsString& operator=(const unsigned char* text);
    CMbcsString& operator=(const wchar_t* text);

    // Attributes, in characters
    int GetLength() const;
    int GetByteLength() const { return CString::GetLength(); }
    // Lead byte (signed) shifted left by 8 with the trail byte below; 0 outside the text.
    int GetAt(int index) const;

    // Copies of parts, in characters
    CMbcsString Left(int count) const;
    CMbcsString Right(int count) const;
    CMbcsString Mid(int first) const;
    CMbcsString Mid(int first, int count) const;

    // Changes in place
    void SetAt(int index, int ch);           // the text grows or shrinks by a byte as the kinds differ
    int Insert(int bytePosition, char ch);   // answers the new byte length
    int Delete(int bytePosition, int count); // answers the new byte length

private:
    int ByteOffset(int index) const;          // of the character at index, or of the end
    int CharacterBytes(int byteOffset) const; // 1 or 2
    CMbcsString Bytes(int first, int end) const;
};

// Whether the text ends in a lead byte that has no trail byte.
BOOL EndsInLeadByte(LPCSTR text);
