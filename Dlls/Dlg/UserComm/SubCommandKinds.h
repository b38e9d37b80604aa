// The seven kinds of a user-communication command's data (its sub-commands), as the records of the
// communication settings hold them: one record class per kind, the kind code in the base.
#pragma once
#include <cstdint>

#include "Records/Communication/SubCommand.h"
#include "Records/Communication/UserCommSetting.h"

enum SubCommandKind : int32_t
{
    SUBCMD_TEXT = 0,       // constant text
    SUBCMD_HEX = 1,        // constant hexadecimal bytes
    SUBCMD_DEVICE = 2,     // device data
    SUBCMD_CHAR_KEYS = 3,  // character key table
    SUBCMD_HEX_KEYS = 4,   // hexadecimal key table
    SUBCMD_CHECK_CODE = 5, // check code
    SUBCMD_BYTE_COUNT = 6, // byte count
    SUBCMD_KIND_COUNT = 7
};

// The entry of a command's list at the index; null for an index outside the list.
inline SubCommand* SubCommandAt(const UserCommSetting& command, INT_PTR index)
{
    if (index < 0 || index >= command.m_SubCommands.GetSize())
        return nullptr;
    return static_cast<SubCommand*>(command.m_SubCommands.GetAt(index));
}

inline bool IsKnownKind(int32_t kind)
{
    return kind >= 0 && kind < SUBCMD_KIND_COUNT;
}
