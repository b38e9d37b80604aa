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

// The binary project file, block by block as the 2.30 layout table places them: 1448 bytes, then the
// channels' 16-byte blocks and their 16 message pairs each. The bytes this format does not read hold
// values of their own (0x33, 0x55, 0xCC ...), which no setting may show. Its addresses are of device 1
// and bit 255 (address C: bit 3): A 30, B 31, C 32, E 40, F 41, G 42, H 43; logging entry 0's 60 and 61;
// channel i's 50 + i.
struct ProjectFileBytes
{
    uint16_t passwordWord = 0x0AF3;
    uint8_t serial2BaudCode = 6;
    uint32_t nameCode = 2;
    std::string projectName = "Line";
    uint8_t channels = 2;
    uint8_t alarmBits = 0x0B; // bit 0, address E (bit 1) and bit 3
};
std::string ProjectFile(const ProjectFileBytes& file);
// Where the alarm channel count stands.
constexpr size_t kChannelCountAt = 1392;
} // namespace golden230
