#include "Goldens270.h"

#include "ExpectedBytes.h"

namespace golden270
{
namespace
{
constexpr uint32_t kHead = 52;
constexpr uint32_t kEnd = 0xFFFFFFFF;

uint32_t Padded(const std::string& text)
{
    return static_cast<uint32_t>(text.size() - text.size() % 4 + 4);
}

uint32_t Size(const std::string& bytes)
{
    return static_cast<uint32_t>(bytes.size());
}

// What follows the part area: an empty script list and its end, 00 00 FF FF, an empty object index and
// its four zero bytes.
void ScriptsAndIndex(ExpectedBytes& bytes)
{
    bytes.U32(kEnd);
    bytes.U16(0).U16(0xFFFF);
    bytes.U32(0);
}

ExpectedBytes& DefaultAddress(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}

ExpectedBytes& Zeros(ExpectedBytes& bytes, size_t count)
{
    for (size_t n = 0; n < count; ++n)
        bytes.U8(0);
    return bytes;
}
} // namespace

uint32_t BaseScreenPartOffset(const std::string& figureArea)
{
    return kHead + Padded("MAIN") + Size(figureArea) + 4 + 8 + 4;
}

std::string BaseScreenWithIndex(const std::string& figureArea, const std::string& partArea,
                                const std::string& scriptList, const std::string& objectIndex, int16_t number)
{
    const uint32_t figure = kHead + Padded("MAIN");
    const uint32_t table = figure + Size(figureArea) + 4, part = BaseScreenPartOffset(figureArea);
    const uint32_t script = part + Size(partArea), scriptEnd = script + Size(scriptList), index = scriptEnd + 4;
    const uint32_t tags = index + Size(objectIndex) + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(number).I16(320).I16(240).U8(0).U8(0).I16(1);
    bytes.U32(figure).U32(table).U8(0).U8(0).U8(0).U8(0);
    bytes.U32(part).U32(script).U32(scriptEnd).U32(index).U32(0).U32(tags).U32(0);
    bytes.PaddedText("MAIN");
    bytes.Raw(figureArea).U32(kEnd);
    bytes.I16(number).U16(0).I16(0).I16(0).U32(0); // the screen's own entry, then four zero bytes
    bytes.Raw(partArea).Raw(scriptList);
    bytes.U16(0).U16(0xFFFF);       // the separator
    bytes.Raw(objectIndex).U32(0); // the object index and its mark
    bytes.U32(0);                  // the used tags a save lists again: none here
    return bytes.Bytes();
}

std::string BaseScreen(const std::string& figureArea, const std::string& partArea, int16_t number)
{
    return BaseScreenWithIndex(figureArea, partArea, ExpectedBytes().U32(kEnd).Bytes(), std::string(), number);
}

namespace
{
constexpr uint8_t kPopupKind = 7, kPopupColourCode = 9;
constexpr int16_t kPopupWidth = 200, kPopupHeight = 100;

// The popup's 52-byte header, its title and areas, then the scripts, the object index and the used-tag
// block, each with its end; its script list holds its end mark.
std::string Popup(uint8_t optionBits, const std::string& title, uint8_t titleFromMessage, int16_t titleMessage,
                  int16_t number, uint8_t titleFontCode, const std::string& figureArea,
                  const std::string& partArea, const std::string& scriptList, const std::string& objectIndex)
{
    const uint32_t figure = kHead + Padded(title), part = figure + Size(figureArea) + 4;
    const uint32_t script = part + Size(partArea), scriptEnd = script + Size(scriptList), index = scriptEnd + 4;
    const uint32_t tags = index + Size(objectIndex) + 4;
    ExpectedBytes bytes;
    // 0: 7; 1: the background colour code; 2: the number; 4, 6: the size; 8: 0; 9: the options; 10: the
    // input order (0 for a popup request)
    bytes.U8(kPopupKind).U8(kPopupColourCode).I16(number).I16(kPopupWidth).I16(kPopupHeight);
    bytes.U8(0).U8(optionBits).I16(0);
    // 12: the figure offset; 16: no screen table (0); 20 to 23: 0
    bytes.U32(figure).U32(0).U32(0);
    // 24 to 44: the part, script-list, script-end and index offsets, 0, the used-tag offset
    bytes.U32(part).U32(script).U32(scriptEnd).U32(index).U32(0).U32(tags);
    // 48: the title's font code; 49: 1 for a title from a message; 50: the message number
    bytes.U8(titleFontCode).U8(titleFromMessage).I16(titleMessage);
    bytes.PaddedText(title);
    bytes.Raw(figureArea).U32(kEnd);
    bytes.Raw(partArea).Raw(scriptList);
    bytes.U16(0).U16(0xFFFF);       // the separator
    bytes.Raw(objectIndex).U32(0); // the object index and its mark
    bytes.U32(0);                  // no used tag listed
    return bytes.Bytes();
}
} // namespace

std::string PopupScreen(uint8_t optionBits, const std::string& title, uint8_t titleFromMessage,
                        int16_t titleMessage, int16_t number, uint8_t titleFontCode)
{
    return Popup(optionBits, title, titleFromMessage, titleMessage, number, titleFontCode, std::string(),
                 std::string(), ExpectedBytes().U32(kEnd).Bytes(), std::string());
}

uint32_t PopupScreenPartOffset(const std::string& figureArea)
{
    return kHead + Padded("AB") + Size(figureArea) + 4;
}

std::string PopupScreenWithIndex(const std::string& figureArea, const std::string& partArea,
                                 const std::string& scriptList, const std::string& objectIndex, int16_t number)
{
    return Popup(0, "AB", 0, 0, number, kTitleFontCode, figureArea, partArea, scriptList, objectIndex);
}

std::string LibraryScreen(const std::vector<StoredPicture>& pictures)
{
    const uint32_t figure = kHead + Padded("LIB1") + 8, table = figure + 4, part = table + 4;
    const uint32_t script = part, scriptEnd = script + 4, index = scriptEnd + 4, tags = index + 4;
    const uint32_t pictureList = tags + 4;
    uint32_t afterPictures = pictureList + 4;
    for (const StoredPicture& picture : pictures)
        afterPictures += static_cast<uint32_t>(picture.name.size()) + 1 + 2;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(4).I16(640).I16(480).U8(0).U8(0).I16(1);
    bytes.U32(figure).U32(table).U8(0x70).U8(0x00).U8(0x02).U8(0);
    bytes.U32(part).U32(script).U32(scriptEnd).U32(index).U8(0xFF).U8(0xFF).U8(0).U8(0).U32(tags).U32(0);
    bytes.PaddedText("LIB1");
    bytes.U32(pictureList).U32(afterPictures);
    bytes.U32(kEnd);
    bytes.U32(0); // an empty screen table, four zero bytes
    ScriptsAndIndex(bytes);
    bytes.U32(0); // four zero bytes at the used-tag offset
    for (const StoredPicture& picture : pictures)
        bytes.U16(picture.number).U16(0).U16(0).U16(0).PaddedText(picture.name);
    bytes.U32(0).U32(0);
    return bytes.Bytes();
}

namespace
{
// The 20-byte drawing header of a record of the size given, over the figures' rectangle unless given.
ExpectedBytes DrawingHeader(uint8_t drawingCode, uint32_t recordSize, int16_t width = 31, int16_t height = 11)
{
    ExpectedBytes bytes;
    bytes.U8(2).U8(drawingCode).U8(1).U8(1).I16(10).I16(20).I16(width).I16(height);
    bytes.I16(static_cast<int16_t>(recordSize - 14)).U8(0).U8(0).U8(3).U8(4).U8(0).U8(7);
    return bytes;
}

void Corners(ExpectedBytes& bytes, int count)
{
    const int16_t points[8][2] = {{10, 20}, {40, 20}, {40, 30}, {10, 30}, {25, 20}, {40, 25}, {25, 30}, {10, 25}};
    for (int i = 0; i < count; ++i)
        bytes.I16(points[i][0]).I16(points[i][1]);
}

std::string FixedPolygon(int corners)
{
    ExpectedBytes bytes = DrawingHeader(5, 24 + 4 * static_cast<uint32_t>(corners));
    bytes.U8(static_cast<uint8_t>(corners)).U8(0).I16(0);
    Corners(bytes, corners);
    return bytes.Bytes();
}

// The ellipse, arc and pie over the rectangle: centre 25, 25, radii 15 and 5; arcs from 10, 25 to 40, 25.
std::string Round(uint8_t form, bool arc)
{
    ExpectedBytes bytes = DrawingHeader(6, 40);
    bytes.U8(form).U8(0).I16(0).I16(25).I16(25).I16(15).I16(5);
    if (arc)
        bytes.I16(10).I16(25).I16(40).I16(25);
    else
        bytes.I16(0).I16(0).I16(0).I16(0);
    return bytes.Bytes();
}
} // namespace

std::vector<StoredFigure> FigureRecords()
{
    ExpectedBytes line = DrawingHeader(2, 28);
    line.I16(10).I16(20).I16(40).I16(30);
    ExpectedBytes polyline = DrawingHeader(3, 24 + 4 * 3);
    polyline.U8(1).U8(0).I16(2);
    Corners(polyline, 3);
    ExpectedBytes polygon = DrawingHeader(3, 28 + 4 * 3);
    polygon.U8(2).U8(0).I16(3);
    Corners(polygon, 3);
    polygon.I16(10).I16(20);
    ExpectedBytes paint = DrawingHeader(7, 24, 1, 1);
    paint.I16(10).I16(20);
    ExpectedBytes rectangle = DrawingHeader(4, 32);
    rectangle.U8(2).U8(0).I16(5).I16(10).I16(20).I16(40).I16(30); // corner form 1, stored as 2
    return {{0, line.Bytes()},       {1, polyline.Bytes()},   {2, polygon.Bytes()},     {3, FixedPolygon(3)},
            {4, FixedPolygon(4)},    {5, FixedPolygon(5)},    {6, paint.Bytes()},       {7, FixedPolygon(6)},
            {8, FixedPolygon(8)},    {9, rectangle.Bytes()},  {10, Round(4, false)},    {11, Round(5, true)},
            {12, Round(6, true)}};
}

namespace
{
// The 36-byte text header over the figures' rectangle, for a record of the size given.
ExpectedBytes TextHeader(uint32_t recordSize, uint8_t fontNumber)
{
    ExpectedBytes bytes;
    bytes.U8(3).U8(0).U16(static_cast<uint16_t>(recordSize - 4)).I16(10).I16(20).I16(31).I16(11).I16(25).I16(25);
    bytes.U8(3).U8(4).U8(5).U8(1).U8(fontNumber).U8(1).U8(2).U8(3).U8(0).U8(0x22).U16(0);
    bytes.U8(0).U8(0).I16(0).U8(1).U8(3).U8(1).U8(0);
    return bytes;
}
} // namespace

std::string PanelTextFigure(uint8_t fontNumber)
{
    ExpectedBytes bytes = TextHeader(36 + 4, fontNumber);
    bytes.PaddedText("AB1");
    return bytes.Bytes();
}

std::string WindowsFontBitmap()
{
    return ExpectedBytes().U8(0x81).U8(0x00).U8(0xFF).U8(0x01).U8(0x42).U8(0x00).U8(0).U8(0).Bytes();
}

std::string WindowsFontBlock()
{
    return ExpectedBytes().I32(-10).I32(0).I32(400).U8(0).U8(0).U8(0).U8(0).U8(1).U8(2).U16(0).Bytes();
}

std::string WindowsTextFigure(uint8_t fontNumber)
{
    const uint32_t size = 36 + 12 + 8 + 20 + Padded("AB") + Padded("Arial");
    ExpectedBytes bytes = TextHeader(size, fontNumber);
    bytes.U32(8).I16(9).I16(3).U32(0);
    bytes.Raw(WindowsFontBitmap()).Raw(WindowsFontBlock());
    bytes.PaddedText("AB").PaddedText("Arial");
    return bytes.Bytes();
}

std::string PictureFigure(int16_t pictureNumber)
{
    return ExpectedBytes().U8(1).U8(0x83).I16(pictureNumber).I16(10).I16(20).I16(30).I16(10).Bytes();
}

std::string FigureGroup(int16_t left, int16_t top, int16_t width, int16_t height, uint16_t members)
{
    return ExpectedBytes().U8(4).U16(0).U8(0).I16(left).I16(top).I16(width).I16(height).U16(members).U16(0).Bytes();
}

std::string PartGroup(uint16_t members)
{
    return ExpectedBytes().U8(0).U8(100).U16(members).U32(0).U32(0).Bytes();
}

std::string ProjectFileFixedPart(uint16_t estimate, uint8_t blocks, uint8_t alarmFlags)
{
    ExpectedBytes b;
    b.U16(estimate).U16(0).U8(0).U8(0).U8(0).U8(0).U32(0).U32(0).U8(15).U8(0).U8(0).U8(0).U8(0).U8(0).U16(0);
    b.U16(0).U16(0).U16(0).U8(1).U8(1).U16(1).U8(1).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).U16(
        0);                                       // system
    b.U8(6).U8(0).U8(0).U8(2).U8(1).U8(0).U16(0); // serial 1
    b.U8(4).U8(0).U8(1).U8(2).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(5).U8(20).U8(0).U8(1).U32(0);
    Zeros(DefaultAddress(b), 12);                            // serial 2's address and bytes 20 to 31
    Zeros(DefaultAddress(b.U8(1).U8(0).U16(0)), 4);          // link
    b.U16(2).U8(0).U8(8).U16(0).U8(1).U8(0);                 // option word
    Zeros(b.U32(1), 52);                                     // extension
    b.Raw("eth0").U32(0).U32(0).U32(0).U32(0).U32(0).U32(0); // network
    Zeros(b, 32);                                            // expansion area
    DefaultAddress(b.U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0)); // option block and address
    Zeros(DefaultAddress(b.U8(0).U8(0xFF).U8(0xFF).U8(0xFF)), 8);      // station
    DefaultAddress(Zeros(b, 8)).U32(0);                                // code block, list address, flags
    for (int entry = 0; entry < 20; ++entry)
    {
        DefaultAddress(DefaultAddress(DefaultAddress(b.U32(0))));
        DefaultAddress(b.U32(0).U32(0));
    }
    Zeros(b, 160);                         // project information
    DefaultAddress(b.U32(0));              // default message format
    b.U16(1).U16(0);                       // trigger header
    Zeros(b, 8).U8(255).U8(0).U8(0).U8(0); // trigger condition
    b.U8(blocks).U8(alarmFlags).U16(1).U16(0).U16(0).U16(1024).U16(20);
    DefaultAddress(DefaultAddress(DefaultAddress(b)));
    b.U32(0);
    DefaultAddress(b.U32(0));
    DefaultAddress(b.U32(0));
    return b.Bytes();
}

