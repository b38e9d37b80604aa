// A user-communication command: its name, mode, trigger condition, addresses and values, and the
// ordered list of its data records (SubCommand records of the seven kinds), which it owns.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/Communication/SubCommand.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Project/TriggerConditionSetting.h"

#pragma pack(push, 1)

class UserCommSetting
{
public:
    // construction
    UserCommSetting() = default;
    UserCommSetting(const UserCommSetting& source) = default;
    UserCommSetting& operator=(const UserCommSetting& source) = default;
    virtual ~UserCommSetting();

    // 1: the command's option is set, so its trigger condition must be valid for a transfer.
    uint32_t Enabled() const { return m_CommandOption; }

    // attributes
    CString m_CommandName;
    uint32_t m_CommandAddress1 = 0; // address handles
    uint32_t m_CommandAddress2 = 0;
    uint16_t m_CommandValue1 = 0; // used with command mode 1
    uint32_t m_CommandMode = 0;   // 0 or 1, copied into every data record
    uint16_t m_CommandValue2 = 0;
    TriggerConditionSetting m_Trigger;
    uint32_t m_CommandOption = 0;      // 1 = set; only with command mode 1
    uint32_t m_CurrentSubCommand = 0; // the index of m_SubCommands the data settings dialog works on
    OwnedPtrArray<SubCommand, CopiedByKind<SubCommand>> m_SubCommands;
};

#pragma pack(pop)

static_assert(sizeof(UserCommSetting) == 104, "UserCommSetting layout");
