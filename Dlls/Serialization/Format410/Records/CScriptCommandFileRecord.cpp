/*
 * Runs the inherited cross-reference pass, then checks the command's far corner, its anchor plus
 * kCommandSize, against the screen summary.
 */
#include "Format410/Records/CScriptCommandFileRecord.h"

#include "CCrossRefRegistry.h"

namespace ser410
{
BOOL CScriptCommandFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    ::CScriptCommandFileRecord::AddCrossReferences(unused, registry);
    CheckTagRefLimits({m_Anchor[0] + kCommandSize, m_Anchor[1] + kCommandSize}, registry.m_ScreenSummary);
    return TRUE;
}
} // namespace ser410
