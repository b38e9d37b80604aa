// A text as the binary side files store it: its characters, a terminating zero, and zero bytes up to
// the next multiple of four; read back byte by byte up to the zero, the padding skipped.
#pragma once

#include <cstdint>

#include "CArchive.h"
#include "CString.h"

class PaddedText
{
public:
    static uint32_t StoredSize(const CString& text)
    {
        return (static_cast<uint32_t>(text.GetLength()) / 4 + 1) * 4;
    }
    static void Store(CArchive& ar, const CString& text);
    static CString Load(CArchive& ar);
};
