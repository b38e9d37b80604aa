// A text as the binary side files store it: its characters, a terminating zero, and zero bytes up to
// the next multiple of four; read back byte by byte up to the zero, the padding skipped. A text inside a
// record may instead be padded to the next multiple of four counted from the record's first byte: its
// start offset says how.
#pragma once

#include <cstdint>
#include <string>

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

    // Two texts padded together: each text with its zero, then zero bytes up to the next multiple of
    // four, so that two empty texts take 2 bytes, 1 to 4 characters in all 6, 5 to 8 in all 10.
    static uint32_t JointStoredSize(const CString& first, const CString& second)
    {
        const uint32_t length = static_cast<uint32_t>(first.GetLength() + second.GetLength());
        return length + 2 + JointPadding(length);
    }
    static void StoreJoint(CArchive& ar, const CString& first, const CString& second);
    static void LoadJoint(CArchive& ar, CString& first, CString& second);

private:
    // 3 less the remainder of (length - 1) by four, the remainder taken 0 to 3 even for length 0.
    static uint32_t JointPadding(uint32_t length) { return 3 - (length + 3) % 4; }
    static std::string LoadUpToZero(CArchive& ar);
};
