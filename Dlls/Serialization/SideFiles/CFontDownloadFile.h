// The font download file of request 1029: the used panel fonts one after another (the highest slot
// first), padded with 0xFF so that the file ends on a block boundary (64 KiB, or 128 KiB in formats
// 3.30, 2.60 and 2.40), and a closing block of 256 bytes with each slot's panel address, the magic
// word, the size and the XOR of every word before it. The file is built whole in memory and replaces an
// old one only once it is written. The formats differ only in their number of slots, their block size
// and whether and where an unused word stands among the closing block's slot addresses: a layout row
// each.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CString.h"

struct FontDownloadRequest;

struct FontImageLayout
{
    int slots;          // the font slots, bits 0 to slots - 1 of the request's mask
    int slotsBeforeGap; // the highest slots, whose addresses come before the unused word
    uint32_t blockSize = 65536; // the file fills whole blocks of this size
    bool unusedWord = true;     // the closing block has an unused word among the slot addresses
    // The 0xFF bytes that open the closing block; 0: as many as fill it to CLOSING_BLOCK bytes. The
    // size word counts CLOSING_BLOCK bytes after the fill whatever the block's own length.
    uint32_t closingFill = 0;
};

class CFontDownloadFile
{
public:
    static constexpr int FONT_SLOTS = 18;
    static constexpr uint32_t PANEL_END = 0x400000; // the loaded file ends here in panel memory
    static constexpr uint32_t MAGIC = 0x12345678;
    static constexpr uint32_t CLOSING_BLOCK = 256;

    static const FontImageLayout kLayout470; // 18 slots, 17 to 14 before the unused word
    static const FontImageLayout kLayout410; // 15 slots, 14 alone before it
    static const FontImageLayout kLayout330; // 14 slots, no unused word, blocks of 128 KiB
    static const FontImageLayout kLayout260; // as 3.30's, closed by 204 bytes 0xFF and the words (272)
    static const FontImageLayout kLayout240; // 8 slots, the unused word before them all, blocks of 128 KiB

    // 1 when written and the request filled with the size word and the load address it gives; 0 when a font cannot be read, the fonts and the closing
    // block do not fit below PANEL_END, or the file cannot be written, the old file then left as it
    // was. Mask bits above the layout's slots are not looked at.
    static LRESULT Write(FontDownloadRequest& request, const FontImageLayout& layout = kLayout470);
    // The whole file of the given font images (index = slot, empty = unused).
    static std::string Build(const std::string (&fonts)[FONT_SLOTS]);
    static std::string Build(const std::vector<std::string>& fonts, const FontImageLayout& layout);
    static CString FilePath();
};
