// The font download file of request 1029: the used panel fonts one after another (slot 17 first),
// padded with 0xFF so that the file ends on a 64 KiB boundary, and a closing block of 256 bytes with
// each slot's panel address, the magic word, the size and the XOR of every word before it. The file
// is built whole in memory and replaces an old one only once it is written.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "CString.h"

struct FontDownloadRequest;

class CFontDownloadFile
{
public:
    static constexpr int FONT_SLOTS = 18;
    static constexpr uint32_t PANEL_END = 0x400000; // the loaded file ends here in panel memory
    static constexpr uint32_t MAGIC = 0x12345678;
    static constexpr uint32_t CLOSING_BLOCK = 256;

    // 1 when written and the request filled; 0 when a font cannot be read or the file cannot be
    // written, the old file then left as it was.
    static LRESULT Write(FontDownloadRequest& request);
    // The whole file of the given font images (index = slot, empty = unused).
    static std::string Build(const std::string (&fonts)[FONT_SLOTS]);
    static CString FilePath();
};
