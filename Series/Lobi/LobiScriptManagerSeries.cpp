#include "ScriptManagerSeries.h"

namespace
{
// No build of the series' own: the canonical manager's behaviour.
constexpr ScriptManagerSeries kLobi = {"Lobi", true, true, true, true, true};
} // namespace

const ScriptManagerSeries& LobiScriptManagerSeries()
{
    return kLobi;
}
