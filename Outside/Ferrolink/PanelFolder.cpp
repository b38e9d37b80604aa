/*
 * Derives a panel's folder from a record in two steps: TargetName picks a name by partner and
 * route, and FolderFor joins it to the root once IsSafeName has accepted it. An empty string
 * stands for "no target" throughout.
 */
#include "PanelFolder.h"

#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"

PanelFolder::PanelFolder(const CString& panelsRoot) : m_root(panelsRoot) {}

CString PanelFolder::TargetName(const CommunicationSettings& settings)
{
    if (settings.m_CommunicateWith == DEVCOMM_PARTNER_SLAVE)
    {
        CString name;
        name.Format("%s_%u", static_cast<LPCSTR>(settings.m_Ethernet.m_MasterIpAddress),
                    static_cast<unsigned>(settings.m_Ethernet.m_SlaveNumbers[0]));
        // The check is needed here: without a master address, slave 12 would give "_12", which
        // IsSafeName accepts.
        return settings.m_Ethernet.m_MasterIpAddress.IsEmpty() ? CString() : name;
    }
    if (settings.m_CommunicateWith != DEVCOMM_PARTNER_PANEL)
        return CString();
    switch (settings.m_RouteCode)
    {
    case DEVCOMM_PORT_ETHERNET:
    case DEVCOMM_PORT_ETHERNET_WEB_UNIT:
    {
        auto* first = static_cast<const NetworkAddressSetting*>(settings.m_AddressList.m_Entries.GetAt(0));
        return first != nullptr ? first->m_IpAddress : CString();
    }
    case DEVCOMM_PORT_USB:
        return "USB";
    default:
        return settings.m_PortName;
    }
}

BOOL PanelFolder::IsSafeName(const CString& name)
{
    bool onlyPoints = true;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        char c = name[i];
        bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-' || c == '_';
        if (!allowed)
            return FALSE;
        onlyPoints = onlyPoints && c == '.';
    }
    return !name.IsEmpty() && !onlyPoints;
}

CString PanelFolder::FolderFor(const CommunicationSettings& settings) const
{
    CString name = TargetName(settings);
    if (!IsSafeName(name))
        return CString();
    return m_root + name + "\\";
}
