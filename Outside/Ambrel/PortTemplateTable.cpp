#include "PortTemplateTable.h"

#include <array>
#include <cstdint>

#include "DatabaseTables.h"
#include "ModelTable.h"

namespace
{
struct PortTemplateRow
{
    int32_t kind;
    int count;
    std::array<int32_t, 6> allowed;
    bool networkChannel = false; // a port only of the models whose row carries the network channels
};

bool HasNetworkChannels(int32_t model)
{
    const ModelRow* row = FindModel(model);
    return row != nullptr && row->networkChannels == 1;
}

// clang-format off
// Each port's first allowed function that its host protocol's list mode leaves free is its default: a
// serial host link takes SERIAL1 (the O/I Link port the master), a network one Ethernet, where
// SERIAL1 then serves nothing; so that no default gives both O/I Link roles, leaves the panel with
// neither a host nor an O/I Link slave or asks for a user protocol, SERIAL1 offers the slave role last.
const PortTemplateRow kPortTemplate[] = {
//   kind         allowed functions in order of preference
    {1, 6, {1, 0, 16, 32, 64, 4}}, // SERIAL1
    {2, 5, {8, 16, 32, 64, 0}},    // SERIAL2
    {0, 4, {2, 4, 16, 0}},         // O/I Link
    {4, 2, {1, 0}},                // Ethernet
    {3, 1, {0}},                   // USB
    // The three network channels carry the user communications over Ethernet; a new project leaves
    // them unused.
    {7, 4, {0, 16, 32, 64}, true}, // network channel 1
    {8, 4, {0, 16, 32, 64}, true}, // network channel 2
    {9, 4, {0, 16, 32, 64}, true}, // network channel 3
};

struct PortModesRow
{
    const char* protocol;
    uint8_t listMode;
    uint8_t subMode;
};

const PortModesRow kPortModes[] = {
    {"MODBUS RTU",                    1, 0},
    {"MODBUS TCP",                    2, 0},
    {"Ethernet/IP(Logix Native Tag)", 2, 0},
    {"ROC Protocol",                  1, 0},
    {"Simple Serial",                 1, 1},
    {"VU DURU",                       1, 0},
};

// Baud rate, data bits and the serial parameters 3, 5, 4 and 6; the interface types offered.
const SerialParams kOfferedSerial1 = [] {
    SerialParams offered(19200, 8);
    offered.m_SerialParameters = {1, 0, 0, 0};
    return offered;
}();
const uint32_t kOfferedInterfaceTypes[] = {0, 1};
// clang-format on

const PortModesRow* FindModes(const CString& protocol)
{
    for (const PortModesRow& row : kPortModes)
        if (protocol.CompareNoCase(row.protocol) == 0)
            return &row;
    return nullptr;
}
} // namespace

LRESULT PortTemplateTable::FillPortTemplate(OwnedRecordArray* ports, int32_t model)
{
    if (ports == nullptr)
        return 0;
    for (const PortTemplateRow& row : kPortTemplate)
    {
        if (row.networkChannel && !HasNetworkChannels(model))
            continue;
        LinkSetting* port = LinkSetting::Create(row.kind);
        for (int i = 0; i < row.count; ++i)
            port->AllowedFunctions().Add(static_cast<DWORD>(row.allowed[static_cast<size_t>(i)]));
        ports->m_Links.Add(TakeOwnership(port));
    }
    return 1;
}

LRESULT PortTemplateTable::GetPortListModes(const CString* protocol, uint8_t* modes)
{
    const PortModesRow* row = protocol != nullptr ? FindModes(*protocol) : nullptr;
    if (row == nullptr || modes == nullptr)
        return 0;
    modes[0] = row->listMode;
    modes[1] = row->subMode;
    return 1;
}

LRESULT PortTemplateTable::FillOfferedValues(const CString* protocol, LinkSetting* port)
{
    auto* serial1 = dynamic_cast<LinkSetting1*>(port);
    if (protocol == nullptr || FindProtocol(*protocol) == nullptr || serial1 == nullptr)
        return 0;
    serial1->OfferedBlock() = kOfferedSerial1;
    serial1->OfferedChoices().RemoveAll();
    for (uint32_t type : kOfferedInterfaceTypes)
        serial1->OfferedChoices().Add(type);
    return 1;
}
