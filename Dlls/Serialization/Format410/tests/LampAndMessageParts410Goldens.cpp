#include "LampAndMessageParts410Goldens.h"

#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden410
{
namespace
{
constexpr uint8_t kWordDevice = 16;
constexpr uint8_t kPanelFont = 1;
constexpr uint8_t kFontKind = 1;
constexpr uint16_t kDesign = 77;
constexpr uint8_t kFirstItems = 2, kSecondItems = 1;
constexpr uint8_t kCentred = 0x11; // horizontal 1 (bit 0) and vertical 1 (bit 4)
constexpr int16_t kTextInset = 4;  // the design double's text area: the part less 4 a side

ExpectedBytes& Address(ExpectedBytes& bytes, const PartAddress& address)
{
    return StoredAddress(bytes, address.device, address.number, address.bit, address.station);
}

// A word of the generated word device ("D330" is 330, stored as 0x330).
PartAddress Word(uint32_t number)
{
    return {kWordDevice, 0, 255, number};
}

// Design 77's items as the design double hands them out: two of the first list, one of the second.
std::string DesignItems()
{
    return ExpectedBytes().U32(0x15000B01).U32(0x16000C02).U32(0x17000D03).Bytes();
}

uint8_t PaddedSize(const std::string& text)
{
    return static_cast<uint8_t>(ExpectedBytes().PaddedText(text).Bytes().size());
}

// The design double's text area of a part of the size: left, top, right, bottom.
struct Area
{
    int16_t left, top, right, bottom;
};
Area TextArea(int16_t width, int16_t height)
{
    return {kTextInset, kTextInset, static_cast<int16_t>(width - 1 - kTextInset),
            static_cast<int16_t>(height - 1 - kTextInset)};
}
} // namespace

std::string LampHead(const LampFields& fields)
{
    ExpectedBytes bytes;
    bytes.Raw(CommandHead(fields.number));
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize(fields.name) + PaddedSize(fields.comment))).U8(12);
    bytes.U16(fields.lampNumber).U32(fields.singlePicture).PaddedText(fields.name).PaddedText(fields.comment);
    bytes.I16(0).I16(0).I16(static_cast<int16_t>(fields.width - 1)).I16(static_cast<int16_t>(fields.height - 1));
    Address(bytes.U8(fields.options).U8(fields.optionC).U16(0), fields.tag);
    bytes.I16(fields.width).I16(fields.height).U16(fields.secondDesign).U16(fields.firstDesign);
    bytes.U8(fields.designSource).U8(fields.designSource).U8(fields.firstItems).U8(fields.secondItems);
    bytes.Raw(fields.designItems);
    bytes.U8(fields.labelColour1).U8(fields.labelColour2).U16(0).I16(fields.textX).I16(fields.textY);
    bytes.U8(0).U8(0).U8(0).U8(fields.panelFont).U8(fields.fontKind).U8(fields.fontCode);
    bytes.U8(fields.verticalCode).U8(fields.horizontalCode).U8(0).U8(fields.alignment).U16(0);
    bytes.U8(fields.textSource).U8(fields.referenceByte).U16(0).I16(fields.message1).I16(fields.message2);
    bytes.U16(0).I16(fields.secondSection);
    if (fields.library)
        bytes.I32(fields.reference).U32(0);
    return bytes.Bytes();
}

std::string MessageSwitchBytes(const MessageSwitchFields& fields)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(fields.number).U32(0).U32(0).U8(122).U8(0).U8(0).U8(0).U32(0).U32(0); // extended head
    bytes.U8(static_cast<uint8_t>(12 + PaddedSize(fields.name) + 4)).U8(28).U16(fields.ownNumber);
    bytes.U32(0).U32(0).PaddedText(fields.name).PaddedText("");
    bytes.I16(static_cast<int16_t>(fields.entries.size())).U8(fields.switchingMode).U8(0); // list block
    Address(bytes, fields.selection);
    for (int16_t side : fields.area)
        bytes.I16(side);
    bytes.I16(fields.anchorX).I16(fields.anchorY).U8(fields.textColour).U8(fields.plateColour).U8(0);
    bytes.U8(kPanelFont).U8(fields.fontKind).U8(0).U8(1).U8(1).U8(0).U8(fields.alignment).U16(0); // font, style, scales
    bytes.U8(fields.fromMessages).U8(fields.level).U8(fields.copiedByte).U8(0);
    bytes.I16(fields.width).I16(fields.height).I16(fields.design).U32(0).U8(fields.firstItems).U8(fields.secondItems);
    if (fields.library)
        bytes.I32(fields.libraryLevel).I32(0);
    bytes.Raw(fields.designItems);
    for (const MessageSwitchEntryFields& entry : fields.entries)
        bytes.U16(entry.textOffset).U8(entry.colourA).U8(entry.colourB).U8(entry.ownColours).U8(0).I16(entry.message);
    for (const MessageSwitchEntryFields& entry : fields.entries)
        bytes.PaddedText(entry.text);
    return bytes.Bytes();
}

