// The project settings' system addresses, each with the use flag that switches it on (1 = used), in
// the order of the settings table's system rows. The binary project file keeps the members of the
// first five (the flag of the address at offset 36 is bit 6 of byte 34, the flag of the one at 80 is
// byte 76); the last two live only in the settings record. One list for every reader, so that the
// table's export and import and the apply of edited settings take the same flag for an address.
#pragma once

#include <array>
#include <cstdint>

#include "Records/Project/ProjectSettings.h"

struct SystemAddressPair
{
    uint32_t ProjectSettings::*flag;
    uint32_t ProjectSettings::*address;
};

inline constexpr std::array<SystemAddressPair, 7> kSystemAddressPairs = {{
    {&ProjectSettings::m_Opt34b6, &ProjectSettings::m_Addr36},
    {&ProjectSettings::m_Opt76, &ProjectSettings::m_Addr80},
    {&ProjectSettings::m_Addr56Set, &ProjectSettings::m_Addr56},
    {&ProjectSettings::m_Opt98, &ProjectSettings::m_Addr100},
    {&ProjectSettings::m_Opt112b0, &ProjectSettings::m_Addr116},
    {&ProjectSettings::m_SystemAddress6Used, &ProjectSettings::m_SystemAddress6},
    {&ProjectSettings::m_SystemAddress7Used, &ProjectSettings::m_SystemAddress7},
}};
