#include "PortEntryKinds.h"

#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectSettings.h"

namespace PortEntryKinds
{
void Give(ProjectSettings& settings)
{
    const OwnedRecordArray& ports = settings.PortList();
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        const auto* port = static_cast<const LinkSetting*>(ports.m_Links[i]);
        if (port == nullptr || port->m_Kind < 0)
            continue;
        PortEntry* free = nullptr;
        bool named = false;
        for (PortEntry& entry : settings.m_PortEntries)
        {
            named = named || entry.m_PortKind == port->m_Kind;
            if (free == nullptr && entry.m_PortKind == -1)
                free = &entry;
        }
        if (!named && free != nullptr)
            free->m_PortKind = port->m_Kind;
    }
}
} // namespace PortEntryKinds
