// One host of the network settings' host table as the editor holds it: the IPv4 address as dotted
// text and the host's port.
#pragma once
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)
struct HostTextEntry
{
    CString m_Text;
    uint16_t m_Port = 0;
};
#pragma pack(pop)

static_assert(sizeof(HostTextEntry) == sizeof(CString) + 2, "HostTextEntry layout");
