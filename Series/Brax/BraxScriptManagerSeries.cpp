#include "ScriptManagerSeries.h"

namespace
{
// No build of the series' own: the canonical manager's behaviour.
constexpr ScriptManagerSeries kBrax = {"Brax", true, true, true, true, true};
} // namespace

const ScriptManagerSeries& BraxScriptManagerSeries()
{
    return kBrax;
}
