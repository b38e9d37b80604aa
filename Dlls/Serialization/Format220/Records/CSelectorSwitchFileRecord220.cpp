/*
 * Counts a selector switch and collects its position addresses, between the 2.00 references and
 * the trigger's.
 */
#include "Format220/Records/CSelectorSwitchFileRecord220.h"

#include "CCrossRefRegistry.h"

namespace ser220
{
namespace
{
constexpr int kWriteUse = 2; // the screen's written addresses ("CWD")
} // namespace

void CSelectorSwitchFileRecord220::AddKindUses(CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    ++summary.SelectorSwitchCount();
    CheckTagRefLimits({m_Tail.m_FaceWidth, m_Tail.m_FaceHeight}, summary);
    // Without a third address the loop ends at index 1, so m_Addresses[2] is left out.
    const int positions = HasThirdAddress() ? 3 : 2;
    for (int i = 0; i < positions; ++i)
        CollectAddressRange(m_Addresses[i], kWriteUse, registry, 1);
}
} // namespace ser220