std::string CommEntry(uint16_t kind, uint8_t type, uint8_t inUse, uint32_t offset, uint32_t interfaceOffset)
{
    return ExpectedBytes().U16(kind).U8(type).U8(inUse).U32(offset).U32(interfaceOffset).Bytes();
}

std::string CommSettingsFile(uint8_t baudCode)
{
    ExpectedBytes bytes;
    bytes.U32(76);
    bytes.Raw(CommEntry(1, 8, 1, 0, kCommPrinter));
    bytes.Raw(CommEntry(2, 0, 0, 8, 0));
    bytes.Raw(CommEntry(0, 4, 1, 16, kCommOiLink));
    bytes.Raw(CommEntry(4, 1, 1, 24, kCommHostLink));
    bytes.Raw(CommEntry(5, 0, 1, 108, 0));
    bytes.Raw(CommEntry(3, 0, 0, 112, 0));
    bytes.U8(baudCode).U8(0).U8(1).U8(2).U8(1).U8(0).U8(0).U8(0); // SERIAL1
    bytes.U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0);                              // SERIAL2's defaults
    bytes.U8(3).U8(1).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0); // O/I link: its sixth byte keeps its default
    // network: 1, 32 zero bytes, three words, two bytes, a word, a word, "eth0", a word, the three
    // exchanged values, a byte, a word, a byte, a word
    bytes.U32(1).Raw(std::string(32, '\0')).U32(0).U32(0).U32(0).U8(0).U8(0).U16(0).U32(0);
    bytes.Raw("eth0").U32(0).U32(kCommAddressA).U32(kCommAddressB).U32(kCommAddressC);
    bytes.U8(0).U16(0).U8(0).U32(0);
    bytes.U32(0).U32(0);                                                // kind 5, USB
    bytes.U8(1).U8(7).U8(30).U8(2).U8(3).U8(0).U8(4).U8(0);             // host link
    bytes.Raw(std::string(32, '\0'));                                   // its items: none
    bytes.U8(3).U8(0).U16(0x8100);                                      // O/I link
    bytes.U8(5).U8(1).U8(1).U8(3).U32(0);                               // printer
    return bytes.Bytes();
}
std::string BaseScreenWithOnePart(uint8_t category, uint8_t kindCode)
{
    const uint32_t figure = 60, table = figure + 4, part = table + 12, script = part + 12;
    const uint32_t scriptEnd = script + 4, index = scriptEnd + 4, tags = index + 24 + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(3).I16(320).I16(240).U8(0).U8(0).I16(1);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(script).U32(scriptEnd).U32(index).U32(0).U32(tags).U32(0);
    bytes.PaddedText("MAIN").U32(0xFFFFFFFF);
    bytes.I16(3).U16(0).I16(0).I16(0).U32(0);
    bytes.U8(12).U8(category).U16(0).U32(0).U32(0); // the part's 12 bytes: its first block of 12
    bytes.U32(0xFFFFFFFF).U16(0).U16(0xFFFF);
    bytes.U8(16).U8(category).U16(0).I16(10).I16(20).U32(part).U8(48).U8(kindCode).U16(1).I16(10).I16(20);
    bytes.U32(part + 12);
    bytes.U32(0).U32(0);
    return bytes.Bytes();
}
} // namespace golden270
