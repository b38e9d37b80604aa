// Growable multi-byte text in the ANSI code page. Searching, trimming and case mapping step over
// double-byte characters by the CRT's lead-byte table (a lone lead byte at the end is one character)
// and stop at the first zero byte; formatting goes through msvcrt's _vsnprintf so that numbers read
// as on Windows. One pointer wide; copies do not share buffers.
#pragma once

#include "FrameworkApi.h"
#include <windows.h>
#include <cstdarg>

class FRAMEWORK_API CString
{
public:
    // construction
    CString();
    CString(const CString& other);
    CString(CString&& other) noexcept;
    CString(const char* text); // null gives an empty string
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    CString(const wchar_t* text); // converted through the ANSI code page
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator=(const wchar_t* text);
    // Exchanges the texts of two strings without copying either (lists that reorder their records).
    void Swap(CString& other) noexcept
    {
        char* text = m_text;
        m_text = other.m_text;
        other.m_text = text;
    }

    // attributes
    int GetLength() const;
    BOOL IsEmpty() const { return GetLength() == 0; }
    void Empty();
    char GetAt(int index) const; // '\0' out of range
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch); // ignored out of range
    operator LPCSTR() const { return m_text; }

    // comparison: Compare is byte for byte, CompareNoCase double-byte aware
    int Compare(LPCSTR text) const;
    int CompareNoCase(LPCSTR text) const;

    // concatenation
    CString& operator+=(const CString& text);
    CString& operator+=(LPCSTR text);
    CString& operator+=(char ch);
    friend FRAMEWORK_API CString operator+(const CString& left, const CString& right);
    friend FRAMEWORK_API CString operator+(const CString& left, LPCSTR right);
    friend FRAMEWORK_API CString operator+(LPCSTR left, const CString& right);
    friend FRAMEWORK_API CString operator+(const CString& left, char right);
    friend FRAMEWORK_API CString operator+(char left, const CString& right);

    // extraction; counts and positions out of range are clamped
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCSTR charSet) const;
    CString SpanExcluding(LPCSTR charSet) const;

    // searching: byte positions, -1 when not found
    int Find(char ch, int start = 0) const;
    int Find(LPCSTR text, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCSTR charSet) const;

    // changing
    int Replace(char oldChar, char newChar);
    int Replace(LPCSTR oldText, LPCSTR newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, LPCSTR text);
    int Delete(int index, int count = 1);
    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    void TrimLeft();
    void TrimLeft(char target);
    void TrimLeft(LPCSTR targets);
    void TrimRight();
    void TrimRight(char target);
    void TrimRight(LPCSTR targets);
    void Trim();
    void Trim(char target);
    void Trim(LPCSTR targets);

    // formatting; a CString argument must be passed as (LPCSTR) (the compiler checks the forms)
    void Format(LPCSTR format, ...) __attribute__((format(ms_printf, 2, 3)));
    void FormatV(LPCSTR format, va_list args);
    void AppendFormat(LPCSTR format, ...) __attribute__((format(ms_printf, 2, 3)));

    // direct buffer access: write at most minLength chars, then ReleaseBuffer
    LPSTR GetBuffer(int minLength);
    LPSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // the string table entry from the first module of the resource chain that holds its block;
    // FALSE and an empty string when there is none
    BOOL LoadString(UINT id);

private:
    int Capacity() const;
    void SetLength(int length);
    void Reserve(int capacity);
    void Assign(const char* text, int length);
    void Append(const char* text, int length);
    void Splice(int index, int removeCount, const char* text, int length);
    void AssignFormatted(LPCSTR format, va_list args, bool append);
    int TrimLeftCount(const char* targets, bool whitespace) const;
    int TrimmedRightLength(const char* targets, bool whitespace) const;

    // points at the text; a header with length and capacity sits just before it
    char* m_text;
};

static_assert(sizeof(CString) == 4, "CString stays one pointer wide inside records");

inline bool operator==(const CString& a, const CString& b)
{
    return a.Compare(b) == 0;
}
inline bool operator==(const CString& a, LPCSTR b)
{
    return a.Compare(b) == 0;
}
inline bool operator==(LPCSTR a, const CString& b)
{
    return b.Compare(a) == 0;
}
inline bool operator!=(const CString& a, const CString& b)
{
    return a.Compare(b) != 0;
}
inline bool operator!=(const CString& a, LPCSTR b)
{
    return a.Compare(b) != 0;
}
inline bool operator!=(LPCSTR a, const CString& b)
{
    return b.Compare(a) != 0;
}
inline bool operator<(const CString& a, const CString& b)
{
    return a.Compare(b) < 0;
}
inline bool operator<(const CString& a, LPCSTR b)
{
    return a.Compare(b) < 0;
}
inline bool operator<(LPCSTR a, const CString& b)
{
    return b.Compare(a) > 0;
}
inline bool operator>(const CString& a, const CString& b)
{
    return a.Compare(b) > 0;
}
inline bool operator>(const CString& a, LPCSTR b)
{
    return a.Compare(b) > 0;
}
inline bool operator>(LPCSTR a, const CString& b)
{
    return b.Compare(a) < 0;
}
inline bool operator<=(const CString& a, const CString& b)
{
    return a.Compare(b) <= 0;
}
inline bool operator<=(const CString& a, LPCSTR b)
{
    return a.Compare(b) <= 0;
}
inline bool operator<=(LPCSTR a, const CString& b)
{
    return b.Compare(a) >= 0;
}
inline bool operator>=(const CString& a, const CString& b)
{
    return a.Compare(b) >= 0;
}
inline bool operator>=(const CString& a, LPCSTR b)
{
    return a.Compare(b) >= 0;
}
inline bool operator>=(LPCSTR a, const CString& b)
{
    return b.Compare(a) <= 0;
}
