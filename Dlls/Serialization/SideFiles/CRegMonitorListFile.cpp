#include "SideFiles/CRegMonitorListFile.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "SlotTable.h"

namespace
{
bool DeviceManagerTakes(const CString& text)
{
    AddressTextRequest request;
    request.m_AddressText = text;
    return SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&request)) ==
           1;
}
} // namespace

LRESULT CRegMonitorListFile::Export(const CStringArray& addresses, const CString& path,
                                    SideFileText::FreeSpaceQuery freeSpace)
{
    const uint64_t needed = static_cast<uint64_t>(addresses.GetSize()) * BYTES_PER_ADDRESS;
    if (!SideFileText::HasRoomFor(path, needed, freeSpace))
        return SER_DISK_FULL;
    CString text;
    for (int i = 0; i < addresses.GetSize(); ++i)
        text.AppendFormat("%s,\r\n", static_cast<LPCSTR>(addresses[i]));
    return SideFileText::WriteWhole(path, text);
}

LRESULT CRegMonitorListFile::Import(CStringArray& addresses, const CString& path)
{
    CStringArray lines;
    if (!SideFileText::ReadLines(path, lines))
        return 0;
    addresses.RemoveAll();
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        if (lines[i].IsEmpty())
            continue;
        const CString text = SideFileText::WithoutTrailingCommas(lines[i]);
        if (DeviceManagerTakes(text))
            addresses.Add(text);
    }
    return 1;
}
