// The editor's settings of one port of the panel by port kind: ten values whose meaning the port's
// kind gives (the baud rate and line codes of a serial port, the addresses, port number and count of
// the Ethernet port, the link settings of the further ports).
#pragma once
#include <array>
#include <cstdint>

struct PortEntry
{
    // PortValue1 to PortValue10, counted from 1 as the port pages name them.
    int32_t& PortValue(int number) { return m_PortValues[number - 1]; }
    int32_t PortValue(int number) const { return m_PortValues[number - 1]; }

    int32_t m_PortKind = -1;
    int32_t m_Use = 0;
    std::array<int32_t, 10> m_PortValues = {};
};
