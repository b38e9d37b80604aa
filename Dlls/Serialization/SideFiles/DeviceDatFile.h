// "Device.dat", the tags of a project of an earlier format in a scrambled section/key file: for every
// tag its address, comment and the places where it is used. The list is filled with the tags the file
// holds, each in its place (a tag whose section or address is lost at a new record's address, a lost
// use line read as an empty use, a count no further than the highest entry there), and only from a
// file whose stations lie within 0 to 15; a format that keeps its tags there writes it beside the old
// file, which it replaces only once every tag is written.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class AddressUseRecord;
class DeviceAddress;
class DeviceFileRecord;

class DeviceDatFile
{
public:
    // stationFlag 0 clears every station read; an address triple (format 2.60) is device, address in
    // hexadecimal and bit, with no station.
    explicit DeviceDatFile(int32_t stationFlag, bool addressTriple = false)
        : m_stationFlag(stationFlag), m_addressTriple(addressTriple)
    {
    }

    // 1 with the file's tags appended to the list; 0 for a file that cannot be read or names a station
    // past 15 (the list is then as it was).
    LRESULT Read(const CString& path, DeviceFileRecord& list) const;
    // 1 when the file holds every tag of the list; 0, with message 264 and the old file kept, when it
    // could not be written.
    static LRESULT Write(const CString& path, const DeviceFileRecord& list, bool addressTriple = false);

    // "DD": four numbers give station, device, address and bit; three device, address and bit; two
    // address and bit; one the bit; any other count sets nothing.
    static void ParseDeviceAddress(const CString& text, DeviceAddress& address);
    // "DD" as a triple: the numbers the text gives, device, address (hexadecimal) and bit in this
    // order, each a missing one left as it was.
    static void ParseAddressTriple(const CString& text, DeviceAddress& address);

private:
    int32_t m_stationFlag;
    bool m_addressTriple;
};
