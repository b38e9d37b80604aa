// The bytes of format-2.30 screen files, built from the 2.30 layout: the 48-byte header (its script
// and value words 0, as no reader takes them), the padded title, the figure area and its end marker,
// a base screen's linked-screen table and its word, the part area, two kept words, the object table of
// 24-byte entries, and the trailing area of 8-byte entries with the file's last word. The records are
// the 2.60 goldens of the kinds 2.30 stores the same.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Goldens260.h"

namespace golden230
{
// A linked-screen table entry: the screen's number and its two values.
std::string LinkedScreen(int16_t number, int16_t x, int16_t y);

struct ScreenBytes
{
    std::string figures;
    std::vector<golden260::StoredPart> parts;
    std::string screenTable; // base screens only
    int16_t number = 3;
    int16_t modeWord = 1;
    uint8_t popupBits = 0; // popups only
    uint32_t lastWord = 0x5A5A0001;
};
std::string BaseScreen(const ScreenBytes& screen);
std::string PopupScreen(const ScreenBytes& screen);
} // namespace golden230
