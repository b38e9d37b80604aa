// "Devices.dat" of a format-2.00 project folder as its layout tables give it, for the tests and for a
// generated 2.00 project: the archived map of key texts to registered devices (a 16-bit element count,
// then each key and its device object), each device its class tag (the first names the class, a later
// one refers to it by its index in the archive's table) and its stored fields in order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ExpectedBytes.h"

namespace golden200
{
// An archived text: an 8-bit length, 0xFF and a 16-bit one from 255 on.
ExpectedBytes& ArchivedText(ExpectedBytes& bytes, const std::string& text);
// The class tag of an object: the class named the first time (index 0), else 0x8000 with its table index.
ExpectedBytes& ClassTag(ExpectedBytes& bytes, uint16_t index, uint16_t schema, const std::string& name);

// A device's archived text-array map and entry list, each empty.
std::string NoTextArrays();
std::string NoEntries();

struct RegisteredDeviceBytes
{
    std::string key;
    uint16_t classIndex; // 0: the first device, which names the class; 1 the class named before
    uint8_t device;
    uint32_t address; // as the file stores it: a decimal or octal device's in plain decimal digits
    uint8_t bit;
    std::string comment;
    std::string textArrays = NoTextArrays(); // the device's archived text-array map, whole
    std::string entries = NoEntries();       // the entry count and entries, whole
};

// The device's stored fields, after its class tag; its name is "Name " and its key.
ExpectedBytes& DeviceFields(ExpectedBytes& bytes, const RegisteredDeviceBytes& stored);
// The key, the class tag and the fields.
ExpectedBytes& Device(ExpectedBytes& bytes, const RegisteredDeviceBytes& stored);
// The whole file of the devices in their order.
std::string DevicesFile(const std::vector<RegisteredDeviceBytes>& devices);
} // namespace golden200
