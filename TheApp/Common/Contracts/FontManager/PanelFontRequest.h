// The request of WM_FONT_GET_PANEL_FONT and WM_FONT_GET_LOGFONT travels in a ScreenRecord: the caller
// sets the kind word (0 message texts, 2 own texts), the font number and the text style; the font
// manager writes the panel font's description, or its LOGFONT, into the same record. This is the one
// place that says which of the record's words carries what, for both sides.
#pragma once
#include <windows.h>
#include <cstdint>

#include "CString.h"
#include "Records/Screens/ScreenRecord.h"

// A panel font as the drawing code needs it. Fonts with the codes 0x22, 0x32 and 0x42 have a fixed
// cell: they are drawn twice the cell high and one cell wide, whatever the zoom.
struct PanelFontDescription
{
    uint8_t code = 0;
    uint8_t cell = 8;
    int32_t width = 0;
    int32_t height = 0;
    int32_t boldWord = 0; // 2 = bold
    uint8_t characterSet = 0;
    CString face;
    int32_t codePage = -1;
};

namespace PanelFontRequest
{
constexpr uint32_t kMessageTexts = 0;
constexpr uint32_t kOwnTexts = 2;
constexpr int32_t kBoldWord = 2;

ScreenRecord Make(uint32_t kind, int32_t fontNumber, int32_t textStyle);
uint32_t Kind(const ScreenRecord& request);
int32_t FontNumber(const ScreenRecord& request);
int32_t TextStyle(const ScreenRecord& request);

void WriteDescription(ScreenRecord& request, const PanelFontDescription& description);
PanelFontDescription ReadDescription(const ScreenRecord& request);

// The font's type byte beside its LOGFONT (the sheets name fonts by type); 255 while unknown.
constexpr uint8_t kUnknownFontType = 255;
void WriteFontType(ScreenRecord& request, uint8_t type);
uint8_t ReadFontType(const ScreenRecord& request);

void WriteLogFont(ScreenRecord& request, const LOGFONTA& font);
LOGFONTA ReadLogFont(const ScreenRecord& request);
// The character-set byte beside the LOGFONT, for callers that take only face and character set.
void WriteCharacterSet(ScreenRecord& request, uint8_t characterSet);
uint8_t ReadCharacterSet(const ScreenRecord& request);
} // namespace PanelFontRequest
