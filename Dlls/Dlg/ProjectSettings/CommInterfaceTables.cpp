#include "ProjectSettings/CommInterfaceTables.h"

#include "Contracts/StringResources/TextNumbers.h"

namespace CommInterface
{
const UseRow kUses[9] = {
    {USE_NONE, TXT_UI_USER_PROTOCOL},          {USE_HOST, TXT_UI_COMM_USE_HOST},
    {USE_OILINK_MASTER, TXT_UI_COMM_USE_OILINK_MASTER}, {USE_OILINK_SLAVE, TXT_UI_COMM_USE_OILINK_SLAVE},
    {USE_PRINTER, TXT_UI_COMM_USE_PRINTER},    {USE_USER_COMM1, TXT_UI_BUILT_IN_PROTOCOL_16},
    {USE_USER_COMM2, TXT_UI_BUILT_IN_PROTOCOL_32}, {USE_USER_COMM3, TXT_UI_BUILT_IN_PROTOCOL_64},
    {USE_SUBHOST, kSubHostUseText},
};

int UseIndex(int use)
{
    for (int i = 0; i < 9; ++i)
        if (kUses[i].use == use)
            return i;
    return -1;
}

bool IsUserComm(int use)
{
    return use == USE_USER_COMM1 || use == USE_USER_COMM2 || use == USE_USER_COMM3;
}

bool IsOiLinkRole(int use)
{
    return use == USE_OILINK_MASTER || use == USE_OILINK_SLAVE;
}

bool IsChannel(int kind)
{
    return kind >= PORT_NET_CHANNEL1 && kind <= PORT_NET_CHANNEL3;
}

bool IsSerialPort(int kind)
{
    return kind == PORT_SERIAL1 || kind == PORT_SERIAL2;
}

bool IsCompactModel(int32_t modelCode)
{
    return modelCode == 48 || modelCode == 52 || modelCode == 54;
}

// The UI text of each port kind's row; the compact models name their serial ports otherwise.
int PortNameText(int kind, int32_t modelCode)
{
    static const int kPortNames[10] = {
        TXT_UI_COMM_PORT_OILINK,   TXT_UI_COMM_PORT_SERIAL1,  TXT_UI_COMM_PORT_SERIAL2, TXT_UI_COMM_PORT_USB,
        TXT_UI_COMM_PORT_ETHERNET, TXT_UI_COMM_PORT_PARALLEL, TXT_UI_COMM_PORT_EXTRA,   TXT_UI_COMM_PORT_CHANNEL1,
        TXT_UI_COMM_PORT_CHANNEL2, TXT_UI_COMM_PORT_CHANNEL3,
    };
    if (kind < 0 || kind >= 10)
        return 0;
    if (IsCompactModel(modelCode) && IsSerialPort(kind))
        return kind == PORT_SERIAL1 ? TXT_UI_COMM_PORT_SERIAL1_ALT : TXT_UI_COMM_PORT_SERIAL2_ALT;
    return kPortNames[kind];
}
} // namespace CommInterface
