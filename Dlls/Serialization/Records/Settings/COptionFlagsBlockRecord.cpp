#include "Records/Settings/COptionFlagsBlockRecord.h"

#include "Records/Project/ProjectSettings.h"
#include "Records/Settings/StoredBlockGuard.h"

namespace
{
constexpr int32_t kLastOptionCode = 15;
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
    const uint8_t code = m_OptionFlagsBlock.m_Code;
    settings->m_OptionCode = code <= kLastOptionCode ? code : -1;
    for (int number = 1; number <= kFlagCount; ++number)
        settings->OptionFlag(number) = (m_OptionFlagsBlock.m_Flags >> number) & 1;
    return 1;
}

int COptionFlagsBlockRecord::TakeFrom(void* values)
{
    auto* settings = static_cast<ProjectSettings*>(values);
    if (settings == nullptr)
        return 1;
    const int32_t code = settings->m_OptionCode;
    m_OptionFlagsBlock.m_Code = code >= 1 && code <= kLastOptionCode ? static_cast<uint8_t>(code) : 0;
    m_OptionFlagsBlock.m_Flags = 0;
    for (int number = 1; number <= kFlagCount; ++number)
        if (settings->OptionFlag(number) == 1)
            m_OptionFlagsBlock.m_Flags |= static_cast<uint16_t>(1u << number);
    return 1;
}

COptionFlagsBlockRecord& COptionFlagsBlockRecord::AssignAll(const COptionFlagsBlockRecord& other)
{
    AssignBase(other);
    m_OptionFlagsBlock = other.m_OptionFlagsBlock;
    return *this;
}
