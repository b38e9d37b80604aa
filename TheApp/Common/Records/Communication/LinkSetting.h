// The link settings of a project, one record class per link kind 0 to 9; the kind code in the
// base names the class, so that lists of links are copied kind by kind.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"

#pragma pack(push, 1)

class LinkSetting
{
public:
    // construction
    LinkSetting(const LinkSetting& source) = default;
    LinkSetting& operator=(const LinkSetting& source) = default;
    virtual ~LinkSetting();
    // A new default record of the kind; null for a code that names no kind.
    static LinkSetting* Create(int32_t kind);
    // A new copy of the class that the source's kind code names; null when the code names no kind
    // or a class the source is not.
    static LinkSetting* CreateCopy(const LinkSetting& source);

    // As a port of the panel's port list (the kind code is the port kind: 0 O/I Link, 1 SERIAL1,
    // 2 SERIAL2, 3 USB, 4 Ethernet, 5 Parallel, 6 to 9 further kinds): the one function the port
    // serves (0 none, 1 host communication, 2 O/I Link master, 4 O/I Link slave, 8 printer, 16, 32
    // and 64 the user communications) and the codes the model allows, in order of preference.
    int32_t& Function() { return m_Function; }
    int32_t Function() const { return m_Function; }
    CDWordArray& AllowedFunctions() { return m_AllowedFunctions; }
    const CDWordArray& AllowedFunctions() const { return m_AllowedFunctions; }

    // attributes
    int32_t m_Kind = -1;
    int32_t m_Function = -1;
    CDWordArray m_AllowedFunctions;

protected:
    explicit LinkSetting(int32_t kind, int32_t second = -1) : m_Kind(kind), m_Function(second) {}
};

// Six words of serial parameters, copied as one block: as SERIAL1's offered block the baud rate,
// the data bits and the port's serial parameters 3, 5, 4 and 6 in this order (a port's parameters 3
// to 6 are its stop bits, parity, flow control and extension value).
struct SerialParams
{
    SerialParams(uint32_t baudRate, uint32_t dataBits) : m_BaudRate(baudRate), m_DataBits(dataBits) {}

    uint32_t m_BaudRate;
    uint32_t m_DataBits;
    std::array<uint32_t, 4> m_SerialParameters = {};
};

class LinkSetting0 : public LinkSetting
{
public:
    LinkSetting0() : LinkSetting(0) {}

    // The O/I Link port's baud rate, data bits and serial parameters 3 to 5 (number 3 to 5).
    uint32_t& PortBaudRate() { return m_BaudRate; }
    uint32_t& PortDataBits() { return m_DataBits; }
    uint32_t& SerialParameter(int number) { return m_SerialParameters[number - 3]; }

    uint32_t m_BaudRate = 115200;
    uint32_t m_DataBits = 8;
    std::array<uint32_t, 3> m_SerialParameters = {};
};

// Kinds 1 and 2: serial links with their parameters and a number list.
template <int32_t KindCode, uint32_t BaudRate, uint32_t DataBits> class SerialLinkSetting : public LinkSetting
{
public:
    SerialLinkSetting() : LinkSetting(KindCode) {}

    // The port's baud rate, data bits and serial parameters 3 to 6 (number 3 to 6); for SERIAL1 the
    // block the project database offers for the host protocol and the list of offered choices.
    uint32_t& PortBaudRate() { return m_BaudRate; }
    uint32_t& PortDataBits() { return m_DataBits; }
    uint32_t& SerialParameter(int number) { return m_SerialParameters[number - 3]; }
    SerialParams& OfferedBlock() { return m_Params; }
    CDWordArray& OfferedChoices() { return m_OfferedChoices; }

    uint32_t m_BaudRate = BaudRate;
    uint32_t m_DataBits = DataBits;
    std::array<uint32_t, 4> m_SerialParameters = {};
    SerialParams m_Params{BaudRate, DataBits};
    CDWordArray m_OfferedChoices;
};
using LinkSetting1 = SerialLinkSetting<1, 115200, 7>;
using LinkSetting2 = SerialLinkSetting<2, 9600, 8>;

// Kinds 3, 5 and 6: the base alone (kind 6 starts its second word at 8).
template <int32_t KindCode, int32_t Second = -1> class PlainLinkSetting : public LinkSetting
{
public:
    PlainLinkSetting() : LinkSetting(KindCode, Second) {}
};
using LinkSetting3 = PlainLinkSetting<3>;
using LinkSetting5 = PlainLinkSetting<5>;
using LinkSetting6 = PlainLinkSetting<6, 8>;

class LinkSetting4 : public LinkSetting
{
public:
    LinkSetting4() : LinkSetting(4) {}

    // The Ethernet port's first, second and third value (number 1 to 3): its three network addresses,
    // each packed with the first dotted field in the lowest byte; then its options A and B (0 off, 1
    // on, 2 shown as on).
    uint32_t& EthernetValue(int number) { return m_EthernetValues[number - 1]; }
    uint32_t& OptionA() { return m_EthernetValues[3]; }
    uint32_t& OptionB() { return m_EthernetValues[4]; }
    int32_t WebServerPort() const { return static_cast<int32_t>(m_WebServerPort); }

    std::array<uint32_t, 5> m_EthernetValues = {};
    // The web server on this port: 1 while it runs with the defaults (the options and the value and
    // port below are then not used), its three options, the value (0 to 5000) and its port (0 to 65535).
    uint32_t m_WebDefaults = 0;
    uint32_t m_WebOption1 = 0;
    uint32_t m_WebOption2 = 0;
    uint32_t m_WebOption3 = 1;
    uint32_t m_WebValue = 5;
    uint32_t m_WebServerPort = 80;
};

// Kinds 7 to 9, the network channels: the remote address (packed as the Ethernet addresses), the
// connection mode (0 none, 1 to 3), the tag flag (0 off, 1 on, 2 read as on), the device manager's
// reference of the channel's tag (0 or -1 none) and the two port numbers.
class NetworkChannelSetting : public LinkSetting
{
public:
    uint32_t m_RemoteAddress = 0;
    int32_t m_Mode = 0;
    int32_t m_TagFlag = 0;
    int32_t m_AddressReference = 0;
    uint32_t m_PortA = 0;
    uint32_t m_PortB = 0;

protected:
    explicit NetworkChannelSetting(int32_t kind) : LinkSetting(kind) {}
};

template <int32_t KindCode> class SixWordLinkSetting : public NetworkChannelSetting
{
public:
    SixWordLinkSetting() : NetworkChannelSetting(KindCode) {}
};
using LinkSetting7 = SixWordLinkSetting<7>;
using LinkSetting8 = SixWordLinkSetting<8>;
using LinkSetting9 = SixWordLinkSetting<9>;

#pragma pack(pop)

static_assert(sizeof(LinkSetting) == 28, "LinkSetting layout");
static_assert(sizeof(SerialParams) == 24, "SerialParams layout");
static_assert(sizeof(LinkSetting0) == 48, "LinkSetting0 layout");
static_assert(sizeof(LinkSetting1) == 92 && sizeof(LinkSetting2) == 92, "serial link layout");
static_assert(sizeof(LinkSetting3) == 28 && sizeof(LinkSetting6) == 28, "plain link layout");
static_assert(sizeof(LinkSetting4) == 72, "LinkSetting4 layout");
static_assert(sizeof(LinkSetting7) == 52, "six-word link layout");
