#include "Records/Settings/PortListValues.h"

#include <vector>

#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectSettings.h"

namespace
{
constexpr int32_t kUnnamedPortKind = -1;

LinkSetting* FirstListedPortOfKind(ProjectSettings& settings, int32_t kind)
{
    const OwnedRecordArray& ports = settings.PortList();
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        auto* port = static_cast<LinkSetting*>(ports.m_Links[i]);
        if (port != nullptr && port->m_Kind == kind)
            return port;
    }
    return nullptr;
}

// A 32-bit member as the port value it is; the signed and unsigned forms share their bytes.
template <class Word> uint32_t* AsPortValue(Word& member)
{
    static_assert(sizeof(Word) == 4, "port values are 32-bit");
    return reinterpret_cast<uint32_t*>(&member);
}

template <class Serial> void AddSerialPortValues(Serial& port, std::vector<uint32_t*>& values)
{
    values = {&port.m_BaudRate, &port.m_DataBits};
    for (uint32_t& parameter : port.m_SerialParameters)
        values.push_back(&parameter);
}

// The port's members in the order of its port values 1, 2, ...; none for a kind without values.
std::vector<uint32_t*> PortValueMembers(LinkSetting& port)
{
    std::vector<uint32_t*> values;
    if (auto* link = dynamic_cast<LinkSetting0*>(&port))
        AddSerialPortValues(*link, values);
    else if (auto* serial1 = dynamic_cast<LinkSetting1*>(&port))
        AddSerialPortValues(*serial1, values);
    else if (auto* serial2 = dynamic_cast<LinkSetting2*>(&port))
        AddSerialPortValues(*serial2, values);
    else if (auto* ethernet = dynamic_cast<LinkSetting4*>(&port))
    {
        // The fourth value is option B, which no page shows, and the fifth, which the settings file
        // stores in its option byte, the shown option A.
        values = {&ethernet->EthernetValue(1), &ethernet->EthernetValue(2), &ethernet->EthernetValue(3),
                  &ethernet->OptionB(),        &ethernet->OptionA(),        &ethernet->m_WebOption1,
                  &ethernet->m_WebOption2,     &ethernet->m_WebOption3,     &ethernet->m_WebValue,
                  &ethernet->m_WebServerPort};
    }
    else if (auto* channel = dynamic_cast<NetworkChannelSetting*>(&port))
        values = {&channel->m_RemoteAddress,   AsPortValue(channel->m_Mode),
                  AsPortValue(channel->m_TagFlag), AsPortValue(channel->m_AddressReference),
                  &channel->m_PortA,           &channel->m_PortB};
    return values;
}
} // namespace

namespace PortListValues
{
PortEntry* EntryOfKind(ProjectSettings& settings, int32_t kind)
{
    PortEntry* free = nullptr;
    for (PortEntry& entry : settings.m_PortEntries)
    {
        if (entry.m_PortKind == kind)
            return &entry;
        if (free == nullptr && entry.m_PortKind == kUnnamedPortKind)
            free = &entry;
    }
    if (free == nullptr || FirstListedPortOfKind(settings, kind) == nullptr)
        return nullptr;
    free->m_PortKind = kind;
    return free;
}

void TakeFromPort(ProjectSettings& settings, PortEntry& entry)
{
    LinkSetting* port = FirstListedPortOfKind(settings, entry.m_PortKind);
    if (port == nullptr)
        return;
    entry.m_Use = port->Function();
    const std::vector<uint32_t*> values = PortValueMembers(*port);
    for (size_t i = 0; i < values.size() && i < entry.m_PortValues.size(); ++i)
        entry.m_PortValues[i] = static_cast<int32_t>(*values[i]);
}

void GiveToPort(const PortEntry& entry, ProjectSettings& settings)
{
    LinkSetting* port = FirstListedPortOfKind(settings, entry.m_PortKind);
    if (port == nullptr)
        return;
    port->Function() = entry.m_Use;
    const std::vector<uint32_t*> values = PortValueMembers(*port);
    for (size_t i = 0; i < values.size() && i < entry.m_PortValues.size(); ++i)
        *values[i] = static_cast<uint32_t>(entry.m_PortValues[i]);
}
} // namespace PortListValues
