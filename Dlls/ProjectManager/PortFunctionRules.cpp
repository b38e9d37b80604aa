#include "PortFunctionRules.h"

namespace
{
bool IsLinkFunction(int32_t code)
{
    return code == kFunctionLinkMaster || code == kFunctionLinkSlave;
}

bool IsSerial(int32_t kind)
{
    return kind == kPortSerial1 || kind == kPortSerial2;
}
} // namespace

bool PortFunctionRules::MayRepeat(int32_t code)
{
    return code == kFunctionNone || IsUserCommunication(code);
}

bool PortFunctionRules::IsUserCommunication(int32_t code)
{
    return code == kFunctionUser1 || code == kFunctionUser2 || code == kFunctionUser3;
}

bool PortFunctionRules::AnyPortServes(const OwnedRecordArray& list, int32_t code, const LinkSetting* except)
{
    for (int i = 0; i < list.m_Links.GetSize(); ++i)
    {
        const auto* port = static_cast<const LinkSetting*>(list.m_Links[i]);
        if (port != nullptr && port != except && port->Function() == code)
            return true;
    }
    return false;
}

bool PortFunctionRules::IsAvailable(int32_t kind, int32_t code, bool anyLinkSlave) const
{
    if ((m_listMode == 1 || m_listMode == 2) && !m_followSubMode)
        return IsAvailableWithoutSubMode(kind, code);
    switch (m_listMode)
    {
    case 0:
        if (kind == kPortOiLink)
            return !IsLinkFunction(code) && (m_oiLinkServesHost || code != kFunctionHost);
        if (IsSerial(kind))
            return code != kFunctionHost && !IsLinkFunction(code);
        return kind != kPortEthernet || code != kFunctionHost;
    case 1:
        if (kind == kPortSerial1)
        {
            if (code == kFunctionLinkSlave && SubModeIsLink())
                return false;
            if (code == kFunctionHost && m_subMode == 2)
                return false;
            return m_subMode == 2 || !MayRepeat(code);
        }
        return kind != kPortEthernet || code != kFunctionHost;
    case 2:
        if (kind == kPortSerial1)
            return code != kFunctionHost && !(code == kFunctionLinkSlave && SubModeIsLink());
        if (kind == kPortEthernet)
            return code != (anyLinkSlave ? kFunctionHost : kFunctionNone);
        return true;
    default:
        return true;
    }
}

// Mode 1: the first serial port serves no repeatable function, the second no link, Ethernet no host;
// mode 2: the first serial port serves no host.
bool PortFunctionRules::IsAvailableWithoutSubMode(int32_t kind, int32_t code) const
{
    if (m_listMode == 1)
    {
        if (kind == kPortSerial1)
            return !MayRepeat(code);
        if (kind == kPortSerial2)
            return !IsLinkFunction(code);
        return kind != kPortEthernet || code != kFunctionHost;
    }
    return kind != kPortSerial1 || code != kFunctionHost;
}

ResolvedFunction PortFunctionRules::Resolve(int32_t kind, int32_t code, bool anyLinkSlave) const
{
    switch (m_listMode)
    {
    case 0:
        if ((kind == kPortOiLink && IsLinkFunction(code)) ||
            (IsSerial(kind) && (code == kFunctionHost || IsLinkFunction(code))) ||
            (kind == kPortEthernet && code == kFunctionHost))
            return {kFunctionNone, true};
        return {code, false};
    case 1:
        return ResolveInMode1(kind, code);
    case 2:
        return ResolveInMode2(kind, code, anyLinkSlave);
    default:
        return {code, false};
    }
}

// Each rule looks at the port's code as it was; the first that applies decides.
ResolvedFunction PortFunctionRules::ResolveInMode1(int32_t kind, int32_t code) const
{
    if (kind == kPortSerial1)
    {
        if (code == kFunctionLinkSlave && SubModeIsLink())
            return {kFunctionNone, true};
        if (code == kFunctionHost && m_subMode == 2)
            return {kFunctionNone, true};
        if (m_subMode != 2 && MayRepeat(code))
            return {kFunctionHost, true};
    }
    if (kind == kPortEthernet && code == kFunctionHost)
        return {kFunctionNone, true};
    return {code, false};
}

ResolvedFunction PortFunctionRules::ResolveInMode2(int32_t kind, int32_t code, bool anyLinkSlave) const
{
    if (kind == kPortSerial1)
    {
        if (code == kFunctionLinkSlave && SubModeIsLink())
            return {kFunctionNone, true};
        if (code == kFunctionHost)
            return {kFunctionNone, false};
    }
    if (kind == kPortEthernet)
    {
        if (anyLinkSlave && code == kFunctionHost)
            return {kFunctionNone, true};
        if (!anyLinkSlave && code == kFunctionNone)
            return {kFunctionHost, false};
    }
    return {code, false};
}