std::string LampGolden(uint16_t number, uint16_t lampNumber)
{
    LampFields lamp;
    lamp.number = number;
    lamp.lampNumber = lampNumber;
    lamp.singlePicture = 0;
    lamp.width = 40;
    lamp.options = 0x03; // bound to a bit tag
    lamp.optionC = 0;
    lamp.tag = {1, 0, 2, 0x30};
    lamp.secondDesign = lamp.firstDesign = kDesign;
    lamp.designSource = 1;
    lamp.designItems = DesignItems();
    lamp.firstItems = kFirstItems;
    lamp.secondItems = kSecondItems;
    // centred: x = (w - 1) / 2, y = (h - 1) / 2
    lamp.textX = (40 - 1) / 2;
    lamp.textY = (20 - 1) / 2;
    lamp.panelFont = kPanelFont;
    lamp.fontKind = kFontKind;
    lamp.fontCode = 0;
    lamp.verticalCode = lamp.horizontalCode = 1;
    lamp.alignment = kCentred;
    lamp.referenceByte = 2;
    lamp.message1 = 1;
    lamp.message2 = 2;
    lamp.secondSection = PaddedSize("Off");
    return ExpectedBytes().Raw(LampHead(lamp)).PaddedText("Off").PaddedText("On").Bytes();
}

std::string MessageDisplayGolden(uint16_t number, uint16_t displayNumber)
{
    constexpr int16_t kWidth = 100, kHeight = 20;
    const Area area = TextArea(kWidth, kHeight);
    // The unmeasured text (W = H = 0) centred in the text area: start, end and anchor of each axis.
    constexpr int16_t kTextWidth = 0, kTextHeight = 0;
    const auto startX = static_cast<int16_t>((area.right - kTextWidth + area.left + 1) / 2);
    const auto endX = static_cast<int16_t>((kTextWidth + area.right + area.left) / 2);
    const auto anchorX = static_cast<int16_t>((area.left + area.right) / 2);
    const auto startY = static_cast<int16_t>((area.bottom - kTextHeight + area.top + 1) / 2);
    const auto endY = static_cast<int16_t>((kTextHeight + area.bottom + area.top) / 2);
    const auto anchorY = static_cast<int16_t>((area.bottom + area.top) / 2);

    ExpectedBytes bytes;
    bytes.Raw(CommandHead(number));
    bytes.U8(12 + 4 + 4).U8(30).U16(displayNumber).U32(0).U32(0).PaddedText("Msg").PaddedText("");
    bytes.U8(0).U8(2).U8(1).U8(0); // two pieces around the marker, one source
    bytes.I16(startX).I16(startY).I16(endX).I16(endY).I16(anchorX).I16(anchorY);
    bytes.U8(5).U8(3).U8(0).U8(kPanelFont).U8(kFontKind).U8(0).U8(1).U8(1).U8(0).U8(kCentred).U16(0);
    bytes.U8(0).U8(1).I16(7); // the text is the part's own; security group 1; message 7
    bytes.I16(kWidth).I16(kHeight).U16(kDesign).U32(0).U8(kFirstItems).U8(kSecondItems);
    bytes.Raw(DesignItems());
    Address(bytes, Word(330)).U8(2).U8(0).U8(0).U8(0);
    bytes.PaddedText("Temp \\@ C");
    bytes.U8(0x07).U8(6).U8(7).U8(0).I16(area.left).I16(area.top).I16(area.right).I16(area.bottom);
    Address(bytes, Word(340));
    Address(bytes, Word(341));
    return bytes.Bytes();
}

std::string MessageSwitchGolden(uint16_t number, uint16_t ownNumber, uint8_t messageFontKind)
{
    MessageSwitchFields fields;
    fields.number = number;
    fields.ownNumber = ownNumber;
    fields.name = "Mode";
    fields.switchingMode = 0;
    fields.selection = Word(320);
    fields.width = 80;
    fields.height = 20;
    const Area area = TextArea(fields.width, fields.height);
    fields.area[0] = area.left;
    fields.area[1] = area.top;
    fields.area[2] = area.right;
    fields.area[3] = area.bottom;
    // the texts of the message files are not stored, so nothing is measured: the anchor is the
    // centre of the text area
    fields.anchorX = static_cast<int16_t>((area.right + area.left) / 2);
    fields.anchorY = static_cast<int16_t>((area.bottom + area.top) / 2);
    fields.textColour = 3;
    fields.plateColour = 7;
    fields.alignment = kCentred;
    fields.fromMessages = 1;
    fields.fontKind = messageFontKind;
    fields.level = 2;
    fields.design = kDesign;
    fields.designItems = DesignItems();
    fields.firstItems = kFirstItems;
    fields.secondItems = kSecondItems;
    // each entry's offset counts the padded empty texts before it
    fields.entries = {{0, 4, 5, 1, 1, ""}, {4, 6, 7, 0, 300, ""}};
    return MessageSwitchBytes(fields);
}

std::vector<PartGolden> LampAndMessagePartGoldens()
{
    // Each is indexed at its head and at its kind block, after the 24 bytes of the command head and
    // its condition block, or of the extended head.
    constexpr uint32_t kKindBlock = 24;
    return {{TYPE_LAMP, LampGolden(), {{0u, kKindBlock}}},
            {TYPE_MESSAGE_DISPLAY, MessageDisplayGolden(), {{0u, kKindBlock}}},
            {TYPE_MESSAGE_SWITCH, MessageSwitchGolden(), {{0u, kKindBlock}}}};
}
} // namespace golden410
