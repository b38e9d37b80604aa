// How a format keeps the texts of the message bank files that are drawn in a Windows font, and how
// it draws them. The current formats keep the font's character and line spacing in a 20-byte font
// block after the bitmap. Format 2.60's block has 16 bytes and no spacing, so its texts are drawn
// without any; it places every line at the height of its own extent and puts a carriage return
// before every line feed, also one that has one already, and reads a message number as a signed 16-bit
// word (0xFFFF is message -1). Formats 2.70 and 2.60 give the n-th section of "Message.dat" to the
// n-th message first read from the banks, whatever its "MID"; the later formats find it by "MID".
#pragma once
#include <cstdint>

struct MessageFilesLayout
{
    bool keepsSpacing = true;
    bool linesAtOwnHeight = false;
    bool returnBeforeEveryLineFeed = false;
    bool numbersSignExtended = false;
    bool usesByPlace = false;

    uint32_t FontBlockSize() const { return keepsSpacing ? 20 : 16; }
};

inline constexpr MessageFilesLayout kCurrentMessageFiles = {};

inline constexpr MessageFilesLayout kMessageFiles260 = []
{
    MessageFilesLayout layout;
    layout.keepsSpacing = false;
    layout.linesAtOwnHeight = true;
    layout.returnBeforeEveryLineFeed = true;
    layout.numbersSignExtended = true;
    layout.usesByPlace = true;
    return layout;
}();

inline constexpr MessageFilesLayout kMessageFiles270 = []
{
    MessageFilesLayout layout;
    layout.usesByPlace = true;
    return layout;
}();
