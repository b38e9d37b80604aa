/*
 * Counts the key command as a part without an address, then lets the 4.10 record add its own
 * references.
 */
#include "Format330/Records/CKeyCommandFileRecord.h"

#include "CCrossRefRegistry.h"

namespace ser330
{
BOOL CKeyCommandFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    // Only the part that raises the count to 1 sets the name; later ones leave it.
    if (++summary.AddressProblemCount() == 1)
        summary.FirstProblemName() = m_ObjectName;
    registry.ForwardTagReference(TagUseRef{});
    return ser410::CKeyCommandFileRecord::AddCrossReferences(unused, registry);
}
} // namespace ser330
