// Where the protocol manager finds what it uses in the shared communication records, whose members are
// laid out by position: a protocol is a CommInterfaceSetting, a command a UserCommSetting, a data item
// one of the SubCommand kinds 0 to 6 (the kind code is the item's type).
#pragma once

#include <cstdint>

#include "Records/Communication/CommInterfaceSetting.h"

class ProtocolFields
{
public:
    // The protocol entry.
    static CString& Name(CommInterfaceSetting& protocol) { return protocol.m_ProtocolName; }
    static CString& SecondName(CommInterfaceSetting& protocol) { return protocol.m_InterfaceName; }
    static CString& FilePath(CommInterfaceSetting& protocol) { return protocol.m_FilePath; }
    // 2 new, 4 deleted, 8 changed (the files dialog); -1 while a file dialog runs.
    static uint32_t& StateFlags(CommInterfaceSetting& protocol) { return protocol.m_StateWord; }
    static uint32_t& Mark(CommInterfaceSetting& protocol) { return protocol.m_DialogMode; }

    // The command's trigger condition.
    static bool UsesTriggerCondition(const UserCommSetting& command) { return command.m_Trigger.m_ConditionKind != 0; }
    static uint32_t& TriggerConditionNumber(UserCommSetting& command) { return command.m_Trigger.m_ConditionNumbers[0]; }

    // How many address handles a data item carries (type 2 three, types 3 and 4 one) and each one.
    static int AddressHandleCount(const SubCommand& item);
    static uint32_t& ItemAddressHandle(SubCommand& item, int index);

    static constexpr uint32_t STATE_NEW = 2;
    static constexpr uint32_t STATE_DELETED = 4;
    static constexpr uint32_t STATE_CHANGED = 8;
    static constexpr uint32_t STATE_IN_FILE_DIALOG = 0xFFFFFFFFu;
};
