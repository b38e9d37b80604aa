#include "ConvertedPortUses.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kSerial1 = 1, kEthernet = 4;
constexpr int32_t kHostUse = 1;
// The list modes of the project database: a serial host link, a network one.
constexpr uint8_t kSerialHost = 1, kNetworkHost = 2;

// Whether the page takes the host link away from a port of the kind under the list mode.
bool HostTakenAway(int32_t kind, uint8_t listMode)
{
    if (kind == kSerial1)
        return listMode != kSerialHost;
    if (kind == kEthernet)
        return listMode != kNetworkHost;
    return false;
}
} // namespace

namespace ConvertedPortUses
{
std::vector<std::string> Differences(const ProjectSettings& settings)
{
    std::vector<std::string> found;
    CString protocol = settings.m_ProtocolName;
    uint8_t modes[2] = {0, 0};
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_LIST_MODE, reinterpret_cast<WPARAM>(&protocol),
                   reinterpret_cast<LPARAM>(modes)) == 0)
        return {"the project database knows no list mode of the protocol \"" + std::string(protocol) + "\""};
    const OwnedRecordArray& ports = settings.m_Links;
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        const LinkSetting* port = ports.m_Links.GetAt(i);
        if (port != nullptr && port->Function() == kHostUse && HostTakenAway(port->m_Kind, modes[0]))
            found.push_back("port kind " + std::to_string(port->m_Kind) + " on the host link under \"" +
                            std::string(protocol) + "\" (list mode " + std::to_string(modes[0]) +
                            "), which its page moves to another use");
    }
    return found;
}
} // namespace ConvertedPortUses
