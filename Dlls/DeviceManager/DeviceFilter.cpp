#include "DeviceFilter.h"

bool DeviceFilter::PassesDevice(int32_t kind, const CDevice& device, const CString& symbolText)
{
    const bool word = !device.IsBitDevice();
    const bool readWrite = device.m_Access1 == 3;
    const uint32_t number = device.m_DeviceNumber;
    switch (kind)
    {
    case 0:
    case 3:
    case 5:
        return true;
    case 1:
    case 6:
        return word;
    case 2:
        return word && readWrite;
    case 4:
        return readWrite && device.m_Unit != 2;
    case 7:
        return word && number >= 240;
    case 8:
        return word && readWrite && number >= 128 && number <= 239;
    case 9:
        return word && readWrite && number >= 240;
    case 10:
        return readWrite && ((number >= 112 && number <= 127) || number >= 240);
    case 11:
        return device.m_Symbol.Compare(symbolText) == 0;
    default:
        return false;
    }
}

bool DeviceFilter::PassesAddress(int32_t kind, const CDevice& device, const DeviceAddress& address,
                                 const CString& symbolText)
{
    if (!PassesDevice(kind, device, symbolText))
        return false;
    const bool wholeWord = address.m_BitNumber == DeviceAddress::kWholeWord;
    switch (kind)
    {
    case 0:
        return true;
    case 3:
    case 4:
    case 5:
    case 10:
        return device.IsBitDevice() || !wholeWord;
    default:
        return wholeWord;
    }
}
