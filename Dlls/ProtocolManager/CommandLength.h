// The data length in bytes of a command of a user protocol: the sum over its data items, by type.
#pragma once

#include <cstdint>

#include "Records/Communication/UserCommSetting.h"

class CommandLength
{
public:
    static uint16_t Of(const UserCommSetting& command);
    static uint16_t OfItem(const PortSetting& item);

private:
    // Half the digits of a hexadecimal text; a text of odd length counts with a leading "0".
    static uint16_t HexBytes(const CString& digits);
};
