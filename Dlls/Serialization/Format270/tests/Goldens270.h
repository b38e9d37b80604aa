// The format-2.70 screen documents as their layout tables give the bytes, built field by field with
// ExpectedBytes: the base screen "MAIN" (number 3, 320 x 240, colour code 5, input order 1, its own
// entry alone in the screen table), the popup "AB" (number 2, 200 x 100, colour code 9, title font code
// 4) and the library screen "LIB1" (number 4, 640 x 480, colour code 5, version 2.7), each with the
// figure and part areas given.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace golden270
{
// A picture of a library screen's list.
struct StoredPicture
{
    uint16_t number;
    std::string name;
};

// The base and popup screens under another number where one is given.
// The base screen with the part area, the script list (its end mark included) and the object index
// given, and where its part area starts after the figures given.
std::string BaseScreenWithIndex(const std::string& figureArea, const std::string& partArea,
                                const std::string& scriptList, const std::string& objectIndex,
                                int16_t number = 3);
uint32_t BaseScreenPartOffset(const std::string& figureArea);
std::string BaseScreen(const std::string& figureArea = std::string(),
                       const std::string& partArea = std::string(), int16_t number = 3);
// The font code the fixtures' font manager gives the popup's title font (font 12).
constexpr uint8_t kTitleFontCode = 4;
// The popup "AB" of the options given, its title a text in the font of kTitleFontCode or (titleFromMessage
// 1) the message given, whose header then keeps the font code of a new document (the project database's
// text kind: 2 for 0, 1 for another, 0 unanswered).
std::string PopupScreen(uint8_t optionBits, const std::string& title = "AB", uint8_t titleFromMessage = 0,
                        int16_t titleMessage = 0, int16_t number = 2, uint8_t titleFontCode = kTitleFontCode);
// The popup "AB" with the figures, part area, script list (its end mark included) and object index given.
std::string PopupScreenWithIndex(const std::string& figureArea, const std::string& partArea,
                                 const std::string& scriptList, const std::string& objectIndex,
                                 int16_t number = 2);
uint32_t PopupScreenPartOffset(const std::string& figureArea);
std::string LibraryScreen(const std::vector<StoredPicture>& pictures = {});

// One figure record of each kind 0 to 12, as the figure layout table gives it: its drawing header and
// block over the rectangle 10, 20 to 40, 30 (line style code 1, width code 1, colour codes 3 and 4,
// pattern code 7), the points the rectangle's corners.
struct StoredFigure
{
    int32_t typeCode;
    std::string bytes;
};
std::vector<StoredFigure> FigureRecords();

// A text figure over the rectangle 10, 20 to 40, 30, its anchor at 25, 25, the colour codes 3, 4 and 5,
// the panel font given (1 unless told) of size code 1, alignment code 1 (bold), the codes 2 and 3, style
// kind 2 and variant 4, shown with both flags set: its own text "AB1".
std::string PanelTextFigure(uint8_t fontNumber = 1);
// The same text figure in a Windows font (the font number given) with the text "AB": a bitmap of 8 bytes,
// 9 by 3 pixels, the font block of Arial at height -10 and weight 400 with the spacings 1 and 2.
constexpr uint8_t kWindowsFontNumber = 16;
std::string WindowsTextFigure(uint8_t fontNumber = kWindowsFontNumber);
std::string WindowsFontBitmap();
std::string WindowsFontBlock();

// A picture figure of the stored picture number, 30 by 10 from 10, 20, shown with its flag: its 12-byte
// block, whose width and height lack the other figures' + 1.
std::string PictureFigure(int16_t pictureNumber);

// The group records: a figure group (16 bytes) and a part group (12 bytes).
std::string FigureGroup(int16_t left, int16_t top, int16_t width, int16_t height, uint16_t members);
std::string PartGroup(uint16_t members);

// The binary project file's fixed part, 0 to 1419, at the layout's defaults but for the header's size
// estimate and the alarm-log block count and flags given.
std::string ProjectFileFixedPart(uint16_t estimate, uint8_t blocks, uint8_t alarmFlags);

// The communication settings file: the header 76, six 12-byte directory entries (port kind, interface
// type, in-use flag, record offset, interface record offset), the port records and the three interface
// records. SERIAL1 at 19200 baud (or the code given), 7 data bits, the codes 1 and 2 of bytes 2 and 3
// and option 1, for the printer; SERIAL2 without a port entry, its defaults; the O/I link port at 4800
// baud and 8 data bits as O/I link slave; the network port for the host link, in use, with its three
// stored values; the port of kind 5 without a type; no USB port entry. The host link on with its six
// values, the O/I link record's code 3 with the flags 8 and 15, the printer record of type 5.
constexpr uint32_t kCommPortBytes = 8 + 8 + 8 + 84 + 4 + 4;
constexpr uint32_t kCommHostLink = kCommPortBytes;
constexpr uint32_t kCommOiLink = kCommHostLink + 40;
constexpr uint32_t kCommPrinter = kCommOiLink + 4;
// The Ethernet port's 192.168.0.10, 255.255.255.0 and 192.168.0.1: each dotted address's first field in
// the lowest byte (the network-address order).
constexpr uint32_t kCommAddressA = 0x0A00A8C0;
constexpr uint32_t kCommAddressB = 0x00FFFFFF;
constexpr uint32_t kCommAddressC = 0x0100A8C0;
std::string CommEntry(uint16_t kind, uint8_t type, uint8_t inUse, uint32_t offset, uint32_t interfaceOffset);
std::string CommSettingsFile(uint8_t baudCode = 5);
// The base screen with one part entry of the category and kind code over a part area of the 12 bytes
// of a first block alone, laid out as the screen layout table says.
std::string BaseScreenWithOnePart(uint8_t category, uint8_t kindCode);
} // namespace golden270
