#include "OperationBases270Goldens.h"

#include "ExpectedBytes.h"

namespace golden270
{
namespace
{
constexpr uint8_t kHeaderLength = 12, kButtonClass = 7, kPlainClass = 2;
constexpr uint8_t kNumberStateMode = 1;   // shape block offsets 8 and 9
constexpr uint8_t kNoConditionType = 3;   // the stored type of the editor's condition kind 0
constexpr uint16_t kNoConditionSize = 12; // the 12-byte block alone

ExpectedBytes& Address(ExpectedBytes& bytes, uint8_t device, uint8_t bit, uint32_t number)
{
    return bytes.U8(device).U8(0).U8(bit).U8(0).U32(number);
}

// The trigger condition block of a stored type: all zero for type 3, no address (bit 255) otherwise.
ExpectedBytes& Condition(ExpectedBytes& bytes, uint8_t storedType)
{
    return Address(bytes, 0, storedType == kNoConditionType ? 0 : 255, 0).U8(storedType).U8(0).U16(0);
}
} // namespace

std::string ButtonBase(const ButtonBaseFields& f)
{
    ExpectedBytes bytes;
    // record header: length, class, family ordinal, 0, 1, 0
    bytes.U8(kHeaderLength).U8(kButtonClass).U16(f.familyOrdinal).U16(0).U16(1).U32(0);
    // button block: 0, 0, right - left, bottom - top, flags, flag B, button value, 4 zero bytes
    bytes.I16(0).I16(0).I16(f.width).I16(f.height).U8(f.flags).U8(0).I16(f.buttonValue).U32(0);
    Address(bytes, 0, 255, 0); // the button's own address: none
    // shape block: width and height + 1, both state values, state mode twice, the list counts
    bytes.I16(static_cast<int16_t>(f.width + 1)).I16(static_cast<int16_t>(f.height + 1));
    bytes.U16(f.stateValue).U16(f.stateValue).U8(kNumberStateMode).U8(kNumberStateMode);
    bytes.U8(static_cast<uint8_t>(f.listA.size())).U8(static_cast<uint8_t>(f.listB.size()));
    for (uint32_t item : f.listA)
        bytes.U32(item);
    for (uint32_t item : f.listB)
        bytes.U32(item);
    // label block: the colour codes, 2 zero bytes, the label position, 3 zero bytes, font value 1 and
    // code 1, style 0, magnifications 1 and 1, 0, the layout bytes, label kind 0, 0, the three label
    // values, the stored lengths of the label 2 and label 1 parts (an empty text's 4 each)
    bytes.U8(f.firstColour).U8(f.secondColour).U16(0).U16(f.labelX).U16(f.labelY);
    bytes.U8(0).U8(0).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0);
    bytes.U8(f.layoutByte).U8(0).U8(0).U8(0).U8(0).I16(0).I16(0).I16(0).U16(4).U16(4);
    bytes.PaddedText("").PaddedText("");
    bytes.U16(kNoConditionSize).U16(0);
    return Condition(bytes, kNoConditionType).Bytes();
}

std::string ButtonBase(uint8_t flags)
{
    ButtonBaseFields fields;
    fields.width = 99;
    fields.height = 39;
    fields.flags = flags;
    fields.buttonValue = 7;
    fields.stateValue = 77;
    fields.listA = {0x15000B01, 0x16000C02};
    fields.listB = {0x17000D03};
    fields.firstColour = 255;
    fields.secondColour = 0;
    fields.labelX = 97;
    fields.labelY = 37;
    fields.layoutByte = 0x22;
    return ButtonBase(fields);
}

std::string CommandBase(uint8_t storedConditionType, uint16_t familyOrdinal)
{
    ExpectedBytes bytes;
    bytes.U8(kHeaderLength).U8(kPlainClass).U16(familyOrdinal).U32(0).U32(0);
    return Condition(bytes, storedConditionType).Bytes();
}
} // namespace golden270
