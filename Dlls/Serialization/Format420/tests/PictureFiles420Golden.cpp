/*
 * Spells out by hand the bytes expected of the format 4.20 picture transfer files and the keys
 * expected in the Seva "Picture.dat". Each transfer image is a 12-byte head, an 8-byte index entry
 * per picture and then the records, so the head's first value is 12 + 3 * 8 = 36, where the
 * records begin. Index offsets count from there, and each record opens with the offset of its own
 * end. A longer name or payload therefore shifts every later offset.
 */
#include "PictureFiles420Golden.h"

#include "ExpectedBytes.h"

namespace golden420
{
namespace
{
// A named record's header: the data size, row length and count, the packed byte 0, the key byte 255
// and the kind of the picture's type.
std::string NamedHeader(uint32_t size, int rowLength, int rowCount, int kind)
{
    return ExpectedBytes().U32(size).U16(rowLength).U16(rowCount).U8(0).U8(255).U16(kind).Bytes();
}

// A card record's header: the data size, row length and count, unpacked.
std::string CardHeader(uint32_t size, int rowLength, int rowCount)
{
    // Rows are padded to four bytes, so two rows of length 3 give size 8, not 6.
    return ExpectedBytes().U32(size).U16(rowLength).U16(rowCount).U8(0).U8(0).U16(0).Bytes();
}
} // namespace

// clang-format off
std::string SevaPictureTransfer()
{
    // Logo ends at 4 + 4 + 16 + 4 + 12 + 4 = 44: end offset, length, header with data, key-colour
    // word and two zero-terminated texts padded to four bytes, so even an empty library name takes
    // four. Card has length 0 but keeps its word. Tank's 0xF83F is kPictureKeyColour cut to 5, 6
    // and 5 bits.
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(9).U16(0)
        .U16(10).U8(0).U8(0).U32(0)
        .U16(20).U8(1).U8(0).U32(44)
        .U16(30).U8(0).U8(1).U32(76)
        .U32(44).U32(16).Raw(NamedHeader(4, 2, 1, 3)).Raw(std::string("xy\0\0", 4)).U32(0)
            .PaddedText("Logo.jpeg").PaddedText("")
        .U32(76).U32(0).U32(0).PaddedText("Card.sbp").PaddedText("Plant")
        .U32(128).U32(20).Raw(NamedHeader(8, 3, 2, 2)).Raw("ABCDEFGH").U32(0xF83F)
            .PaddedText("Tank.bmp").PaddedText("Plant")
        .Bytes();
}

std::string SevaCardPictureTransfer()
{
    // A picture not on the card has one zero word as its data, so Logo ends at 4 + 4 + 4 + 8 = 20.
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(23).U16(0)
        .U16(10).U8(0).U8(0).U32(0)
        .U16(20).U8(1).U8(0).U32(20)
        .U16(30).U8(0).U8(0).U32(52)
        .U32(20).U32(4).U32(0).PaddedText("Logo")
        .U32(52).U32(16).Raw(CardHeader(4, 1, 1)).Raw(std::string("c\0\0\0", 4)).PaddedText("Card")
        .U32(72).U32(4).U32(0).PaddedText("Tank")
        .Bytes();
}

std::string RaskPictureTransfer()
{
    const uint32_t stamp = 0xFA000000;
    // The stamp lies outside the record's length: Logo's 16 covers header and data alone.
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(9).U16(0)
        .U16(10).U8(0).U8(0).U32(0)
        .U16(20).U8(1).U8(0).U32(40)
        .U16(30).U8(0).U8(0).U32(72)
        .U32(40).U32(16).U32(4).U16(2).U16(1).U8(1).U8(0).U16(0).Raw(std::string("xy\0\0", 4)).U32(stamp)
            .PaddedText("Logo").PaddedText("")
        .U32(72).U32(4).U32(0).U32(stamp).PaddedText("Card").PaddedText("Plant")
        .U32(120).U32(20).Raw(CardHeader(8, 3, 2)).Raw("ABCDEFGH").U32(stamp).PaddedText("Tank").PaddedText("Plant")
        .Bytes();
}

std::string RaskPictureImport(uint32_t stamp)
{
    // "xy" and two zero bytes packed: literals 0x78, 0x79, 0x00 and one repeat of the last.
    const std::string packed("\xF8\xF9\x80\x41\x00\x00\x00\x80", 8);
    // "Cup" with its terminator fills four bytes exactly, so its record runs from 48 to 48 + 4 + 4
    // + 16 + 4 + 4 + 8 = 88.
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(9).U16(0)
        .U16(10).U8(0).U8(0).U32(0)
        .U16(20).U8(0).U8(0).U32(48)
        .U16(30).U8(0).U8(0).U32(88)
        .U32(48).U32(20).U32(8).U16(2).U16(1).U8(1).U8(0).U16(0).Raw(packed).U32(stamp)
            .PaddedText("Logo").PaddedText("Pic_Lib")
        .U32(88).U32(16).Raw(CardHeader(4, 1, 1)).Raw(std::string("c\0\0\0", 4)).U32(stamp).PaddedText("Cup").PaddedText("pic_lib")
        .U32(136).U32(20).Raw(CardHeader(8, 3, 2)).Raw("ABCDEFGH").U32(stamp).PaddedText("Tank").PaddedText("Pic_Lib")
        .Bytes();
}

std::string RaskPictureTransferOfImport()
{
    const uint32_t stamp = 0xFA000000;
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    const std::string packed("\xF8\xF9\x80\x41\x00\x00\x00\x80", 8);
    // The header's size counts packed bytes, 8 instead of 4, so the later offsets lie 4 above
    // those of RaskPictureTransfer.
    return ExpectedBytes()
        .U32(36).U32(0x12345678).U16(9).U16(0)
        .U16(10).U8(0).U8(0).U32(0)
        .U16(20).U8(1).U8(0).U32(44)
        .U16(30).U8(0).U8(0).U32(76)
        .U32(44).U32(20).U32(8).U16(2).U16(1).U8(1).U8(0).U16(0).Raw(packed).U32(stamp)
            .PaddedText("Logo").PaddedText("")
        .U32(76).U32(4).U32(0).U32(stamp).PaddedText("Card").PaddedText("Plant")
        .U32(124).U32(20).Raw(CardHeader(8, 3, 2)).Raw("ABCDEFGH").U32(stamp).PaddedText("Tank").PaddedText("Plant")
        .Bytes();
}
// clang-format on

SectionKeys SevaPictureDat()
{
    // Pictures stand in list order, not by number: Tank (30) precedes Card (20). Logo's "%d" is 1
    // although its transfer index byte is 0, because the key holds the flag whatever the colour.
    return {
        {"LIB", {{"LCNT", "2"}, {"LASTLNM", "Plant"}}},
        {"LIB1", {{"PCNT", "2"}, {"LNM", "Plant"}}},
        {"LIB2", {{"PCNT", "1"}, {"LNM", ""}}},
        {"PIC1-1",
         {{"PID", "30"}, {"PNAME", "Tank"}, {"PFILETYPE", "1"}, {"OC", "0"}, {"%d", "1"}, {"COMPRESS", "0"}}},
        {"PIC1-2",
         {{"PID", "20"}, {"PNAME", "Card"}, {"PFILETYPE", "0"}, {"OC", "0"}, {"%d", "0"}, {"COMPRESS", "0"},
          {"STOREINCF", "1"}}},
        {"PIC2-1",
         {{"PID", "10"}, {"PNAME", "Logo"}, {"PFILETYPE", "5"}, {"OC", "0"}, {"%d", "1"}, {"COMPRESS", "1"}}},
    };
}
} // namespace golden420
