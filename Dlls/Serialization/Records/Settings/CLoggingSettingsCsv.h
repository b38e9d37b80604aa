// The logging-settings file's shared encodings, written once here for every block that uses them:
// padded texts and text items, the width masks of flagged addresses, the format byte of a data item
// and the code maps between the editor's settings and the file.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "CString.h"

class CLoggingSettingsCsv
{
public:
    // Padded texts: the characters, then 1 to 4 zero bytes to the next multiple of four.
    static void WritePaddedString(CArchive& ar, const CString& text);
    static void ReadPaddedString(CArchive& ar, CString& text);
    static uint32_t PaddedStringSize(const CString& text);
    // A text item: its four head bytes and its padded text.
    static uint32_t TextItemSize(const CString& text) { return PaddedStringSize(text) + 4; }

    // The mask of a width 1 to 6 (its lowest bits set) into the byte; another width leaves it.
    static void WidthToMask(int32_t width, uint8_t& mask);
    // 1, 3, 7, 15, 31, 63 give the widths 1 to 6; any other byte 0.
    static int32_t MaskToWidth(uint8_t mask);

    // The format byte of a data item from its data type 0-6 and its display flag (bit 5), and back:
    // 255 for bits that name no type.
    static uint8_t EncodeItemFormat(int32_t dataType, int32_t displayFlag);
    static int32_t DecodeItemFormat(uint8_t format);
    static int32_t DisplayFlagOf(uint8_t format) { return (format & kDisplayBit) != 0 ? 1 : 0; }

    // The code maps: the stored value keeps the upper bytes of the word it is put into.
    static uint32_t LoggingCodeToRecord(uint32_t word, int32_t code);
    static int32_t LoggingCodeToModel(int32_t code);
    static uint8_t FlagToByte(int32_t flag) { return flag == 1 ? 1 : 0; }
    static int32_t ByteToFlag(uint8_t value);
    static uint32_t ModeToCode(uint32_t word, int32_t mode);
    static int32_t CodeToMode(uint8_t code);
    static uint32_t AlarmCodeToRecord(uint32_t word, int32_t code);
    static int32_t AlarmCodeToModel(uint8_t code) { return code <= 2 ? code : 0; }
    static uint32_t ChannelCodeToRecord(uint32_t word, int32_t code);
    static int32_t ChannelCodeToModel(uint8_t code) { return code == 0 ? 1 : 0; }

    static constexpr uint8_t kDisplayBit = 0x20;
};
