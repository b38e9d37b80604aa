// Whether a serial port entry's six values, as a communication settings file's read gives them, are each
// one its entry's tables convert a stored code to (baud rate, data bits, stop bits, parity and the fifth
// and sixth settings), or -1, which any other stored code reads as: a damaged byte can give no other.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>

#include "Records/Project/ProjectSettings.h"

inline std::string SerialValueOutsideTables(ProjectSettings& settings, int entry)
{
    const std::initializer_list<int32_t> allowed[6] = {
        {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500, -1},
        {7, 8, -1},
        {0, 2, -1},
        {0, 1, 2, -1},
        {0, 1, -1},
        {0, 1, 2, -1}};
    for (int value = 1; value <= 6; ++value)
    {
        const int32_t read = static_cast<int32_t>(settings.m_PortEntries[entry].PortValue(value));
        const auto& table = allowed[value - 1];
        if (std::find(table.begin(), table.end(), read) == table.end())
            return "port entry " + std::to_string(entry) + " value " + std::to_string(value) + " reads " +
                   std::to_string(read);
    }
    return std::string();
}
