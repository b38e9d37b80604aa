#include "SideFiles/CNumberListFile.h"

#include <algorithm>
#include <cstdlib>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "SlotTable.h"

namespace
{
bool HubTakesAsInteger(const CString& text)
{
    CString checked = text;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&checked),
               reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}
} // namespace

LRESULT CNumberListFile::Save(const CByteArray& values, const CString& path,
                              SideFileText::FreeSpaceQuery freeSpace, RoomNeeded rule)
{
    CString text;
    for (int i = 0; i < values.GetSize(); ++i)
        text.AppendFormat("%d,\r\n", static_cast<int>(values[i]));
    const int needed = rule == RoomNeeded::TextBytes ? text.GetLength() : static_cast<int>(values.GetSize());
    if (!SideFileText::HasRoomFor(path, static_cast<uint64_t>(needed), freeSpace))
        return SER_DISK_FULL;
    return SideFileText::WriteWhole(path, text);
}

LRESULT CNumberListFile::Load(CByteArray& values, const CString& path)
{
    CStringArray lines;
    if (!SideFileText::ReadLines(path, lines))
        return 0;
    for (int i = 0; i < lines.GetSize(); ++i)
        if (!HubTakesAsInteger(SideFileText::WithoutTrailingCommas(lines[i])))
            return 0;
    const int count =
        std::min(std::min(static_cast<int>(lines.GetSize()), MAX_VALUES), static_cast<int>(values.GetSize()));
    for (int i = 0; i < count; ++i)
        if (!lines[i].IsEmpty())
            values[i] = static_cast<BYTE>(std::atoi(SideFileText::WithoutTrailingCommas(lines[i])));
    return 1;
}
