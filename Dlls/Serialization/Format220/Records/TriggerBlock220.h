// The trigger block format 2.20 adds to the commands and to some data parts: 12 bytes (the trigger
// address's device code at 0 and bit byte at 2, its 32-bit number at 4, the selector at 8, the
// condition code at 10), and under selector 2 (an expression) the compiled expression's byte count N
// in bytes 0 to 3, followed by the N bytes, a 16-bit text length L, a 16-bit value and L bytes of text
// padded with zero bytes. A record that reads no block keeps selector 255: no trigger.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "CArchive.h"
#include "CString.h"
#include "Records/Devices/UsedTagEntry.h"

namespace ser220
{
struct TriggerBlock220
{
    static constexpr uint32_t kHeadSize = 12;
    static constexpr uint8_t kNoTrigger = 255;
    static constexpr uint8_t kExpressionSelector = 2;

    std::array<uint8_t, kHeadSize> head = {0, 0, 0, 0, 0, 0, 0, 0, kNoTrigger, 0, 0, 0};
    std::vector<uint8_t> compiled;
    uint16_t textLength = 0;
    uint16_t textValue = 0;
    CString text; // the expression text without its zero bytes

    // Reads the block; counts that run past the file are a damaged file (CArchiveException).
    void Read(CArchive& ar);
    uint32_t StoredSize() const;

    uint8_t Selector() const { return head[8]; }
    void SetSelector(uint8_t selector) { head[8] = selector; }
    // The trigger address, for selectors other than 2: the stored address's device code, bit byte and
    // number, its bytes 1 and 3 not read.
    UsedTagEntry Address() const;
    // The editor's trigger kind of the selector: 0 -> 4, 1 -> 5, 2 -> 3 (expression), 3 -> 0 (none),
    // 4 -> 1, 5 -> 2, any other -> -1.
    int32_t TriggerKind() const;
    // The editor's condition data type of the condition code's low four bits (EditorDataTypeOfCode).
    int32_t Condition() const;
};
} // namespace ser220
