/*
 * Builds the expected bytes by appending to one ExpectedBytes buffer, passed by reference down the
 * calls: DevicesFile writes the count, Device the key and class tag, DeviceFields the rest. The
 * caller must set each row's class index to suit its place in the list.
 */
#include "DevicesFile200Golden.h"

namespace golden200
{
ExpectedBytes& ArchivedText(ExpectedBytes& bytes, const std::string& text)
{
    // A text of 254 bytes takes one length byte; one of 255 takes 0xFF and then 255 in 16 bits, as
    // 0xFF itself marks the longer form.
    if (text.size() < 0xFF)
        bytes.U8(static_cast<uint8_t>(text.size()));
    else
        bytes.U8(0xFF).U16(static_cast<uint16_t>(text.size()));
    return bytes.Raw(text);
}

ExpectedBytes& ClassTag(ExpectedBytes& bytes, uint16_t index, uint16_t schema, const std::string& name)
{
    // Index 1 gives 0x8001. The name below takes a 16-bit length, unlike the texts of
    // ArchivedText.
    if (index != 0)
        return bytes.U16(static_cast<uint16_t>(0x8000 | index));
    return bytes.U16(0xFFFF).U16(schema).U16(static_cast<uint16_t>(name.size())).Raw(name);
}

std::string NoTextArrays()
{
    // The count must be given: a literal of zeros would end at its first byte and leave the string
    // empty.
    return std::string(2, '\0');
}

std::string NoEntries()
{
    return std::string(4, '\0');
}

ExpectedBytes& DeviceFields(ExpectedBytes& bytes, const RegisteredDeviceBytes& stored)
{
    ArchivedText(bytes, "Name " + stored.key);
    bytes.U8(stored.device).U32(stored.address).U8(stored.bit);
    ArchivedText(bytes, stored.comment);
    // the two further bytes and values, which no reader uses
    bytes.U8(0x11).U8(0x22).U32(0x33333333).U32(0x44444444);
    return bytes.Raw(stored.textArrays).Raw(stored.entries);
}

ExpectedBytes& Device(ExpectedBytes& bytes, const RegisteredDeviceBytes& stored)
{
    ArchivedText(bytes, stored.key);
    ClassTag(bytes, stored.classIndex, 1, "KPRegisteredDevice");
    return DeviceFields(bytes, stored);
}

std::string DevicesFile(const std::vector<RegisteredDeviceBytes>& devices)
{
    ExpectedBytes bytes;
    bytes.U16(static_cast<uint16_t>(devices.size()));
    for (const RegisteredDeviceBytes& device : devices)
        Device(bytes, device);
    return bytes.Bytes();
}
} // namespace golden200
