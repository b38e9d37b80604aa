// A text as the binary side files store it: its characters, a terminating zero, and zero bytes up to
// the next multiple of four; read back byte by byte up to the zero, the padding skipped. A text inside a
// record may instead be padded to the next multiple of four counted from the record's first byte: its
// start offset says how.
#pragma once

#include <cstdint>

#include "CArchive.h"
#include "CString.h"

class PaddedText
{
public:
    static uint32_t StoredSize(const CString& text) { return StoredSizeAt(text, 0); }
    static void Store(CArchive& ar, const CString& text);
    static CString Load(CArchive& ar) { return LoadAt(ar, 0); }
    // The text, its zero and the zeros up to a multiple of four from the record's start, for a text that
    // starts at startOffset of its record.
    static uint32_t StoredSizeAt(const CString& text, uint32_t startOffset)
    {
        const uint32_t used = static_cast<uint32_t>(text.GetLength()) + 1;
        return used + (4 - (startOffset + used) % 4) % 4;
    }
    static CString LoadAt(CArchive& ar, uint32_t startOffset);
};
