/*
 * Adds up the bytes of a command's data items, where the kind code of each item decides which
 * record it is cast to and which field counts.
 */
#include "CommandLength.h"

uint32_t CommandLength::Of(const UserCommSetting& command)
{
    uint32_t length = 0;
    // Empty places in the list are skipped and add nothing.
    for (INT_PTR i = 0; i < command.m_SubCommands.GetSize(); ++i)
        if (const auto* item = static_cast<const SubCommand*>(command.m_SubCommands[i]))
            length += OfItem(*item);
    return length;
}

uint32_t CommandLength::OfItem(const SubCommand& item)
{
    switch (item.m_Kind)
    {
    case 0:
        return static_cast<uint32_t>(static_cast<const TextSubCommand&>(item).m_Text.GetLength());
    case 1:
        return HexBytes(static_cast<const HexSubCommand&>(item).m_HexText);
    case 2:
    {
        const auto& device = static_cast<const DeviceDataSubCommand&>(item);
        // Width times count: 4 bytes by 3 items give 12.
        return static_cast<uint32_t>(device.m_ItemWidth) * device.m_ItemCount;
    }
    case 3:
    case 4:
    {
        const auto& table = static_cast<const CharKeyTableSubCommand&>(item);
        if (table.m_KeyTable.GetSize() == 0)
            return 0;
        // Only the first key counts for the whole table. "12345" gives 5 bytes as text (kind 3)
        // and 3 as hexadecimal digits (kind 4).
        const CString& first = table.m_KeyTable[0].m_KeyText;
        return item.m_Kind == 3 ? static_cast<uint32_t>(first.GetLength()) : HexBytes(first);
    }
    case 5:
        return static_cast<const CheckCodeSubCommand&>(item).m_CheckSize;
    case 6:
        return static_cast<uint32_t>(static_cast<const ByteCountSubCommand&>(item).m_ByteCount);
    default:
        return 0;
    }
}

uint32_t CommandLength::HexBytes(const CString& digits)
{
    const int length = digits.GetLength();
    // "ABC" gives (3 + 1) / 2 = 2, "ABCD" gives 4 / 2 = 2.
    return static_cast<uint32_t>((length + (length % 2)) / 2);
}
