#include "Records/Settings/COptionFlagsBlockRecord.h"

#include "Records/Communication/PortEntry.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/StoredBlockGuard.h"

namespace
{
constexpr int32_t kLastOptionCode = 15;
constexpr int32_t kLastLinkPortKind = 2; // the O/I link port, SERIAL1 and SERIAL2 carry the link
constexpr int32_t kNoRole = -1;
constexpr int32_t kMasterUse = 2;
constexpr int32_t kSlaveUse = 4;

// Whether a port the link can use serves it, as master or slave, once the ports are read.
bool CarriesTheLink(const ProjectSettings& settings)
{
    for (const PortEntry& entry : settings.m_PortEntries)
        if (entry.m_PortKind >= 0 && entry.m_PortKind <= kLastLinkPortKind &&
            (entry.m_Use == kMasterUse || entry.m_Use == kSlaveUse))
            return true;
    return false;
}
} // namespace

int COptionFlagsBlockRecord::Serialize(CArchive& ar, void*)
{
    return SerializeRaw(ar, &m_OptionFlagsBlock, sizeof m_OptionFlagsBlock);
}

int COptionFlagsBlockRecord::ApplyTo(void* values)
{
    auto* settings = static_cast<ProjectSettings*>(values);
    if (settings == nullptr)
        return 1;
    // The file stores a panel without a role as the master's 0: it has one only while a port carries
    // the link, as the communication interface page gives it.
    const uint8_t code = m_OptionFlagsBlock.m_Code;
    settings->m_OiLinkStationRole = code <= kLastOptionCode && CarriesTheLink(*settings) ? code : kNoRole;
    for (int number = 1; number <= kFlagCount; ++number)
        settings->m_OiLinkStationSwitches[static_cast<size_t>(number - 1)] =
            (m_OptionFlagsBlock.m_Flags >> number) & 1;
    return 1;
}

int COptionFlagsBlockRecord::TakeFrom(void* values)
{
    auto* settings = static_cast<ProjectSettings*>(values);
    if (settings == nullptr)
        return 1;
    const int32_t code = settings->m_OiLinkStationRole;
    m_OptionFlagsBlock.m_Code = code >= 1 && code <= kLastOptionCode ? static_cast<uint8_t>(code) : 0;
    m_OptionFlagsBlock.m_Flags = 0;
    for (int number = 1; number <= kFlagCount; ++number)
        if (settings->m_OiLinkStationSwitches[static_cast<size_t>(number - 1)] == 1)
            m_OptionFlagsBlock.m_Flags |= static_cast<uint16_t>(1u << number);
    return 1;
}

COptionFlagsBlockRecord& COptionFlagsBlockRecord::AssignAll(const COptionFlagsBlockRecord& other)
{
    AssignBase(other);
    m_OptionFlagsBlock = other.m_OptionFlagsBlock;
    return *this;
}
