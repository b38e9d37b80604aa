/*
 * Supplies the potentiometer's own step of the cross references, which CTrailingTrigger220 runs
 * after the 2.00 references and before the trigger's.
 */
#include "Format220/Records/CPotentioMeterFileRecord220.h"

#include <cstring>

#include "CCrossRefRegistry.h"
#include "Format220/Records/InputRecords220.h"

namespace ser220
{
namespace
{
constexpr int kReadUse = 1;  // the screen's read addresses ("CRD")
constexpr int kWriteUse = 2; // its written addresses ("CWD")
constexpr size_t kExtentAt = 4;
} // namespace

std::array<int32_t, 2> CPotentioMeterFileRecord220::ExtentPoint() const
{
    int16_t point[2] = {};
    // Copying avoids an unaligned read; the signed halves then widen with their sign, so bytes FF
    // FF give -1.
    std::memcpy(point, m_ReservedBlock.data() + kExtentAt, sizeof point);
    return {point[0], point[1]};
}

void CPotentioMeterFileRecord220::AddKindUses(CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    ++summary.PotentioMeterCount();
    CheckTagRefLimits(ExtentPoint(), summary);
    // A type code outside the map gives 0 words, handed on unchanged to both calls.
    const int words = WordsOfDataTypeCode(m_Options.m_DataTypeBits);
    CollectAddressRange(m_Address, kReadUse, registry, words);
    CollectAddressRange(m_Address, kWriteUse, registry, words);
}
} // namespace ser220
