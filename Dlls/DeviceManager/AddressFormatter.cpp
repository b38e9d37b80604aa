/*
 * Builds the text of a device address from a device symbol or tag name, the address number in
 * hexadecimal digits and, where they apply, the station and the bit. Format chooses between the
 * tag, plain and station shapes and leaves number and bit to WordOrBit, while FormatCompact writes
 * its own unpadded shape. Both consult the settings on each call through a reference, so the
 * settings object must outlive the formatter.
 */
#include "AddressFormatter.h"

AddressFormatter::AddressFormatter(const AddressSettings& settings) : m_settings(settings) {}

// The parser stores bit 0 for a bit device, so without the device test such an address would end
// in a needless ".00".
bool AddressFormatter::ShowsBit(const DeviceAddress& address, const CDevice& device)
{
    return address.m_BitNumber != DeviceAddress::kWholeWord && !device.IsBitDevice();
}

CString AddressFormatter::StationText(uint8_t station) const
{
    CString text;
    // A radix other than 8 or 10 falls to hexadecimal: station 31 reads "37", "31" or "1F".
    if (m_settings.m_StationRadix == 8)
        text.Format("%o", station);
    else if (m_settings.m_StationRadix == 10)
        text.Format("%d", station);
    else
        text.Format("%X", station);
    return text;
}

CString AddressFormatter::WordOrBit(const DeviceAddress& address, const CDevice& device,
                                    const CString& name) const
{
    CString text;
    const char* space = m_settings.m_SpaceAfterSymbol == 0 ? "" : " ";
    // The width only pads and never cuts: 0x300 with five digits gives "00300".
    const int width = static_cast<int>(device.m_DigitCount > 8 ? 8 : device.m_DigitCount);
    text.Format("%s%s%0*X", static_cast<LPCSTR>(name), space, width, address.m_AddressNumber);
    if (ShowsBit(address, device))
        text.AppendFormat("%c%02d", m_settings.m_BitSeparatorMode == 1 ? '-' : '.', address.m_BitNumber);
    return text;
}

CString AddressFormatter::Format(const DeviceAddress& address, const CDevice& device, const CString& name,
                                 bool tagStationForm) const
{
    // A controller tag is named with the host whose tag it is, in a project with stations or without:
    // its name and key number alone ("Speed00002") read back as no address, and the tag's host
    // document would not find the tag to record its uses.
    if (device.m_Kind == DEVICE_KIND_LOGIX_TAG)
        return StationText(address.m_StationNumber) + ":" + name;
    if (m_settings.m_StationMode != 1 || IsStationlessDevice(address.m_DeviceNumber))
        return WordOrBit(address, device, name);
    const CString station = StationText(address.m_StationNumber);
    // The flag matters for this kind alone; a Logix tag has already returned with its station.
    if (device.m_Kind == DEVICE_KIND_ROC)
        return tagStationForm ? station + ":" + name : name;
    return station + ":" + WordOrBit(address, device, name);
}

CString AddressFormatter::FormatCompact(const DeviceAddress& address, const CDevice& device) const
{
    CString text;
    if (m_settings.m_StationMode == 1 && !IsStationlessDevice(address.m_DeviceNumber))
        text = StationText(address.m_StationNumber) + ":";
    text.AppendFormat("%s %X", static_cast<LPCSTR>(device.m_Symbol), address.m_AddressNumber);
    if (ShowsBit(address, device))
        text.AppendFormat("-%d", address.m_BitNumber);
    return text;
}
