// The zero-padded text fields of the binary project file: a text is cut to the field less one byte, or
// to the whole field where a full field needs no terminating zero, and read up to its first zero.
#pragma once
#include <cstring>
#include <string>

#include "CString.h"

template <size_t N> void CopyText(char (&field)[N], const CString& text, bool fillsField = false)
{
    memset(field, 0, N);
    const size_t room = fillsField ? N : N - 1;
    const size_t length = static_cast<size_t>(text.GetLength());
    memcpy(field, static_cast<LPCSTR>(text), length < room ? length : room);
}

template <size_t N> CString FieldText(const char (&field)[N])
{
    return CString(std::string(field, strnlen(field, N)).c_str());
}
