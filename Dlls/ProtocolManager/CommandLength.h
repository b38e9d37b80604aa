// The data length in bytes of a command of a user protocol: the sum over its data items, by type. The
// sum is taken in 32 bits, so that a command of more than 65535 bytes cannot wrap below a length limit.
#pragma once

#include <cstdint>

#include "Records/Communication/UserCommSetting.h"

class CommandLength
{
public:
    static uint32_t Of(const UserCommSetting& command);
    static uint32_t OfItem(const SubCommand& item);

private:
    // Half the digits of a hexadecimal text; a text of odd length counts with a leading "0".
    static uint32_t HexBytes(const CString& digits);
};
