// The routines the logging-settings file's image is stored with: its text fields and text entries,
// the small value codes its settings' enumerations and flags are packed into, and the bit functions
// of its flag words. Pure functions; the logging-settings file has them as members.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "CString.h"

class LoggingSettingsFileFields
{
public:
    // Text fields: the text's bytes, then 1 to 4 zero bytes, 4 x (L / 4 + 1) bytes in all. Reading
    // leaves the archive at the next field.
    static void WriteText(CArchive& ar, const CString& text);
    static void ReadText(CArchive& ar, CString& text);
    static uint32_t TextFieldSize(const CString& text);
    // A text entry: its size and attribute bytes, its text number and its text field.
    static uint32_t TextEntrySize(const CString& text) { return TextFieldSize(text) + 4; }

    // Value codes, settings to stored and back.
    static int32_t LogFlagByteToInt(uint8_t stored);        // 0, 1 kept; any other -1
    static uint8_t LogFlagIsSet(int32_t flag);              // 1 gives 1, any other 0
    static uint8_t LogCodeToByte(int32_t code);             // 0, 1, 2 kept; any other 0
    static int32_t LogCodeFromByte(uint8_t stored);         // 0, 1, 2 kept; any other 0
    static uint8_t LogInvertedFlagToByte(int32_t flag);     // 0 gives 1, any other 0
    static int32_t LogInvertedFlagFromByte(uint8_t stored); // 0 gives 1, any other 0
    static uint8_t LogSelectorToByte(int32_t selector);     // 0, 1, 2 give 1, 2, 3; any other 0
    static int32_t LogSelectorFromByte(uint8_t stored);     // 1, 2, 3 give 0, 1, 2; any other -1
    // A count of 1 to 6 as that many low bits set in the target (its other bits kept); another count
    // leaves the target. Back: the count of a mask of 1 to 6 low bits, any other byte 0.
    static void SetLowBits(int32_t count, uint8_t& target);
    static int32_t CountLowBits(uint8_t mask);
    // The attribute byte of a text-list item: the data type 0 to 6 in bits 0-3 and the display flag
    // in bit 5. Back: the type of bits 0-3, -1 for bits that name none.
    static uint8_t EncodeTypeBits(int32_t code, int32_t flag);
    static int32_t DecodeTypeBits(uint8_t stored);

    // Bit functions: 1 when the bit lies within the word and is set, else 0; setting a bit beyond the
    // word does nothing.
    static int TestWordBit(const uint16_t& value, unsigned bit);
    static int TestDWordBit(const uint32_t& value, unsigned bit);
    static void SetDWordBit(uint32_t& value, unsigned bit, int32_t set);

    static constexpr uint8_t kDisplayBit = 0x20;
};
