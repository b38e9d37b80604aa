// The port kinds and uses of the communication interface page, and the tables that name them.
#pragma once

#include <cstdint>

namespace CommInterface
{
enum PortKind
{
    PORT_OILINK = 0,
    PORT_SERIAL1 = 1,
    PORT_SERIAL2 = 2,
    PORT_USB = 3,
    PORT_ETHERNET = 4,
    PORT_PARALLEL = 5,
    PORT_EXTRA = 6,
    PORT_NET_CHANNEL1 = 7,
    PORT_NET_CHANNEL2 = 8,
    PORT_NET_CHANNEL3 = 9
};

enum Use
{
    USE_NONE = 0,
    USE_HOST = 1,
    USE_OILINK_MASTER = 2,
    USE_OILINK_SLAVE = 4,
    USE_PRINTER = 8,
    USE_USER_COMM1 = 16,
    USE_USER_COMM2 = 32,
    USE_USER_COMM3 = 64,
    USE_SUBHOST = 256
};

// The sub-host use's name and the text a network channel's use name holds when it serves a user
// communication: their numbers have the rows of other components' texts.
constexpr int kSubHostUseText = 499;
constexpr int kNetworkUserCommText = 5405;

// The uses in the order of the page's use names and availability flags, with their names.
struct UseRow
{
    int use;
    int text;
};
extern const UseRow kUses[9];

// The index of a use in kUses; -1 for a code that names no use.
int UseIndex(int use);
bool IsUserComm(int use);
bool IsOiLinkRole(int use);
bool IsChannel(int kind);
bool IsSerialPort(int kind);
// The models that name their serial ports otherwise and have the host and O/I Link slave rule.
bool IsCompactModel(int32_t modelCode);
// The UI text number that names a port of the kind on the model's page; 0 for a kind of no name.
int PortNameText(int kind, int32_t modelCode);
} // namespace CommInterface
